#pragma once

// The states of the turn machine.
#include "logic/states/AGameState.h"
#include "logic/states/GravityGameState.h"
#include "logic/states/PlayerInputGameState.h"
#include "logic/states/ResolveChainsGameState.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

// Spawns the presets, then random blocks that complete no chain.
class BoardSetupGameState final : public AGameState
{
public:
    explicit BoardSetupGameState(GameInstance& game) : AGameState(game, EGameStateID::BoardSetup) {}
    void OnEnter() override;
};

// Queues every droppable standing on a drop point.
class ResolveDropPointsGameState final : public AGameState
{
public:
    explicit ResolveDropPointsGameState(GameInstance& game);
    void OnEnter() override;

private:
    // The layout's drop point cells, column by column.
    std::vector<Position> _dropPoints;
};

class CheckVictoryGameState final : public AGameState
{
public:
    explicit CheckVictoryGameState(GameInstance& game) : AGameState(game, EGameStateID::CheckVictory) {}
    void OnEnter() override;
};

// Final: announces the end of the level.
class ResultsGameState final : public AGameState
{
public:
    explicit ResultsGameState(GameInstance& game) : AGameState(game, EGameStateID::Results) {}
    void OnEnter() override;
};

class DefeatGameState final : public AGameState
{
public:
    explicit DefeatGameState(GameInstance& game) : AGameState(game, EGameStateID::Defeat) {}
    void OnEnter() override;
};

} // namespace Vantrel::Gameplay::Logic
