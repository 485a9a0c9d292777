/*
 * Checks how numbers and counted nouns are written in the game's languages. FormatNumber and
 * PluralForm take the language as an argument and are tested directly, while LocalizedCount uses
 * the language set on the shared LocalizationManager, so those tests run in a fixture that points
 * the data path at the shipped content and puts path and language back. LocalizedCount brings the
 * parts together: it picks a form of the text by the plural rule and fills in the formatted
 * number. The last test turns this round and holds the numbers written in the language files to
 * the same format.
 */
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "framework/localization/BaseLocalizationSettings.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <regex>

using namespace Kestrum;

namespace
{
// A no-break space takes two bytes in UTF-8, so it is kept as a string and not as a char.
constexpr const char* NBSP = "\u00A0";

// The shipped language files, through the manager the game uses.
struct ShippedLanguage : ::testing::Test
{
    ShippedLanguage()
    {
        // The path is set before Initialize, so the manager starts with the content folder of the
        // source tree.
        Engine::Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
        // Settings that live as long as the shared manager may read them.
        static Vantrel::BaseLocalizationSettings settings;
        LocalizationManager::Instance().Initialize(&settings);
    }
    ~ShippedLanguage() override
    {
        // The manager is shared by the whole process, so a language left set here would carry over
        // into later tests.
        LocalizationManager::Instance().SetLanguage(LanguageCodes::en_us);
        Engine::Application::SetDataPath(Previous);
    }
    // This initializer runs before the constructor body, so it catches the old path before
    // SetDataPath replaces it.
    std::filesystem::path Previous = Engine::Application::DataPath();
};
} // namespace

TEST(LocalizedNumbers, EachLanguageGroupsThousandsOneWayWhateverTheSize)
{
    // The rows at 1000 and 2500 hold four-digit numbers to the same grouping as larger ones, and
    // -1150 shows that the sign is no part of a group. The smallest int64 has a magnitude one
    // above the largest int64, so an implementation that simply negates the value would overflow.
    const struct
    {
        std::int64_t Value;
        const char* English;
        const char* German;
        std::string French;
    } cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {1000, "1,000", "1.000", std::string("1") + NBSP + "000"},
        {2500, "2,500", "2.500", std::string("2") + NBSP + "500"},
        {13000, "13,000", "13.000", std::string("13") + NBSP + "000"},
        {100000, "100,000", "100.000", std::string("100") + NBSP + "000"},
        {1234567, "1,234,567", "1.234.567", std::string("1") + NBSP + "234" + NBSP + "567"},
        {-1150, "-1,150", "-1.150", std::string("-1") + NBSP + "150"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808",
         "-9" + std::string(NBSP) + "223" + NBSP + "372" + NBSP + "036" + NBSP + "854" + NBSP + "775" + NBSP +
             "808"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatNumber(c.Value, LanguageCodes::en_us), c.English);
        EXPECT_EQ(FormatNumber(c.Value, LanguageCodes::de_de), c.German);
        // Italian shares the German column with its points, and Polish the French one with its
        // no-break spaces.
        EXPECT_EQ(FormatNumber(c.Value, LanguageCodes::it_it), c.German);
        EXPECT_EQ(FormatNumber(c.Value, LanguageCodes::fr_fr), c.French);
        EXPECT_EQ(FormatNumber(c.Value, LanguageCodes::pl_pl), c.French);
    }
}

TEST(LocalizedNumbers, ACountTakesTheFormOfItsLanguagesRule)
{
    // The numbers are indexes into a text's forms. In French 0 goes with the singular. In Polish 1
    // takes form 0, numbers ending in 2 to 4 take form 1 unless they end in 12 to 14, and the rest
    // take form 2: 22 and 124 give 1, 112 and 21 give 2. The sign does not count, so -1 reads like
    // 1.
    const struct
    {
        std::int64_t Count;
        int English; // German and Italian alike
        int French;
        int Polish;
    } cases[] = {
        {0, 1, 0, 2},   {1, 0, 0, 0},   {2, 1, 1, 1},    {4, 1, 1, 1},  {5, 1, 1, 2},
        {12, 1, 1, 2},  {14, 1, 1, 2},  {21, 1, 1, 2},   {22, 1, 1, 1}, {112, 1, 1, 2},
        {124, 1, 1, 1}, {300, 1, 1, 2}, {1000, 1, 1, 2}, {-1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(PluralForm(LanguageCodes::en_us, c.Count), c.English);
        EXPECT_EQ(PluralForm(LanguageCodes::de_de, c.Count), c.English);
        EXPECT_EQ(PluralForm(LanguageCodes::it_it, c.Count), c.English);
        EXPECT_EQ(PluralForm(LanguageCodes::fr_fr, c.Count), c.French);
        EXPECT_EQ(PluralForm(LanguageCodes::pl_pl, c.Count), c.Polish);
        // Chinese has one form, whatever the count.
        EXPECT_EQ(PluralForm(LanguageCodes::zh_cn, c.Count), 0);
    }
}

TEST_F(ShippedLanguage, CountedRewardsReadInEachLanguage)
{
    const struct
    {
        LanguageCodes Language;
        std::int64_t Count;
        const char* Coins;
        const char* Hearts;
    } cases[] = {
        {LanguageCodes::en_us, 1, "1 coin", "1 heart"},
        {LanguageCodes::en_us, 300, "300 coins", "300 hearts"},
        {LanguageCodes::en_us, 13000, "13,000 coins", "13,000 hearts"},
        {LanguageCodes::de_de, 1, "1 Münze", "1 Herz"},
        {LanguageCodes::de_de, 2500, "2.500 Münzen", "2.500 Herzen"},
        {LanguageCodes::fr_fr, 0, "0 pièce", "0 cœur"},
        {LanguageCodes::fr_fr, 3, "3 pièces", "3 cœurs"},
        {LanguageCodes::it_it, 10, "10 monete", "10 cuori"},
        {LanguageCodes::pl_pl, 1, "1 moneta", "1 serce"},
        {LanguageCodes::pl_pl, 3, "3 monety", "3 serca"},
        {LanguageCodes::pl_pl, 13, "13 monet", "13 serc"},
        {LanguageCodes::pl_pl, 300, "300 monet", "300 serc"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToString(c.Language) + " " + std::to_string(c.Count));
        LocalizationManager::Instance().SetLanguage(c.Language);
        // The capture starts after the language is set, so it holds just what the two lookups log.
        Engine::ScopedLogCapture log;
        // The fallback differs from the real texts on purpose: if the key were not found, 300
        // would read "300 x" and the comparison would fail.
        EXPECT_EQ(LocalizedCount("ui_reward_coins", c.Count, "{0} x"), c.Coins);
        EXPECT_EQ(LocalizedCount("ui_reward_hearts", c.Count, "{0} x"), c.Hearts);
        EXPECT_TRUE(log.Lines().empty());
    }
    // A key no language has: the English forms given, in the English format.
    LocalizationManager::Instance().SetLanguage(LanguageCodes::de_de);
    EXPECT_EQ(LocalizedCount("ui_no_such_count", 1, "{0} star|{0} stars"), "1 star");
    // 1500 takes the form after the bar, and its comma shows that the number follows the
    // fallback's language and not the German one now set.
    EXPECT_EQ(LocalizedCount("ui_no_such_count", 1500, "{0} star|{0} stars"), "1,500 stars");
    // A text with one form serves every count.
    EXPECT_EQ(LocalizedCount("ui_no_such_count", 7, "{0} of {0}"), "7 of 7");
}

// Numbers that the language files write themselves (product descriptions) follow the format the
// game writes numbers in, so a screen never mixes "1000" and "13,000".
TEST_F(ShippedLanguage, NumbersInTheTextsAreWrittenInTheLanguagesFormat)
{
    // Digits, then groups of a separator and three digits, so "13,000" is one match while "1,5"
    // gives two. The no-break space stands outside the brackets because a char regex sees its two
    // bytes as two characters.
    const std::regex number("[0-9]+(?:(?:[., ]|\u00A0)[0-9]{3})*");
    for (const LanguageCodes code : {LanguageCodes::en_us, LanguageCodes::de_de, LanguageCodes::fr_fr,
                                     LanguageCodes::it_it, LanguageCodes::pl_pl})
    {
        // The table is read straight from the language's file, so the manager's current language
        // plays no part.
        const auto table = LocalizationManager::ReadLocalizationCsv(
            "Localization/" + LocalizationManager::GetLanguageCodeValue(code) + ".csv");
        int checked = 0;
        for (const auto& [key, text] : table)
        {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
                 it != std::sregex_iterator(); ++it)
            {
                std::string digits;
                // Keeping the digits alone drops the separators, both bytes of a no-break space
                // included.
                for (const char c : it->str())
                {
                    if (c >= '0' && c <= '9')
                    {
                        digits += c;
                    }
                }
                // Below four digits there is nothing to group. Up to 18 digits surely fit in a
                // long long; more could make std::stoll throw.
                if (digits.size() < 4 || digits.size() > 18)
                {
                    continue;
                }
                ++checked;
                // A German "2.500" becomes 2500 and is formatted back to "2.500"; a plain "2500"
                // in the file would fail here.
                EXPECT_EQ(it->str(), FormatNumber(std::stoll(digits), code)) << ToString(code) << ": " << key;
            }
        }
        // An empty table or a pattern that matches nothing would otherwise let the test pass
        // without a single comparison.
        EXPECT_GT(checked, 0) << ToString(code);
    }
}
