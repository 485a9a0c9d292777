#pragma once

// ContentFiles: every read of shipped content goes through SDL_RWops, which reads the files of the
// content folder on a desktop and the package's assets on a phone (where they are no files the
// system could look at). Where the platform has such files, today's limits hold before a file is
// opened: regular files only, none above the size cap, no symbolic link leading out of the folder.
//
//     ContentFiles::Install();   // once, before content is read: Tools::ReadContainedFile uses it
//     auto text = Vantrel::Tools::ReadContainedFile(folder, folder / "blocks.json");

#include "tools/RegularFile.h"

#include <cstddef>
#include <filesystem>

struct SDL_RWops;

namespace Engine
{

class ContentFiles
{
public:
    // Routes Vantrel::Tools::ReadContainedFile through Read (idempotent).
    static void Install();

    // The bytes of a file of the content folder, read through SDL_RWops.
    static Vantrel::Tools::FileText Read(const std::filesystem::path& folder,
                                         const std::filesystem::path& path, std::size_t maxBytes);
    // Reads what is left of a stream, at most maxBytes (more is refused), and closes it.
    static Vantrel::Tools::FileText ReadAll(SDL_RWops* stream, std::size_t maxBytes);

    // Whether the content lies in files the system can look at (false in a phone package).
    static constexpr bool HAS_CONTENT_FILES =
#if defined(__ANDROID__)
        false;
#else
        true;
#endif
};

} // namespace Engine
