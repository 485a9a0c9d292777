#include "CliFixture.h"
#include "economy/DataManager.h"
#include "economy/InventoryManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Application.h"

#include <cstdlib>
#include <regex>

namespace
{

using GameTimingsTest = CliFixture;

// Output that closes the game once a line holds the awaited words, as the window's close would.
class QuitOnLine : public std::stringbuf
{
public:
    explicit QuitOnLine(std::string words) : _words(std::move(words)) {}

protected:
    int sync() override
    {
        if (str().find(_words) != std::string::npos)
        {
            Engine::Application::Quit();
        }
        return 0;
    }

private:
    std::string _words;
};

// A returning player (the privacy notice accepted): the start is timed to the first frame, the
// title screen and, through a press on its levels button, the map taking input, in that order.
TEST_F(GameTimingsTest, AReturningPlayersStartIsTimedToTheFirstFrameTheTitleScreenAndTheMap)
{
    const std::filesystem::path player = _scratch / "player";
    std::filesystem::create_directories(player);
    {
        const auto store = Engine::PreferenceStore::Open(player / Engine::PreferenceStore::FILE_NAME);
        Vantrel::DataManager data(*store);
        Vantrel::InventoryManager inventory;
        inventory.Initialize(data);
        inventory.LoadData();
        inventory.SetAcceptedPrivacyPolicy(true);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    QuitOnLine buffer("map interactive");
    std::ostream out(&buffer);
    std::ostringstream err;
    const int code = Vantrel::Cli::CommandLine::Run(
        {"--content", Content(), "--player-data", player.string(), "--timings"}, out, err);
    Engine::Application::ClearQuitRequest();
    EXPECT_EQ(code, 0) << err.str();
    const std::regex lines("first frame drawn: ([0-9.]+) ms after start\n"
                           "title screen shown: ([0-9.]+) ms after start\n"
                           "map interactive: ([0-9.]+) ms after start\n");
    const std::string printed = buffer.str();
    std::smatch moments;
    ASSERT_TRUE(std::regex_match(printed, moments, lines)) << printed;
    EXPECT_LE(std::stod(moments[1]), std::stod(moments[2]));
    EXPECT_LE(std::stod(moments[2]), std::stod(moments[3]));
}

} // namespace
