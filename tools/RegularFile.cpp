/*
 * Reads data files whole, reporting trouble as a phrase in the result instead of throwing it as a
 * file error. A read checks the kind and size by path, opens the file, checks the kind again on
 * the open descriptor and then reads in blocks up to the limit. For content folders, a check on
 * resolved paths comes first, unless an installed reader takes over the whole request. That reader
 * is the one piece of shared state here.
 */
#include "tools/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantrel::Tools
{

namespace
{
// Expects an errno value, so callers must pass it before another system call can overwrite it.
std::string ProblemOf(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return "file not found";
    case ELOOP:
        return "is a symbolic link that loops back on itself";
    default:
        return std::string("cannot be read: ") + std::strerror(error);
    }
}

std::string KindProblem(mode_t mode)
{
    if (S_ISDIR(mode))
    {
        return "is a folder, not a file";
    }
    if (S_ISFIFO(mode))
    {
        return "is a pipe, not a file";
    }
    if (S_ISSOCK(mode))
    {
        return "is a socket, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode))
    {
        return "is a device, not a file";
    }
    // An empty text means a regular file, which callers take as leave to go on.
    return S_ISREG(mode) ? std::string() : "is not a regular file";
}

// Closes the descriptor when it goes out of scope.
struct Descriptor
{
    int Value;
    ~Descriptor()
    {
        if (Value >= 0)
        {
            ::close(Value);
        }
    }
};
ContainedFileReader& InstalledReader()
{
    // Built on first use, so it exists even if a reader is installed during static initialization.
    // It stays empty until then.
    static ContainedFileReader reader;
    return reader;
}
} // namespace

std::string SizeProblem(std::size_t maxBytes)
{
    constexpr std::size_t MB = std::size_t{1024} * 1024;
    // 16777216 bytes read as "16 MB", while a limit that is no whole number of megabytes, such as
    // 1000, reads as "1000 bytes".
    const std::string limit =
        maxBytes % MB == 0 ? std::to_string(maxBytes / MB) + " MB" : std::to_string(maxBytes) + " bytes";
    return "is larger than " + limit + ", the limit for a data file";
}

FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileText result;
    struct stat info
    {
    };
    // The kind is known before opening: opening a device or a pipe may block or have effects.
    if (::stat(path.c_str(), &info) != 0)
    {
        result.Problem = ProblemOf(errno);
        return result;
    }
    if (result.Problem = KindProblem(info.st_mode); !result.Problem.empty())
    {
        return result;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
    {
        result.Problem = SizeProblem(maxBytes);
        return result;
    }
    // Non-blocking, in case the path was replaced by a pipe since it was looked at.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.Value < 0)
    {
        result.Problem = ProblemOf(errno);
        return result;
    }
    // Asks the open descriptor, not the path, so the kind checked next belongs to the very file
    // that will be read.
    if (::fstat(file.Value, &info) != 0)
    {
        result.Problem = ProblemOf(errno);
        return result;
    }
    if (result.Problem = KindProblem(info.st_mode); !result.Problem.empty())
    {
        return result;
    }
    // The size may change while reading (a file still being written): never read past the limit.
    result.Text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true)
    {
        const ssize_t count = ::read(file.Value, buffer, sizeof(buffer));
        if (count < 0)
        {
            // A signal interrupted the read before it delivered anything, so it is simply tried
            // again.
            if (errno == EINTR)
            {
                continue;
            }
            // Drops what was read so far, so a failed result never carries part of a file.
            result.Text.clear();
            result.Problem = ProblemOf(errno);
            return result;
        }
        if (count == 0)
        {
            // Zero bytes mark the end of the file; an empty file thus gives an empty text and no
            // problem.
            return result;
        }
        // Tested before appending, so the text never grows past the limit; a file of exactly
        // maxBytes still passes.
        if (result.Text.size() + static_cast<std::size_t>(count) > maxBytes)
        {
            result.Text.clear();
            result.Problem = SizeProblem(maxBytes);
            return result;
        }
        result.Text.append(buffer, static_cast<std::size_t>(count));
    }
}

std::string LeavesFolder(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::canonical(folder, ec);
    if (ec)
    {
        return {};
    }
    const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
    if (ec)
    {
        return {};
    }
    // Compares whole path components, so /data/content2 is not taken to be inside /data/content.
    // For /data/content/a.json the root is used up and a.json remains, which means inside; the
    // folder itself leaves nothing over and is refused.
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (rootEnd == root.end() && pathAt != resolved.end())
    {
        return {};
    }
    return "leads out of the content folder through a symbolic link";
}

std::string ContainedFileProblem(const std::filesystem::path& folder, const std::filesystem::path& path,
                                 std::size_t maxBytes)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
    {
        // A missing path yields no problem here, unlike in ReadRegularFile, because it may exist
        // only for the installed reader.
        return errno == ENOENT || errno == ENOTDIR ? std::string() : ProblemOf(errno);
    }
    if (std::string problem = KindProblem(info.st_mode); !problem.empty())
    {
        return problem;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
    {
        return SizeProblem(maxBytes);
    }
    return LeavesFolder(folder, path);
}

FileText ReadContainedFile(const std::filesystem::path& folder, const std::filesystem::path& path,
                           std::size_t maxBytes)
{
    if (const ContainedFileReader& reader = InstalledReader())
    {
        return reader(folder, path, maxBytes);
    }
    struct stat info
    {
    };
    // Only regular files get the folder check. Anything else falls through to ReadRegularFile,
    // which names the problem.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    {
        std::string problem = LeavesFolder(folder, path);
        if (!problem.empty())
        {
            FileText result;
            result.Problem = std::move(problem);
            return result;
        }
    }
    return ReadRegularFile(path, maxBytes);
}

void SetContainedFileReader(ContainedFileReader reader)
{
    InstalledReader() = std::move(reader);
}

} // namespace Vantrel::Tools
