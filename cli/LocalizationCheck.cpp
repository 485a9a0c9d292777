/*
 * Compares the language files with each other and with the keys that the content names, and adds
 * what is missing to the report. The files are read first, and everything later works on that
 * list: the offered languages are looked up in it, and its tables are joined into one map of all
 * keys. Each table is then held against the product keys and that map, and last the keys of the
 * rewards and levels are looked up in it. The steps are arranged so that one missing text is not
 * reported twice for a language.
 */
#include "cli/LocalizationCheck.h"

#include "economy/DailyRewardsData.h"
#include "framework/localization/LocalizationCsv.h"
#include "framework/localization/LocalizationManager.h"
#include "logic/content/ContentReader.h"
#include "menu/OfferedLanguages.h"
#include "shop/ProductTexts.h"
#include "shop/ShopProductsData.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentException;
using Gameplay::Logic::ContentReader;

namespace
{
// One file that was read successfully. The full path serves comparisons and error locations, the
// short name serves messages.
struct Language
{
    std::filesystem::path File;
    std::string Name; // "Localization/de-de.csv"
    Kestrum::LocalizationCsv::Table Table;
};

// A text key named by a content file.
struct KeyUse
{
    std::string File;
    std::string Where;
    std::string Key;
};

// The language files, in name order. Invalid UTF-8 in one is a warning: the game shows U+FFFD.
std::vector<Language> ReadLanguages(const std::filesystem::path& folder, ContentReport& report)
{
    // A folder that cannot be opened sets ec and gives no entries, so the result is an empty list
    // instead of an exception.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder / LocalizationCheck::LOCALIZATION_FOLDER, ec))
    {
        // The comparison is case-sensitive: a file ending in ".CSV" is passed over.
        if (entry.path().extension() == ".csv")
        {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting keeps reports the same from run to run and settles
    // which file is named as having a key.
    std::sort(files.begin(), files.end());
    std::vector<Language> languages;
    for (const std::filesystem::path& file : files)
    {
        try
        {
            const std::string name =
                std::string(LocalizationCheck::LOCALIZATION_FOLDER) + "/" + file.filename().string();
            std::vector<std::size_t> replaced;
            languages.push_back(
                {file, name,
                 Kestrum::LocalizationCsv::Parse(ContentReader::ReadText(file, folder), name, &replaced)});
            for (const std::size_t line : replaced)
            {
                report.Warnings.push_back({file.string(), "line " + std::to_string(line),
                                           "invalid UTF-8 (the game shows U+FFFD in its place)"});
            }
        }
        catch (const ContentException& e)
        {
            // One bad file does not stop the rest. It is left out of the list, so its texts are
            // not compared and do not bring a flood of missing keys.
            report.Errors.push_back(e.Error);
        }
    }
    return languages;
}

// Collects the keys with the place that names each, rewards first, then levels. A null puzzle
// leaves just the rewards.
std::vector<KeyUse> ContentKeys(const std::filesystem::path& folder,
                                const Gameplay::Logic::ContentSet* puzzle)
{
    std::vector<KeyUse> uses;
    try
    {
        const DailyRewardsData rewards = DailyRewardsData::Load(folder);
        const std::string file = (folder / DailyRewardsData::FILE_NAME).string();
        for (std::size_t i = 0; i < rewards.Rewards.size(); ++i)
        {
            const std::string path = ContentReader::Index("Rewards", i);
            uses.push_back({file, ContentReader::Join(path, "TitleLocKey"), rewards.Rewards[i].TitleLocKey});
            uses.push_back(
                {file, ContentReader::Join(path, "DescriptionLocKey"), rewards.Rewards[i].DescriptionLocKey});
        }
    }
    catch (const ContentException&)
    {
        // Reported by the daily-rewards check.
    }
    if (puzzle != nullptr)
    {
        for (const auto& entry : puzzle->Levels())
        {
            // A level may do without a description, so an empty key is not looked up.
            if (!entry.Level.DescriptionLocKey.empty())
            {
                uses.push_back({entry.Path.string(), "DescriptionLocKey", entry.Level.DescriptionLocKey});
            }
        }
    }
    return uses;
}

// The title and description keys of every product of products.json, with its id.
std::map<std::string, std::string> ProductKeys(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> keys;
    try
    {
        const Shop::ShopProductsData products = Shop::ShopProductsData::Load(folder);
        for (const Shop::ShopProductDefinition& product : products.Products())
        {
            // emplace keeps the first entry, so if two products led to the same key, the first one
            // would be named in the errors.
            keys.emplace(Shop::ProductTexts::TitleKey(product.Id), product.Id);
            keys.emplace(Shop::ProductTexts::DescriptionKey(product.Id), product.Id);
        }
    }
    catch (const ContentException&)
    {
        // Reported by the products check.
    }
    return keys;
}
} // namespace

bool LocalizationCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                            ContentReport& report) const
{
    std::vector<ContentError>& errors = report.Errors;
    const std::vector<Language> languages = ReadLanguages(folder, report);
    // With no readable file there is nothing to compare; errors from reading stay in the report.
    if (languages.empty())
    {
        return false;
    }
    // Every language the settings offer needs its file: without one, choosing it shows the keys.
    for (const LanguageEntry& offered : OFFERED_LANGUAGES)
    {
        const std::string name = Kestrum::LocalizationManager::GetLanguageCodeValue(offered.Code) + "." +
                                 Kestrum::LocalizationManager::CSV_EXT;
        const std::filesystem::path file = folder / LOCALIZATION_FOLDER / name;
        // Full paths can be compared because both sides are built from the same folder and
        // constant.
        if (std::none_of(languages.begin(), languages.end(),
                         [&](const Language& language) { return language.File == file; }))
        {
            std::error_code ec;
            // A file absent from the list may still be on disk but have failed to read, which
            // ReadLanguages has already reported. symlink_status looks at the link itself, so a
            // broken link counts as existing as well.
            const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
            if (!exists)
            {
                errors.push_back(
                    {file.string(), "",
                     fmt::format("language file not found: the settings offer {0}, whose every text "
                                 "would show as \"[Missing] key\"",
                                 offered.Name)});
            }
        }
    }
    // Every key of any language, with the first file that has it.
    std::map<std::string, const Language*> keys;
    for (const Language& language : languages)
    {
        for (const auto& [key, text] : language.Table)
        {
            // The first file in name order stays the owner: if de-de.csv and en-us.csv both have a
            // key, de-de.csv is named. The pointers aim into the languages vector, which is const
            // and so cannot reallocate.
            keys.emplace(key, &language);
        }
    }
    // In each language: the title and description of every product (without one the shop shows
    // the store's text), and every key that another language has.
    const std::map<std::string, std::string> productKeys = ProductKeys(folder);
    for (const Language& language : languages)
    {
        for (const auto& [key, product] : productKeys)
        {
            // Checked apart from the joined keys, so a product text that no language has is found
            // too, once for each language.
            if (language.Table.find(key) == language.Table.end())
            {
                errors.push_back({language.File.string(), key,
                                  fmt::format("no text for the product \"{0}\" of {1} (the shop shows the "
                                              "store's text)",
                                              product, Shop::ShopProductsData::FILE_NAME)});
            }
        }
        // A key that one of three languages has gives two errors, one for each file without it.
        for (const auto& [key, owner] : keys)
        {
            const auto found = language.Table.find(key);
            if (found == language.Table.end())
            {
                if (productKeys.count(key) != 0)
                {
                    continue; // reported above, with its product
                }
                errors.push_back({language.File.string(), key, "no text (" + owner->Name + " has one)"});
            }
            else if (found->second.empty())
            {
                // Product keys get here as well: the loop above only asks whether the key is
                // present, so an empty product text is caught at this point.
                errors.push_back({language.File.string(), key, "the text is empty"});
            }
        }
    }
    // A key that no language has: reported where the content names it.
    const std::string missing = languages.size() == 1
                                    ? languages.front().Name
                                    : "any language file of " + std::string(LOCALIZATION_FOLDER);
    for (const KeyUse& use : ContentKeys(folder, puzzle))
    {
        // A key that at least one language has is skipped, because the loop above has already
        // reported the languages without it. What is left is named once, at the place that uses
        // it.
        if (keys.find(use.Key) == keys.end())
        {
            errors.push_back({use.File, use.Where, "\"" + use.Key + "\" has no text in " + missing});
        }
    }
    // True even when errors were found, since those are in the report; false is returned only when
    // no language file could be read.
    return true;
}

} // namespace Vantrel::Cli
