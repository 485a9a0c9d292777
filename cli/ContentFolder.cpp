/*
 * Decides which folder content is read from. A folder named by the caller wins; otherwise the
 * places relative to the executable are tried in order, and the failure message lists them.
 */
#include "cli/ContentFolder.h"

#include "engine/platform/ContentFiles.h"
#include "engine/services/Application.h"
#include "logic/content/ContentError.h"

namespace Vantrel::Cli
{

std::filesystem::path ContentFolder::Resolve(const std::optional<std::string>& given)
{
    return Resolve(given, ExecutableFolder());
}

std::filesystem::path ContentFolder::Resolve(const std::optional<std::string>& given,
                                             const std::filesystem::path& executableFolder)
{
    if (given)
    {
        // Returned as given, without a check that it exists.
        return *given;
    }
    if constexpr (!Engine::ContentFiles::HAS_CONTENT_FILES)
    {
        return NAME; // the package's assets, read by relative names
    }
    std::string looked;
    if (!executableFolder.empty())
    {
        // The order is the priority: the first candidate that is a directory is returned.
        for (const std::filesystem::path& candidate :
             {executableFolder / NAME, (executableFolder / INSTALLED).lexically_normal()})
        {
            // With an error code is_directory does not throw, so a candidate that cannot be
            // examined counts as absent and the search goes on.
            std::error_code ec;
            if (std::filesystem::is_directory(candidate, ec))
            {
                return candidate;
            }
            looked += (looked.empty() ? "" : " and ") + candidate.string();
        }
    }
    else
    {
        looked = "nowhere: the program's folder is unknown";
    }
    throw Gameplay::Logic::ContentException(
        {NAME, "", "content folder not found (looked in " + looked + "); name one with --content DIR"});
}

std::filesystem::path ContentFolder::ExecutableFolder()
{
    const std::filesystem::path& base = Engine::Application::BasePath();
    // For "/opt/game/" has_filename is false, and parent_path gives "/opt/game".
    if (!base.empty())
    {
        // SDL ends the folder with a separator.
        return base.has_filename() ? base : base.parent_path();
    }
    // Falls back to the Linux link to the running program; if that fails too, the empty path makes
    // Resolve report the folder as unknown.
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : executable.parent_path();
}

} // namespace Vantrel::Cli
