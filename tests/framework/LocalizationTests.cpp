/*
 * Checks the CSV parser, the conversions of language codes and the manager that loads one language
 * at a time, then the language files shipped with the game. The parser tests feed raw bytes
 * straight to Parse and compare the resulting table and the captured log. The manager tests use a
 * fixture that points the global data path at a temporary folder, so they write a file first and
 * then call SetLanguage, which reads it, replaces the table and notifies listeners. The
 * shipped-file tests read the real content folder and compare keys and texts across languages. Log
 * captures are opened just before the calls whose messages matter, because both wanted and
 * unwanted warnings are part of the expected behaviour.
 */
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "framework/localization/BaseLocalizationSettings.h"
#include "framework/localization/LocalizationCsv.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/localization/LocalizationManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Kestrum;
using Engine::LogLevel;
using Engine::ScopedLogCapture;

namespace
{
// A temporary data folder with a "Localization" folder, installed as the data path.
class LocalizationFiles : public testing::Test
{
protected:
    // Keeps the old data path before replacing it, since the path is global and TearDown has to
    // put it back. The folder exists before the manager is initialized, and a test writes its
    // files before it calls SetLanguage.
    void SetUp() override
    {
        _previousDataPath = Engine::Application::DataPath();
        // The process id and the test name keep tests that run in parallel apart: process 412
        // running OtherLanguageReplacesTheTable uses bb_loc_412_OtherLanguageReplacesTheTable.
        _root = std::filesystem::temp_directory_path() /
                ("bb_loc_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_root / "Localization");
        Engine::Application::SetDataPath(_root);
        manager.Initialize(&settings);
    }

    void TearDown() override
    {
        // The path goes back first, so the global setting does not name a folder that has been
        // deleted.
        Engine::Application::SetDataPath(_previousDataPath);
        std::filesystem::remove_all(_root);
    }

    // Creates or overwrites one language file from a file code such as "de-de". The stream is a
    // temporary, so it is flushed and closed at the end of the statement and a following
    // SetLanguage reads the complete file. Binary mode keeps line ends exactly as the test gives
    // them.
    void Write(const std::string& fileCode, const std::string& bytes)
    {
        std::ofstream(_root / "Localization" / (fileCode + ".csv"), std::ios::binary) << bytes;
    }

    // Declared before the manager, which is given its address, so that it is destroyed after the
    // manager.
    Vantrel::BaseLocalizationSettings settings;
    LocalizationManager manager;

private:
    std::filesystem::path _root;
    std::filesystem::path _previousDataPath;
};

// Counts language announcements. A listener is local to a test body while the manager belongs to
// the fixture, so language changes have to stay inside the body, where the listener still exists.
struct Listener
{
    int Calls = 0;
    void OnLanguageChanged() { ++Calls; }
};

// Encodes text with a leading byte order mark, high byte first for big endian and low byte first
// otherwise. U+017B becomes 01 7B or 7B 01. A character beyond U+FFFF is already two units in the
// u16string, so U+1F600 is written in big endian as D8 3D DE 00 with no special handling.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    std::string bytes = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    for (const char16_t u : text)
    {
        // The casts keep one byte each; the shift leaves the upper eight bits of the unit and the
        // mask the lower eight.
        const char hi = static_cast<char>(u >> 8);
        const char lo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

// Same idea as Utf16 with four bytes for a code point and no pairs. U+00E9 is written as 00 00 00
// E9 in big endian and E9 00 00 00 in little endian.
std::string Utf32(const std::u32string& text, bool bigEndian)
{
    // The explicit length of 4 is needed because the marks contain zero bytes. Built as a plain C
    // string, the big endian mark would be empty, and the little endian one would shrink to FF FE,
    // which is the UTF-16 mark.
    std::string bytes = bigEndian ? std::string("\x00\x00\xFE\xFF", 4) : std::string("\xFF\xFE\x00\x00", 4);
    for (const char32_t cp : text)
    {
        for (int k = 0; k < 4; ++k)
        {
            // Big endian shifts by 24, 16, 8, 0 and little endian by 0, 8, 16, 24, so the same
            // loop serves both orders.
            const int shift = bigEndian ? 24 - 8 * k : 8 * k;
            bytes += static_cast<char>((cp >> shift) & 0xFF);
        }
    }
    return bytes;
}

// One input for the parser: a name shown when the case fails, the raw bytes, and the whole table
// expected from them.
struct FormatCase
{
    const char* Name;
    std::string Bytes;
    std::map<std::string, std::string> Expected;
};
} // namespace

TEST(LocalizationCsvFormat, ParsesEveryLineShape)
{
    // A line is split at semicolons: the first field is the key, the second the text, and the rest
    // is dropped. Lines without a semicolon vanish silently, while an empty key or an empty text
    // still makes an entry. Nothing is trimmed, so "key " and "key" are two keys. The literal with
    // the UTF-8 mark is cut after \xBF because the f of "first" is a hex digit and would otherwise
    // be read as part of the escape.
    const std::vector<FormatCase> cases = {
        {"two fields", "a;Alpha\nb;Beta", {{"a", "Alpha"}, {"b", "Beta"}}},
        {"third field ignored", "a;Alpha;ignored;more", {{"a", "Alpha"}}},
        {"empty value", "a;\nb;B", {{"a", ""}, {"b", "B"}}},
        {"empty key", ";value", {{"", "value"}}},
        {"no delimiter and empty lines skipped", "heading\n\n\na;A\nlonely\n", {{"a", "A"}}},
        {"header row is an entry", "Key;Text\na;A", {{"Key", "Text"}, {"a", "A"}}},
        {"CR LF line ends", "a;A\r\nb;B\r\n", {{"a", "A"}, {"b", "B"}}},
        {"CR line ends", "a;A\rb;B\r", {{"a", "A"}, {"b", "B"}}},
        {"mixed line ends", "a;A\n\rb;B\r\n\nc;C", {{"a", "A"}, {"b", "B"}, {"c", "C"}}},
        {"blanks and case kept",
         "key ;spaced \nkey;plain\nKEY; Upper",
         {{"key ", "spaced "}, {"key", "plain"}, {"KEY", " Upper"}}},
        {"quotes are plain text", "\"a\";\"x\"", {{"\"a\"", "\"x\""}}},
        {"UTF-8 mark removed",
         "\xEF\xBB\xBF"
         "first;Erste\nzweite;Zw\xC3\xB6lf",
         {{"first", "Erste"}, {"zweite", "Zw\xC3\xB6lf"}}},
        {"UTF-16 LE",
         Utf16(u"a;\u017b\u00f3\u0142w\r\nb;B", false),
         {{"a", "\xC5\xBB\xC3\xB3\xC5\x82w"}, {"b", "B"}}},
        {"UTF-16 BE with a pair", Utf16(u"k;\U0001F600", true), {{"k", "\xF0\x9F\x98\x80"}}},
        {"UTF-32 LE", Utf32(U"k;\u00e9t\u00e9", false), {{"k", "\xC3\xA9t\xC3\xA9"}}},
        {"UTF-32 BE", Utf32(U"x;y\nz;w", true), {{"x", "y"}, {"z", "w"}}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases)
    {
        // A new capture for each case, so a message from one input cannot fail the next.
        ScopedLogCapture log;
        const auto table = LocalizationCsv::Parse(c.Bytes, "test.csv");
        // The copy into an ordered map gives both sides the same type and makes a failure print
        // its entries in key order.
        const std::map<std::string, std::string> sorted(table.begin(), table.end());
        EXPECT_EQ(sorted, c.Expected) << c.Name;
        EXPECT_TRUE(log.Lines().empty()) << c.Name;
    }
}

// The line number in the warning is that of the repeat, 3 here, and not that of the entry that is
// kept. The exact text is compared, so rewording the message breaks this test.
TEST(LocalizationCsvFormat, RepeatedKeyKeepsFirstAndWarnsWithFileAndKey)
{
    ScopedLogCapture log;
    const auto table = LocalizationCsv::Parse("a;first\nb;B\na;second\n", "Localization/de-de.csv");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("a"), "first");
    // ASSERT rather than EXPECT, because the next check indexes the first log line and must not
    // run on an empty list.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(
        log.Lines()[0].Text,
        "[LocalizationManager] Repeated key a in Localization/de-de.csv at line 3, the first entry is kept");
}

// FF can never occur in UTF-8, and C3 opens a two-byte sequence that the following y does not
// continue. Each bad byte becomes one U+FFFD, the bytes EF BF BD, and the y survives. Two bad
// bytes on the same line still give a single warning.
TEST(LocalizationCsvFormat, InvalidUtf8IsReplacedAndReportedByLine)
{
    ScopedLogCapture log;
    const auto table = LocalizationCsv::Parse("ok;fine\nbad;x\xFF\xC3y\n", "f.csv");
    EXPECT_EQ(table.at("ok"), "fine");
    EXPECT_EQ(table.at("bad"), "x\xEF\xBF\xBD\xEF\xBF\xBDy");
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("f.csv at line 2"));
}

// A language has two spellings, with an underscore for the stored value and with a hyphen for the
// file name. Each converter accepts its own spelling and returns nullopt for the other, so passing
// a file code where a stored code is wanted finds no language.
TEST(LanguageCodesForms, StoredAndFileCodes)
{
    struct Case
    {
        LanguageCodes Code;
        const char* Stored;
        const char* File;
    };
    const Case cases[] = {{LanguageCodes::en_us, "en_us", "en-us"}, {LanguageCodes::de_de, "de_de", "de-de"},
                          {LanguageCodes::fr_fr, "fr_fr", "fr-fr"}, {LanguageCodes::it_it, "it_it", "it-it"},
                          {LanguageCodes::pl_pl, "pl_pl", "pl-pl"}, {LanguageCodes::zh_cn, "zh_cn", "zh-cn"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(LocalizationHelper::ToLanguageCode(c.Stored), c.Code) << c.Stored;
        EXPECT_EQ(ToString(c.Code), c.Stored);
        EXPECT_EQ(LocalizationManager::GetLanguageCodeValue(c.Code), c.File);
        EXPECT_EQ(LocalizationManager::GetLanguageCode(c.File), c.Code) << c.File;
        EXPECT_EQ(LocalizationHelper::ToLanguageCode(c.File), std::nullopt) << c.File;
        EXPECT_EQ(LocalizationManager::GetLanguageCode(c.Stored), std::nullopt) << c.Stored;
    }
    // Near misses: matching is exact, with no case folding, no trimming and no match on the
    // language part alone.
    for (const char* other : {"", "EN_US", "en_us ", "english", "en"})
    {
        EXPECT_EQ(LocalizationHelper::ToLanguageCode(other), std::nullopt) << other;
        EXPECT_EQ(LocalizationManager::GetLanguageCode(other), std::nullopt) << other;
    }
    // Values outside the enumeration give an empty file code instead of throwing.
    // LanguageOutsideTheEnumerationReadsNoFile shows what the manager makes of that.
    EXPECT_EQ(LocalizationManager::GetLanguageCodeValue(static_cast<LanguageCodes>(6)), "");
    EXPECT_EQ(LocalizationManager::GetLanguageCodeValue(static_cast<LanguageCodes>(-1)), "");
}

// The settings offer three languages although the enumeration has more. The vector comparison also
// fixes their order: English, German, Polish.
TEST(BaseLocalizationSettingsValues, RootLanguagesAndPattern)
{
    const Vantrel::BaseLocalizationSettings settings;
    EXPECT_EQ(settings.LocalizationFilesRoot(), "Localization");
    EXPECT_EQ(settings.LocalizationFileExtensionPattern(), "*.csv");
    EXPECT_EQ(settings.AvailableLanguages(),
              (std::vector<LanguageCodes>{LanguageCodes::en_us, LanguageCodes::de_de, LanguageCodes::pl_pl}));
}

// With no language set, a missing text is not worth a warning, so the fallback is returned
// quietly. Once a language is set the same miss is logged, as
// MissingKeyWarnsWithLanguageNameAndKey checks.
TEST_F(LocalizationFiles, LookupBeforeAnyLanguageFallsBackWithoutWarning)
{
    ScopedLogCapture log;
    EXPECT_EQ(manager.GetLocalizedValue("ui_play_button_key"), "[Missing] ui_play_button_key");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(manager.CurrentLanguage().has_value());
}

// The listener is added before SetLanguage, since the announcement comes during that call. A key
// with an empty text counts as present and returns "", not the "[Missing]" fallback.
TEST_F(LocalizationFiles, SetLanguageLoadsTableAndAnnouncesOnce)
{
    Write("de-de", "ui_play_button_key;Spielen\nempty;\n");
    Listener listener;
    manager.OnLanguageChanged.AddListener(&listener, &Listener::OnLanguageChanged);
    manager.SetLanguage(LanguageCodes::de_de);
    EXPECT_EQ(listener.Calls, 1);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageCodes::de_de);

    // Opened after loading, so this capture covers the two lookups alone.
    ScopedLogCapture log;
    EXPECT_EQ(manager.GetLocalizedValue("ui_play_button_key"), "Spielen");
    EXPECT_EQ(manager.GetLocalizedValue("empty"), "");
    EXPECT_TRUE(log.Lines().empty());
}

// The warning names the language in its stored form, de_de, though the file was found under de-de.
// The caller still gets a visible text built from the key.
TEST_F(LocalizationFiles, MissingKeyWarnsWithLanguageNameAndKey)
{
    Write("de-de", "a;A\n");
    manager.SetLanguage(LanguageCodes::de_de);
    ScopedLogCapture log;
    EXPECT_EQ(manager.GetLocalizedValue("ui_nope"), "[Missing] ui_nope");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].Text, "[LocalizationManager] Could not get de_de translation for ui_nope");
}

// The optional lookup: the text when the table has the key (an empty text included), none
// otherwise, before any language too, and never a warning.
TEST_F(LocalizationFiles, OptionalLookupFindsTextsAndProbesWithoutWarning)
{
    // Stays open across SetLanguage, so the last check covers the probes before loading, the load
    // itself and the probes after it.
    ScopedLogCapture log;
    EXPECT_FALSE(manager.TryGetLocalizedValue("a").has_value());
    EXPECT_FALSE(manager.HasLocalizedValue("a"));
    Write("de-de", "a;A\nempty;\n");
    manager.SetLanguage(LanguageCodes::de_de);
    EXPECT_EQ(manager.TryGetLocalizedValue("a"), std::optional<std::string>("A"));
    // An empty text is a value and differs from nullopt, so callers can tell a blank translation
    // from an absent one.
    EXPECT_EQ(manager.TryGetLocalizedValue("empty"), std::optional<std::string>(""));
    EXPECT_TRUE(manager.HasLocalizedValue("empty"));
    EXPECT_FALSE(manager.TryGetLocalizedValue("ui_nope").has_value());
    EXPECT_FALSE(manager.HasLocalizedValue("ui_nope"));
    EXPECT_TRUE(log.Lines().empty());
}

// The file is rewritten between two calls for the same language. Getting "before" proves that the
// second call did not read it again, and the count of 1 that it did not notify. Changed file
// contents are therefore not picked up by setting the current language once more.
TEST_F(LocalizationFiles, SameLanguageAgainNeitherReadsNorAnnounces)
{
    Write("de-de", "a;before\n");
    Listener listener;
    manager.OnLanguageChanged.AddListener(&listener, &Listener::OnLanguageChanged);
    manager.SetLanguage(LanguageCodes::de_de);
    Write("de-de", "a;after\n");
    manager.SetLanguage(LanguageCodes::de_de);
    EXPECT_EQ(listener.Calls, 1);
    EXPECT_EQ(manager.GetLocalizedValue("a"), "before");
}

// A change of language replaces the table and does not merge into it. After switching to Polish,
// only_en is missing even though the English file had it, so there is no fallback to the earlier
// language.
TEST_F(LocalizationFiles, OtherLanguageReplacesTheTable)
{
    Write("en-us", "only_en;English\nshared;Play\n");
    Write("pl-pl", "shared;Graj\n");
    Listener listener;
    manager.OnLanguageChanged.AddListener(&listener, &Listener::OnLanguageChanged);
    manager.SetLanguage(LanguageCodes::en_us);
    manager.SetLanguage(LanguageCodes::pl_pl);
    EXPECT_EQ(listener.Calls, 2);
    EXPECT_EQ(manager.GetLocalizedValue("shared"), "Graj");
    ScopedLogCapture log;
    EXPECT_EQ(manager.GetLocalizedValue("only_en"), "[Missing] only_en");
    EXPECT_TRUE(log.Contains("Could not get pl_pl translation for only_en"));
}

// A file that cannot be read does not stop the change: the language becomes fr_fr, listeners are
// told, and an empty table is in place. Having a table is what makes the later lookup warn, unlike
// a lookup before any language.
TEST_F(LocalizationFiles, MissingFileGivesEmptyTableAndLogsError)
{
    Listener listener;
    manager.OnLanguageChanged.AddListener(&listener, &Listener::OnLanguageChanged);
    ScopedLogCapture log;
    manager.SetLanguage(LanguageCodes::fr_fr);
    EXPECT_EQ(listener.Calls, 1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // The message holds the path relative to the data path, so it does not depend on the temporary
    // folder's name.
    EXPECT_TRUE(log.Contains("Could not read localization file Localization/fr-fr.csv"));
    EXPECT_TRUE(manager.HasTable());
    EXPECT_EQ(manager.GetLocalizedValue("a"), "[Missing] a");
    EXPECT_TRUE(log.Contains("Could not get fr_fr translation for a"));
}

// Value 9 has an empty file code, so the path becomes "Localization/" plus "" plus ".csv". The
// English file is written to show that it is not used as a substitute. With no name for the value,
// the lookup warning prints the number 9.
TEST_F(LocalizationFiles, LanguageOutsideTheEnumerationReadsNoFile)
{
    Write("en-us", "a;A\n");
    ScopedLogCapture log;
    manager.SetLanguage(static_cast<LanguageCodes>(9));
    EXPECT_TRUE(log.Contains("Localization/.csv"));
    EXPECT_EQ(manager.GetLocalizedValue("a"), "[Missing] a");
    EXPECT_TRUE(log.Contains("Could not get 9 translation for a"));
}

// The rule for repeated keys seen through a real load: the manager hands its relative file path to
// the parser, and that path appears in the warning.
TEST_F(LocalizationFiles, RepeatedKeyInFileKeepsFirst)
{
    Write("en-us", "a;one\na;two\n");
    ScopedLogCapture log;
    manager.SetLanguage(LanguageCodes::en_us);
    EXPECT_EQ(manager.GetLocalizedValue("a"), "one");
    EXPECT_TRUE(log.Contains("Repeated key a in Localization/en-us.csv"));
}

// Uses a manager of its own, since the fixture's one is already initialized. The exception leaves
// no current language behind.
TEST(LocalizationManagerUse, SetLanguageBeforeInitializeIsAProgrammingError)
{
    LocalizationManager fresh;
    EXPECT_THROW(fresh.SetLanguage(LanguageCodes::en_us), std::logic_error);
    EXPECT_FALSE(fresh.CurrentLanguage().has_value());
}

// The fixture builds separate managers, so the shared instance carries no state between those
// tests.
TEST(LocalizationManagerUse, InstanceIsShared)
{
    EXPECT_EQ(&LocalizationManager::Instance(), &LocalizationManager::Instance());
}

// The shipped language files: readable without a warning, same keys as English, and every
// key the game's code asks for.
TEST(ShippedLanguageFiles, DefineEveryKeyTheCodeAsksFor)
{
    // A fixed list catches a key that was dropped from all languages at once, which the comparison
    // with English below cannot notice.
    const std::vector<std::string> requiredKeys = {"ui_main_menu_panel_daily_spin_1",
                                                   "ui_main_menu_panel_daily_spin_2",
                                                   "ui_main_menu_panel_1_booster_shop",
                                                   "ui_main_menu_panel_2_booster_shop",
                                                   "ui_level_header_key",
                                                   "ui_play_button_key",
                                                   "ui_settings_panel_header",
                                                   "ui_settings_panel_lang_label",
                                                   "ui_privacy_policy_header",
                                                   "ui_privacy_policy_link",
                                                   "ui_terms_of_service_link",
                                                   "ui_gameplay_hud_level",
                                                   "ui_gameplay_hud_moves",
                                                   "ui_gameplay_goal_info_panel_title_key",
                                                   "ui_use_booster_header_key",
                                                   "ui_combo_visualizer_key",
                                                   "ui_combo_visualizer_1_key",
                                                   "ui_combo_visualizer_2_key",
                                                   "ui_combo_visualizer_3_key",
                                                   "ui_pause_panel_header",
                                                   "ui_pause_panel_restart_decision",
                                                   "ui_pause_panel_quit_decision",
                                                   "ui_win_panel_level_text",
                                                   "ui_win_panel_completed",
                                                   "ui_win_panel_your_score",
                                                   "ui_loose_panel_failed",
                                                   "ui_loose_panel_your_score",
                                                   "ui_spin_wheel_title",
                                                   "ui_spin_wheel_description",
                                                   "ui_spin_wheel_cancel_spin",
                                                   "ui_spin_wheel_buy_spin",
                                                   "ui_spin_wheel_out_of_spins",
                                                   "ui_spin_wheel_out_of_spins_title",
                                                   "ui_spin_wheel_button",
                                                   "ui_spin_wheel_prize",
                                                   "ui_generic_not_enough_coins",
                                                   "ui_heart_shop_panel_bought_pack",
                                                   "ui_wait_for_ad_key",
                                                   "ui_progress_not_saved"};

    // ReadLocalizationCsv resolves its file against the global data path, so the path is switched
    // to the content folder and restored at the end. The checks in between are EXPECT, not ASSERT,
    // so a failed one does not leave the function before the restore.
    const std::filesystem::path previous = Engine::Application::DataPath();
    Engine::Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
    std::set<std::string> englishKeys;
    // English has to come first: its keys are collected in the first pass and the later languages
    // are compared with them.
    for (const LanguageCodes code : {LanguageCodes::en_us, LanguageCodes::de_de, LanguageCodes::pl_pl,
                                     LanguageCodes::fr_fr, LanguageCodes::it_it})
    {
        const std::string file = "Localization/" + LocalizationManager::GetLanguageCodeValue(code) + ".csv";
        ScopedLogCapture log;
        const auto table = LocalizationManager::ReadLocalizationCsv(file);
        EXPECT_TRUE(log.Lines().empty()) << file;
        std::set<std::string> keys;
        for (const auto& [key, value] : table)
        {
            keys.insert(key);
            // With start position 0, rfind can match only at the beginning, which makes this a
            // prefix test.
            EXPECT_EQ(key.rfind("ui_", 0), 0u) << file << ": " << key;
            EXPECT_FALSE(value.empty()) << file << ": " << key;
        }
        for (const auto& key : requiredKeys)
        {
            EXPECT_TRUE(keys.count(key)) << file << " lacks " << key;
        }
        if (code == LanguageCodes::en_us)
        {
            englishKeys = keys;
        }
        else
        {
            // Equality of the sets fails both for a key the translation lacks and for one it has
            // in excess.
            EXPECT_EQ(keys, englishKeys) << file;
        }
    }
    Engine::Application::SetDataPath(previous);
}

namespace
{
// The shipped language files by file code.
std::map<std::string, LocalizationCsv::Table> ShippedTables()
{
    // Reads the files by full path and calls the parser directly, so the global data path is
    // neither needed nor changed. The map is keyed by file code, which the tests use in their
    // messages.
    std::map<std::string, LocalizationCsv::Table> tables;
    for (const char* code : {"en-us", "de-de", "fr-fr", "it-it", "pl-pl"})
    {
        const auto file =
            std::filesystem::path(BB_SOURCE_DIR) / "content" / "Localization" / (std::string(code) + ".csv");
        std::ifstream in(file, std::ios::binary);
        // The parentheses around the first argument keep this from being read as a function
        // declaration. A file that does not open yields an empty string and so an empty table.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        tables[code] = LocalizationCsv::Parse(bytes, file.string());
    }
    return tables;
}
} // namespace

// Every key written in the game's code (a "ui_..." text in a source file, outside comment lines)
// has a text in each shipped language.
TEST(ShippedLanguageFiles, DefineEveryKeyWrittenInTheCode)
{
    // Top-level folders that are not searched. Folders whose names begin with "build" or a dot are
    // left out as well, and files lying directly in the source folder are not looked at.
    const std::set<std::string> notCode = {"tests", "bench", "content", "docs", "scripts", "cmake"};
    // Matches a complete quoted key, with group 1 holding it without the quotes. "ui_level_%d" or
    // a bare "ui_" does not match, so keys put together at run time are not found here. The
    // delimiter re is needed because the pattern itself contains )", which would end a plain raw
    // string.
    const std::regex key(R"re("(ui_[a-z0-9_]+)")re");
    const auto tables = ShippedTables();
    int found = 0;
    for (const auto& folder : std::filesystem::directory_iterator(BB_SOURCE_DIR))
    {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || notCode.count(name) || name.rfind("build", 0) == 0 || name[0] == '.')
        {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
            {
                continue;
            }
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
            {
                // Comment lines may show made-up keys in examples.
                const std::size_t start = line.find_first_not_of(" \t");
                // The npos test must come first, since compare throws on a start beyond the end of
                // a blank line. A leading * covers the inner lines of block comments. A comment
                // that follows code on the same line is still searched.
                if (start != std::string::npos && (line.compare(start, 2, "//") == 0 || line[start] == '*'))
                {
                    continue;
                }
                // The iterator refers to both the line and the regex, so they have to outlive the
                // loop. One line may hold several keys.
                for (auto it = std::sregex_iterator(line.begin(), line.end(), key);
                     it != std::sregex_iterator(); ++it)
                {
                    ++found;
                    for (const auto& [code, table] : tables)
                    {
                        EXPECT_TRUE(table.count((*it)[1].str())) << code << ".csv lacks " << (*it)[1].str()
                                                                 << ", used in " << entry.path().string();
                    }
                }
            }
        }
    }
    // Guards against an empty pass: if the search reached no source text with a key, no check in
    // the loops would have run.
    EXPECT_GT(found, 0);
}

// Each language has its own texts: a text the same as the English one is a word the two share.
TEST(ShippedLanguageFiles, HoldNoEnglishTextsInOtherLanguages)
{
    // Whole texts that may equal the English one. The match is exact: "Level" is accepted, but an
    // untranslated "Level 1" would fail. A new word the languages share has to be added here.
    const std::set<std::string> sharedWords = {"Booster", "Hammer", "Level", "OK", "No"};
    const auto tables = ShippedTables();
    const LocalizationCsv::Table& english = tables.at("en-us");
    for (const auto& [code, table] : tables)
    {
        if (code == "en-us")
        {
            continue;
        }
        for (const auto& [key, text] : table)
        {
            const auto it = english.find(key);
            // Only a key present in both tables can be compared; differences between the key sets
            // are left to the other tests.
            if (it != english.end() && it->second == text)
            {
                EXPECT_TRUE(sharedWords.count(text))
                    << code << ".csv: " << key << " is still English: " << text;
            }
        }
    }
}
