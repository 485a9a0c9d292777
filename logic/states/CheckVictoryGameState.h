#pragma once

#include "logic/states/AGameState.h"

namespace Vantrel::Gameplay::Logic
{

// Evaluates the level once the board is at rest.
class CheckVictoryGameState final : public AGameState
{
public:
    explicit CheckVictoryGameState(GameInstance& game) : AGameState(game, EGameStateID::CheckVictory) {}
    void OnEnter() override;
};

} // namespace Vantrel::Gameplay::Logic
