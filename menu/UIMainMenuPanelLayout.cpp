/*
 * Builds the title screen: a mirrored meadow backdrop, drifting clouds, animals, a balloon, the
 * title and two buttons. The backdrop, clouds and animals are prepared as separate nodes from
 * small tables, then moved into the screen's tree, which Build turns into objects. Only afterwards
 * are the handles of the sky and clouds valid, so the controller that drifts the clouds is added
 * last, just before the panel receives its button references.
 */
#include "menu/UIMainMenuPanel.h"

#include "menu/Baloon.h"
#include "menu/Cloud.h"
#include "menu/MovementController.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{
struct CloudPlace
{
    // The middle of the cloud, not its left edge; the builder subtracts half the width.
    float X;
    float Y;
    // The height follows from it at 0.55: a width of 300 gives 165.
    float Width;
};

// Where the clouds start, anchored from the left of the sky.
constexpr CloudPlace CLOUDS[] = {{180, -140, 300}, {760, -300, 240}, {420, -470, 340}};
// The meadow's animals around the buttons: picture, anchored from the bottom middle, size.
struct AnimalPlace
{
    const char* Picture;
    float X;
    float Y;
    float Size;
};
constexpr AnimalPlace ANIMALS[] = {
    {"art/blocks/red.svg", -370, 330, 190},
    {"art/blocks/pink.svg", 380, 360, 200},
    {"art/blocks/blue.svg", -300, 90, 150},
    {"art/blocks/yellow.svg", 310, 110, 140},
};

// The clouds' left edges drift between these anchored x.
constexpr float CLOUDS_MIN_X = -60.0f;
// Every cloud's starting left edge lies inside this range: 30, 640 and 250 for the three places
// above.
constexpr float CLOUDS_MAX_X = 800.0f;
} // namespace

UIPanel* BuildUIMainMenuPanel(Engine::Transform* parent, const TemplateContext&)
{
    UIMainMenuPanel::References refs;
    Engine::Handle<Engine::GameObject> sky;
    // One handle for each entry of CLOUDS. The array size, the loop bound below and the pictures
    // in Theme::Art::Clouds have to grow together when a cloud is added.
    Engine::Handle<Cloud> clouds[3];
    UiNode cloudLayer = std::move(Box("Clouds").At(Anchor::FillTop).Size(0, 700).Ambient().Bind(sky));
    for (int i = 0; i < 3; ++i)
    {
        const CloudPlace& place = CLOUDS[i];
        cloudLayer.Add(std::move(
            Picture("Cloud" + std::to_string(i + 1), Theme::Art::Clouds[i], place.Width, place.Width * 0.55f)
                .At(Anchor::TopLeft, place.X - place.Width * 0.5f, place.Y)
                .With<Cloud>()
                .Bind(clouds[i])));
    }
    UiNode animals = std::move(Box("Animals").At(Anchor::Fill).PassThrough());
    for (const AnimalPlace& animal : ANIMALS)
    {
        animals.Add(std::move(Picture("Animal", animal.Picture, animal.Size, animal.Size)
                                  .At(Anchor::Bottom, animal.X, animal.Y)));
    }
    // The meadow, and in a window wider than the portrait one its mirror images on either side
    // (each edge meets its own reflection; they overlap by a pixel, so that no seam shows), under
    // a sky from side to side of the screen.
    UiNode meadow = std::move(Box("Backdrop").At(Anchor::Fill).ScreenWide().Fill(Theme::Sky).PassThrough());
    // Side 0 is the middle picture, and the others stand 1076 apart. Side 2 is centred at 2152, so
    // the five pictures reach 2692 units to either side of the middle. The step must stay below
    // the width of 1080, or gaps would open between them.
    for (const int side : {0, -1, 1, -2, 2})
    {
        // The odd sides are the mirrored ones. In C++ -1 % 2 is -1, so the test is against 0;
        // comparing with 1 would miss the left neighbour.
        const bool mirrored = side % 2 != 0;
        meadow.Add(
            std::move(UiNode(side == 0 ? "Meadow" : "MeadowBeside")
                          .At(Anchor::Bottom, static_cast<float>(side) * 1076.0f, 0.0f)
                          .Size(1080, 1920)
                          .Image(Theme::Art::MeadowBackdrop)
                          .Streamed()
                          .PassThrough()
                          .Then(
                              [mirrored](Engine::GameObject& object) {
                                  object.GetTransform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
                              })));
    }
    // The three prepared nodes are moved in and must not be used afterwards. The balloon starts
    // 260 below the bottom edge, more than its height of 230, so it is out of sight at first; the
    // same -260 is passed to SetMotion, and the two should be changed together.
    Engine::GameObject* root =
        Screen("UIMainMenuPanel")
            .Fill(Theme::Sky)
            .Children({
                std::move(meadow),
                std::move(cloudLayer),
                std::move(animals),
                Picture("Balloon", Theme::Art::Balloon, 170, 230)
                    .At(Anchor::Bottom, 330, -260)
                    .Ambient()
                    .With<Baloon>([](Baloon& balloon) { balloon.SetMotion(55.0f, -260.0f, 2700.0f); }),
                Box("Title")
                    .At(Anchor::Center, 0, 330)
                    .Size(1000, 560)
                    .Children({
                        Picture("Backdrop", Theme::Art::TitleBackdrop, 1000, 560),
                        Caption("Name", {Theme::BoldFont, 118, Theme::White, true}, 1000, 220, "Burrowburst"),
                    }),
                TextButton("Play", ButtonRole::Positive, "ui_play_button_key", Icon("play"))
                    .Size(620, 200)
                    .At(Anchor::Bottom, 0, 470)
                    .Bind(refs.LevelsButton),
                IconButton("Settings", ButtonRole::Neutral, Icon("settings"), 160)
                    .At(Anchor::Bottom, 0, 240)
                    .Bind(refs.SettingsButton),
            })
            .Build(parent);
    // The controller sits on the clouds' layer and gets its limits and its clouds here, since the
    // cloud handles are filled only by Build.
    auto* drift = sky->AddComponent<MovementController>();
    drift->Min = CLOUDS_MIN_X;
    drift->Max = CLOUDS_MAX_X;
    for (const auto& cloud : clouds)
    {
        drift->Clouds.emplace_back(cloud);
    }
    auto* panel = root->AddComponent<UIMainMenuPanel>();
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
