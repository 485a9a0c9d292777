#pragma once

#include "logic/Position.h"
#include "logic/states/AGameState.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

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

} // namespace Vantrel::Gameplay::Logic
