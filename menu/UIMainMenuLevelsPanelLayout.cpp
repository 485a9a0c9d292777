/*
 * Builds the map screen as one node tree (the masked map with its regions column, the loading
 * overlay, the bottom bar, the hidden view pool) and puts the panel component on its root. While
 * the tree is described, Bind ties nodes to handles in a local References, and these can be used
 * once Build has run. What needs finished objects comes after that: the scroll view, then the
 * panel with its managers and references. No region is made here and no click is connected; both
 * are the panel's work.
 */
#include "menu/UIMainMenuLevelsPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{
// The bars over the map: the top bar of the coins and hearts, the bottom bar of the buttons.
constexpr float TOP_BAR = 190.0f;
// Serves as the height of the bar and as the padding under the regions column, so that the lowest
// region can be scrolled clear of the buttons. Keep one constant for both.
constexpr float BOTTOM_BAR = 264.0f;

// A bar button: a round button with its picture and its name in two lines (the shops' lines set
// by the panel, the others' by their keys).
UiNode BarButton(const char* name, ButtonRole role, std::string icon, Engine::Handle<Engine::Button>& button,
                 Engine::Handle<Engine::Text>* line1 = nullptr, Engine::Handle<Engine::Text>* line2 = nullptr,
                 Engine::Key shortcut = Engine::Key::Unknown, const char* key1 = nullptr,
                 const char* key2 = nullptr)
{
    // The 140 button at the top of the 210 high box leaves 70 for the captions, two lines set 34
    // apart.
    UiNode node = std::move(Box(name).Size(220, 210).Children({
        IconButton("Button", role, std::move(icon), 140)
            .At(Anchor::Top, 0, 0)
            .Shortcut(shortcut)
            .Bind(button),
    }));
    // Fixed captions: each line is looked up by its key, so the panel needs no handle to it. Both
    // keys must be given; with only one, no caption is added.
    if (key1 != nullptr && key2 != nullptr)
    {
        node.Add(std::move(Label("Line1", key1, Theme::Sized(Theme::CounterOnCream, 34), 220, 38)
                               .At(Anchor::Bottom, 0, 34)));
        node.Add(std::move(
            Label("Line2", key2, Theme::Sized(Theme::CounterOnCream, 34), 220, 38).At(Anchor::Bottom, 0, 0)));
    }
    // Captions the panel writes itself: they carry no key and are bound to the caller's handles.
    // Give a button either keys or handles, since with both it would get two pairs of children
    // named Line1 and Line2.
    if (line1 != nullptr && line2 != nullptr)
    {
        // The handle belongs to the caller's References, which therefore has to stay in place
        // until the tree is built.
        node.Add(std::move(Caption("Line1", Theme::Sized(Theme::CounterOnCream, 34), 220, 38)
                               .At(Anchor::Bottom, 0, 34)
                               .Bind(*line1)));
        node.Add(std::move(Caption("Line2", Theme::Sized(Theme::CounterOnCream, 34), 220, 38)
                               .At(Anchor::Bottom, 0, 0)
                               .Bind(*line2)));
    }
    return node;
}
} // namespace

UIPanel* BuildUIMainMenuLevelsPanel(Engine::Transform* parent, const TemplateContext& context)
{
    // Filled through Bind by the tree below, so it must outlive Build. SetReferences copies it at
    // the end, which is why a local is enough.
    UIMainMenuLevelsPanel::References refs;
    Engine::Handle<Engine::RectTransform> map;
    // Summit has to stay the first child of Regions: the panel appends the regions after it, and
    // the column then shows it above them all. Regions starts with height 0 because its content
    // arrives only while the panel is shown. The Back button has Escape as its shortcut; the other
    // three buttons have no key.
    Engine::GameObject* root =
        Screen("UIMainMenuLevelsPanel")
            .Children({
                Box("Map")
                    .At(Anchor::Fill)
                    .ScreenWide()
                    .Fill(Theme::Meadow)
                    .With<Engine::RectMask>()
                    .Bind(map)
                    .Children({
                        // The portrait column's width, centred: a landscape window shows the map
                        // at the portrait scale, the landscape extended on either side.
                        Box("Regions")
                            .At(Anchor::Top)
                            .Size(1080, 0)
                            .With<Engine::VerticalLayoutGroup>([](Engine::VerticalLayoutGroup& column)
                                                               { column.PaddingBottom = BOTTOM_BAR; })
                            .Bind(refs.RegionsParent)
                            .Children({
                                // Above the last region, under the top bar: the sky over the peaks.
                                Box("Summit").Size(1080, TOP_BAR).Fill(Theme::Summit).PassThrough(),
                            }),
                    }),
                Box("LoadingOverlay")
                    .At(Anchor::Fill)
                    .ScreenWide()
                    .Fill(Theme::Meadow)
                    .Bind(refs.LoadingOverlay)
                    .Children({
                        Label("Loading", "ui_loading", Theme::Banner, 900, 120).At(Anchor::Center),
                    }),
                Window("BottomBar", 0, BOTTOM_BAR)
                    .At(Anchor::FillBottom)
                    .Margins(16, 12, 16, 0)
                    .Children({
                        Box("Buttons")
                            .At(Anchor::Fill)
                            .Row(28)
                            .Children({
                                BarButton("Back", ButtonRole::Neutral, Icon("home"), refs.BackButton, nullptr,
                                          nullptr, Engine::Key::Escape, "ui_map_bar_home_1",
                                          "ui_map_bar_home_2"),
                                BarButton("DailySpin", ButtonRole::Buy, Theme::Art::Wheel,
                                          refs.DailySpinButton, &refs.DailySpinText1, &refs.DailySpinText2),
                                BarButton("BoosterShop", ButtonRole::Buy, Theme::Art::HammerBooster,
                                          refs.BoosterShopButton, &refs.BoosterShopText1,
                                          &refs.BoosterShopText2),
                                BarButton("DailyRewards", ButtonRole::Positive, Icon("gift"),
                                          refs.DailyRewardButton, nullptr, nullptr, Engine::Key::Unknown,
                                          "ui_map_bar_rewards_1", "ui_map_bar_rewards_2"),
                            }),
                    }),
                Box("LevelViewPool").Hidden().With<LevelViewPool>().Bind(refs.ViewPool),
            })
            .Build(parent);
    // The scroll view sits on the masked Map, which is the window, and moves Regions, which is the
    // content. It is added after Build because both handles are empty until then.
    auto* scroll = map->GetGameObject()->AddComponent<Engine::ScrollView>();
    scroll->Content = refs.RegionsParent;
    refs.ScrollRect = scroll;
    auto* panel = root->AddComponent<UIMainMenuLevelsPanel>();
    // Managers and references are set before the panel is returned, so that whoever initializes it
    // finds them in place; Initialize is not called here.
    panel->SetManagers(context.Services.Catalogue, context.Services.Records.Progress);
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
