#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantrel::Cli
{

// Where the tools find the content folder: the one given with --content; otherwise "content" in
// the working folder, else the "content" folder next to the executable (the build links one
// there), so that match3 works from any folder.
class ContentFolder
{
public:
    static constexpr const char* NAME = "content";

    // Throws ContentException naming the places looked at when neither holds a folder.
    static std::filesystem::path Resolve(const std::optional<std::string>& given);
    static std::filesystem::path Resolve(const std::optional<std::string>& given,
                                         const std::filesystem::path& workingFolder,
                                         const std::filesystem::path& executableFolder);
    // The folder of the running executable; empty when it cannot be told.
    static std::filesystem::path ExecutableFolder();
};

} // namespace Vantrel::Cli
