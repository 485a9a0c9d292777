/*
 * Builds the two templates from which the map is made: a region piece with its landscape, and a
 * level marker with all its looks. In both, Bind ties handles to parts of the node tree, Build
 * creates the objects, and only then are the handles given to the view component. Clones start
 * from these components, so what is set here is what their copy constructors carry over.
 */
#include "menu/MapViewsLayout.h"

#include "menu/MapLevelView.h"
#include "menu/MapRegionView.h"
#include "uikit/UiParts.h"

#include <array>

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{

constexpr float REGION_WIDTH = 1080.0f;
constexpr float REGION_HEIGHT = 1920.0f;
constexpr float MARKER_SIZE = 136.0f;
constexpr float STAR_SIZE = 50.0f;

// A level marker: the ring of the level to win next behind the play badge (its number, the
// completed look and the three small stars above it), the buy badge and the padlock.
Engine::GameObject* BuildMarker(Engine::Transform* parent)
{
    // The handles are filled through Bind, so they are read only after Build.
    MapLevelView::References refs;
    Engine::Handle<Engine::GameObject> starsRow, gray[3], gold[3];
    UiNode stars = std::move(Box("Stars").At(Anchor::Center, 0, 80).Size(170, 56).Row(2).Bind(starsRow));
    // The middle star sits 12 units above its neighbours, which gives the row a slight arch.
    const float lifts[3] = {-6, 6, -6};
    for (int i = 0; i < 3; ++i)
    {
        stars.Add(
            std::move(Box("Star" + std::to_string(i + 1))
                          .Size(STAR_SIZE, STAR_SIZE)
                          .At(Anchor::Center, 0, lifts[i])
                          .Children({
                              Picture("Gray", Theme::Art::StarEmpty, STAR_SIZE, STAR_SIZE).Bind(gray[i]),
                              Picture("Gold", Theme::Art::Star, STAR_SIZE, STAR_SIZE).Bind(gold[i]),
                          })));
    }
    // The ring comes first, so that it lies behind the badge; at 180 against 136 it stands out 22
    // units on each side. Play is the one look not hidden at the start. The number, the completed
    // badge and the stars are its children, so they disappear with it when another look is chosen.
    Engine::GameObject* marker =
        Box("MapLevel")
            .Size(MARKER_SIZE, MARKER_SIZE)
            .Children({
                Picture("NextRing", Theme::Art::MarkerNext, 180, 180).Hidden().Bind(refs.NextLevelRing),
                UiNode("Play")
                    .Size(MARKER_SIZE, MARKER_SIZE)
                    .Image(Theme::Art::MarkerAvailable)
                    .Clickable(ButtonRole::Positive)
                    .Bind(refs.Button)
                    .Children({
                        Picture("Completed", Theme::Art::MarkerCompleted, MARKER_SIZE, MARKER_SIZE)
                            .Hidden()
                            .Bind(refs.CompletedLook),
                        Caption("Number", Theme::Sized(Theme::Counter, 60), 110, 84, "0")
                            .At(Anchor::Center, 0, 2)
                            .Bind(refs.LevelNumber),
                        std::move(stars),
                    }),
                UiNode("Buy")
                    .Size(MARKER_SIZE, MARKER_SIZE)
                    .Image(Theme::Art::MarkerBuyable)
                    .Clickable(ButtonRole::Buy)
                    .Hidden()
                    .Bind(refs.BuyableButton),
                Picture("Locked", Theme::Art::MarkerLocked, 120, 120).Hidden().Bind(refs.LockedObject),
            })
            .Build(parent);
    auto* handler = starsRow->AddComponent<LevelStarsHandler>();
    for (int i = 0; i < 3; ++i)
    {
        // Both lists are filled in the same order, so one index means the same star in each.
        handler->GrayStars.emplace_back(gray[i]);
        handler->GoldStars.emplace_back(gold[i]);
    }
    refs.StarsHandler = handler;
    // The managers are not set here: the region hands them to each marker in Activate.
    marker->AddComponent<MapLevelView>()->SetReferences(refs);
    return marker;
}

// A region piece, the map column's width: the region's landscape (set when the region is shown,
// its markers on it) with copies beside it (mirrored next to it, so that each edge meets its own
// reflection). The images overlap by a few units, so that no seam shows.
Engine::GameObject* BuildRegionPiece(Engine::Transform* parent, const TemplateContext& context)
{
    // Each image is 1080 wide but placed 1076 from the next, an overlap of 4. The copies stand at
    // -2152, -1076, 1076 and 2152, so the five images together cover 5384 units.
    constexpr float BESIDE_STEP = REGION_WIDTH - 4.0f;
    std::array<Engine::Handle<Engine::Image>, 4> beside;
    auto copy = [](const char* name, int side, Engine::Handle<Engine::Image>& bound)
    {
        // In C++ -1 % 2 is -1, so the test is against 0; comparing with 1 would leave the left
        // neighbour unmirrored.
        const bool mirrored = side % 2 != 0;
        // The lambda returns by value, so the node is moved out before the temporary it was built
        // on ends.
        return std::move(
            UiNode(name)
                .At(Anchor::Center, static_cast<float>(side) * BESIDE_STEP, 0.0f)
                .Size(REGION_WIDTH, REGION_HEIGHT)
                .Image("")
                .Streamed()
                .PassThrough()
                .Bind(bound)
                .Then(
                    [mirrored](Engine::GameObject& object) {
                        object.GetTransform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
                    }));
    };
    Engine::Handle<Engine::Image> landscape;
    // The copies are children of the landscape: their offsets count from it, and they stay hidden
    // until Activate shows it.
    Engine::GameObject* piece = Box("RegionPiece")
                                    .Size(REGION_WIDTH, REGION_HEIGHT)
                                    .Children({
                                        UiNode("Landscape")
                                            .Size(REGION_WIDTH, REGION_HEIGHT)
                                            .Image("")
                                            .Streamed()
                                            .PassThrough()
                                            .Hidden()
                                            .Bind(landscape)
                                            .Children({
                                                copy("LandscapeBeside", -1, beside[0]),
                                                copy("LandscapeBeside", 1, beside[1]),
                                                copy("LandscapeBeside", -2, beside[2]),
                                                copy("LandscapeBeside", 2, beside[3]),
                                            }),
                                    })
                                    .Build(parent);
    auto* region = piece->AddComponent<MapRegionView>();
    region->BackgroundImage = landscape;
    // The order matches the bindings above: the two mirrored neighbours, then the two upright
    // outer copies.
    region->BesideImages = beside;
    // Copies of the piece inherit both managers through the copy constructor, so a clone needs
    // only Initialize before Activate.
    region->SetManagers(context.Services.Catalogue, context.Services.Records.Progress);
    return piece;
}

} // namespace

CommonGameRegionData BuildMapTemplates(Engine::Transform* parent, const TemplateContext& context)
{
    CommonGameRegionData templates;
    templates.RegionPrefab = BuildRegionPiece(parent, context);
    templates.MapLevelPrefab = BuildMarker(parent);
    return templates;
}

} // namespace Vantrel
