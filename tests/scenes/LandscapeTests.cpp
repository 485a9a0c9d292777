// Windows of every shape show the portrait game: in a landscape window it stands centred at full
// height, its bars as wide as in portrait, while the backdrops reach the screen's sides keeping
// their proportions (covering, never stretched).

#include "GameTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;

namespace
{

constexpr float PORTRAIT = 1080.0f / 1920.0f;

struct Window
{
    int Width;
    int Height;
};

constexpr Window WINDOWS[] = {{540, 960}, {720, 1600}, {960, 540}, {1920, 1080}, {2560, 1080}};

// Width over height of what a UI object covers on the screen.
float ScreenAspect(const Engine::GameObject& object)
{
    const Engine::Rect bounds = object.GetRectTransform()->ScreenBounds();
    return bounds.width / bounds.height;
}

// The screen width of a named object of a panel.
float ScreenWidthOf(const UIPanel& panel, const std::string& name)
{
    Engine::GameObject* object = Descendant(panel.GetGameObject(), name);
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? object->GetRectTransform()->ScreenBounds().width : 0.0f;
}

struct Landscape : ::testing::TestWithParam<Window>
{
    Landscape()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }
    float ScreenWidth() const { return static_cast<float>(GetParam().Width); }
    float ScreenHeight() const { return static_cast<float>(GetParam().Height); }
    // The width of the portrait game in this window: the whole window up to 9:16, else a column
    // of 9:16 at full height.
    float ColumnWidth() const { return std::min(ScreenWidth(), ScreenHeight() * PORTRAIT); }
    // A bar of the portrait game at the reference size of 1080 canvas units wide, less its margins,
    // as this window shows it.
    float PortraitWidth(float canvasWidth) const { return canvasWidth * ColumnWidth() / 1080.0f; }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
};

} // namespace

// The title screen's meadow, the map's landscapes and the level's backdrop keep the proportions
// of their pictures and reach the screen's sides; the map's bars, the level's bars and its board
// keep to the portrait game's width, centred.
TEST_P(Landscape, ThePortraitGameStandsCentredOverBackdropsThatKeepTheirShape)
{
    GameRun run(*Content, Clock, GetParam().Width, GetParam().Height);
    ASSERT_TRUE(run.OpenMap());
    const float centre = ScreenWidth() * 0.5f;

    // The map at the portrait scale: each region's landscape as wide as the portrait column,
    // centred, in its picture's proportions, with copies of the same size beside it out to the
    // screen's sides.
    const auto* map = Panel<UIMainMenuLevelsPanel>();
    int landscapes = 0;
    for (const auto& region : map->SpawnedRegions())
    {
        const Engine::Image* landscape = region->BackgroundImage.Get();
        ASSERT_NE(landscape, nullptr);
        const Engine::Rect drawn = landscape->GetRectTransform()->ScreenBounds();
        EXPECT_NEAR(drawn.width / drawn.height, PORTRAIT, 0.01f) << "a map landscape is stretched";
        EXPECT_NEAR(drawn.width, PortraitWidth(1080.0f), 1.0f);
        EXPECT_NEAR(drawn.x + drawn.width * 0.5f, centre, 1.0f);
        float left = drawn.x;
        float right = drawn.x + drawn.width;
        for (const auto& beside : region->BesideImages)
        {
            ASSERT_NE(beside.Get(), nullptr);
            const Engine::Rect copy = beside->GetRectTransform()->ScreenBounds();
            EXPECT_NEAR(copy.width, drawn.width, 1.0f) << "a copy beside the landscape is stretched";
            EXPECT_NEAR(copy.height, drawn.height, 1.0f);
            EXPECT_EQ(beside->Sprite(), landscape->Sprite());
            left = std::min(left, copy.x);
            right = std::max(right, copy.x + copy.width);
        }
        EXPECT_LE(left, 0.0f) << "a map landscape leaves the left side bare";
        EXPECT_GE(right, ScreenWidth()) << "a map landscape leaves the right side bare";
        ++landscapes;
    }
    EXPECT_GT(landscapes, 0);
    // Its markers stand on their landscape where the portrait map has them.
    const Engine::RectTransform& marker = *GameRun::Marker(1)->GetGameObject()->GetRectTransform();
    EXPECT_NEAR(marker.ScreenBounds().width / PortraitWidth(1080.0f), marker.Size().x / 1080.0f, 0.002f)
        << "the markers keep the portrait map's scale";
    // The bars over it as wide as in portrait, centred.
    const Engine::Rect bottomBar =
        Descendant(map->GetGameObject(), "BottomBar")->GetRectTransform()->ScreenBounds();
    EXPECT_NEAR(bottomBar.width, PortraitWidth(1080.0f - 32.0f), 1.0f);
    EXPECT_NEAR(bottomBar.x + bottomBar.width * 0.5f, centre, 1.0f);

    // A level: the bars as wide as in portrait; the board inside the portrait column; the
    // backdrop covering the whole screen in its picture's proportions.
    ASSERT_TRUE(run.PlayFromMap(1));
    const auto* hud = Panel<UIGameplayHudPanel>();
    ASSERT_NE(hud, nullptr);
    for (const char* bar : {"TopBar", "Boosters"})
    {
        SCOPED_TRACE(bar);
        const float width = ScreenWidthOf(*hud, bar);
        EXPECT_LE(width, ColumnWidth() + 0.5f);
        EXPECT_GE(width, ColumnWidth() * 0.9f);
    }
    const std::optional<Engine::Rect> board = Manager().GameInstanceView->Board->WorldBlockArea();
    ASSERT_TRUE(board);
    const Engine::Camera& camera = *Manager().GameInstanceView->Camera;
    const Engine::Vector2 left = camera.WorldToScreenPoint({board->x, board->y, 0.0f});
    const Engine::Vector2 right = camera.WorldToScreenPoint({board->x + board->width, board->y, 0.0f});
    EXPECT_LE(std::abs(right.x - left.x), ColumnWidth()) << "the board is wider than the portrait game";
    EXPECT_NEAR((left.x + right.x) * 0.5f, centre, 1.0f);

    Engine::GameObject* backdrop = Descendant(Engine::GameObject::Find("LevelBackground"), "Landscape");
    ASSERT_NE(backdrop, nullptr);
    const auto* picture = backdrop->GetComponent<Engine::SpriteRenderer>();
    EXPECT_NEAR(picture->Size.x / picture->Size.y, PORTRAIT, 0.001f) << "the level's backdrop is stretched";
    const float visibleHeight = camera.OrthographicSize * 2.0f;
    EXPECT_GE(picture->Size.y, visibleHeight - 0.01f);
    EXPECT_GE(picture->Size.x, visibleHeight * ScreenWidth() / ScreenHeight() - 0.01f)
        << "the level's backdrop leaves the sides bare";
}

// The title screen's meadow reaches the screen's sides in its picture's proportions (mirrored
// beside itself in a landscape window) and its buttons stay in the middle.
TEST_P(Landscape, TheTitleScreenKeepsItsMeadowsShapeFromSideToSide)
{
    GameRun run(*Content, Clock, GetParam().Width, GetParam().Height);
    run.StartAtIntro();
    const auto* menu = Panel<UIMainMenuPanel>();
    ASSERT_NE(menu, nullptr);
    float left = ScreenWidth();
    float right = 0.0f;
    for (const char* name : {"Meadow", "MeadowBeside"})
    {
        Engine::GameObject* backdrop = Descendant(menu->GetGameObject(), "Backdrop");
        ASSERT_NE(backdrop, nullptr);
        for (std::size_t i = 0; i < backdrop->ChildCount(); ++i)
        {
            const Engine::GameObject& meadow = *backdrop->Child(i);
            if (meadow.Name() != name)
            {
                continue;
            }
            EXPECT_NEAR(ScreenAspect(meadow), PORTRAIT, 0.01f) << name << " is stretched";
            const Engine::Rect drawn = meadow.GetRectTransform()->ScreenBounds();
            left = std::min(left, drawn.x);
            right = std::max(right, drawn.x + drawn.width);
        }
    }
    EXPECT_LE(left, 0.0f);
    EXPECT_GE(right, ScreenWidth());
    const Engine::Rect play = menu->Refs().LevelsButton->GetGameObject()->GetRectTransform()->ScreenBounds();
    EXPECT_NEAR(play.x + play.width * 0.5f, ScreenWidth() * 0.5f, 1.0f);
    EXPECT_NEAR(play.width, PortraitWidth(620.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, Landscape, ::testing::ValuesIn(WINDOWS),
                         [](const ::testing::TestParamInfo<Window>& window) {
                             return std::to_string(window.param.Width) + "x" +
                                    std::to_string(window.param.Height);
                         });
