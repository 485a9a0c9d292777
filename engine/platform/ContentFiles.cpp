/*
 * Reads a content file whole into memory under a size limit. Install makes Read the function
 * behind the tools' contained-file reader. Where BB_POSIX_CONTENT is set, Read first checks the
 * path and OpenRegular then checks the opened file itself; elsewhere SDL opens the path directly.
 * Both ways end in ReadAll, which closes the stream, and a refusal comes back as text in Problem.
 */
#include "engine/platform/ContentFiles.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#if !defined(__ANDROID__) && !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define BB_POSIX_CONTENT 1
#endif

namespace Engine
{

namespace
{
#ifdef BB_POSIX_CONTENT
// Opened without blocking and looked at once open, in case the path was replaced by a pipe or a
// device after it was checked: the stream is handed to SDL only for a regular file.
SDL_RWops* OpenRegular(const std::filesystem::path& path, std::string& problem)
{
    // O_NOCTTY keeps a terminal at this path from becoming the controlling terminal, and O_CLOEXEC
    // keeps the descriptor out of programs started by exec.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
    {
        problem = errno == ENOENT || errno == ENOTDIR
                      ? "file not found"
                      : std::string("cannot be read: ") + std::strerror(errno);
        return nullptr;
    }
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(descriptor);
        problem = "is not a regular file";
        return nullptr;
    }
    // From here the FILE owns the descriptor, so a later failure calls fclose; only when fdopen
    // itself fails is the descriptor closed by hand.
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr)
    {
        ::close(descriptor);
        problem = std::string("cannot be read: ") + std::strerror(errno);
        return nullptr;
    }
    // SDL_TRUE passes the FILE on to the stream, and SDL_RWclose in ReadAll then closes it.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr)
    {
        std::fclose(file);
        problem = std::string("cannot be read: ") + SDL_GetError();
    }
    return stream;
}
#endif
} // namespace

void ContentFiles::Install()
{
    Vantrel::Tools::SetContainedFileReader(&ContentFiles::Read);
}

Vantrel::Tools::FileText ContentFiles::Read(const std::filesystem::path& folder,
                                            const std::filesystem::path& path, std::size_t maxBytes)
{
    Vantrel::Tools::FileText result;
#ifdef BB_POSIX_CONTENT
    result.Problem = Vantrel::Tools::ContainedFileProblem(folder, path, maxBytes);
    if (!result.Ok())
    {
        return result;
    }
    SDL_RWops* stream = OpenRegular(path, result.Problem);
#else
    (void)folder;
    SDL_RWops* stream = SDL_RWFromFile(path.generic_string().c_str(), "rb");
    if (stream == nullptr)
    {
        result.Problem = "file not found";
    }
#endif
    if (stream == nullptr)
    {
        return result;
    }
    return ReadAll(stream, maxBytes);
}

Vantrel::Tools::FileText ContentFiles::ReadAll(SDL_RWops* stream, std::size_t maxBytes)
{
    Vantrel::Tools::FileText result;
    const Sint64 size = SDL_RWsize(stream);
    // A negative size means SDL cannot tell it; that skips this early refusal and leaves the limit
    // to the loop.
    if (size > 0 && static_cast<std::uint64_t>(size) > maxBytes)
    {
        SDL_RWclose(stream);
        result.Problem = Vantrel::Tools::SizeProblem(maxBytes);
        return result;
    }
    if (size > 0)
    {
        result.Text.reserve(static_cast<std::size_t>(size));
    }
    // The size may change while reading (a file still being written): never read past the limit.
    char buffer[64 * 1024];
    while (true)
    {
        const std::size_t count = SDL_RWread(stream, buffer, 1, sizeof(buffer));
        if (count == 0)
        {
            break;
        }
        // With maxBytes 100000, a first read of 65536 bytes is kept; a second of 40000 would make
        // 105536, so the text is dropped whole. Exactly maxBytes passes.
        if (result.Text.size() + count > maxBytes)
        {
            result.Text.clear();
            result.Problem = Vantrel::Tools::SizeProblem(maxBytes);
            break;
        }
        result.Text.append(buffer, count);
    }
    SDL_RWclose(stream);
    return result;
}

} // namespace Engine
