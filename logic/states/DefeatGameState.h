#pragma once

#include "logic/states/AGameState.h"

namespace Vantrel::Gameplay::Logic
{

// Forfeits the level; no transition of the flow enters it.
class DefeatGameState final : public AGameState
{
public:
    explicit DefeatGameState(GameInstance& game) : AGameState(game, EGameStateID::Defeat) {}
    void OnEnter() override;
};

} // namespace Vantrel::Gameplay::Logic
