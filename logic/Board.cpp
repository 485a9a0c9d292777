/*
 * Keeps a level's blocks in three layers, together with chain keys and per-column bit masks
 * derived from them, where bit y stands for row y. Spawning, moving, swapping, transforming and
 * removing change the layers or a block's kind first and then tell listeners, so a listener sees
 * the finished change. The marks on blocks for moved, immune and staged go with lists of the same
 * blocks, and each pair is reset together. Removed blocks keep their storage for a while because
 * lists and events may still name them.
 */
#include "logic/Board.h"

#include "logic/DeathManager.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/abilities/AbilityManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// Redraws allowed when a random block would complete a chain; then the last draw stays.
constexpr int SPAWN_REDRAW_LIMIT = 64;

} // namespace

// Reads the level's cells once into flat tables. Presets and random start cells are only recorded
// here, not spawned. A cell that the definition lacks becomes Unused.
Board::Board(GameInstance& game)
    : Game(game), Definition(game.LevelDefinition.Board), Width(GameplayConsts::WIDTH),
      Height(GameplayConsts::HEIGHT), _layers{Layer(*this, ELayerID::Back), Layer(*this, ELayerID::Main),
                                              Layer(*this, ELayerID::Over)}
{
    for (int x = 0; x < Width; ++x)
    {
        for (int y = 0; y < Height; ++y)
        {
            const CellDefinition* cell = Definition.GetCell(x, y);
            _cellTypes[GameplayConsts::CellIndex(x, y)] = cell ? cell->Type : ECellType::Unused;
            if (cell != nullptr && ECellTypExt::CanMoveTo(cell->Type))
            {
                // Row 3 sets the value 8 in its column's mask. A mask has sixteen bits, so a board
                // of more than sixteen rows would lose the rows beyond.
                _enterableCells[static_cast<std::size_t>(x)] |= static_cast<std::uint16_t>(1u << y);
            }
            if (cell != nullptr && ECellTypExt::CanSpawnOn(cell->Type))
            {
                for (ELayerID layer : {ELayerID::Main, ELayerID::Back, ELayerID::Over})
                {
                    if (const BlockDefinition* preset = cell->GetDefinition(layer))
                    {
                        _placedBlocks[_placedCount++] = {Position(x, y, layer), preset};
                    }
                }
            }
            // Only a preset on the Main layer keeps a Default cell out of this list; one on Back
            // or Over does not.
            if (cell != nullptr && cell->Type == ECellType::Default && cell->MainLayer == nullptr)
            {
                _randomStartCells[_randomStartCount++] = Position(x, y, ELayerID::Main);
            }
        }
    }
    const BlockSheetDefinition& sheet = game.LevelDefinition.BlockSheet;
    // Added up in 64 bits so that large weights cannot overflow. The sum is kept only if it fits
    // an int and is not negative; GetRandomDefinition takes a negative stored sum as the sign to
    // use the sheet's own draw.
    std::int64_t weights = 0;
    for (const auto& entry : sheet.SpawnChances)
    {
        weights += entry.Weight;
    }
    if (!sheet.SpawnChances.empty() && weights >= 0 && weights <= std::numeric_limits<int>::max())
    {
        _sheetWeightSum = static_cast<int>(weights);
    }
    _chainKeys.fill(NO_CHAIN);
    // All rows count as changed at the start, since no moves have been worked out for this board
    // yet.
    _changedSinceMoves.fill(ALL_ROWS);
    _cellGroups.fill(NO_CHAIN);
    _activeBlocks.reserve(3 * GameplayConsts::CELL_COUNT);
    PossibleInteractions.reserve(4 * GameplayConsts::CELL_COUNT);
    _immuneBlocks.reserve(GameplayConsts::CELL_COUNT);
    _movedRecentlyBlocks.reserve(GameplayConsts::CELL_COUNT);
    _spareChainBlocks.reserve(GameplayConsts::CELL_COUNT);
    // Room for the blocks of the longest turns, so that turns allocate nothing.
    _stagedBlocks.reserve(GameplayConsts::CELL_COUNT);
    _removedThisTurn.reserve(BlockStore::CHUNK_SIZE);
    _removedLastTurn.reserve(BlockStore::CHUNK_SIZE);
}

// Joins the layers in the order Back, Main, Over into one kept buffer. The next call rewrites that
// buffer, so a caller that needs the list for longer must copy it.
const std::vector<Block*>& Board::ActiveBlocks() const
{
    _activeBlocks.clear();
    for (const auto& layer : _layers)
    {
        const std::vector<Block*>& blocks = layer.ActiveBlocks();
        _activeBlocks.insert(_activeBlocks.end(), blocks.begin(), blocks.end());
    }
    return _activeBlocks;
}

// Looks only in the layer that the definition itself names; nullptr counts as zero.
int Board::CountDefinition(const BlockDefinition* definition) const
{
    return definition ? GetLayer(definition->LayerID).CountDefinition(definition) : 0;
}

Block* Board::NewBlock(const BlockDefinition* definition)
{
    return _blocks.Make(AllocateBlockID(), definition);
}

// Makes this board equal to another of the same level, with its own blocks. The layers come first,
// because the lists of blocks are then translated by looking up each block's counterpart in them.
// Pointers to this board's former blocks must not be used afterwards.
void Board::CopyFrom(const Board& other)
{
    if (&other.Definition != &Definition)
    {
        throw std::invalid_argument("A board copies only a board of the same level");
    }
    // Has to come before ReleaseAll, which would offer the very blocks being copied for reuse.
    if (&other == this)
    {
        return;
    }
    _blocks.ReleaseAll();
    // These blocks were released with all the others; if they stayed listed, ReleaseRemovedBlocks
    // would release their storage a second time.
    _removedThisTurn.clear();
    _removedLastTurn.clear();
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        _layers[i].CopyFrom(other._layers[i], _blocks);
    }
    // Pointers cannot be copied across boards, so each is replaced by this board's block. Blocks
    // without a counterpart, such as removed ones, drop out.
    const auto copyList = [this](const std::vector<Block*>& from, std::vector<Block*>& to)
    {
        to.clear();
        for (const Block* block : from)
        {
            if (Block* counterpart = Counterpart(block))
            {
                to.push_back(counterpart);
            }
        }
    };
    copyList(other._immuneBlocks, _immuneBlocks);
    copyList(other._movedRecentlyBlocks, _movedRecentlyBlocks);
    copyList(other._stagedBlocks, _stagedBlocks);
    // The caches hold plain values and no pointers, so they are taken over as they are instead of
    // being computed again.
    _chainKeys = other._chainKeys;
    _changedSinceMoves = other._changedSinceMoves;
    _keyCells = other._keyCells;
    _groupCells = other._groupCells;
    _groupCounts = other._groupCounts;
    _cellGroups = other._cellGroups;
    _changedColumns = other._changedColumns;
    _mainCells = other._mainCells;
    _overCells = other._overCells;
    _comboCells = other._comboCells;
    _swappableCells = other._swappableCells;
    _tapCells = other._tapCells;
    // With the same next number, blocks made later on both boards get the same IDs in the same
    // order, which Counterpart relies on.
    _nextBlockID = other._nextBlockID;
    // Outside the player's input the list may name blocks removed since; those entries go.
    PossibleInteractions.clear();
    for (const AnyInteraction& interaction : other.PossibleInteractions)
    {
        if (const auto* swap = std::get_if<SwapInteraction>(&interaction))
        {
            Block* source = Counterpart(swap->Source);
            Block* target = Counterpart(swap->Target);
            // A swap is kept only if both of its blocks still stand on the board.
            if (source != nullptr && target != nullptr)
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, target));
            }
        }
        else if (Block* target = Counterpart(std::get<TapInteraction>(interaction).Target))
        {
            PossibleInteractions.emplace_back(TapInteraction(target));
        }
    }
}

// Finds the block by place and then confirms it by ID: block 17 at column 3, row 4 matches only if
// the same slot here holds a block with ID 17. It therefore works only once the layers have been
// copied.
Block* Board::Counterpart(const Block* other) const
{
    if (other == nullptr || other->IsRemoved())
    {
        return nullptr;
    }
    Block* block = GetLayer(other->Position().Layer).GetBlock(other->Position());
    return block != nullptr && block->ID == other->ID ? block : nullptr;
}

// Works in two steps: a block removed before one call is moved to the last-turn list by that call
// and released by the next. The swap hands the emptied turn's list its storage back, so neither
// list has to grow anew.
void Board::ReleaseRemovedBlocks()
{
    for (Block* block : _removedLastTurn)
    {
        _blocks.Release(block);
    }
    _removedLastTurn.swap(_removedThisTurn);
    _removedThisTurn.clear();
}

Block* Board::SpawnBlock(const Position& position, const BlockDefinition* definition)
{
    Block* block = NewBlock(definition);
    Spawn(block, position);
    return block;
}

// Returns false, with the block in no layer, if the cell is neither Default nor Spawner. An
// occupied slot throws instead, since writing over it would lose the block that stands there.
bool Board::Spawn(Block* block, const Position& position)
{
    const ECellType type = GetCellType(position);
    if (type != ECellType::Default && type != ECellType::Spawner)
    {
        return false;
    }
    if (GetLayer(position.Layer).GetBlock(position) != nullptr)
    {
        throw std::logic_error("Cannot spawn into the occupied slot " + position.ToString());
    }
    GetLayer(position.Layer).SetBlock(block, position);
    // The event is built only if someone listens, which spares the work on boards without
    // listeners.
    if (Game.Events->OnSpawnBlock.ListenerCount() != 0)
    {
        BlockSpawnedEvent(block).Invoke(*this);
    }
    return true;
}

const BlockDefinition* Board::GetRandomDefinition()
{
    // BlockSheetDefinition::GetRandom's draw, with the sum added up once.
    const BlockSheetDefinition& sheet = Game.LevelDefinition.BlockSheet;
    return _sheetWeightSum < 0 ? sheet.GetRandom(*Game.Random)
                               : sheet.Pick(Game.Random->NextInclusive(0, _sheetWeightSum));
}

Block* Board::SpawnRandomBlock(const Position& position, bool preventChains)
{
    Block* block = NewBlock(GetRandomDefinition());
    // FormsLine judges the block before it stands in any layer, so its place is written by hand.
    // For the same reason the redraws may set the definition directly: no cached key depends on
    // this block until Spawn.
    block->_position = position;
    if (preventChains)
    {
        for (int redraw = 0; redraw < SPAWN_REDRAW_LIMIT && FormsLine(*block); ++redraw)
        {
            block->_definition = GetRandomDefinition();
        }
    }
    Spawn(block, position);
    return block;
}

// Tests the target's type, the block's own kind, the free slot and the covers over both cells. It
// does not test distance, so a caller may ask about any cell of the board.
bool Board::CanMove(const Block* block, const Position& position) const
{
    if (block == nullptr || !IsInside(position.X, position.Y))
    {
        return false;
    }
    // ECellTypExt::CanMoveTo(type, block), spelled out for the fall's hot loop.
    const ECellType type = GetCellType(position.X, position.Y);
    const BlockDefinition& definition = *block->Definition();
    const bool enters = type == ECellType::Default || type == ECellType::Empty ||
                        (type == ECellType::DropPoint && definition.BlockType == EBlockType::Droppable);
    if (!enters || !definition.CanMove)
    {
        return false;
    }
    return GetLayer(position.Layer).GetBlock(position) == nullptr && !IsCovered(position.X, position.Y) &&
           !IsCovered(block->Position().X, block->Position().Y);
}

bool Board::Move(Block* block, const Position& position)
{
    if (!CanMove(block, position))
    {
        return false;
    }
    Relocate(block, position);
    return true;
}

// Moves a block down by one cell, or returns false and leaves the board as it was. Blocks of other
// layers take the general way through Move, as the masks below describe the Main layer.
bool Board::Fall(Block* block)
{
    const Position& at = block->Position();
    if (at.Layer != ELayerID::Main)
    {
        return Move(block, EDirection::Down);
    }
    // CanMove for the cell below, on the kept masks: free and uncovered, the block's own cell
    // uncovered, a cell it may enter.
    const int below = at.Y + 1;
    // Shifting by the block's row and keeping two bits tests its own cell and the one below at
    // once. For a block in row 4 with a cover in row 5 the mask holds 32, shifted 2, so it stays.
    // The height test comes first because the last row has no cell below.
    if (below >= Height || (OverCells(at.X) >> at.Y & 3u) != 0 || (MainCells(at.X) >> below & 1u) != 0)
    {
        return false;
    }
    const ECellType type = GetCellType(at.X, below);
    const BlockDefinition& definition = *block->Definition();
    const bool enters = type == ECellType::Default || type == ECellType::Empty ||
                        (type == ECellType::DropPoint && definition.BlockType == EBlockType::Droppable);
    if (!enters || !definition.CanMove)
    {
        return false;
    }
    // A copy is needed: at refers to the block's live position, which MoveBlock changes, while
    // Moved has to report the old one.
    const Position from = at;
    GetLayer(ELayerID::Main).MoveBlock(block, Position(from.X, below, ELayerID::Main));
    Moved(block, from);
    return true;
}

// Makes no checks of its own, so the target must have passed CanMove or be known to be free.
void Board::Relocate(Block* block, const Position& position)
{
    const Position from = block->Position();
    if (from.Layer == position.Layer)
    {
        GetLayer(from.Layer).MoveBlock(block, position);
    }
    else
    {
        GetLayer(from.Layer).SetBlock(nullptr, from);
        GetLayer(position.Layer).SetBlock(block, position);
    }
    Moved(block, from);
}

void Board::Moved(Block* block, const Position& from)
{
    // The mark keeps the list free of duplicates: a block that falls five cells is listed once,
    // though listeners hear of each step.
    if (!block->_movedRecently)
    {
        block->_movedRecently = true;
        _movedRecentlyBlocks.push_back(block);
    }
    if (Game.Events->OnMoveBlock.ListenerCount() != 0)
    {
        BlockMovedEvent(block, from).Invoke(*this);
    }
}

bool Board::Move(Block* block, EDirection direction)
{
    // The null test of CanMove would come too late here, as the block's position is read first.
    if (block == nullptr)
    {
        return false;
    }
    return Move(block, block->Position().Translate(direction, 1));
}

// Exchanges two blocks wherever they stand, without asking CanSwap or looking at covers; that is
// up to the caller. The positions come by value, so a block's own Position may be passed although
// the exchange changes it.
bool Board::Swap(Position positionA, Position positionB, bool silient)
{
    if (!IsInside(positionA.X, positionA.Y) || !IsInside(positionB.X, positionB.Y))
    {
        return false;
    }
    Layer& layerA = GetLayer(positionA.Layer);
    Layer& layerB = GetLayer(positionB.Layer);
    Block* a = layerA.GetBlock(positionA);
    Block* b = layerB.GetBlock(positionB);
    if (a == nullptr || b == nullptr)
    {
        return false;
    }
    layerA.Exchange(positionA, layerB, positionB);
    if (!silient)
    {
        BlocksSwappedEvent(a, b).Invoke(*this);
    }
    return true;
}

bool Board::CanSwap(const Block* blockA, const Block* blockB) const
{
    return blockA != nullptr && blockB != nullptr && blockA->Definition()->CanMove &&
           blockB->Definition()->CanMove;
}

// Changes a block's kind in place. The definition and the cell's key change together, so that the
// cache never describes the old kind when listeners run. A null from gives the event an empty
// list.
void Board::Transform(Block* block, const BlockDefinition* definition, const std::vector<Block*>* from)
{
    const BlockDefinition* old = block->_definition;
    block->_definition = definition;
    RefreshChainKey(block->_position.X, block->_position.Y);
    // The event's list lives in storage kept from the last transform (a transform set off by a
    // listener of this one finds none and makes its own).
    std::vector<Block*> kept = std::move(_transformFrom);
    kept.clear();
    if (from != nullptr)
    {
        kept.assign(from->begin(), from->end());
        // Runs backwards so that an erase shifts only entries already tested. Covered blocks are
        // left out of the event's list.
        for (std::size_t i = kept.size(); i-- > 0;)
        {
            if (IsCovered(kept[i]->Position().X, kept[i]->Position().Y))
            {
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Immunity makes CanRemove refuse the new block until ClearImmuneBlocks, so hits still to come
    // in the same pass do not take it away at once.
    if (!block->_immune)
    {
        block->_immune = true;
        _immuneBlocks.push_back(block);
    }
    BlockTransformedEvent evt(block, old, std::move(kept));
    evt.Invoke(*this);
    // Takes the list's storage back from the event for the next transform.
    _transformFrom = std::move(evt.From);
}

// Gives the key under which a cell counts in chains. A chocolate cover hides the block beneath, so
// the cell has none; under other covers the Main block's key still holds.
int Board::ComputeChainKey(int x, int y) const
{
    if (GetCellType(x, y) == ECellType::Unused)
    {
        return NO_CHAIN;
    }
    const Block* cover = GetLayer(ELayerID::Over).GetBlock(x, y);
    if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition()->BlockType))
    {
        return NO_CHAIN;
    }
    return ChainKeyOf(GetLayer(ELayerID::Main).GetBlock(x, y));
}

// Works a cell out afresh from the layers, so it must run after the layer or definition has
// changed. Cells outside the board are ignored.
void Board::RefreshChainKey(int x, int y)
{
    if (!IsInside(x, y))
    {
        return;
    }
    const Block* main = GetLayer(ELayerID::Main).GetBlock(x, y);
    StoreCell(x, y, ComputeChainKey(x, y), main);
    const auto bit = static_cast<std::uint16_t>(1u << y);
    std::uint16_t& over = _overCells[static_cast<std::size_t>(x)];
    over = static_cast<std::uint16_t>(IsCovered(x, y) ? over | bit : over & ~bit);
}

// Brings the caches up to date after a move. The block must already have its new position, since
// the target cell is read from it.
void Board::RefreshMovedKeys(const Position& from, const Block& block)
{
    const Position& to = block.Position();
    // A move that touches another layer can change what covers a cell, so both cells are worked
    // out in full.
    if (from.Layer != ELayerID::Main || to.Layer != ELayerID::Main)
    {
        RefreshChainKey(from.X, from.Y);
        RefreshChainKey(to.X, to.Y);
        return;
    }
    const auto fromBit = static_cast<std::uint16_t>(1u << from.Y);
    const auto toBit = static_cast<std::uint16_t>(1u << to.Y);
    const auto fromColumn = static_cast<std::size_t>(from.X);
    const auto toColumn = static_cast<std::size_t>(to.X);
    if ((_overCells[fromColumn] & fromBit) != 0 || (_overCells[toColumn] & toBit) != 0)
    {
        // A cover over either cell decides its key: asked of the layers.
        StoreCell(from.X, from.Y, ComputeChainKey(from.X, from.Y), nullptr);
        StoreCell(to.X, to.Y, ComputeChainKey(to.X, to.Y), &block);
        return;
    }
    // Uncovered cells of the Main layer: the block takes its key, group and marks from the cell
    // it left (which has none now) to the cell it entered; the colour counts stay. Uncovered,
    // the cell it left holds its key, which is also its group.
    const std::size_t fromIndex = KeyIndex(from.X, from.Y);
    const std::size_t toIndex = KeyIndex(to.X, to.Y);
    const int key = _chainKeys[fromIndex];
    const auto move = [&](auto& cells)
    {
        // Clearing comes before setting, which also works within one column: a fall from row 4 to
        // row 5 clears 16 and sets 32 in the same mask.
        cells[fromColumn] = static_cast<std::uint16_t>(cells[fromColumn] & ~fromBit);
        cells[toColumn] = static_cast<std::uint16_t>(cells[toColumn] | toBit);
    };
    if (key != NO_CHAIN)
    {
        const auto g = static_cast<std::size_t>(key);
        move(_keyCells[g]);
        move(_groupCells[g]);
    }
    _chainKeys[fromIndex] = NO_CHAIN;
    _chainKeys[toIndex] = key;
    _cellGroups[GameplayConsts::CellIndex(from.X, from.Y)] = NO_CHAIN;
    _cellGroups[GameplayConsts::CellIndex(to.X, to.Y)] = key;
    move(_mainCells);
    // The cell entered was empty and had no mark, so there is nothing to do unless the block
    // brings one.
    if ((_comboCells[fromColumn] & fromBit) != 0)
    {
        move(_comboCells);
    }
    _changedSinceMoves[fromColumn] = static_cast<std::uint16_t>(_changedSinceMoves[fromColumn] | fromBit);
    _changedSinceMoves[toColumn] = static_cast<std::uint16_t>(_changedSinceMoves[toColumn] | toBit);
    _changedColumns |= 1u << from.X | 1u << to.X;
}

// Updates the caches for one block that entered an empty cell (placed) or left its cell empty.
// Replacing one block by another does not fit this path, because the old block's bits would stay
// set.
void Board::RefreshMainCell(int x, int y, const Block& block, bool placed)
{
    const auto column = static_cast<std::size_t>(x);
    const auto bit = static_cast<std::uint16_t>(1u << y);
    if ((_overCells[column] & bit) != 0)
    {
        // A cover decides the cell's key: asked of the layers.
        StoreCell(x, y, ComputeChainKey(x, y), placed ? &block : nullptr);
        return;
    }
    // An uncovered cell of the Main layer that the block entered (or left), empty before (or
    // after): its key, group and marks are the block's (or none) by a few mask operations.
    const auto mark = [column, bit, placed](auto& cells)
    { cells[column] = static_cast<std::uint16_t>(placed ? cells[column] | bit : cells[column] & ~bit); };
    // The key comes from the block itself even when it leaves, so its definition must be the one
    // the cell was last stored with; Transform ensures this by refreshing at once.
    const int key = ChainKeyOf(&block);
    if (key != NO_CHAIN)
    {
        const auto g = static_cast<std::size_t>(key);
        mark(_keyCells[g]);
        mark(_groupCells[g]);
        _groupCounts[g] += placed ? 1 : -1;
    }
    _chainKeys[KeyIndex(x, y)] = placed ? key : NO_CHAIN;
    _cellGroups[GameplayConsts::CellIndex(x, y)] = placed ? key : NO_CHAIN;
    mark(_mainCells);
    if (StartsCombination(&block))
    {
        mark(_comboCells);
    }
    _changedSinceMoves[column] = static_cast<std::uint16_t>(_changedSinceMoves[column] | bit);
    _changedColumns |= 1u << x;
}

// Stores any change of a cell by taking out what was recorded and then entering the new state. Key
// and group differ under chocolate: the cell has no key, but its Main block still counts in its
// group.
void Board::StoreCell(int x, int y, int key, const Block* main)
{
    const auto column = static_cast<std::size_t>(x);
    const auto bit = static_cast<std::uint16_t>(1u << y);
    const auto update = [&](auto& cells, int& stored, int now)
    {
        if (stored != NO_CHAIN)
        {
            // A cell in column 2, row 3 that goes from key 1 to key 4 loses the bit 8 in set 1 and
            // gains it in set 4. If the key is unchanged, the bit is cleared and set again.
            cells[static_cast<std::size_t>(stored)][column] &= static_cast<std::uint16_t>(~bit);
        }
        if (now != NO_CHAIN)
        {
            cells[static_cast<std::size_t>(now)][column] |= bit;
        }
        stored = now;
    };
    update(_keyCells, _chainKeys[KeyIndex(x, y)], key);
    int& group = _cellGroups[GameplayConsts::CellIndex(x, y)];
    const int groupNow = ChainKeyOf(main);
    // The counts must be settled before the update below, which overwrites the old group through
    // this reference.
    if (group != NO_CHAIN)
    {
        --_groupCounts[static_cast<std::size_t>(group)];
    }
    if (groupNow != NO_CHAIN)
    {
        ++_groupCounts[static_cast<std::size_t>(groupNow)];
    }
    update(_groupCells, group, groupNow);
    const auto mark = [bit](std::uint16_t& cells, bool on)
    { cells = static_cast<std::uint16_t>(on ? cells | bit : cells & ~bit); };
    mark(_mainCells[column], main != nullptr);
    mark(_comboCells[column], StartsCombination(main));
    _changedSinceMoves[column] |= bit;
    _changedColumns |= 1u << x;
}

// Works every cell out from the layers and compares it with the caches, returning false at the
// first difference. It changes nothing, and it does not compare the marks of changed cells.
bool Board::ChainKeysConsistent() const
{
    for (int x = 0; x < Width; ++x)
    {
        for (int y = 0; y < Height; ++y)
        {
            const int key = ComputeChainKey(x, y);
            const int group = ChainKeyOf(GetLayer(ELayerID::Main).GetBlock(x, y));
            const auto bit = 1u << y;
            for (std::size_t g = 0; g < GROUP_COUNT; ++g)
            {
                const auto column = static_cast<std::size_t>(x);
                const bool keyed = (_keyCells[g][column] & bit) != 0;
                const bool grouped = (_groupCells[g][column] & bit) != 0;
                // Every group is tested, not just the expected one, so a bit left behind in a
                // former group is found too.
                if (keyed != (key == static_cast<int>(g)) || grouped != (group == static_cast<int>(g)))
                {
                    return false;
                }
            }
            const bool occupied = (MainCells(x) & bit) != 0;
            const bool covered = (OverCells(x) & bit) != 0;
            const bool combo = (_comboCells[static_cast<std::size_t>(x)] & bit) != 0;
            if (covered != IsCovered(x, y) ||
                combo != StartsCombination(GetLayer(ELayerID::Main).GetBlock(x, y)))
            {
                return false;
            }
            if (_chainKeys[KeyIndex(x, y)] != key || _cellGroups[GameplayConsts::CellIndex(x, y)] != group ||
                occupied != (GetLayer(ELayerID::Main).GetBlock(x, y) != nullptr))
            {
                return false;
            }
        }
    }
    for (std::size_t g = 0; g < GROUP_COUNT; ++g)
    {
        int cells = 0;
        for (const std::uint16_t column : _groupCells[g].Columns)
        {
            // Each set bit is one cell: a column with rows 0, 1 and 3 set adds 3.
            cells += __builtin_popcount(column);
        }
        if (cells != _groupCounts[g])
        {
            return false;
        }
    }
    return true;
}

bool Board::IsImmune(const Block* block) const
{
    return block->_immune;
}

// The list may name blocks removed since they moved, so it has to be cleared before their storage
// is used for new blocks.
void Board::ClearMovedRecentlyBlocks()
{
    for (Block* block : _movedRecentlyBlocks)
    {
        block->_movedRecently = false;
    }
    _movedRecentlyBlocks.clear();
}

void Board::ClearImmuneBlocks()
{
    for (Block* block : _immuneBlocks)
    {
        block->_immune = false;
    }
    _immuneBlocks.clear();
}

// Unlike CanRemove, this also accepts a block that has a further stage to lose, even while it is
// immune.
bool Board::CanHit(const Block* block) const
{
    if (CanRemove(block))
    {
        return true;
    }
    return block != nullptr && !block->IsRemoved() && block->Definition()->OnDestroy != nullptr;
}

bool Board::CanRemove(const Block* block) const
{
    if (block == nullptr || block->IsRemoved() || IsImmune(block))
    {
        return false;
    }
    // The block must still be the one in its slot; a pointer to a block that never entered a layer
    // fails here.
    if (GetLayer(block->Position().Layer).GetBlock(block->Position()) != block)
    {
        return false;
    }
    // A block with a further stage is never removed directly; Apply turns it into that stage
    // instead.
    if (block->Definition()->OnDestroy != nullptr)
    {
        return false;
    }
    // Droppable blocks leave the board only from a drop point, whatever hits them elsewhere.
    if (EBlockTypeExt::IsDroppable(block->Definition()->BlockType) &&
        !ECellTypExt::IsDropPoint(GetCellType(block->Position())))
    {
        return false;
    }
    return true;
}

// Carries out one removal: the block leaves the board, or loses a stage, or nothing happens if
// neither is allowed.
void Board::Apply(const BlockRemovedEvent& evt)
{
    Block* block = evt.Removed;
    if (CanRemove(block))
    {
        // The ability runs while the block still stands in its slot; the slot is emptied before
        // the score and the listeners follow.
        Game.AbilityManager->OnRemove(evt);
        GetLayer(block->Position().Layer).SetBlock(nullptr, block->Position());
        Game.Status->AddScore(evt.Score);
        evt.Invoke(*this);
        // The block is kept rather than released, because listeners and lists may still point to
        // it.
        _removedThisTurn.push_back(block);
        return;
    }
    if (block == nullptr || block->IsRemoved())
    {
        return;
    }
    // Blocks already removed have returned above, so this cannot bring one back.
    block->State = EBlockState::OnBoard;
    // A blocker loses one stage per pass, however many hits reach it.
    if (block->Definition()->OnDestroy != nullptr && !block->_lostStage)
    {
        // Set before Transform, whose listeners might hit the block again. With stages A, B and C,
        // two hits in one pass leave B. If B is the last stage, its immunity stops the second hit
        // instead.
        block->_lostStage = true;
        _stagedBlocks.push_back(block);
        Transform(block, block->Definition()->OnDestroy, nullptr);
    }
}

// Has to run between removal passes; a block that keeps its mark loses no further stage.
void Board::ClearStagedBlocks()
{
    for (Block* block : _stagedBlocks)
    {
        block->_lostStage = false;
    }
    _stagedBlocks.clear();
}

bool Board::HasMovedRecently(const Block* block) const
{
    return block->_movedRecently;
}

bool Board::CanInteract(const Position& position) const
{
    if (!IsInside(position.X, position.Y))
    {
        return false;
    }
    // A covered block is held by its cover: it can no more be set off than swapped.
    Block* block = GetBlock(position);
    return block != nullptr && !(position.Layer == ELayerID::Main && IsCovered(position.X, position.Y)) &&
           Game.AbilityManager->IsTapValid(block);
}

bool Board::Interact(const Position& position)
{
    if (!CanInteract(position))
    {
        return false;
    }
    return Game.AbilityManager->OnTap(GetBlock(position));
}

// Tests each cell by itself; whether the two are neighbours is not asked here.
bool Board::CanInteract(const Position& positionA, const Position& positionB) const
{
    return IsSwappable(positionA) && IsSwappable(positionB);
}

bool Board::Interact(const Position& positionA, const Position& positionB)
{
    if (!CanInteract(positionA, positionB))
    {
        return false;
    }
    Block* a = GetBlock(positionA);
    Block* b = GetBlock(positionB);
    // Both orders are tried, as the ability may belong to either block. The second is asked only
    // if the first declines, so at most one takes effect. False means that neither did; no plain
    // swap is made here.
    if (Game.AbilityManager->OnMatch(a, b))
    {
        return true;
    }
    return Game.AbilityManager->OnMatch(b, a);
}

} // namespace Vantrel::Gameplay::Logic
