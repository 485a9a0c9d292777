#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Vantrel::Tools
{

// The largest data file (a content file, a replay script) that the tools and the game read.
inline constexpr std::size_t MAX_DATA_FILE_BYTES = std::size_t{16} * 1024 * 1024;

struct FileText
{
    std::string Text;
    // Empty when the file was read; otherwise what is wrong, without the file's name
    // ("file not found", "is a pipe, not a file", "is larger than 16 MB").
    std::string Problem;

    bool Ok() const { return Problem.empty(); }
};

// Reads the whole of a regular file of at most `maxBytes`. Folders, devices, pipes and sockets
// are refused without being read (a pipe never blocks the caller), as is a link that loops.
FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes = MAX_DATA_FILE_BYTES);

} // namespace Vantrel::Tools
