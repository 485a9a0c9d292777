#pragma once

#include "logic/states/AGameState.h"

namespace Vantrel::Gameplay::Logic
{

// Spawns the presets, then random blocks that complete no chain.
class BoardSetupGameState final : public AGameState
{
public:
    explicit BoardSetupGameState(GameInstance& game) : AGameState(game, EGameStateID::BoardSetup) {}
    void OnEnter() override;
};

} // namespace Vantrel::Gameplay::Logic
