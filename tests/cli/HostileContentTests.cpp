// validate, replay and simulate on a content folder made hostile at run time: huge files, deep
// nesting, links out of the folder, folders where files belong, invalid UTF-8. Each is refused
// with a message naming the file, and nothing crashes or hangs.

#include "CliFixture.h"
#include "engine/services/Log.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace
{

namespace fs = std::filesystem;

class HostileContentTest : public CliFixture
{
public:
    void SetUp() override
    {
        CliFixture::SetUp();
        _content = _scratch / "content";
        _outside = _scratch / "outside";
    }

    // A fresh copy of the bundled content with its first three levels and without its art and
    // sounds (so that each validation is quick), and a folder beside it that holds good copies of
    // its files (what the links below lead to).
    void MakeContent() const
    {
        fs::remove_all(_content);
        fs::remove_all(_outside);
        for (const fs::path& folder : {_content, _outside})
        {
            fs::create_directories(folder / "levels");
            for (const char* part :
                 {"blocks.json", "products.json", "daily_rewards.json", "wheel.json", "settings.json",
                  "Localization", "levels/level_01.json", "levels/level_02.json", "levels/level_03.json"})
            {
                fs::copy(fs::path(Content()) / part, folder / part, fs::copy_options::recursive);
            }
            std::ofstream(folder / "catalogue.json") << R"({"Regions": [{"Name": "One",
                "LevelSlots": [[0.2, 0.2], [0.5, 0.5], [0.8, 0.8]],
                "Levels": ["levels/level_01.json", "levels/level_02.json", "levels/level_03.json"]}]})";
        }
    }

    // Replaces a file of the content folder by the text.
    void Replace(const std::string& relative, const std::string& text) const
    {
        fs::remove_all(_content / relative);
        std::ofstream(_content / relative, std::ios::binary) << text;
    }

    void ReplaceByFolder(const std::string& relative) const
    {
        fs::remove_all(_content / relative);
        fs::create_directory(_content / relative);
    }

    // Replaces a file or folder of the content folder by a symbolic link to its copy outside.
    void LinkOutside(const std::string& relative) const
    {
        fs::remove_all(_content / relative);
        fs::create_symlink(_outside / relative, _content / relative);
    }

    std::string At(const std::string& relative) const { return (_content / relative).string() + ": "; }

    fs::path _content;
    fs::path _outside;
};

// Sparse: the size is what counts, no 50 MB are written.
void Enlarge(const fs::path& file)
{
    fs::resize_file(file, std::uintmax_t{50} * 1024 * 1024);
}

// Arrays nested far deeper than any data file goes.
const std::string DEEP(std::size_t{4} * 1024 * 1024, '[');

const char* const TOO_LARGE = "is larger than 16 MB, the limit for a data file";
const char* const LEADS_OUT = "leads out of the content folder through a symbolic link";
const char* const FOLDER = "is a folder, not a file";

struct HostileCase
{
    const char* Name;
    std::function<void(const HostileContentTest&)> Make;
    // The file named by the message (relative to the content folder), and the message after it.
    const char* File;
    std::string Problem;
    // Whether replay and simulate of level_02 read the file (blocks.json, level_02.json) and
    // must refuse too; otherwise they play as usual.
    bool ReadByPlay;
};

TEST_F(HostileContentTest, EveryToolRefusesWithTheFileAndNeverCrashes)
{
    const std::vector<HostileCase> cases = {
        {"HugeLevel", [](const HostileContentTest& t) { Enlarge(t._content / "levels/level_02.json"); },
         "levels/level_02.json", TOO_LARGE, true},
        {"HugeBlocks", [](const HostileContentTest& t) { Enlarge(t._content / "blocks.json"); },
         "blocks.json", TOO_LARGE, true},
        {"HugeLanguageFile",
         [](const HostileContentTest& t) { Enlarge(t._content / "Localization/de-de.csv"); },
         "Localization/de-de.csv", TOO_LARGE, false},
        {"DeepLevel", [](const HostileContentTest& t) { t.Replace("levels/level_02.json", DEEP); },
         "levels/level_02.json", ":1:65: JSON error: nested deeper than 64 levels", true},
        {"DeepProducts", [](const HostileContentTest& t) { t.Replace("products.json", "\n\n" + DEEP); },
         "products.json", ":3:65: JSON error: nested deeper than 64 levels", false},
        // The object counts: its 64th array is the 65th level.
        {"DeepWheel", [](const HostileContentTest& t) { t.Replace("wheel.json", "{\"Slices\": " + DEEP); },
         "wheel.json", ":1:75: JSON error: nested deeper than 64 levels", false},
        {"LinkedLevel", [](const HostileContentTest& t) { t.LinkOutside("levels/level_02.json"); },
         "levels/level_02.json", LEADS_OUT, true},
        {"LinkedBlocks", [](const HostileContentTest& t) { t.LinkOutside("blocks.json"); }, "blocks.json",
         LEADS_OUT, true},
        {"LinkedLevelsFolder", [](const HostileContentTest& t) { t.LinkOutside("levels"); }, "levels",
         LEADS_OUT, true},
        {"LinkedCatalogue", [](const HostileContentTest& t) { t.LinkOutside("catalogue.json"); },
         "catalogue.json", LEADS_OUT, false},
        {"LinkedLanguageFile", [](const HostileContentTest& t) { t.LinkOutside("Localization/en-us.csv"); },
         "Localization/en-us.csv", LEADS_OUT, false},
        {"CatalogueClimbsThroughALink",
         [](const HostileContentTest& t)
         {
             fs::create_directories(t._outside / "deeper");
             fs::create_symlink(t._outside / "deeper", t._content / "escape");
             t.Replace("catalogue.json",
                       R"({"Regions": [{"Name": "One", "LevelSlots": [[0.5, 0.5]],
                           "Levels": ["escape/../levels/level_01.json"]}]})");
         },
         "escape/../levels/level_01.json", LEADS_OUT, false},
        {"BlocksFolder", [](const HostileContentTest& t) { t.ReplaceByFolder("blocks.json"); }, "blocks.json",
         FOLDER, true},
        {"LevelFolder", [](const HostileContentTest& t) { t.ReplaceByFolder("levels/level_02.json"); },
         "levels/level_02.json", FOLDER, true},
        {"CatalogueFolder", [](const HostileContentTest& t) { t.ReplaceByFolder("catalogue.json"); },
         "catalogue.json", FOLDER, false},
        {"ProductsFolder", [](const HostileContentTest& t) { t.ReplaceByFolder("products.json"); },
         "products.json", FOLDER, false},
        {"LanguageFolder", [](const HostileContentTest& t) { t.ReplaceByFolder("Localization/en-us.csv"); },
         "Localization/en-us.csv", FOLDER, false},
        {"LevelsFile", [](const HostileContentTest& t) { t.Replace("levels", "{}"); }, "levels",
         "is not a folder", true},
        {"Utf8InLevel",
         [](const HostileContentTest& t)
         { t.Replace("levels/level_02.json", "{\"LevelId\": \"level_\xff\"}"); },
         "levels/level_02.json", ":1:20: JSON syntax error: ", true},
        {"Utf8InBlocks",
         [](const HostileContentTest& t)
         { t.Replace("blocks.json", "{\"Blocks\": [{\"Name\": \"\xc3\x28\"}]}"); },
         "blocks.json",
         ":1:24: JSON syntax error: syntax error while parsing value - invalid string: "
         "ill-formed "
         "UTF-8 byte; last read: '\"\\xc3('",
         true},
    };
    const std::string script = Write("script.txt", "swap 4 5 right\n");
    for (const HostileCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        MakeContent();
        c.Make(*this);
        // A problem with a line and column is "FILE:LINE:COLUMN: ...", any other "FILE: ...".
        const std::string named =
            c.Problem.rfind(":", 0) == 0 ? (_content / c.File).string() + c.Problem : At(c.File) + c.Problem;
        const std::string content = _content.string();

        const Result validate = Run({"validate", "--content", content});
        EXPECT_EQ(validate.Code, 1) << validate.Err;
        EXPECT_NE(validate.Err.find(named), std::string::npos) << validate.Err;

        const Result replay =
            Run({"replay", "--content", content, "level_02", "--seed", "3", "--script", script});
        const Result simulate =
            Run({"simulate", "--content", content, "level_02", "--runs", "2", "--threads", "1"});
        for (const Result* play : {&replay, &simulate})
        {
            if (c.ReadByPlay)
            {
                EXPECT_EQ(play->Code, 1) << play->Err;
                EXPECT_EQ(play->Err.rfind(named, 0), 0u) << play->Err;
                EXPECT_TRUE(play->Out.empty());
            }
            else
            {
                EXPECT_EQ(play->Code, 0) << play->Err;
            }
        }
    }
}

TEST_F(HostileContentTest, HostileScriptsAreRefusedByName)
{
    MakeContent();
    const std::string huge = Write("huge.txt", "swap 4 5 right\n");
    Enlarge(huge);
    const std::string binary = Write("binary.txt", "swap 4 5 right\nswap \xff\xfe 5 up\n");
    const std::pair<std::string, std::string> cases[] = {
        {huge, TOO_LARGE},
        {binary, "line 2: the cell must be two whole numbers, in 'swap X Y up|down|left|right'"},
    };
    for (const auto& [script, problem] : cases)
    {
        const Result result = Run({"replay", "--content", _content.string(), "level_01", "--script", script});
        EXPECT_EQ(result.Code, 1) << script;
        EXPECT_EQ(result.Err, script + ": " + problem + '\n');
        EXPECT_TRUE(result.Out.empty());
    }
}

// The game replaces invalid UTF-8 in a language file; validate says where it is.
TEST_F(HostileContentTest, InvalidUtf8InALanguageFileIsAWarning)
{
    MakeContent();
    const Engine::ScopedLogCapture quiet;
    // Every language has the key (as validate asks); the German text is Latin-1, not UTF-8.
    for (const auto& language : fs::directory_iterator(_content / "Localization"))
    {
        const bool german = language.path().filename() == "de-de.csv";
        std::ofstream(language.path(), std::ios::app) << (german ? "ui_broken;Gr\xfc\xdf"
                                                                   "e\n"
                                                                 : "ui_broken;Size\n");
    }
    const Result result = Run({"validate", "--content", _content.string()});
    EXPECT_EQ(result.Code, 0) << result.Err;
    // The line of the text, where an editor jumps.
    EXPECT_TRUE(std::regex_search(result.Err,
                                  std::regex((_content / "Localization/de-de.csv").string() + ":[0-9]+:1: ")))
        << result.Err;
    EXPECT_NE(result.Err.find("warning: invalid UTF-8"), std::string::npos) << result.Err;
}

TEST_F(HostileContentTest, APictureThatLeadsOutOfTheFolderIsNamed)
{
    MakeContent();
    fs::copy(fs::path(Content()) / "art", _content / "art", fs::copy_options::recursive);
    std::ifstream blocksFile(_content / "blocks.json");
    const std::string picture = nlohmann::json::parse(blocksFile)["Blocks"][0]["Image"].get<std::string>();
    std::ofstream(_outside / "picture.svg") << "<svg/>";
    fs::remove(_content / picture);
    fs::create_symlink(_outside / "picture.svg", _content / picture);
    const Result result = Run({"validate", "--content", _content.string()});
    EXPECT_EQ(result.Code, 1);
    EXPECT_EQ(PlainLines(result.Err).front(),
              At("blocks.json") + "Blocks[0].Image: picture " + picture + " " + LEADS_OUT)
        << result.Err;
}

// The content folder may itself be reached through a link, as the build's own content link is.
TEST_F(HostileContentTest, ALinkToTheWholeFolderIsFollowed)
{
    MakeContent();
    fs::create_symlink(_content, _scratch / "linked");
    const Result result = Run({"validate", "--content", (_scratch / "linked").string()});
    EXPECT_EQ(result.Code, 0) << result.Err;
}

} // namespace
