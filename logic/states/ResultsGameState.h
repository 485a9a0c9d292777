#pragma once

#include "logic/states/AGameState.h"

namespace Vantrel::Gameplay::Logic
{

// Final: announces the end of the level.
class ResultsGameState final : public AGameState
{
public:
    explicit ResultsGameState(GameInstance& game) : AGameState(game, EGameStateID::Results) {}
    void OnEnter() override;
};

} // namespace Vantrel::Gameplay::Logic
