#pragma once

#include "logic/GameplayConsts.h"
#include "logic/Position.h"
#include "logic/states/AGameState.h"
#include "logic/states/RefillPlan.h"

#include <array>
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
    void CopyFrom(const AGameState& other) override;

    void DetectSliding();
    bool Gravity();
    bool MoveBlocks(Layer& mainLayer, EDirection direction);
    static bool CanMoveTo(const Board& board, const Layer& layer, const Position& position);
    int SpawnNewBlocks(Layer& layer);

private:
    void AddMomentum(Block* block);
    bool HasMomentumAt(const Position& at) const;
    void MarkMomentumAt(const Position& at, bool marked);
    // Forgets what is known of the columns that changed since the last call and of the columns
    // beside them (Board::TakeChangedColumns): what a fall step or the slide detection finds in a
    // column depends on these three alone, so it is found again only after such a change.
    void ForgetChangedColumns();
    std::vector<Block*> _hasMomentum;
    // The cells of the blocks in _hasMomentum, one bit per row for each column: only this state
    // moves blocks during a sweep, and it moves the marks with them.
    std::array<std::uint16_t, GameplayConsts::WIDTH> _momentumCells{};
    // Read once from the fixed layout: the spawner cells, and per cell whether a block that
    // cannot fall may slide under a hole beside it (bit 1: hole on the left, bit 2: on the right; bit 3: the
    // cell below can be entered).
    std::vector<Position> _spawners;
    std::array<std::uint8_t, GameplayConsts::CELL_COUNT> _holeSides{};
    // The same per column as sets of rows (bit y): BELOW_OPEN, beside a hole, and real cells
    // (not Unused).
    std::array<std::uint16_t, GameplayConsts::WIDTH> _belowOpenRows{};
    std::array<std::uint16_t, GameplayConsts::WIDTH> _besideHoleRows{};
    std::array<std::uint16_t, GameplayConsts::WIDTH> _realRows{};
    // The spawner cells, and the cells above a playable cell.
    std::array<std::uint16_t, GameplayConsts::WIDTH> _spawnerRows{};
    std::array<std::uint16_t, GameplayConsts::WIDTH> _belowPlayableRows{};
    // Each spawner cell's index in _spawners.
    std::array<std::uint8_t, GameplayConsts::CELL_COUNT> _spawnerIndex{};
    // The columns in which a fall step last moved nothing (bit x), as long as they and the
    // columns beside them stay as they were.
    unsigned _stillColumns = 0;
    // The columns whose slide candidate (below) DetectSliding found, under the same condition.
    unsigned _slidesKnown = 0;
    // The spawner columns in which no spawner was ready at the last look, as long as they stay
    // as they were (a spawner's readiness depends on its own column alone).
    unsigned _spawnsIdle = 0;
    // The columns that hold a spawner.
    unsigned _spawnerColumns = 0;
    // The columns whose slide candidate is a block.
    unsigned _slideColumns = 0;
    std::array<Block*, GameplayConsts::WIDTH> _slideCandidates{};
    // Filled only in a cascade past GameplayConsts::MAX_FREE_CASCADE_PASSES.
    RefillPlan _refillPlan;
};

} // namespace Vantrel::Gameplay::Logic
