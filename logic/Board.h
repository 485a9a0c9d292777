#pragma once

#include "logic/BoardDefinition.h"
#include "logic/BoardEvents.h"
#include "logic/Chain.h"
#include "logic/Interactions.h"
#include "logic/Layer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

// The live state of a level's grid: three layers of blocks over the level's layout and the
// primitive changes (spawn, move, swap, transform, remove) that every rule is built from.
class Board
{
public:
    static constexpr int CHAIN_LENGTH = 3;

    explicit Board(GameInstance& game);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int AllocateBlockID() { return _nextBlockID++; }
    // Called as each player turn begins: the storage of blocks removed two turns ago is used for
    // new blocks from now on, so a long level keeps as many blocks as it ever had at once. By then
    // nothing refers to them: every rule forgets a block as it is removed, and the views hold
    // removed blocks only while they animate their removal (the player's turn waits for that).
    void ReleaseRemovedBlocks();
    // The blocks that the board keeps storage for, on the board or removed.
    std::size_t StoredBlockCount() const { return _blocks.Capacity(); }

    // Makes this board the same as `other`, a board of the same level: every layer's blocks
    // (identities, places, kinds, states and marks) in the same order, the chain keys, the next
    // identity and the possible interactions. Blocks of this board are dropped (the storage is
    // kept for the copies) and no event is raised.
    void CopyFrom(const Board& other);
    // This board's block standing where `other`, a block of the board this one was copied from,
    // stands, with its identity; nullptr for none or a removed block.
    Block* Counterpart(const Block* other) const;

    Layer& GetLayer(ELayerID id) { return _layers[static_cast<std::size_t>(id)]; }
    const Layer& GetLayer(ELayerID id) const { return _layers[static_cast<std::size_t>(id)]; }
    // All placed blocks of all layers, each once: the Back, Main and Over layer's lists in turn.
    const std::vector<Block*>& ActiveBlocks() const;
    Block* GetBlock(const Position& position) const { return GetLayer(position.Layer).GetBlock(position); }
    ECellType GetCellType(const Position& position) const { return GetCellType(position.X, position.Y); }
    // Outside the layout reads as Unused.
    ECellType GetCellType(int x, int y) const
    {
        return IsInside(x, y) ? _cellTypes[GameplayConsts::CellIndex(x, y)] : ECellType::Unused;
    }
    int CountDefinition(const BlockDefinition* definition) const;

    Block* SpawnBlock(const Position& position, const BlockDefinition* definition);
    bool Spawn(Block* block, const Position& position);
    const BlockDefinition* GetRandomDefinition();
    Block* SpawnRandomBlock(const Position& position, bool preventChains);
    // The level's opening blocks, read from its layout once: the blocks the layout places, cell
    // by cell (Main, Back, then Over), and the cells filled with random blocks, in that order.
    struct PlacedBlock
    {
        Position At;
        const BlockDefinition* Preset = nullptr;
    };
    std::span<const PlacedBlock> PlacedBlocks() const { return {_placedBlocks.data(), _placedCount}; }
    std::span<const Position> RandomStartCells() const
    {
        return {_randomStartCells.data(), _randomStartCount};
    }

    // Whether Move(block, position) would move the block (it changes nothing itself).
    bool CanMove(const Block* block, const Position& position) const;
    bool Move(Block* block, const Position& position);
    bool Move(Block* block, EDirection direction);
    // Move(block, Down), tested on the kept cell masks: the fall step's move.
    bool Fall(Block* block);
    bool Swap(Position positionA, Position positionB, bool silient);
    bool CanSwap(const Block* blockA, const Block* blockB) const;
    void Transform(Block* block, const BlockDefinition* definition, const std::vector<Block*>* from);

    bool CanRemove(const Block* block) const;
    // Whether a removal queued for the block would change the board when applied: it is
    // removed, or it loses a stage (a refused removal leaves everything as it was).
    bool CanHit(const Block* block) const;
    void Apply(const BlockRemovedEvent& evt);

    bool HasMovedRecently(const Block* block) const;
    void ClearMovedRecentlyBlocks();
    void ClearImmuneBlocks();
    // Forgets which blockers lost a stage in the removal pass that ends.
    void ClearStagedBlocks();
    bool IsImmune(const Block* block) const;

    bool CanInteract(const Position& position) const;
    bool Interact(const Position& position);
    // A swap of the two blocks is allowed when each position is swappable.
    bool CanInteract(const Position& positionA, const Position& positionB) const;
    // A Default or Empty cell holding a movable block (in the position's layer) that no Over
    // block covers. Inline for the move scan.
    bool IsSwappable(const Position& position) const
    {
        if (!IsInside(position.X, position.Y) || !ECellTypExt::CanMoveTo(GetCellType(position.X, position.Y)))
        {
            return false;
        }
        const Block* block = GetBlock(position);
        return block != nullptr && block->Definition()->CanMove && !IsCovered(position.X, position.Y);
    }
    bool Interact(const Position& positionA, const Position& positionB);

    // Match detection.
    int DetectChain(const Layer& mainLayer, const Layer& overLayer, const Block& source, EDirection direction,
                    std::array<Block*, 9>& buffer, int offset) const;
    std::optional<Chain> GetChain(Block* startBlock);
    std::optional<Chain> GetChain(int x, int y);
    // Takes back the block list of a chain that is done with: the next chain found keeps its
    // blocks there, so that finding chains allocates nothing once a few have been found.
    void RecycleChainBlocks(std::vector<Block*>&& blocks);
    // True when the block, standing at its position, would complete a chain; allocates nothing.
    // Only colour groups chain, so GetChain(startBlock) finds none for other blocks either.
    bool FormsChain(const Block& block) const;
    // True when the block, standing at its position, would complete a line of three Main blocks
    // of its colour group, whatever covers them: a chocolate over one of them stops the arms
    // that reach it, but a chain is still found from the covered block itself.
    bool FormsLine(const Block& block) const;
    // Appends GetChain(x, y) of every cell that yields a chain, column by column (x, then y), as a
    // scan of the whole board finds them; the cells are found on the cached keys, a colour at a
    // time, and only those are asked.
    void AppendChains(std::vector<Chain>& chains);
    void RefreshPossibleInteractions();
    void DetectChainInDirection(const Layer& mainLayer, const Position& sourcePosition, EDirection direction);

    // Whether an Over-layer block covers the cell.
    bool IsCovered(int x, int y) const { return GetLayer(ELayerID::Over).GetBlock(x, y) != nullptr; }
    // (Width and Height are the fixed grid's, so the test folds into two unsigned compares.)
    bool IsInside(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(GameplayConsts::WIDTH) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(GameplayConsts::HEIGHT);
    }
    // Match detection reads a padded grid of "chain keys": the group of the Main block of a
    // playable cell that no chocolate covers, or NO_CHAIN. The keys are private; this is their
    // one writer, and it only recomputes a cell from the layers. The layers' slot operations
    // and Transform call it for every cell whose slot, cover or definition they change.
    static constexpr int NO_CHAIN = -1;
    // The key a block brings to its cell: its group when the group can chain (a colour),
    // otherwise NO_CHAIN, so droppables and special-group blocks never line up.
    static int ChainKeyOf(const Block* block)
    {
        return block != nullptr && EBlockGroupExt::CanChain(block->Definition()->BlockGroup)
                   ? static_cast<int>(block->Definition()->BlockGroup)
                   : NO_CHAIN;
    }
    // Also the one writer of what is kept with the keys: the colour groups' cells, the Main
    // layer's occupied cells, the changed columns, and the cells the possible moves ask again.
    void RefreshChainKey(int x, int y);
    // The same for a block moved from `from` to where it stands now, in one layer (Layer's
    // MoveBlock): a Main-layer move changes no cover, so the two cells' keys follow at once.
    void RefreshMovedKeys(const Position& from, const Block& block);
    // The same for one Main-layer cell that `block` was just placed in (`placed`) or taken
    // out of, the slot empty before or after.
    void RefreshMainCell(int x, int y, const Block& block, bool placed);
    int GetChainKey(int x, int y) const { return _chainKeys[KeyIndex(x, y)]; }
    // The columns in which a cell has changed (its slot in any layer, or its block's kind) since
    // the last call, one bit per column (bit x), and forgets them: the gravity state, their one
    // reader, finds again only what may have changed in and beside them.
    unsigned TakeChangedColumns()
    {
        const unsigned changed = _changedColumns;
        _changedColumns = 0;
        return changed;
    }
    // The rows of column x whose Main slot holds a block, one bit per row (bit y).
    unsigned MainCells(int x) const { return _mainCells[static_cast<std::size_t>(x)]; }
    // The rows of column x that an Over block covers.
    unsigned OverCells(int x) const { return _overCells[static_cast<std::size_t>(x)]; }
    // Whether the block is of a kind that a tap ability may accept (a rectangle or spike bomb, a
    // firecracker): the others need not be asked.
    static bool MayBeTapped(const Block* block)
    {
        if (block == nullptr)
        {
            return false;
        }
        const EBlockType type = block->Definition()->BlockType;
        return type == EBlockType::RectBomb || type == EBlockType::SpikeBomb ||
               type == EBlockType::Firecracker;
    }
    // Whether the block is of a kind that some combination of two swapped blocks needs on one
    // side (a firecracker, a colour candy, a cross or a rectangle bomb).
    static bool StartsCombination(const Block* block)
    {
        if (block == nullptr)
        {
            return false;
        }
        const EBlockType type = block->Definition()->BlockType;
        return type == EBlockType::Firecracker || type == EBlockType::ColorCandy ||
               type == EBlockType::CrossBomb || type == EBlockType::RectBomb;
    }
    // Whether the cached keys match the layers (a consistency check for tests).
    bool ChainKeysConsistent() const;

    // Position.IsValid, inline for the hot loops: inside the board and not a hole.
    bool IsPlayable(const Position& position) const
    {
        return GetCellType(position.X, position.Y) != ECellType::Unused;
    }

    GameInstance& Game;
    const BoardDefinition& Definition;
    const int Width;
    const int Height;
    std::vector<AnyInteraction> PossibleInteractions;

private:
    Block* NewBlock(const BlockDefinition* definition);
    // Move's change once it is allowed: the slots, the moved-recently mark and the event.
    void Relocate(Block* block, const Position& position);
    // What follows a move from `from`: the moved-recently mark and the event.
    void Moved(Block* block, const Position& from);
    // FormsChain for the block as if it stood at `at`, with one cell read as another block.
    bool FormsChainAt(const Block& block, const Position& at, const Position* swapped,
                      const Block* swappedBlock) const;
    void CountArms(const Block& block, int& up, int& down, int& left, int& right) const;

    static constexpr int KEY_STRIDE = GameplayConsts::HEIGHT + 2;
    static constexpr std::size_t KeyIndex(int x, int y)
    {
        return static_cast<std::size_t>((x + 1) * KEY_STRIDE + y + 1);
    }
    int ComputeChainKey(int x, int y) const;
    // Stores a cell's key and what is kept with it for the Main block there (covers aside).
    void StoreCell(int x, int y, int key, const Block* main);

    // The list ActiveBlocks gave last.
    mutable std::vector<Block*> _activeBlocks;
    // In the order of ELayerID.
    std::array<Layer, 3> _layers;
    std::array<PlacedBlock, 3 * GameplayConsts::CELL_COUNT> _placedBlocks{};
    std::size_t _placedCount = 0;
    std::array<Position, GameplayConsts::CELL_COUNT> _randomStartCells{};
    std::size_t _randomStartCount = 0;
    std::array<int, static_cast<std::size_t>((GameplayConsts::WIDTH + 2) * KEY_STRIDE)> _chainKeys;
    // Sets of cells as one bit per row (bit y) for each column.
    using CellMask = std::array<std::uint16_t, GameplayConsts::WIDTH>;
    static constexpr std::uint16_t ALL_ROWS = (1u << GameplayConsts::HEIGHT) - 1;
    // Per colour group (the chain keys 0 to 9): the cells whose key it is, and the cells whose
    // Main block is of it (under chocolate too), kept with the keys; and each cell's group.
    static constexpr std::size_t GROUP_COUNT = 10;
    // A CellMask with three columns on either side that stay empty, so that the chain and
    // move scans read up to three columns beyond the board without a test.
    struct PaddedCellMask
    {
        static constexpr std::size_t PAD = 3;
        std::array<std::uint16_t, GameplayConsts::WIDTH + 2 * PAD> Columns{};

        std::uint16_t& operator[](std::size_t x) { return Columns[x + PAD]; }
        std::uint16_t operator[](std::size_t x) const { return Columns[x + PAD]; }
    };
    std::array<PaddedCellMask, GROUP_COUNT> _keyCells{};
    std::array<PaddedCellMask, GROUP_COUNT> _groupCells{};
    std::array<int, GameplayConsts::CELL_COUNT> _cellGroups;
    // How many cells each colour group's Main blocks fill (the set bits of _groupCells).
    std::array<int, GROUP_COUNT> _groupCounts{};
    // The cells keyed with group g in column x; none outside the board (up to three columns off it).
    unsigned KeyedCells(std::size_t g, int x) const
    {
        return _keyCells[g].Columns[static_cast<std::size_t>(x + static_cast<int>(PaddedCellMask::PAD))];
    }
    // The columns changed since TakeChangedColumns last took them (bit x).
    unsigned _changedColumns = 0;
    CellMask _mainCells{};
    CellMask _overCells{};
    // The cells whose Main block StartsCombination.
    CellMask _comboCells{};
    // What the possible moves read of each cell on its own, kept between rebuilds: whether its
    // block can be swapped, and tapped. A cell changed since the last rebuild (the one writer is
    // RefreshChainKey) is asked again.
    CellMask _changedSinceMoves;
    CellMask _swappableCells{};
    CellMask _tapCells{};
    // The layout's cell types, read once from the definition (which is read only).
    std::array<ECellType, GameplayConsts::CELL_COUNT> _cellTypes{};
    // The cells that blocks may be moved into (ECellTypExt::CanMoveTo), from the layout.
    CellMask _enterableCells{};
    // The spawn sheet's weight sum, added up once (the sheet is read only too); -1 for a sheet
    // that cannot be drawn from, whose draw reports what is wrong with it.
    int _sheetWeightSum = -1;
    std::vector<std::vector<Block*>> _spareChainBlocks;
    // The filtered list of merged blocks that Transform hands to its event, kept for the next.
    std::vector<Block*> _transformFrom;
    int _nextBlockID = 0;
    std::vector<Block*> _immuneBlocks;
    std::vector<Block*> _movedRecentlyBlocks;
    // The blockers that lost a stage in the current removal pass.
    std::vector<Block*> _stagedBlocks;
    BlockStore _blocks;
    // Removed blocks by the turn of their removal; their storage goes back to the store later.
    std::vector<Block*> _removedThisTurn;
    std::vector<Block*> _removedLastTurn;
};

} // namespace Vantrel::Gameplay::Logic
