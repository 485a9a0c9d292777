#pragma once

#include "logic/Position.h"
#include "logic/states/AGameState.h"
#include "logic/states/RefillPlan.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Block;
class Board;
class Layer;

// Lets Main-layer blocks fall, slide and refill from spawners until the board is still.
class GravityGameState final : public AGameState
{
public:
    explicit GravityGameState(GameInstance& game);

    bool ObeyPause() const override { return false; }
    void OnEnter() override;

    void DetectSliding();
    bool Gravity();
    bool MoveBlocks(Layer& mainLayer, EDirection direction);
    static bool CanMoveTo(const Board& board, const Layer& layer, const Position& position);
    int SpawnNewBlocks(Layer& layer);

private:
    void AddMomentum(Block* block);

    std::vector<Block*> _hasMomentum;
    // Read once from the fixed layout: the spawner cells, and per cell whether a block that
    // cannot fall may slide under a hole beside it (bit 1: hole on the left, bit 2: on the right; bit 3: the
    // cell below can be entered).
    std::vector<Position> _spawners;
    std::vector<std::uint8_t> _holeSides;
    // Filled only in a cascade past GameplayConsts::MAX_FREE_CASCADE_PASSES.
    RefillPlan _refillPlan;
};

} // namespace Vantrel::Gameplay::Logic
