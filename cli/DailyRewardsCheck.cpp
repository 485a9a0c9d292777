#include "cli/DailyRewardsCheck.h"

#include "economy/DailyRewardsData.h"
#include "framework/localization/LocalizationCsv.h"
#include "logic/content/ContentReader.h"

#include <algorithm>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentException;
using Gameplay::Logic::ContentReader;

namespace
{
// The language files of the content, in name order.
std::vector<std::filesystem::path> LanguageFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Localization", ec))
    {
        if (entry.path().extension() == ".csv")
        {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

bool DailyRewardsCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                            ContentReport& report) const
{
    std::vector<ContentError>& errors = report.Errors;
    const std::string file = (folder / DailyRewardsData::FILE_NAME).string();
    DailyRewardsData data;
    try
    {
        data = DailyRewardsData::Load(folder);
    }
    catch (const ContentException& e)
    {
        errors.push_back(e.Error);
        return true;
    }
    for (const std::filesystem::path& language : LanguageFiles(folder))
    {
        std::string bytes;
        try
        {
            bytes = ContentReader::ReadText(language, folder);
        }
        catch (const ContentException& e)
        {
            errors.push_back(e.Error);
            continue;
        }
        std::vector<std::size_t> replaced;
        const Kestrum::LocalizationCsv::Table table =
            Kestrum::LocalizationCsv::Parse(bytes, language.string(), &replaced);
        for (const std::size_t line : replaced)
        {
            report.Warnings.push_back({language.string(), "line " + std::to_string(line),
                                       "invalid UTF-8 (the game shows U+FFFD in its place)"});
        }
        const std::string name = "Localization/" + language.filename().string();
        for (std::size_t i = 0; i < data.Rewards.size(); ++i)
        {
            const std::string path = ContentReader::Index("Rewards", i);
            for (const auto& [field, key] :
                 {std::pair{"TitleLocKey", &data.Rewards[i].TitleLocKey},
                  std::pair{"DescriptionLocKey", &data.Rewards[i].DescriptionLocKey}})
            {
                if (table.find(*key) == table.end())
                {
                    errors.push_back(
                        {file, ContentReader::Join(path, field), "\"" + *key + "\" has no text in " + name});
                }
            }
        }
    }
    return true;
}

} // namespace Vantrel::Cli
