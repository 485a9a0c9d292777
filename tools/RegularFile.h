#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Empty when `path`, once every symbolic link on the way is followed, is a path inside `folder`
// (itself followed the same way); otherwise the problem ("leads out of the content folder through
// a symbolic link"). A path that does not resolve (missing, a loop) is left to the reader to name.
std::string LeavesFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

// ReadRegularFile of a file of a content folder: a regular file that leads out of it is refused
// unread (what is no regular file is refused for that, as ReadRegularFile says). Read through the
// installed ContainedFileReader when there is one.
FileText ReadContainedFile(const std::filesystem::path& folder, const std::filesystem::path& path,
                           std::size_t maxBytes = MAX_DATA_FILE_BYTES);

// What ReadContainedFile refuses before opening the file, without reading it: empty when `path`
// is a regular file inside `folder` of at most `maxBytes`; otherwise the problem in
// ReadRegularFile's words. Empty too when the file system cannot tell (a phone package's assets
// are no files), leaving the reader to say what is wrong.
std::string ContainedFileProblem(const std::filesystem::path& folder, const std::filesystem::path& path,
                                 std::size_t maxBytes);
// The problem of a read that stopped above `maxBytes`.
std::string SizeProblem(std::size_t maxBytes);

// How shipped content is read: the engine routes every read of a content folder through SDL
// (SDL_RWops, which also reads a phone package's assets). Without one, the file system is read
// directly (the puzzle's own tests and tools need no SDL). An empty reader restores the default.
using ContainedFileReader = std::function<FileText(const std::filesystem::path& folder,
                                                   const std::filesystem::path& path, std::size_t maxBytes)>;
void SetContainedFileReader(ContainedFileReader reader);

} // namespace Vantrel::Tools
