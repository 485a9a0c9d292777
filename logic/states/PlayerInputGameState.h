#pragma once

#include "logic/BoardShuffler.h"
#include "logic/states/AGameState.h"

namespace Vantrel::Gameplay::Logic
{

// Waits for the player; a board without any possible move is shuffled first.
class PlayerInputGameState final : public AGameState
{
public:
    explicit PlayerInputGameState(GameInstance& game);
    void OnEnter() override;

private:
    BoardShuffler _shuffler;
    BoardShuffledEvent _shuffled;
};

} // namespace Vantrel::Gameplay::Logic
