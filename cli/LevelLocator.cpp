/*
 * Loads the content, then settles the level argument as either a file path or a level id, throwing
 * when neither gives a level. The content comes first because a level file is read against its
 * blocks.
 */
#include "cli/LevelLocator.h"

#include "logic/content/ContentError.h"

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

LevelLocator::LevelLocator(const std::filesystem::path& contentFolder, const std::string& level)
{
    std::vector<ContentError> errors;
    _content = ContentSet::Load(contentFolder, errors);
    // A null result relies on at least one recorded error. A loaded set can come with errors too,
    // and those are searched further down.
    if (_content == nullptr)
    {
        throw ContentException(errors.front());
    }
    // A slash or a dot makes it a path even if no such file exists, so the failure then concerns
    // that file and not an unknown id.
    const bool looksLikePath = level.find('/') != std::string::npos || level.find('.') != std::string::npos;
    std::error_code ec;
    if (looksLikePath || std::filesystem::is_regular_file(level, ec))
    {
        _level = LevelFile::LoadFile(level, _content->Blocks());
        return;
    }
    if (const LevelEntry* entry = _content->FindLevel(level))
    {
        _level = entry->Level;
        return;
    }
    // The level may exist but be broken, or the levels folder itself: report that problem rather
    // than "not found".
    const std::string levelsFolder = (contentFolder / ContentSet::LEVELS_FOLDER).string();
    for (const ContentError& error : errors)
    {
        if (std::filesystem::path(error.File).stem() == level || error.File == levelsFolder)
        {
            throw ContentException(error);
        }
    }
    throw ContentException({levelsFolder, "", "no level with the id '" + level + "'"});
}

} // namespace Vantrel::Cli
