#include "logic/content/LevelFile.h"

#include "logic/Board.h"
#include "logic/content/BlockLibrary.h"
#include "logic/content/BoardReach.h"
#include "logic/content/ContentEnums.h"
#include "logic/content/ContentReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>

namespace Vantrel::Gameplay::Logic
{

namespace
{
using Json = nlohmann::json;

// Compared with the number of different chaining groups in the sheet, not with its number of
// entries: five blocks that share two groups are still too few.
constexpr std::size_t MIN_SHEET_COLOURS = 3;

// Looks a block name up for the sheet, the goals and the legend alike. Callers keep the address of
// the returned definition, so the result must stay a reference and never become a copy.
const BlockDefinition& ResolveBlock(const ContentReader& reader, const BlockLibrary& library,
                                    const Json& value, const std::string& path)
{
    const std::string name = reader.AsString(value, path);
    const BlockDefinition* definition = library.Find(name);
    // Fail has to throw here, since the null pointer would otherwise be dereferenced by the return
    // below.
    if (definition == nullptr)
    {
        reader.Fail(path, "unknown block '" + ContentReader::Printable(name) + "'");
    }
    return *definition;
}

std::string Quote(const BlockDefinition& definition)
{
    return "'" + definition.Name + "'";
}

// The whole object may be missing, and then the defaults of the struct stand. Inside it a missing
// score counts as 0, so a file that gives only FirstStarScore 100 is refused: the second score, 0,
// is below the first.
StarsCondtions ReadStars(const ContentReader& reader, const Json& logic, const std::string& logicPath)
{
    StarsCondtions stars;
    const Json* value = ContentReader::Find(logic, "StarsConditions");
    if (value == nullptr)
    {
        return stars;
    }
    const std::string path = ContentReader::Join(logicPath, "StarsConditions");
    reader.ExpectObject(*value, path);
    reader.RejectUnknownFields(*value, path, {"FirstStarScore", "SecondStarScore", "ThirdStarScore"});
    stars.FirstStarScore = reader.GetInt(*value, path, "FirstStarScore", 0);
    stars.SecondStarScore = reader.GetInt(*value, path, "SecondStarScore", 0);
    stars.ThirdStarScore = reader.GetInt(*value, path, "ThirdStarScore", 0);
    // Only the first score is compared with zero; the other two are bounded by the one before
    // them, which keeps all three non-negative and in rising order. Equal scores are accepted:
    // 100, 100, 250 passes, while 100, 50, 250 fails at SecondStarScore.
    if (stars.FirstStarScore < 0)
    {
        reader.Fail(ContentReader::Join(path, "FirstStarScore"), "must not be negative");
    }
    if (stars.SecondStarScore < stars.FirstStarScore)
    {
        reader.Fail(ContentReader::Join(path, "SecondStarScore"), "must not be below FirstStarScore");
    }
    if (stars.ThirdStarScore < stars.SecondStarScore)
    {
        reader.Fail(ContentReader::Join(path, "ThirdStarScore"), "must not be below SecondStarScore");
    }
    return stars;
}

// Entries are checked and added one at a time, in file order, so the duplicate test sees the
// entries accepted so far. The colour count needs the finished list and comes after the loop.
BlockSheetDefinition ReadSheet(const ContentReader& reader, const BlockLibrary& library, const Json& logic,
                               const std::string& logicPath)
{
    const std::string path = ContentReader::Join(logicPath, "BlockSheet");
    const Json& entries = reader.Require(logic, logicPath, "BlockSheet");
    reader.ExpectArray(entries, path);
    if (entries.empty())
    {
        reader.Fail(path, "the spawn sheet is empty: the board could never be filled");
    }
    BlockSheetDefinition sheet;
    // Wider than the int weights on purpose: the sum is compared with the int limit after each
    // addition, so it must be able to pass that limit without overflowing. A weight of 2147483647
    // followed by one of 1 gives 2147483648 here and is refused.
    std::int64_t weightSum = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const std::string entryPath = ContentReader::Index(path, i);
        reader.ExpectObject(entries[i], entryPath);
        reader.RejectUnknownFields(entries[i], entryPath, {"Block", "Weight"});
        const std::string blockPath = ContentReader::Join(entryPath, "Block");
        const BlockDefinition& block =
            ResolveBlock(reader, library, reader.Require(entries[i], entryPath, "Block"), blockPath);
        if (block.LayerID != ELayerID::Main)
        {
            reader.Fail(blockPath, "block " + Quote(block) + " lives on the " +
                                       std::string(ToString(block.LayerID)) +
                                       " layer; spawned blocks must be Main-layer blocks");
        }
        // Since only earlier entries are in the sheet, the error points at the second mention of
        // the block, not at the first.
        if (sheet.Contains(&block))
        {
            reader.Fail(blockPath, "block " + Quote(block) + " is listed twice");
        }
        // An entry without a Weight counts as 1. Zero is refused like a negative number, so each
        // listed block adds something to the sum.
        const int weight = reader.GetInt(entries[i], entryPath, "Weight", 1);
        if (weight <= 0)
        {
            reader.Fail(ContentReader::Join(entryPath, "Weight"), "must be positive");
        }
        weightSum += weight;
        if (weightSum > std::numeric_limits<int>::max())
        {
            reader.Fail(path, "the weights add up to more than " +
                                  std::to_string(std::numeric_limits<int>::max()) +
                                  " (the draw needs their sum as an integer)");
        }
        sheet.SpawnChances.emplace_back(&block, weight);
    }
    // Collects each chaining group once. Blocks whose group cannot chain may be in the sheet but
    // do not help to reach the minimum: two blocks of one group, one of another and one that
    // cannot chain give two colours, and the sheet is refused.
    std::vector<EBlockGroup> colours;
    for (const auto& entry : sheet.SpawnChances)
    {
        const EBlockGroup group = entry.Block->BlockGroup;
        if (EBlockGroupExt::CanChain(group) &&
            std::find(colours.begin(), colours.end(), group) == colours.end())
        {
            colours.push_back(group);
        }
    }
    if (colours.size() < MIN_SHEET_COLOURS)
    {
        reader.Fail(path,
                    "the spawn sheet has " + std::to_string(colours.size()) +
                        " colour groups; it needs at least " + std::to_string(MIN_SHEET_COLOURS) +
                        " (with fewer, refills keep matching by themselves and a cascade may never end)");
    }
    return sheet;
}

// Reads one goal and checks what can be judged without the rest of the level. Whether its blocks
// can occur at all is left to CheckPlayable, which needs the sheet and the board.
Condition ReadCondition(const ContentReader& reader, const BlockLibrary& library, const Json& entry,
                        const std::string& path)
{
    reader.ExpectObject(entry, path);
    reader.RejectUnknownFields(entry, path, {"Type", "Value", "All", "Definitions", "Icon", "IconShadow"});
    Condition condition;
    condition.Type =
        ContentEnums::Parse(reader, reader.Require(entry, path, "Type"), ContentReader::Join(path, "Type"),
                            ContentEnums::CONDITIONS, "condition Type");
    // The fallback of 10 lies within the range that a counted Remove goal accepts, so such a goal
    // may leave Value out.
    condition.Value = reader.GetInt(entry, path, "Value", 10);
    condition.All = reader.GetBool(entry, path, "All", false);
    condition.Icon = reader.GetContentPath(entry, path, "Icon");
    condition.IconShadow = reader.GetContentPath(entry, path, "IconShadow");
    const std::string definitionsPath = ContentReader::Join(path, "Definitions");
    const Json& definitions = reader.Require(entry, path, "Definitions");
    reader.ExpectArray(definitions, definitionsPath);
    if (definitions.empty())
    {
        reader.Fail(definitionsPath, "a goal needs at least one block kind");
    }
    for (std::size_t i = 0; i < definitions.size(); ++i)
    {
        condition.Definitions.push_back(
            &ResolveBlock(reader, library, definitions[i], ContentReader::Index(definitionsPath, i)));
    }
    // The range matters only to a Remove goal that counts. With All set, or with another goal
    // type, Value is stored as read: 0 is refused for a counted goal but accepted beside All.
    if (condition.Type == EConditionType::Remove && !condition.All &&
        (condition.Value < 1 || condition.Value > LevelFile::MAX_GOAL_VALUE))
    {
        reader.Fail(ContentReader::Join(path, "Value"), "a Remove goal needs a Value from 1 to " +
                                                            std::to_string(LevelFile::MAX_GOAL_VALUE) +
                                                            ", not " + std::to_string(condition.Value));
    }
    return condition;
}

// An unknown character also returns Default, so the caller must look at `ok` before it uses the
// result. Letters are case-sensitive: 'x' is not 'X'.
ECellType ParseCell(char c, bool& ok)
{
    ok = true;
    switch (c)
    {
    case '.':
        return ECellType::Default;
    case 'X':
        return ECellType::Unused;
    case 'S':
        return ECellType::Spawner;
    case 'E':
        return ECellType::Empty;
    case 'D':
        return ECellType::DropPoint;
    default:
        ok = false;
        return ECellType::Default;
    }
}

// Names a character of a grid in an error message. Characters from 32 to 126 are shown in quotes,
// others as a number, so a tab reads "byte 9". The cast to unsigned char keeps bytes above 127
// positive where char is signed: 0xC3 reads "byte 195", not "byte -61".
std::string Printable(char c)
{
    if (c >= 32 && c < 127)
    {
        return std::string("'") + c + "'";
    }
    return "byte " + std::to_string(static_cast<unsigned char>(c));
}

// Accepts an empty text, because all_of holds for an empty range; Parse rejects an empty LevelId
// before it asks. The spelled-out ranges keep the answer independent of the locale and refuse the
// bytes of non-ASCII letters.
bool IsPlainIdentifier(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c)
                       {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                       });
}

// Ten strings of ten characters, row 0 first.
const Json& ReadGrid(const ContentReader& reader, const Json& value, const std::string& path)
{
    reader.ExpectArray(value, path);
    // The size is settled here once, so that ReadBoard can index rows and columns up to HEIGHT and
    // WIDTH without testing bounds again.
    if (value.size() != static_cast<std::size_t>(GameplayConsts::HEIGHT))
    {
        reader.Fail(path, "expected " + std::to_string(GameplayConsts::HEIGHT) + " rows, found " +
                              std::to_string(value.size()));
    }
    for (std::size_t y = 0; y < value.size(); ++y)
    {
        const std::string row = reader.AsString(value[y], ContentReader::Index(path, y));
        // The length is counted in bytes. A row that looks ten characters wide but holds a letter
        // of two bytes in UTF-8 has a size of 11 and is refused.
        if (row.size() != static_cast<std::size_t>(GameplayConsts::WIDTH))
        {
            reader.Fail(ContentReader::Index(path, y), "expected " + std::to_string(GameplayConsts::WIDTH) +
                                                           " characters, found " +
                                                           std::to_string(row.size()));
        }
    }
    // Hands back the argument itself, not a copy, so the grid lives only as long as the parsed
    // document.
    return value;
}

// Fills the definition in place, in three passes whose order matters: the cell types, then the
// legend, then the block layers. The layers need the legend to translate their characters and the
// cell types to tell where a block may stand.
void ReadBoard(const ContentReader& reader, const BlockLibrary& library, const Json& board,
               const std::string& path, BoardDefinition& definition)
{
    reader.ExpectObject(board, path);
    reader.RejectUnknownFields(board, path, {"Cells", "Legend", "Main", "Over", "Back"});

    const std::string cellsPath = ContentReader::Join(path, "Cells");
    const Json& cells = ReadGrid(reader, reader.Require(board, path, "Cells"), cellsPath);
    for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
    {
        const std::string row = cells[static_cast<std::size_t>(y)].get<std::string>();
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            bool ok = false;
            const ECellType type = ParseCell(row[static_cast<std::size_t>(x)], ok);
            if (!ok)
            {
                reader.Fail(ContentReader::Index(cellsPath, static_cast<std::size_t>(y)),
                            "column " + std::to_string(x) + ": unknown cell character " +
                                Printable(row[static_cast<std::size_t>(x)]) +
                                " (expected . Default, X Unused, S Spawner, E Empty, D DropPoint)");
            }
            CellDefinition& cell = *definition.GetCell(x, y);
            cell.Type = type;
            // Drops whatever blocks the definition held before, so a layer that the file leaves
            // out ends up empty instead of keeping earlier presets.
            cell.ClearDefinitions();
        }
    }

    // The legend is optional. Without it the map stays empty, and a layer grid may then contain
    // nothing but '.' and blanks.
    std::map<char, const BlockDefinition*> legend;
    if (const Json* value = ContentReader::Find(board, "Legend"))
    {
        const std::string legendPath = ContentReader::Join(path, "Legend");
        reader.ExpectObject(*value, legendPath);
        for (const auto& [key, name] : value->items())
        {
            const std::string keyPath = ContentReader::Join(legendPath, key);
            // The size test comes first, so the character tests run on exactly one byte. '.' and
            // blank are barred because the layer grids read them as "no block", which would make
            // such an entry unreachable. A non-ASCII letter fails because it takes more than one
            // byte.
            if (key.size() != 1 || key[0] == '.' || key[0] == ' ' ||
                static_cast<unsigned char>(key[0]) >= 127 || key[0] < 32)
            {
                reader.Fail(keyPath, "a legend key is one printable character other than '.' and blank");
            }
            // Names are resolved even if no grid uses the key, so a misspelt block in an unused
            // entry still stops the level.
            legend[key[0]] = &ResolveBlock(reader, library, name, keyPath);
        }
    }

    // One legend serves all three grids. The layer named here is what each block found in the grid
    // must belong to, and the order of the list decides which grid reports its problem first.
    constexpr std::array<std::pair<std::string_view, ELayerID>, 3> LAYERS{
        {{"Main", ELayerID::Main}, {"Over", ELayerID::Over}, {"Back", ELayerID::Back}}};
    for (const auto& [key, layer] : LAYERS)
    {
        const Json* value = ContentReader::Find(board, key);
        if (value == nullptr)
        {
            continue;
        }
        const std::string gridPath = ContentReader::Join(path, key);
        const Json& grid = ReadGrid(reader, *value, gridPath);
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            const std::string row = grid[static_cast<std::size_t>(y)].get<std::string>();
            const std::string rowPath = ContentReader::Index(gridPath, static_cast<std::size_t>(y));
            for (int x = 0; x < GameplayConsts::WIDTH; ++x)
            {
                const char c = row[static_cast<std::size_t>(x)];
                if (c == '.' || c == ' ')
                {
                    continue;
                }
                const std::string column = "column " + std::to_string(x) + ": ";
                // Uses find because operator[] would quietly add a null definition for a character
                // that the legend lacks.
                const auto it = legend.find(c);
                if (it == legend.end())
                {
                    reader.Fail(rowPath, column + "character " + Printable(c) + " is not in the Legend");
                }
                const BlockDefinition& block = *it->second;
                // Can only be tested here and not while the legend is read: a legend entry does
                // not say in which grid its character will be used.
                if (block.LayerID != layer)
                {
                    reader.Fail(rowPath, column + "block " + Quote(block) + " lives on the " +
                                             std::string(ToString(block.LayerID)) + " layer, not on " +
                                             std::string(key));
                }
                CellDefinition& cell = *definition.GetCell(x, y);
                // The rule holds for all three layers: presets are taken on Default and Spawner
                // cells and refused on Unused, Empty and DropPoint ones. It relies on the first
                // pass having set the type of this cell.
                if (cell.Type != ECellType::Default && cell.Type != ECellType::Spawner)
                {
                    reader.Fail(rowPath, column + "block " + Quote(block) + " stands on a " +
                                             std::string(ToString(cell.Type)) +
                                             " cell and would never be placed (presets need a Default cell)");
                }
                cell.SetDefinition(layer, &block);
            }
        }
    }
}

// Every block kind that can stand on the board of this level: presets, the spawn sheet,
// what they turn into (specials, blocker stages) and what boosters make.
std::vector<const BlockDefinition*> ObtainableBlocks(const GameLevelLogicDefinition& level,
                                                     const BlockDefinitionRegistry& registry)
{
    std::vector<const BlockDefinition*> list;
    for (const auto& entry : level.BlockSheet.SpawnChances)
    {
        BlockDefinition::TryAdd(list, entry.Block, true);
    }
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            const CellDefinition& cell = *level.Board.GetCell(x, y);
            for (const BlockDefinition* preset : {cell.BackLayer, cell.MainLayer, cell.OverLayer})
            {
                BlockDefinition::TryAdd(list, preset, true);
            }
        }
    }
    // Added whatever the sheet and the board contain, so both count in each check that uses this
    // list, even on a level whose file never mentions them.
    BlockDefinition::TryAdd(list, registry.SpikeBomb, true);
    BlockDefinition::TryAdd(list, registry.ColorCandy, true);
    return list;
}

// A cell in which ordinary blocks come to rest: where chains form.
bool IsRestingCell(const BoardDefinition& board, int x, int y)
{
    const CellDefinition* cell = board.GetCell(x, y);
    // The null test lets callers ask about positions beyond the board. HasLineOfPlayableCells does
    // so when it starts near the right or bottom edge, and such a position ends its run.
    return cell != nullptr && ECellTypExt::CanMoveTo(cell->Type);
}

// Rows are numbered downwards, so y + 1 is the cell below. The last row is left out as nothing
// lies under it, and one spawner with a resting cell directly below is enough.
bool HasFeedingSpawner(const BoardDefinition& board)
{
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y + 1 < GameplayConsts::HEIGHT; ++y)
        {
            if (board.GetCell(x, y)->Type == ECellType::Spawner && IsRestingCell(board, x, y + 1))
            {
                return true;
            }
        }
    }
    return false;
}

// Treats each cell as the possible start of a run and looks only right and down: a run has a
// leftmost or topmost cell, so looking left or up would find nothing new. A row run from column 2
// to the right is found when x is 2.
bool HasLineOfPlayableCells(const BoardDefinition& board)
{
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            int across = 0;
            int down = 0;
            // Counting stops at CHAIN_LENGTH, which is why the comparison below can test for
            // equality although the real run may be longer.
            while (across < Board::CHAIN_LENGTH && IsRestingCell(board, x + across, y))
            {
                ++across;
            }
            while (down < Board::CHAIN_LENGTH && IsRestingCell(board, x, y + down))
            {
                ++down;
            }
            if (across == Board::CHAIN_LENGTH || down == Board::CHAIN_LENGTH)
            {
                return true;
            }
        }
    }
    return false;
}

// A resting cell whose preset, if any, can move: a cell where chains can form and blocks arrive.
bool HoldsMovableBlocks(const BoardDefinition& board, int x, int y)
{
    if (!IsRestingCell(board, x, y))
    {
        return false;
    }
    const BlockDefinition* preset = board.GetCell(x, y)->MainLayer;
    return preset == nullptr || preset->CanMove;
}

// Such a cell with nothing over it: its block can be swapped.
bool HoldsSwappableBlock(const BoardDefinition& board, int x, int y)
{
    return HoldsMovableBlocks(board, x, y) && board.GetCell(x, y)->OverLayer == nullptr;
}

bool HasLineOfMovableBlocks(const BoardDefinition& board)
{
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            int across = 0;
            int down = 0;
            while (across < Board::CHAIN_LENGTH && HoldsMovableBlocks(board, x + across, y))
            {
                ++across;
            }
            while (down < Board::CHAIN_LENGTH && HoldsMovableBlocks(board, x, y + down))
            {
                ++down;
            }
            if (across == Board::CHAIN_LENGTH || down == Board::CHAIN_LENGTH)
            {
                return true;
            }
        }
    }
    return false;
}

bool HasSwappablePair(const BoardDefinition& board)
{
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            if (HoldsSwappableBlock(board, x, y) &&
                (HoldsSwappableBlock(board, x + 1, y) || HoldsSwappableBlock(board, x, y + 1)))
            {
                return true;
            }
        }
    }
    return false;
}

// Compares addresses, not names or contents, which works because goals, sheet and presets point to
// the definitions of the same library.
bool Contains(const std::vector<const BlockDefinition*>& list, const BlockDefinition* definition)
{
    return std::find(list.begin(), list.end(), definition) != list.end();
}

// Every droppable must be able to fall onto a drop point: the preset ones from their cells, the
// spawned ones from the spawners.
void CheckDropPointsReachable(const ContentReader& reader, const GameLevelLogicDefinition& level,
                              const std::string& logicPath)
{
    const BoardDefinition& board = level.Board;
    // Row by row, so the error names the topmost unreachable preset, and the leftmost one within
    // that row. Only the Main layer is searched for droppables.
    for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
    {
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            const BlockDefinition* preset = board.GetCell(x, y)->MainLayer;
            if (preset == nullptr || !EBlockTypeExt::IsDroppable(preset->BlockType))
            {
                continue;
            }
            // A new set with a single start cell for each preset: starting from all droppables
            // together would let the way out of one hide that another is stuck.
            BoardReach::Cells from{};
            from[GameplayConsts::CellIndex(x, y)] = true;
            if (!BoardReach::Any(BoardReach::From(board, from, true), board, ECellType::DropPoint))
            {
                reader.Fail(ContentReader::Index(ContentReader::Join(logicPath, "Board.Main"),
                                                 static_cast<std::size_t>(y)),
                            "column " + std::to_string(x) + ": droppable " + Quote(*preset) +
                                " can never fall onto a DropPoint cell from here");
            }
        }
    }
    for (const auto& entry : level.BlockSheet.SpawnChances)
    {
        // The type is tested first, so the search runs only for droppable entries. Its result
        // depends on the board alone, so the error names the first droppable of the sheet.
        if (EBlockTypeExt::IsDroppable(entry.Block->BlockType) &&
            !BoardReach::Any(BoardReach::FromSpawners(board, true), board, ECellType::DropPoint))
        {
            reader.Fail(ContentReader::Join(logicPath, "BlockSheet"),
                        "droppable " + Quote(*entry.Block) +
                            " is spawned, but no spawner leads down to a DropPoint cell");
        }
    }
}

// A board to fill needs every Empty cell below a spawner: nothing else ever fills it.
void CheckEmptyCellsFillable(const ContentReader& reader, const BoardDefinition& board,
                             const std::string& logicPath)
{
    // One search from the spawners serves all cells, since the result does not depend on which
    // Empty cell is being asked about.
    const BoardReach::Cells reached = BoardReach::FromSpawners(board, false);
    for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
    {
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            if (board.GetCell(x, y)->Type == ECellType::Empty && !reached[GameplayConsts::CellIndex(x, y)])
            {
                reader.Fail(ContentReader::Index(ContentReader::Join(logicPath, "Board.Cells"),
                                                 static_cast<std::size_t>(y)),
                            "column " + std::to_string(x) +
                                ": no block can ever fall into this Empty cell, so the board could never "
                                "count as filled");
            }
        }
    }
}

// Checks that need the whole level: goals that could never be met, or would be met at once.
void CheckPlayable(const ContentReader& reader, const GameLevelLogicDefinition& level,
                   const BlockDefinitionRegistry& registry, const std::string& logicPath)
{
    const BoardDefinition& board = level.Board;
    const std::vector<const BlockDefinition*> obtainable = ObtainableBlocks(level, registry);
    bool usesDroppables = false;
    for (const BlockDefinition* definition : obtainable)
    {
        usesDroppables = usesDroppables || EBlockTypeExt::IsDroppable(definition->BlockType);
    }
    const auto& conditions = level.VictoryConditions.Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
        const std::string path = ContentReader::Index(ContentReader::Join(logicPath, "VictoryConditions"), i);
        const Condition& condition = conditions[i];
        if (condition.Type == EConditionType::Remove && condition.All)
        {
            bool present = false;
            for (const BlockDefinition* definition : condition.Definitions)
            {
                present =
                    present || board.CountDefinition(definition) > 0 || level.BlockSheet.Contains(definition);
            }
            if (!present)
            {
                reader.Fail(path,
                            "none of the goal's blocks is on the board or in the spawn sheet: the goal would "
                            "be met before the first move");
            }
        }
        else if (condition.Type == EConditionType::Remove)
        {
            // Removals are counted by group and type.
            bool reachable = false;
            for (const BlockDefinition* goal : condition.Definitions)
            {
                for (const BlockDefinition* definition : obtainable)
                {
                    reachable = reachable || (definition->BlockGroup == goal->BlockGroup &&
                                              definition->BlockType == goal->BlockType);
                }
            }
            if (!reachable)
            {
                reader.Fail(path, "none of the goal's blocks can ever be on this level's board: the goal can "
                                  "never be met");
            }
        }
        else
        {
            CheckEmptyCellsFillable(reader, board, logicPath);
            // Every cell must end up holding a listed block, so every kind that can fill a cell counts.
            for (const BlockDefinition* definition : obtainable)
            {
                const bool fillsCells = definition->LayerID == ELayerID::Main && definition->CanMove;
                if (fillsCells && !Contains(condition.Definitions, definition))
                {
                    reader.Fail(ContentReader::Join(path, "Definitions"),
                                "block " + Quote(*definition) +
                                    " can fill a cell of this level but is not listed: the board could never "
                                    "count as filled while one stands on it");
                }
            }
        }
    }
    if (usesDroppables && board.CountCell(ECellType::DropPoint) == 0)
    {
        reader.Fail(ContentReader::Join(logicPath, "Board.Cells"),
                    "the level uses droppable blocks but has no DropPoint cell (D)");
    }
    if (usesDroppables)
    {
        CheckDropPointsReachable(reader, level, logicPath);
    }
    if (board.CountCell(ECellType::Default) + board.CountCell(ECellType::Empty) == 0)
    {
        reader.Fail(ContentReader::Join(logicPath, "Board.Cells"), "the board has no playable cell");
    }
    if (!HasFeedingSpawner(board))
    {
        reader.Fail(ContentReader::Join(logicPath, "Board.Cells"),
                    "no spawner (S) stands above a playable cell (. or E): no new block can ever arrive");
    }
    if (!HasLineOfPlayableCells(board))
    {
        reader.Fail(ContentReader::Join(logicPath, "Board.Cells"),
                    "no " + std::to_string(Board::CHAIN_LENGTH) +
                        " playable cells (. or E) stand next to each other in a row or a column: no chain "
                        "can ever form");
    }
    if (!HasLineOfMovableBlocks(board))
    {
        reader.Fail(ContentReader::Join(logicPath, "Board.Main"),
                    "every row and column of " + std::to_string(Board::CHAIN_LENGTH) +
                        " playable cells has a block that never moves (a stone): no chain can ever form");
    }
    if (!HasSwappablePair(board))
    {
        reader.Fail(
            ContentReader::Join(logicPath, "Board"),
            "no two neighbouring cells hold blocks that can be swapped (every block is covered or never "
            "moves): no move can ever be made");
    }
}
} // namespace

// Only the reading from disk happens here; Parse does the rest and takes any text, with the path
// serving just as the name shown in errors.
LevelFile LevelFile::LoadFile(const std::filesystem::path& path, const BlockLibrary& library,
                              const std::filesystem::path& contentFolder)
{
    return Parse(ContentReader::ReadText(path, contentFolder), path.string(), library);
}

LevelFile LevelFile::Parse(const std::string& text, const std::string& fileName, const BlockLibrary& library)
{
    const ContentReader reader(fileName);
    const Json root = reader.ParseJson(text);
    reader.ExpectObject(root, "");
    reader.RejectUnknownFields(root, "",
                               {"LevelId", "IsUnlockedByDefault", "DescriptionLocKey", "LogicData"});

    LevelFile level;
    level.LevelId = reader.RequireString(root, "", "LevelId");
    if (level.LevelId.empty())
    {
        reader.Fail("LevelId", "a level needs an identifier");
    }
    if (level.LevelId.size() > MAX_LEVEL_ID_LENGTH)
    {
        reader.Fail("LevelId", "'" + ContentReader::Printable(level.LevelId) + "' is " +
                                   std::to_string(level.LevelId.size()) +
                                   " characters long; a level id has at most " +
                                   std::to_string(MAX_LEVEL_ID_LENGTH));
    }
    if (!IsPlainIdentifier(level.LevelId))
    {
        reader.Fail("LevelId", "'" + ContentReader::Printable(level.LevelId) +
                                   "' is not a plain identifier (letters, digits, '_' and '-' only)");
    }
    level.IsUnlockedByDefault = reader.GetBool(root, "", "IsUnlockedByDefault", false);
    level.DescriptionLocKey = reader.GetLocalizationKey(root, "", "DescriptionLocKey", false);

    const std::string logicPath = "LogicData";
    const Json& logic = reader.Require(root, "", "LogicData");
    reader.ExpectObject(logic, logicPath);
    reader.RejectUnknownFields(
        logic, logicPath,
        {"Moves", "MovesLeftBonus", "StarsConditions", "BlockSheet", "VictoryConditions", "Board"});

    GameLevelLogicDefinition& data = level.LogicData;
    data.Moves = reader.GetInt(logic, logicPath, "Moves", 20);
    if (data.Moves <= 0)
    {
        reader.Fail(ContentReader::Join(logicPath, "Moves"),
                    "must be positive (a level without moves is lost at once)");
    }
    if (data.Moves > MAX_MOVES)
    {
        reader.Fail(ContentReader::Join(logicPath, "Moves"),
                    "must be at most " + std::to_string(MAX_MOVES) + ", not " + std::to_string(data.Moves));
    }
    data.MovesLeftBonus = reader.GetInt(logic, logicPath, "MovesLeftBonus", 0);
    if (data.MovesLeftBonus < 0 || data.MovesLeftBonus > MAX_MOVES_LEFT_BONUS)
    {
        reader.Fail(ContentReader::Join(logicPath, "MovesLeftBonus"),
                    "must be 0 to " + std::to_string(MAX_MOVES_LEFT_BONUS) + ", not " +
                        std::to_string(data.MovesLeftBonus));
    }
    data.StarsConditions = ReadStars(reader, logic, logicPath);
    data.BlockSheet = ReadSheet(reader, library, logic, logicPath);

    const std::string conditionsPath = ContentReader::Join(logicPath, "VictoryConditions");
    const Json& conditions = reader.Require(logic, logicPath, "VictoryConditions");
    reader.ExpectArray(conditions, conditionsPath);
    if (conditions.empty())
    {
        reader.Fail(conditionsPath, "a level without goals can never be won");
    }
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
        data.VictoryConditions.Conditions.push_back(
            ReadCondition(reader, library, conditions[i], ContentReader::Index(conditionsPath, i)));
    }

    if (const Json* board = ContentReader::Find(logic, "Board"))
    {
        ReadBoard(reader, library, *board, ContentReader::Join(logicPath, "Board"), data.Board);
    }
    CheckPlayable(reader, data, library.Registry(), logicPath);
    return level;
}

} // namespace Vantrel::Gameplay::Logic
