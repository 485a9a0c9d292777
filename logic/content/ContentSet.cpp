/*
 * Loads a content folder, first the block library and then the level files, and collects content
 * problems in errors. Load returns null when the folder or the block library fails. Later problems
 * still give a set with the levels that loaded, so a caller must look at errors as well as the
 * pointer. The blocks come first because levels are loaded against them.
 */
#include "logic/content/ContentSet.h"

#include "tools/RegularFile.h"

#include <algorithm>

namespace Vantrel::Gameplay::Logic
{

std::unique_ptr<ContentSet> ContentSet::Load(const std::filesystem::path& folder,
                                             std::vector<ContentError>& errors)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
    {
        errors.push_back({folder.string(), "", "content folder not found"});
        return nullptr;
    }
    auto set = std::make_unique<ContentSet>();
    set->_folder = folder;
    try
    {
        set->_blocks = BlockLibrary::LoadFile(folder / BLOCKS_FILE, folder);
    }
    catch (const ContentException& e)
    {
        errors.push_back(e.Error);
        return nullptr;
    }

    const std::filesystem::path levelsFolder = folder / LEVELS_FOLDER;
    if (!std::filesystem::is_directory(levelsFolder, ec))
    {
        const bool exists = std::filesystem::exists(levelsFolder, ec);
        errors.push_back({levelsFolder.string(), "", exists ? "is not a folder" : "levels folder not found"});
        return set;
    }
    // This check comes before the listing, so that no file is taken from a levels folder that
    // fails it.
    if (const std::string problem = Tools::LeavesFolder(folder, levelsFolder); !problem.empty())
    {
        errors.push_back({levelsFolder.string(), "", problem});
        return set;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, ec))
    {
        const std::string name = entry.path().filename().string();
        // Names beginning with a dot are passed over silently, while other entries without the
        // .json extension are reported.
        if (name.empty() || name[0] == '.')
        {
            continue;
        }
        if (entry.path().extension() != ".json")
        {
            errors.push_back({entry.path().string(), "", "not a level file (level files end in .json)"});
            continue;
        }
        files.push_back(entry.path());
    }
    if (ec)
    {
        errors.push_back({levelsFolder.string(), "", "cannot be listed: " + ec.message()});
    }
    // Directory order is unspecified, so sorting makes the result repeatable. If a.json and b.json
    // share a level id, a.json is kept and b.json is reported.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        // The try is inside the loop so that one bad level does not stop the rest from loading.
        try
        {
            LevelFile level = LevelFile::LoadFile(file, *set->_blocks, folder);
            if (const LevelEntry* other = set->FindLevel(level.LevelId))
            {
                errors.push_back(
                    {file.string(), "LevelId",
                     "level id '" + level.LevelId + "' is already used by " + other->Path.string()});
                continue;
            }
            set->_levels.push_back({file, std::move(level)});
        }
        catch (const ContentException& e)
        {
            errors.push_back(e.Error);
        }
    }
    return set;
}

// The pointer leads into the level vector, and adding a level can invalidate it. Load is done with
// it before it adds the next one.
const LevelEntry* ContentSet::FindLevel(std::string_view levelId) const
{
    for (const auto& entry : _levels)
    {
        if (entry.Level.LevelId == levelId)
        {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Gameplay::Logic
