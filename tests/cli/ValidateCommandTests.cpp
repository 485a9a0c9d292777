/*
 * Runs the validate command on content folders and compares its exit code, its findings and their
 * order with what is expected. Most tests build a small folder in the scratch directory from
 * bundled files and short texts, break something in it and count the lines that come back, so an
 * unexpected extra finding fails them as well. Problems go to the error stream and give code 1;
 * warnings go there too but leave the code at 0 and the summary on standard output. The tests at
 * the end pass single files or a changed copy of the bundled content, and look at lines, columns
 * and the JSON report.
 */
#include "CliFixture.h"
#include "scenes/BoardArt.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace
{

class ValidateCommandTest : public CliFixture
{
protected:
    // Validates the folder: valid when `expected` is empty, otherwise exactly one problem, in
    // `file`, whose place and message begin with `expected`.
    void ExpectOneProblem(const std::string& folder, const std::string& file,
                          const std::string& expected) const
    {
        // The rest of the folder must be valid before this is called, since a fault in any other
        // file would add a line of its own.
        const Result result = Run({"validate", "--content", folder});
        if (expected.empty())
        {
            EXPECT_EQ(result.Code, 0) << result.Err;
            return;
        }
        EXPECT_EQ(result.Code, 1);
        const auto lines = PlainLines(result.Err);
        // One line for the problem and one for the closing count. A fault that is reported twice,
        // or that sets off a second finding, fails here.
        ASSERT_EQ(lines.size(), 2u) << result.Err;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a line that begins with the text and npos otherwise. What follows the expected text
        // is left open.
        EXPECT_EQ(lines[0].rfind(folder + "/" + file + ": " + expected, 0), 0u) << lines[0];
    }

    // The languages that the settings offer and no Write gave, as copies of the English file.
    void CopyEnglishToOtherLanguages() const
    {
        // Call this after the test has written its own language files. Files that exist are kept,
        // and en-us.csv must be there already, as copy_file throws without its source.
        for (const char* code : {"de-de", "fr-fr", "it-it", "pl-pl"})
        {
            const auto file = _scratch / "Localization" / (std::string(code) + ".csv");
            if (!std::filesystem::exists(file))
            {
                std::filesystem::copy_file(_scratch / "Localization/en-us.csv", file);
            }
        }
    }

    // The shipped products' title and description lines of a language file (English texts).
    static std::string ProductTexts()
    {
        // Tests that keep the bundled products.json but write their own language files have to add
        // these lines; otherwise each product without a title or description text would be a
        // problem of its own.
        std::ifstream in(Content() + "/Localization/en-us.csv");
        std::string texts;
        for (std::string line; std::getline(in, line);)
        {
            if (line.rfind("ui_product_", 0) == 0)
            {
                texts += line + "\n";
            }
        }
        return texts;
    }
};

// A level that passes with any blocks.json that defines red, blue and green. It names no picture
// and no text key, so art and language files do not affect it.
const char* const GOOD_LEVEL =
    R"({"LevelId": "level_01", "LogicData": {"BlockSheet": [{"Block": "red"}, {"Block": "blue"}, {"Block": "green"}],
    "VictoryConditions": [{"Type": "Remove", "Value": 5, "Definitions": ["red"]}]}})";

// One slot for one level; tests that list more levels give as many slots. The tests with an art
// folder do not write art/a.svg, art/b.svg or art/c.svg by name and expect no problem about them.
const char* const CATALOGUE = R"({"Regions": [{"Name": "One", "RegionBackground": "art/a.svg",
    "LevelsBackground": "art/b.svg", "LevelsSurface": "art/c.svg", "LevelSlots": [[0.5, 0.5]],
    "Levels": ["levels/level_01.json"]}]})";

TEST_F(ValidateCommandTest, BundledContentIsValid)
{
    const Result result = Run({"validate", "--content", Content()});
    EXPECT_EQ(result.Code, 0) << result.Err;
    EXPECT_NE(result.Out.find(": OK ("), std::string::npos);
    // Warnings are printed to the error stream as well, so an empty stream means that the bundled
    // content raises none.
    EXPECT_TRUE(result.Err.empty()) << result.Err;
}

TEST_F(ValidateCommandTest, ReportsEveryBrokenFileWithItsPlace)
{
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyEconomyContent();
    // Lists level_01 only. The three broken levels below must be found because they lie in the
    // levels folder, not because the catalogue names them.
    Write("catalogue.json", CATALOGUE);
    Write("levels/level_01.json", GOOD_LEVEL);
    Write("levels/level_02.json", "{\n  \"LevelId\": \"level_02\",\n  \"LogicData\": {,\n}");
    Write("levels/level_03.json",
          R"({"LevelId": "level_03", "LogicData": {"BlockSheet": [{"Block": "red", "Weight": 0}],
        "VictoryConditions": [{"Type": "Remove", "Definitions": ["red"]}]}})");
    Write("levels/level_04.json", GOOD_LEVEL); // the id of level_01 again
    const std::string folder = _scratch.string();
    const Result result = Run({"validate", "--content", folder});
    EXPECT_EQ(result.Code, 1);
    const auto lines = PlainLines(result.Err);
    ASSERT_EQ(lines.size(), 4u) << result.Err;
    EXPECT_EQ(Lines(result.Err)[0].rfind(folder + "/levels/level_02.json:3:17: JSON syntax error", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1], folder + "/levels/level_03.json: LogicData.BlockSheet[0].Weight: must be positive");
    // Of two files with the same id the later one is blamed, and the message points to the file
    // that had the id first.
    EXPECT_EQ(lines[2], folder + "/levels/level_04.json: LevelId: level id 'level_01' is already used by " +
                            folder + "/levels/level_01.json");
    EXPECT_EQ(lines[3], "3 problems found in " + folder);
    // With problems there is no OK summary, so standard output stays empty.
    EXPECT_TRUE(result.Out.empty());
}

TEST_F(ValidateCommandTest, CatalogueProblemsAreReportedOnce)
{
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyEconomyContent();
    // Listed in the catalogue and broken. It must be reported for its own fault alone and not a
    // second time as a level that the catalogue cannot find. It has no BlockSheet and no
    // VictoryConditions either, yet only Moves is expected to be named.
    Write("levels/level_01.json", R"({"LevelId": "level_01", "LogicData": {"Moves": -1}})");
    Write("catalogue.json", R"({"Regions": [{"Name": "One", "RegionBackground": "art/a.svg",
        "LevelsBackground": "art/b.svg", "LevelsSurface": "art/c.svg", "LevelSlots": [[0.5, 0.5], [0.2, 0.2]],
        "Levels": ["levels/level_01.json", "levels/level_09.json"]}]})");
    const std::string folder = _scratch.string();
    const Result result = Run({"validate", "--content", folder});
    EXPECT_EQ(result.Code, 1);
    const auto lines = PlainLines(result.Err);
    ASSERT_EQ(lines.size(), 3u) << result.Err;
    EXPECT_EQ(lines[0],
              folder + "/levels/level_01.json: LogicData.Moves: must be positive (a level without moves is "
                       "lost at once)");
    // Index 1 is level_09.json, which does not exist. Here the catalogue itself is at fault, so
    // the problem carries its name and the field.
    EXPECT_EQ(lines[1].rfind(folder + "/catalogue.json: Regions[0].Levels[1]: ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("not found"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "2 problems found in " + folder);
}

TEST_F(ValidateCommandTest, MissingPicturesAreReportedOnceThereIsArt)
{
    Write("blocks.json", R"({"Blocks": [{"Name": "red", "BlockGroup": "Red", "Image": "art/blocks/red.svg"},
        {"Name": "blue", "BlockGroup": "Blue", "Image": "art/blocks/blue.svg", "Shadow": "art/blocks/shadow.svg"},
        {"Name": "green", "BlockGroup": "Green"},
        {"Name": "s", "BlockType": "SpikeBomb"}, {"Name": "c", "BlockType": "ColorCandy"}],
        "Registry": {"SpikeBomb": "s", "ColorCandy": "c"}})");
    CopyEconomyContent();
    // Written after CopyEconomyContent so that it replaces the copied file. One reward's picture
    // will exist later and the other's will not.
    Write("daily_rewards.json", R"({"Rewards": [
        {"RewardType": "GrantCoins10", "TitleLocKey": "ui_a", "DescriptionLocKey": "ui_b", "Image": "art/ui/coin.svg"},
        {"RewardType": "GrantHeart", "TitleLocKey": "ui_a", "DescriptionLocKey": "ui_b", "Image": "art/ui/heart.svg"}]})");
    Write("catalogue.json", CATALOGUE);
    Write("levels/level_01.json", GOOD_LEVEL);
    const std::string folder = _scratch.string();
    // Without an art folder pictures are not looked for.
    EXPECT_EQ(Run({"validate", "--content", folder}).Code, 0);

    // This write also creates the art folder, and from then on missing pictures count as problems.
    // The same folder passed just above without it.
    Write("art/blocks/red.svg", "<svg/>");
    Write("art/blocks/shadow.svg", "<svg/>");
    // The board view's own pictures are looked for too.
    for (const std::string_view picture : Vantrel::Scenes::BoardArt::ALL)
    {
        // The hint picture is the one left out, to be missed below.
        if (picture != Vantrel::Scenes::BoardArt::HINT)
        {
            Write(std::string(picture), "<svg/>");
        }
    }
    Write("art/ui/coin.svg", "<svg/>");
    const Result result = Run({"validate", "--content", folder});
    EXPECT_EQ(result.Code, 1);
    const auto lines = PlainLines(result.Err);
    // Three missing pictures and the count. The block's shadow was written, so only its Image is
    // named; the order is blocks, board view, daily rewards.
    ASSERT_EQ(lines.size(), 4u) << result.Err;
    EXPECT_EQ(lines[0], folder + "/blocks.json: Blocks[1].Image: picture art/blocks/blue.svg not found");
    EXPECT_EQ(lines[1], folder + "/art: picture art/board/hint.svg, which the board view shows, not found");
    EXPECT_EQ(lines[2], folder + "/daily_rewards.json: Rewards[1].Image: picture art/ui/heart.svg not found");
}

TEST_F(ValidateCommandTest, ProductProblemsNameTheField)
{
    // The pieces below are joined into whole files, so that a case differs from a valid one only
    // in the part it is about.
    const std::string store = R"("Store": {"Title": "T", "Description": "D", "PriceText": "$1"})";
    const std::string coins = R"({"Id": "coins", "ProductType": "Consumable", "ShopType": "CoinShop",
        "Payout": {"kind": "Currency", "subtype": "Coins", "quantity": 100}, )" +
                              store + "}";
    const std::string hammer = R"({"Id": "hammer", "ProductType": "Consumable", "ShopType": "BoosterShop",
        "Payout": {"kind": "Item", "subtype": "Booster", "quantity": 1, "data": "Hammer"}, )" +
                               store + "}";
    const std::string price = R"("VirtualCurrencyPrices": [{"Id": "hammer", "Price": 500}])";
    // The first case is the valid file, which shows that the shared pieces raise no problem
    // themselves. Expected texts are beginnings: "Products[0].ProductType" accepts any message
    // about that field. The product that pays an Anvil has no coin price either, but only its
    // Payout.data may be reported.
    struct Case
    {
        std::string Text;
        std::string Expected; // the line after the file's name
    } cases[] = {
        {R"({"Products": [)" + coins + "," + hammer + "], " + price + "}", ""},
        {R"({"Products": [{"Id": "x", "ProductType": "Rental", "ShopType": "CoinShop", "Payout": {"kind": "Currency", "quantity": 1}, )" +
             store + R"(}]})",
         "Products[0].ProductType"},
        {R"({"Products": [{"Id": "x", "ProductType": "Consumable", "ShopType": "Market", "Payout": {"kind": "Currency", "quantity": 1}, )" +
             store + R"(}]})",
         "Products[0].ShopType: \"Market\" is no shop (CoinShop, BoosterShop)"},
        {R"({"Products": [)" + hammer + "]}",
         "Products[0]: the booster \"hammer\" has no coin price in VirtualCurrencyPrices"},
        {R"({"Products": [{"Id": "h", "ProductType": "Consumable", "ShopType": "BoosterShop", "Payout": {"kind": "Item", "subtype": "Booster", "quantity": 1, "data": "Anvil"}, )" +
             store + R"(}]})",
         "Products[0].Payout.data: \"Anvil\" is no booster (Hammer, BlockSwap, SpikeBomb, BlockColor)"},
        {R"({"Products": [)" + coins + R"(], "VirtualCurrencyPrices": [{"Id": "coins", "Price": 5}]})",
         "VirtualCurrencyPrices[0].Id: \"coins\" is no booster product of this file"},
        {R"({"Products": [)", "JSON syntax error"},
    };
    // No language files are written here, so the products need no title and description texts.
    // With such files each product would be checked for them too.
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyContent("daily_rewards.json");
    CopyContent("wheel.json");
    CopyContent("settings.json");
    Write("catalogue.json", CATALOGUE);
    Write("levels/level_01.json", GOOD_LEVEL);
    const std::string folder = _scratch.string();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Text);
        // Each case replaces the whole file, so nothing is left over from the one before.
        Write("products.json", c.Text);
        ExpectOneProblem(folder, "products.json", c.Expected);
    }
}

TEST_F(ValidateCommandTest, DailyRewardWheelAndSettingsProblemsNameTheField)
{
    // The second address has a port and a query, to show that both are allowed. The port made of
    // letters in the cases below is not.
    const std::string settings =
        R"({"PP_LINK": "https://example.com/privacy", "TOS_LINK": "https://example.com:8443/terms?v=2"})";
    const std::string coins = R"({"RewardType": "GrantCoins10", "TitleLocKey": "ui_coins_title",
        "DescriptionLocKey": "ui_coins_text"})";
    const std::string wheel = R"({"Slices": [{"Prize": "Hammer"}, {"Prize": "Coins", "Amount": 500}]})";
    const std::string rewards = R"({"Rewards": [)" + coins + "]}";
    // In the cases with two entries the first is good and the second bad, so the index in the
    // message must be 1. "GrantGold" is an unknown name, while "Invalid" is a known one that
    // grants nothing, hence two different messages. For the coin floor 0 passes and -1 does not;
    // 3000000000 lies above 2147483647, the largest 32-bit signed integer, and must be refused as
    // out of range instead of wrapping to a negative number.
    struct Case
    {
        std::string File;
        std::string Text;
        std::string Expected; // the line after the file's name; empty: valid
    } cases[] = {
        {"daily_rewards.json", rewards, ""},
        {"wheel.json", wheel, ""},
        {"daily_rewards.json", R"({"Rewards": []})", "Rewards: the streak needs at least one day"},
        {"daily_rewards.json", R"({"Rewards": [)" + coins + R"(, {"RewardType": "GrantGold"}]})",
         "Rewards[1].RewardType: \"GrantGold\" is no reward (GrantCoins10, "},
        {"daily_rewards.json", R"({"Rewards": [{"RewardType": "Invalid"}]})",
         "Rewards[0].RewardType: \"Invalid\" grants nothing"},
        {"daily_rewards.json",
         R"({"Rewards": [{"RewardType": "GrantHeart", "DescriptionLocKey": "ui_coins_text"}]})",
         "Rewards[0].TitleLocKey: missing field"},
        {"daily_rewards.json",
         R"({"Rewards": [{"RewardType": "GrantHeart", "TitleLocKey": "Heart", "DescriptionLocKey": "ui_coins_text"}]})",
         "Rewards[0].TitleLocKey: \"Heart\" is no localization key (lower snake case beginning \"ui_\")"},
        {"daily_rewards.json",
         R"({"Rewards": [{"RewardType": "GrantHeart", "TitleLocKey": "ui_coins_title", "DescriptionLocKey": "ui_heart_text"}]})",
         "Rewards[0].DescriptionLocKey: \"ui_heart_text\" has no text in any language file of Localization"},
        {"daily_rewards.json",
         R"({"Rewards": [{"RewardType": "GrantHeart", "TitleLocKey": "ui_coins_title", "DescriptionLocKey": "ui_coins_text", "Image": "../heart.svg"}]})",
         "Rewards[0].Image: '../heart.svg' must be a path relative to the content folder, inside it"},
        {"daily_rewards.json", R"({"Rewards": [)" + coins + R"(], "Days": 7})", "Days: unknown field"},
        {"wheel.json", R"({"Slices": []})", "Slices: the wheel needs at least one slice"},
        {"wheel.json", R"({"Slices": [{"Prize": "Hammer"}, {"Prize": "Gold"}]})",
         "Slices[1].Prize: \"Gold\" is no prize (None, Hammer, BlockSwap, SpikeBomb, BlockColor, Coins)"},
        {"wheel.json", R"({"Slices": [{"Prize": "Coins"}]})", "Slices[0].Amount: missing field"},
        {"wheel.json", R"({"Slices": [{"Prize": "Coins", "Amount": 0}]})",
         "Slices[0].Amount: a Coins slice pays at least 1 coin"},
        {"wheel.json", R"({"Slices": [{"Prize": "None", "Amount": 5}]})",
         "Slices[0].Amount: only a Coins slice has an Amount"},
        {"wheel.json", R"({"Slices": [)", "JSON syntax error"},
        {"settings.json", settings, ""},
        {"settings.json", R"({"PP_LINK": "http://example.com/p", "TOS_LINK": "https://example.com/t"})",
         "PP_LINK: \"http://example.com/p\" is no https address (https://host/path)"},
        {"settings.json", R"({"PP_LINK": "https://example.com/p", "TOS_LINK": "https://"})",
         "TOS_LINK: \"https://\" is no https address (https://host/path)"},
        {"settings.json", R"({"PP_LINK": "https://exa mple.com/p", "TOS_LINK": "https://example.com/t"})",
         "PP_LINK: \"https://exa mple.com/p\" is no https address (https://host/path)"},
        {"settings.json", R"({"PP_LINK": "https://example.com:port/p", "TOS_LINK": "https://example.com/t"})",
         "PP_LINK: \"https://example.com:port/p\" is no https address (https://host/path)"},
        {"settings.json", R"({"PP_LINK": "https://example.com/p"})", "TOS_LINK: missing field"},
        {"settings.json", R"({"PP_LINK": "https://a.com", "TOS_LINK": "https://b.com", "AD_ID": "x"})",
         "AD_ID: unknown field"},
        {"settings.json",
         R"({"PP_LINK": "https://a.com", "TOS_LINK": "https://b.com", "MINIMUM_COINS_AT_START": 0})", ""},
        {"settings.json",
         R"({"PP_LINK": "https://a.com", "TOS_LINK": "https://b.com", "MINIMUM_COINS_AT_START": -1})",
         "MINIMUM_COINS_AT_START: -1 is below 0 (0 switches the coin floor off)"},
        {"settings.json",
         R"({"PP_LINK": "https://a.com", "TOS_LINK": "https://b.com", "MINIMUM_COINS_AT_START": "lots"})",
         "MINIMUM_COINS_AT_START: expected an integer, found a string"},
        {"settings.json",
         R"({"PP_LINK": "https://a.com", "TOS_LINK": "https://b.com", "MINIMUM_COINS_AT_START": 3000000000})",
         "MINIMUM_COINS_AT_START: integer out of range"},
    };
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyContent("products.json");
    Write("catalogue.json", CATALOGUE);
    Write("levels/level_01.json", GOOD_LEVEL);
    // Holds the two keys that the valid rewards use and the texts of the bundled products. The key
    // ui_heart_text is left out on purpose: one case expects it to be missing.
    Write("Localization/en-us.csv", "ui_coins_title;Coins\nui_coins_text;Some coins.\n" + ProductTexts());
    // Without the other four files every case, the valid ones included, would also report missing
    // languages.
    CopyEnglishToOtherLanguages();
    const std::string folder = _scratch.string();
    for (const auto& c : cases)
    {
        // All three files go back to their valid text before one of them is overwritten. Otherwise
        // the fault of a case on wheel.json would still be there when the settings cases run.
        Write("daily_rewards.json", rewards);
        Write("wheel.json", wheel);
        Write("settings.json", settings);
        SCOPED_TRACE(c.Text);
        Write(c.File, c.Text);
        ExpectOneProblem(folder, c.File, c.Expected);
    }
}

// A text key missing from one language is named with the language file and the key; a key the
// content names that no language has, with the content file and field.
TEST_F(ValidateCommandTest, TextKeysMissingFromALanguageAreReported)
{
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyEconomyContent();
    Write(
        "daily_rewards.json",
        R"({"Rewards": [{"RewardType": "GrantHeart", "TitleLocKey": "ui_a", "DescriptionLocKey": "ui_b"}]})");
    Write("catalogue.json", CATALOGUE);
    std::string level = GOOD_LEVEL;
    // Position 1 is just behind the opening brace, so the new field becomes the level's first one.
    // No language file below has its key.
    Write("levels/level_01.json", level.insert(1, R"("DescriptionLocKey": "ui_level_hint", )"));
    // The English file has all four ui_ keys of this test. German lacks ui_menu and French has
    // ui_play with nothing after the semicolon: a missing line and an empty text are two different
    // findings.
    Write("Localization/en-us.csv",
          "ui_a;Heart\nui_b;One more life.\nui_menu;Menu\nui_play;Play\n" + ProductTexts());
    Write("Localization/de-de.csv", "ui_a;Herz\nui_b;Ein Leben mehr.\nui_play;Spielen\n" + ProductTexts());
    Write("Localization/fr-fr.csv",
          "ui_a;C\u0153ur\nui_b;Une vie de plus.\nui_menu;Menu\nui_play;\n" + ProductTexts());
    // Adds Italian and Polish as complete copies; the German and French files written above stay
    // as they are.
    CopyEnglishToOtherLanguages();
    const std::string folder = _scratch.string();
    const Result result = Run({"validate", "--content", folder});
    EXPECT_EQ(result.Code, 1);
    const auto lines = PlainLines(result.Err);
    ASSERT_EQ(lines.size(), 4u) << result.Err;
    // No content file names ui_menu; it is missed in German only because English has it. The
    // level's key, which no language has, is reported once against the level file and not once for
    // each language. Language files come before levels.
    EXPECT_EQ(lines[0],
              folder + "/Localization/de-de.csv: ui_menu: no text (Localization/en-us.csv has one)");
    EXPECT_EQ(lines[1], folder + "/Localization/fr-fr.csv: ui_play: the text is empty");
    EXPECT_EQ(lines[2], folder +
                            "/levels/level_01.json: DescriptionLocKey: \"ui_level_hint\" has no text in any "
                            "language file of Localization");
    EXPECT_EQ(lines[3], "3 problems found in " + folder);
}

// A product's title or description missing from a language is named with the language file, the
// key and the product, once, whether or not another language has it.
TEST_F(ValidateCommandTest, ProductTextsMissingFromALanguageAreReported)
{
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyEconomyContent();
    Write("catalogue.json", CATALOGUE);
    Write("levels/level_01.json", GOOD_LEVEL);
    Write(
        "daily_rewards.json",
        R"({"Rewards": [{"RewardType": "GrantHeart", "TitleLocKey": "ui_a", "DescriptionLocKey": "ui_b"}]})");
    Write("products.json",
          R"({"Products": [{"Id": "coins_100", "ProductType": "Consumable", "ShopType": "CoinShop",
        "Payout": {"kind": "Currency", "subtype": "Coins", "quantity": 100},
        "Store": {"Title": "Coins", "Description": "100 coins.", "PriceText": "$1"}}]})");
    // English has the title but no description, Polish has neither, and the other three have both.
    // The English gap must be reported although other languages have the text, so English is not
    // taken as complete. CopyEnglishToOtherLanguages would not do here, as it would spread the
    // gap.
    Write("Localization/en-us.csv", "ui_a;Heart\nui_b;One more life.\nui_product_coins_100_title;Coins\n");
    Write("Localization/pl-pl.csv", "ui_a;Serce\nui_b;Jedno życie więcej.\n");
    for (const char* code : {"de-de", "fr-fr", "it-it"})
    {
        Write("Localization/" + std::string(code) + ".csv",
              "ui_a;Heart\nui_b;One more life.\nui_product_coins_100_title;Coins\n"
              "ui_product_coins_100_description;100 coins.\n");
    }
    const std::string folder = _scratch.string();
    const Result result = Run({"validate", "--content", folder});
    EXPECT_EQ(result.Code, 1);
    const std::string lacks = "no text for the product \"coins_100\" of products.json (the shop shows the "
                              "store's text)";
    // The order is by file and then by key, which puts the description before the title. The
    // missing Polish title is not listed a second time as a key that English has.
    EXPECT_EQ(PlainLines(result.Err),
              (std::vector<std::string>{
                  folder + "/Localization/en-us.csv: ui_product_coins_100_description: " + lacks,
                  folder + "/Localization/pl-pl.csv: ui_product_coins_100_description: " + lacks,
                  folder + "/Localization/pl-pl.csv: ui_product_coins_100_title: " + lacks,
                  "3 problems found in " + folder,
              }));
}

TEST_F(ValidateCommandTest, LevelFilesThatAreNoFilesAreNamedOnce)
{
    std::filesystem::copy_file(Content() + "/blocks.json", _scratch / "blocks.json");
    CopyEconomyContent();
    Write("levels/level_01.json", GOOD_LEVEL);
    // The folder and the looping link are listed here, the pipe and the device are not. All four
    // must be named, and the listed ones must not appear again as catalogue problems.
    Write("catalogue.json", R"({"Regions": [{"Name": "One", "RegionBackground": "art/a.svg",
        "LevelsBackground": "art/b.svg", "LevelsSurface": "art/c.svg", "LevelSlots": [[0.5, 0.5], [0.2, 0.2], [0.1, 0.1]],
        "Levels": ["levels/level_01.json", "levels/folder.json", "levels/loop.json"]}]})");
    const std::filesystem::path levels = _scratch / "levels";
    std::filesystem::create_directory(levels / "folder.json");
    // The target is relative to the link's own folder, so the link points to itself.
    std::filesystem::create_symlink("loop.json", levels / "loop.json");
    // Reading this device never reaches an end, and opening a pipe to read it waits for a writer.
    // The command has to look at the kind of file before it opens one, or this test would hang.
    std::filesystem::create_symlink("/dev/zero", levels / "zero.json");
    ASSERT_EQ(::mkfifo((levels / "pipe.json").c_str(), 0600), 0);
    const Result result = Run({"validate", "--content", _scratch.string()});
    EXPECT_EQ(result.Code, 1);
    const std::string at = levels.string() + "/";
    EXPECT_EQ(PlainLines(result.Err), (std::vector<std::string>{
                                          at + "folder.json: is a folder, not a file",
                                          at + "loop.json: is a symbolic link that loops back on itself",
                                          at + "pipe.json: is a pipe, not a file",
                                          at + "zero.json: is a device, not a file",
                                          "4 problems found in " + _scratch.string(),
                                      }));
}

// Blocks without pictures, so that an empty art folder is complete.
const char* const PLAIN_BLOCKS =
    R"({"Blocks": [{"Name": "red", "BlockGroup": "Red"}, {"Name": "blue", "BlockGroup": "Blue"},
    {"Name": "green", "BlockGroup": "Green"}, {"Name": "s", "BlockType": "SpikeBomb"}, {"Name": "c", "BlockType": "ColorCandy"}],
    "Registry": {"SpikeBomb": "s", "ColorCandy": "c"}})";

TEST_F(ValidateCommandTest, SummaryNamesArtOnlyWhenPicturesWereChecked)
{
    Write("blocks.json", PLAIN_BLOCKS);
    CopyEconomyContent();
    Write("catalogue.json", CATALOGUE);
    Write("levels/level_01.json", GOOD_LEVEL);
    const std::string folder = _scratch.string();
    const Result without = Run({"validate", "--content", folder});
    EXPECT_EQ(without.Code, 0) << without.Err;
    // The whole line is compared, so it changes with each kind of file the command adds to its
    // summary. The word "art" must be absent, as no picture was looked for.
    EXPECT_EQ(
        without.Out,
        folder +
            ": OK (5 blocks, 1 levels, catalogue, products, daily rewards, wheel, settings, play test)\n");
    // An art folder with the board view's and the daily rewards' pictures (the blocks have none).
    for (const std::string_view picture : Vantrel::Scenes::BoardArt::ALL)
    {
        Write(std::string(picture), "<svg/>");
    }
    // The picture paths are taken from the copied rewards file, so the test follows the bundled
    // rewards when their pictures change. Each reward has to have an Image: reading a missing key
    // of a const JSON object is undefined.
    std::ifstream rewardsFile(_scratch / "daily_rewards.json");
    const nlohmann::json rewards = nlohmann::json::parse(rewardsFile);
    for (const auto& reward : rewards["Rewards"])
    {
        Write(reward["Image"].get<std::string>(), "<svg/>");
    }
    const Result with = Run({"validate", "--content", folder});
    EXPECT_EQ(with.Code, 0) << with.Err;
    EXPECT_EQ(with.Out,
              folder +
                  ": OK (5 blocks, 1 levels, catalogue, products, daily rewards, wheel, settings, art, play "
                  "test)\n");
}

TEST_F(ValidateCommandTest, WarnsAboutADominantColourAndABoardWithoutMoves)
{
    Write("blocks.json", PLAIN_BLOCKS);
    CopyEconomyContent();
    std::string catalogue = CATALOGUE;
    // The lengths 12 and 22 are those of the texts searched for, the second with its quotes. If
    // CATALOGUE changes and a text is no longer found, replace throws std::out_of_range. The
    // second slot goes with the second level.
    catalogue.replace(catalogue.find("[[0.5, 0.5]]"), 12, "[[0.5, 0.5], [0.5, 0.7]]");
    catalogue.replace(catalogue.find(R"("levels/level_01.json")"), 22,
                      R"("levels/level_01.json", "levels/level_02.json")");
    Write("catalogue.json", catalogue);
    // The weights add up to 100, so blue's 60 is the 60% that the warning names.
    Write("levels/level_01.json",
          R"({"LevelId": "level_01", "LogicData": {"BlockSheet": [{"Block": "red", "Weight": 20},
        {"Block": "blue", "Weight": 60}, {"Block": "green", "Weight": 20}],
        "VictoryConditions": [{"Type": "Remove", "Value": 5, "Definitions": ["red"]}]}})");
    // Three cells in a column: no swap of them can ever make a chain.
    Write("levels/level_02.json", R"({"LevelId": "level_02", "LogicData": {"BlockSheet": [{"Block": "red"},
        {"Block": "blue"}, {"Block": "green"}], "VictoryConditions": [{"Type": "Remove", "Value": 5, "Definitions": ["red"]}],
        "Board": {"Cells": ["XSXXXXXXXX", "X.XXXXXXXX", "X.XXXXXXXX", "X.XXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                            "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX"]}}})");
    const std::string folder = _scratch.string();
    const Result result = Run({"validate", "--content", folder});
    // Two warnings and still code 0: only problems make the command fail.
    EXPECT_EQ(result.Code, 0) << result.Err;
    EXPECT_EQ(result.Out,
              folder + ": OK (5 blocks, 2 levels, catalogue, products, daily rewards, wheel, settings, play "
                       "test; 2 warnings)\n");
    // There is no closing count line here, because the number of warnings is in the summary.
    // "After 0 turns" means that the bot already had nothing to play on the first board it met.
    EXPECT_EQ(
        PlainLines(result.Err),
        (std::vector<std::string>{
            folder + "/levels/level_01.json: LogicData.BlockSheet: warning: Blue holds 60% of the spawn "
                     "sheet's weight: refills keep matching by themselves and cascades run long",
            folder + "/levels/level_02.json: LogicData.Board: warning: after 0 turns of a short greedy run "
                     "(seed 1, run 0) the bot met a board with no move it could play: the level may be "
                     "unplayable"}));
}

TEST_F(ValidateCommandTest, BrokenBlocksFileIsReported)
{
    Write("blocks.json", R"({"Blocks": [{"Name": "red", "BlockType": "Animal", "LChain": "red_L"}]})");
    const Result result = Run({"validate", "--content", _scratch.string()});
    EXPECT_EQ(result.Code, 1);
    // The folder holds nothing but this file, so only the first line is checked, whatever else is
    // reported after it.
    EXPECT_EQ(PlainLines(result.Err).front(),
              (_scratch / "blocks.json").string() + ": Blocks[0].LChain: unknown block 'red_L'");
}

TEST_F(ValidateCommandTest, MissingContentFolderIsReported)
{
    const Result result = Run({"validate", "--content", (_scratch / "none").string()});
    EXPECT_EQ(result.Code, 1);
    EXPECT_EQ(PlainLines(result.Err).front(), (_scratch / "none").string() + ": content folder not found");
}

TEST_F(ValidateCommandTest, BlocksPathThatIsAFolderIsReported)
{
    // A folder with the right name: finding that the path exists is not enough, it has to be a
    // file.
    std::filesystem::create_directories(_scratch / "blocks.json");
    const Result result = Run({"validate", "--content", _scratch.string()});
    EXPECT_EQ(result.Code, 1);
    EXPECT_EQ(PlainLines(result.Err).front(),
              (_scratch / "blocks.json").string() + ": is a folder, not a file");
}

} // namespace

namespace
{
// validate FILE...: only those files, a level drawn up outside the folder read with the folder's
// blocks; every problem at its line and column; --json lists the same.
class ValidateFilesTest : public CliFixture
{
};

TEST_F(ValidateFilesTest, ChecksJustTheFilesAtTheirPlaces)
{
    const std::string draft =
        Write("drafts/level_draft.json", "{\n  \"LevelId\": \"level_draft\",\n  \"LogicData\": {\n"
                                         "    \"Moves\": 0,\n"
                                         "    \"BlockSheet\": [{\"Block\": \"red\"}],\n"
                                         "    \"VictoryConditions\": []\n  }\n}\n");
    const Result one = Run({"validate", "--content", Content(), Content() + "/levels/level_03.json"});
    EXPECT_EQ(one.Code, 0) << one.Err;
    EXPECT_TRUE(one.Err.empty()) << one.Err;

    const Result drafted = Run({"validate", "--content", Content(), draft});
    EXPECT_EQ(drafted.Code, 1);
    // Compared with the raw lines, since line and column are the point here.
    EXPECT_EQ(Lines(drafted.Err),
              (std::vector<std::string>{
                  draft + ":4:14: LogicData.Moves: must be positive (a level without moves is "
                          "lost at once)",
                  "1 problem found in " + Content()}));

    // The same problem as data: the report goes to standard output even though the command fails,
    // and file, place and field become separate values.
    const Result json = Run({"validate", "--content", Content(), "--json", draft});
    EXPECT_EQ(json.Code, 1);
    const nlohmann::json report = nlohmann::json::parse(json.Out);
    EXPECT_EQ(report["ok"], false);
    ASSERT_EQ(report["problems"].size(), 1u);
    EXPECT_EQ(report["problems"][0]["file"], draft);
    EXPECT_EQ(report["problems"][0]["line"], 4);
    EXPECT_EQ(report["problems"][0]["column"], 14);
    EXPECT_EQ(report["problems"][0]["where"], "LogicData.Moves");
    // One file was named, but the number is that of the folder's levels. It has to be changed here
    // when a bundled level is added or removed.
    EXPECT_EQ(report["levels"], 30);

    // A file named on the command line that does not exist is a problem, not something to skip.
    const Result missing = Run({"validate", "--content", Content(), Content() + "/levels/level_99.json"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_NE(missing.Err.find("level_99.json: not found"), std::string::npos) << missing.Err;
}

// Findings of the later checks (language files, the catalogue) point at their line too, and a
// level file that the catalogue does not list is a warning.
TEST_F(ValidateFilesTest, CheckFindingsHaveTheirLineAndAnUnlistedLevelIsAWarning)
{
    std::filesystem::copy(Content(), _scratch / "content", std::filesystem::copy_options::recursive);
    const std::filesystem::path content = _scratch / "content";
    // A valid level under a new name. Its id is changed below as well, or it would be reported as
    // a second level_03.
    std::filesystem::copy_file(content / "levels/level_03.json", content / "levels/level_31.json");
    std::string level;
    {
        // The inner block closes the file before it is opened again for writing.
        std::ifstream in(content / "levels/level_31.json");
        level.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    level.replace(level.find("level_03"), 8, "level_31");
    // The temporary stream empties the file, writes the text and closes it at the end of the
    // statement, so the command run later sees all of it.
    std::ofstream(content / "levels/level_31.json") << level;
    // A text left empty in one language: the line of its key.
    for (const char* code : {"en-us", "de-de", "fr-fr", "it-it", "pl-pl"})
    {
        // All five languages get the key, so the empty French text is the only problem. Appending
        // relies on the files ending with a line break; without one the key would be joined to the
        // last text.
        std::ofstream(content / "Localization" / (std::string(code) + ".csv"), std::ios::app)
            << (std::string(code) == "fr-fr" ? "ui_zz_new;\n" : "ui_zz_new;New\n");
    }
    const Result result = Run({"validate", "--content", content.string(), "--json"});
    EXPECT_EQ(result.Code, 1) << result.Out;
    const nlohmann::json report = nlohmann::json::parse(result.Out);
    bool unlisted = false;
    for (const auto& warning : report["warnings"])
    {
        // Looks for this one warning among all of them, so others may be present.
        unlisted =
            unlisted || (warning["file"] == (content / "levels/level_31.json").string() &&
                         warning["message"].get<std::string>().rfind("not listed in catalogue.json", 0) == 0);
    }
    EXPECT_TRUE(unlisted) << report["warnings"].dump();
    std::ifstream french(content / "Localization/fr-fr.csv");
    // The key was appended last, so the number of lines in the file is also the key's line.
    // Counting keeps the test right when the bundled texts grow.
    int lines = 0;
    for (std::string line; std::getline(french, line);)
    {
        ++lines;
    }
    ASSERT_EQ(report["problems"].size(), 1u) << report["problems"].dump();
    const auto& problem = report["problems"][0];
    EXPECT_EQ(problem["where"], "ui_zz_new") << problem.dump();
    EXPECT_EQ(problem["message"], "the text is empty") << problem.dump();
    EXPECT_EQ(problem["line"], lines) << problem.dump();
    EXPECT_EQ(problem["column"], 1) << problem.dump();
}
} // namespace

namespace
{
// A language that the settings offer without its file: choosing it would show every key.
TEST_F(ValidateFilesTest, AMissingLanguageFileIsAProblem)
{
    std::filesystem::copy(Content(), _scratch / "content", std::filesystem::copy_options::recursive);
    std::filesystem::remove(_scratch / "content/Localization/it-it.csv");
    const Result result = Run({"validate", "--content", (_scratch / "content").string()});
    EXPECT_EQ(result.Code, 1);
    // The line has no line and column even in its raw form, as there is no file to point into.
    // Only the first line is checked.
    EXPECT_EQ(Lines(result.Err).front(),
              (_scratch / "content/Localization/it-it.csv").string() +
                  ": language file not found: the settings offer Italiano, whose every "
                  "text would show as \"[Missing] key\"");
}
} // namespace
