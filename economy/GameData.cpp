/*
 * Builds the game's regions and levels from the catalogue file and the level files it names,
 * checked against a block library. The short Load reads the library itself, throws the first
 * problem and keeps the library with the result; the other Load and Parse collect problems in a
 * list, so one run can report several. Parse gives up on a broken root, skips a region whose own
 * fields are wrong, and within a good region skips just the levels that fail. A non-null result
 * can therefore be partial, and callers must look at the error list as well.
 */
#include "economy/GameData.h"

#include "engine/platform/ContentFiles.h"
#include "logic/content/BlockLibrary.h"
#include "logic/content/ContentReader.h"
#include "logic/content/LevelFile.h"
#include "tools/RelativePath.h"

#include <cmath>
#include <map>

namespace Vantrel
{

using Gameplay::Logic::BlockLibrary;
using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentException;
using Gameplay::Logic::ContentReader;
using Gameplay::Logic::LevelFile;

namespace
{

// Reads an optional content path: a missing field gives the empty text, which is accepted as no
// picture, while a path that leaves the content folder is refused with the field's place in the
// message.
std::string ContentPath(const ContentReader& reader, const nlohmann::json& object, const std::string& path,
                        std::string_view key)
{
    const std::string text = reader.GetString(object, path, key, "");
    if (!text.empty() && !Vantrel::Tools::IsContainedRelativePath(text))
    {
        reader.Fail(ContentReader::Join(path, key),
                    "\"" + text + "\" must be a path relative to the content folder, inside it");
    }
    return text;
}

float SlotCoordinate(const ContentReader& reader, const nlohmann::json& value, const std::string& path)
{
    if (!value.is_number())
    {
        reader.Fail(path, "expected a number from 0 to 1");
    }
    const double number = value.get<double>();
    // The finite test is needed beside the range: comparisons with NaN are false, so NaN would
    // pass both limits. The ends 0 and 1 are allowed.
    if (!std::isfinite(number) || number < 0.0 || number > 1.0)
    {
        reader.Fail(path, "expected a number from 0 to 1, found " + value.dump());
    }
    return static_cast<float>(number);
}

std::vector<LevelSlot> ReadSlots(const ContentReader& reader, const nlohmann::json& region,
                                 const std::string& path)
{
    std::vector<LevelSlot> slots;
    const nlohmann::json* list = ContentReader::Find(region, "LevelSlots");
    // A missing list is no error here. Parse compares the slot count with the level count
    // afterwards, and since a region needs at least one level, an empty result is refused there.
    if (!list)
    {
        return slots;
    }
    const std::string listPath = ContentReader::Join(path, "LevelSlots");
    reader.ExpectArray(*list, listPath);
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const std::string slotPath = ContentReader::Index(listPath, i);
        const nlohmann::json& point = (*list)[i];
        // The size is checked before point[0] and point[1] are read; each coordinate then gets its
        // own path, so a message names the exact number at fault.
        if (!point.is_array() || point.size() != 2)
        {
            reader.Fail(slotPath, "expected a point [x, y]");
        }
        slots.push_back(LevelSlot{SlotCoordinate(reader, point[0], ContentReader::Index(slotPath, 0)),
                                  SlotCoordinate(reader, point[1], ContentReader::Index(slotPath, 1))});
    }
    return slots;
}

} // namespace

// Constructor and destructor are defaulted here, where BlockLibrary is fully defined, because the
// object can own one and destroying it needs the complete type.
GameData::GameData() = default;
GameData::~GameData() = default;

int GameData::GetTotalLevelsCount() const
{
    int count = 0;
    for (const GameRegionData& region : Regions)
    {
        // Counts the levels that were loaded: regions of 10 and 12 levels give 22, and a level
        // skipped by Parse is not counted.
        count += static_cast<int>(region.Levels.size());
    }
    return count;
}

GameLevelData* GameData::FindLevel(std::string_view levelId)
{
    for (GameRegionData& region : Regions)
    {
        for (GameLevelData& level : region.Levels)
        {
            // Parse refuses repeated identifiers, so in data it built the first match is the sole
            // one.
            if (level.LevelId() == levelId)
            {
                return &level;
            }
        }
    }
    return nullptr;
}

GameRegionData* GameData::FindRegionOf(const GameLevelData& level)
{
    for (GameRegionData& region : Regions)
    {
        for (const GameLevelData& candidate : region.Levels)
        {
            // Compares addresses, not identifiers: the argument must be the very object held in
            // Regions, and a copy of a level yields null.
            if (&candidate == &level)
            {
                return &region;
            }
        }
    }
    return nullptr;
}

std::unique_ptr<GameData> GameData::Load(const std::filesystem::path& contentFolder)
{
    std::unique_ptr<BlockLibrary> blocks = BlockLibrary::LoadFile(contentFolder / BLOCKS_FILE, contentFolder);
    std::vector<ContentError> errors;
    std::unique_ptr<GameData> data = Load(contentFolder, *blocks, errors);
    // This also covers a null result, since the other Load and Parse add an error whenever they
    // return null.
    if (!errors.empty())
    {
        throw ContentException(errors.front());
    }
    // The levels were loaded against this library, so it is kept for as long as the data. Moving
    // the pointer leaves the library itself at the same address.
    data->_ownedBlocks = std::move(blocks);
    return data;
}

std::unique_ptr<GameData> GameData::Load(const std::filesystem::path& contentFolder,
                                         const BlockLibrary& blocks, std::vector<ContentError>& errors)
{
    const std::filesystem::path file = contentFolder / CATALOGUE_FILE;
    std::string text;
    try
    {
        text = ContentReader::ReadText(file, contentFolder);
    }
    catch (const ContentException& e)
    {
        // An unreadable catalogue leaves nothing to go on with, so the result is null and not a
        // partial catalogue.
        errors.push_back(e.Error);
        return nullptr;
    }
    return Parse(text, file.string(), contentFolder, blocks, errors);
}

// Returns null when the root is unusable; otherwise returns what could be read, with an entry in
// errors for each region or level left out. Errors are appended, so entries the caller already had
// stay in the list.
std::unique_ptr<GameData> GameData::Parse(const std::string& text, const std::string& fileName,
                                          const std::filesystem::path& contentFolder,
                                          const BlockLibrary& blocks, std::vector<ContentError>& errors)
{
    const ContentReader reader(fileName);
    nlohmann::json root;
    // Points into root, as levels below does, so root must stay alive and unchanged until the
    // loops are done.
    const nlohmann::json* regions = nullptr;
    try
    {
        root = reader.ParseJson(text);
        reader.ExpectObject(root, "");
        reader.RejectUnknownFields(root, "", {"Regions"});
        regions = &reader.Require(root, "", "Regions");
        reader.ExpectArray(*regions, "Regions");
        if (regions->empty())
        {
            reader.Fail("Regions", "the catalogue needs at least one region");
        }
    }
    catch (const ContentException& e)
    {
        errors.push_back(e.Error);
        return nullptr;
    }

    auto data = std::make_unique<GameData>();
    data->Regions.reserve(regions->size());
    // Where each identifier was first seen, for the message about a repeated one.
    std::map<std::string, std::string> seen;
    for (std::size_t r = 0; r < regions->size(); ++r)
    {
        const std::string path = ContentReader::Index("Regions", r);
        const nlohmann::json& object = (*regions)[r];
        GameRegionData region;
        const nlohmann::json* levels = nullptr;
        try
        {
            reader.ExpectObject(object, path);
            reader.RejectUnknownFields(
                object, path,
                {"Name", "RegionBackground", "LevelsBackground", "LevelsSurface", "LevelSlots", "Levels"});
            region.Name = reader.RequireString(object, path, "Name");
            region.RegionBackground = ContentPath(reader, object, path, "RegionBackground");
            region.LevelsBackground = ContentPath(reader, object, path, "LevelsBackground");
            region.LevelsSurface = ContentPath(reader, object, path, "LevelsSurface");
            region.LevelSlots = ReadSlots(reader, object, path);
            levels = &reader.Require(object, path, "Levels");
            reader.ExpectArray(*levels, ContentReader::Join(path, "Levels"));
            if (levels->empty())
            {
                reader.Fail(ContentReader::Join(path, "Levels"), "a region needs at least one level");
            }
            // Four slots for five levels is an error; six slots for five levels is accepted.
            if (region.LevelSlots.size() < levels->size())
            {
                reader.Fail(ContentReader::Join(path, "LevelSlots"),
                            std::to_string(region.LevelSlots.size()) + " slots for " +
                                std::to_string(levels->size()) +
                                " levels: a level without a slot is not shown");
            }
        }
        catch (const ContentException& e)
        {
            errors.push_back(e.Error);
            // The levels of a refused region are not opened, so problems in their files show up
            // once the region itself is valid. Its identifiers are not entered in seen either.
            continue;
        }

        region.Levels.reserve(levels->size());
        for (std::size_t l = 0; l < levels->size(); ++l)
        {
            const std::string levelPath = ContentReader::Index(ContentReader::Join(path, "Levels"), l);
            // The try block sits inside the loop so that one bad level does not hide problems in
            // those after it.
            try
            {
                const std::string relative = reader.AsString((*levels)[l], levelPath);
                // Must come before the join below: joining an absolute path with / would discard
                // contentFolder and reach outside it.
                if (!Vantrel::Tools::IsContainedRelativePath(relative))
                {
                    reader.Fail(levelPath, "\"" + relative +
                                               "\" must be a path relative to the content folder, inside it");
                }
                const std::filesystem::path levelFile = contentFolder / relative;
                // A file that is there but cannot be read (a folder, a link that loops) is reported by
                // the level loader in the same words as when the levels folder is read.
                // (A phone package's assets are no files to look at: the loader says what is missing.)
                std::error_code ec;
                // symlink_status looks at the link itself and not its target, so a broken or
                // looping link counts as present and goes on to the loader. The error_code form
                // keeps a failed lookup from throwing a filesystem error, which the catch below
                // would not take.
                if (Engine::ContentFiles::HAS_CONTENT_FILES &&
                    !std::filesystem::exists(std::filesystem::symlink_status(levelFile, ec)))
                {
                    reader.Fail(levelPath, "level file " + relative + " not found");
                }
                LevelFile loaded = LevelFile::LoadFile(levelFile, blocks, contentFolder);
                // Registered after the load has succeeded, so a file that fails does not claim its
                // identifier. emplace keeps an existing entry, so on a repeat where still names
                // the first use. The same file listed twice is caught here too. The identifier is
                // copied into the map, which leaves loaded.LevelId intact for the message and the
                // move below.
                const auto [where, added] = seen.emplace(loaded.LevelId, levelPath + " (" + relative + ")");
                if (!added)
                {
                    reader.Fail(levelPath, "level identifier \"" + loaded.LevelId + "\" of " + relative +
                                               " is already used by " + where->second);
                }
                // Added after the last check that can refuse the level, so a refused one leaves no
                // half-filled entry in the region.
                GameLevelData& level = region.Levels.emplace_back(std::move(loaded.LevelId));
                level.IsUnlockedByDefault = loaded.IsUnlockedByDefault;
                level.DescriptionLocKey = std::move(loaded.DescriptionLocKey);
                level.LogicData = std::move(loaded.LogicData);
                // Keeps the path as the catalogue wrote it, relative to the content folder.
                level.SourceFile = relative;
            }
            catch (const ContentException& e)
            {
                errors.push_back(e.Error);
            }
        }
        // A region whose levels all failed is dropped, so later regions move up: if the second of
        // three is dropped, the third gets index 1. Positions in Regions then differ from those in
        // the error messages, which follow the catalogue.
        if (!region.Levels.empty())
        {
            data->Regions.push_back(std::move(region));
        }
    }
    return data;
}

} // namespace Vantrel
