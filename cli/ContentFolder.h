#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantrel::Cli
{

// Where the programs find the content folder: the one given with --content; otherwise the
// "content" folder next to the executable (the build puts one there), else the installed one
// (INSTALLED, relative to the executable's folder: share/burrowburst of the same prefix). A
// "content" folder in the working folder is not looked at: whatever folder the game is started
// from, it plays its own content. In a phone package the content is the package's assets.
class ContentFolder
{
public:
    static constexpr const char* NAME = "content";
    static constexpr const char* INSTALLED = BB_INSTALLED_CONTENT;

    // Throws ContentException naming the places looked at when neither holds a folder.
    static std::filesystem::path Resolve(const std::optional<std::string>& given);
    static std::filesystem::path Resolve(const std::optional<std::string>& given,
                                         const std::filesystem::path& executableFolder);
    // The folder of the running executable (SDL_GetBasePath); empty when it cannot be told.
    static std::filesystem::path ExecutableFolder();
};

} // namespace Vantrel::Cli
