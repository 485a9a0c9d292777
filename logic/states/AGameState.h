#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

enum class EGameStateID : std::int32_t
{
    BoardSetup = 0,
    PlayerInput = 1,
    ResolveChains = 2,
    ResolveDropPoints = 3,
    Results = 4,
    Gravity = 5,
    Defeat = 6,
    CheckVictory = 7
};

std::string_view ToString(EGameStateID value);

// A state of the turn machine: does its work on entry, then asks for the next state.
class AGameState
{
public:
    AGameState(GameInstance& game, EGameStateID id) : ID(id), Game(game) {}
    virtual ~AGameState() = default;

    // Whether changes of state involving this state wait for the pause to clear.
    virtual bool ObeyPause() const { return true; }
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    // Takes what the same state of another level holds between two state changes (most states
    // hold nothing then). That level's board has been copied to this level's board.
    virtual void CopyFrom(const AGameState& /*other*/) {}

    void Enter() { OnEnter(); }
    void Leave() { OnLeave(); }
    // Asks the machine for another state; asking for this state's own ID is an error.
    void SetState(EGameStateID stateID);

    const EGameStateID ID;
    GameInstance& Game;
};

} // namespace Vantrel::Gameplay::Logic
