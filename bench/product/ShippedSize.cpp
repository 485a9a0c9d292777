/*
 * Adds up what a player would download: the executable without its symbols, and the files of the
 * content folder. The stripping is done by a child process on a copy in the scratch folder, so the
 * built executable stays as it is.
 */
#include "ShippedSize.h"

#include "ChildProcess.h"

#include <stdexcept>
#include <sys/wait.h>

namespace Product
{

ShippedSize MeasureShippedSize(const std::filesystem::path& executable, const std::filesystem::path& content,
                               const std::filesystem::path& scratch)
{
    namespace fs = std::filesystem;
    ShippedSize size;
    const fs::path stripped = scratch / "game.stripped";
    {
        ChildProcess strip({"/usr/bin/strip", "-o", stripped.string(), executable.string()});
        strip.ReadAll();
        const ChildProcess::Exit exit = strip.Wait();
        // A strip ended by a signal has no exit code, so both tests are needed before the copy's
        // size is read.
        if (!WIFEXITED(exit.Status) || WEXITSTATUS(exit.Status) != 0)
        {
            throw std::runtime_error("strip failed on " + executable.string());
        }
    }
    size.ExecutableBytes = fs::file_size(stripped);
    fs::remove(stripped);
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(content, fs::directory_options::follow_directory_symlink))
    {
        if (entry.is_regular_file())
        {
            // A file reachable by two links is counted twice.
            size.ContentBytes += entry.file_size();
        }
    }
    return size;
}

} // namespace Product
