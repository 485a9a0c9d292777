#pragma once

#include "logic/inputs/ATurnInput.h"

#include <memory>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

// Turns the player's gestures into moves through the current turn input.
class Player
{
public:
    explicit Player(GameInstance& game);
    ~Player();

    bool HasInput() const;
    void SetDefaultInput();
    void SetInput(ATurnInput* input);
    ABoosterTurnInput* GetBooster(EBoosterType type) const;
    void SetBooster(EBoosterType type);
    void EndTurn();
    void Forfeit();
    // Takes the input of another level's player (which one is current, and its state), without
    // enabling or disabling any.
    void CopyFrom(const Player& other);

    GameInstance& Game;
    ATurnInput* Input = nullptr;

private:
    std::unique_ptr<DefaultTurnInput> _defaultInput;
    std::vector<std::unique_ptr<ABoosterTurnInput>> _boosters;
};

} // namespace Vantrel::Gameplay::Logic
