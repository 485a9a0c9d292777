/*
 * Finds the content folder by trying places in a fixed order. The one-argument Resolve gathers the
 * two default places and hands them to the three-argument one, which takes all its inputs as
 * parameters. A folder that was given is returned unchecked, so a wrong one shows up when the
 * content is loaded.
 */
#include "cli/ContentFolder.h"

#include "logic/content/ContentError.h"

namespace Vantrel::Cli
{

std::filesystem::path ContentFolder::Resolve(const std::optional<std::string>& given)
{
    std::error_code ec;
    return Resolve(given, std::filesystem::current_path(ec), ExecutableFolder());
}

std::filesystem::path ContentFolder::Resolve(const std::optional<std::string>& given,
                                             const std::filesystem::path& workingFolder,
                                             const std::filesystem::path& executableFolder)
{
    if (given)
    {
        return *given;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(workingFolder / NAME, ec))
    {
        return NAME;
    }
    // Grows with each place tried, for the exception's text.
    std::string looked = (workingFolder / NAME).string();
    if (!executableFolder.empty() && executableFolder != workingFolder)
    {
        if (std::filesystem::is_directory(executableFolder / NAME, ec))
        {
            return executableFolder / NAME;
        }
        looked += " and " + (executableFolder / NAME).string();
    }
    throw Gameplay::Logic::ContentException(
        {NAME, "", "content folder not found (looked in " + looked + "); name one with --content DIR"});
}

std::filesystem::path ContentFolder::ExecutableFolder()
{
    // With an error code read_symlink does not throw; the empty path returned on failure makes
    // Resolve skip this place.
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : executable.parent_path();
}

} // namespace Vantrel::Cli
