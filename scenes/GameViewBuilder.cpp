/*
 * Creates the object tree that shows one level: the board with its frame, layers and goal markers,
 * the backdrop behind it, and the inactive templates with the pools that copy them. The rectangle
 * around the level's tiled cells is worked out first, since the surface, the frame and the area
 * the camera is fitted to are all derived from it. Each template is built before its pool is
 * filled, and the camera fit runs last. The parts handed back are plain pointers into the tree,
 * and a component on the root object owns the visual registry that the view points to.
 */
#include "scenes/GameViewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/BoardSoundEmitter.h"
#include "logic/BoardDefinition.h"
#include "logic/GameLevelLogicDefinition.h"
#include "scenes/BlockViewTemplate.h"
#include "scenes/BoardArt.h"
#include "scenes/EffectTemplates.h"
#include "view/BlockViewPool.h"
#include "view/BoardCameraFit.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"
#include "view/GoalMarker.h"
#include "view/LayerView.h"
#include "view/VFXManager.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Scenes
{

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using namespace Gameplay;

namespace
{
// Depths in board space: larger is farther.
// The frame lies over the Main layer (blocks falling in from the spawners slide under its rim)
// and under the Over layer and the blocks flying off the board (collected -0.01, thrown -0.1).
constexpr float SURFACE_DEPTH = 0.8f;
constexpr float TILES_DEPTH = 0.5f;
// Indexed together with LAYER_NAMES in Build, so both lists must keep the same order.
constexpr float LAYER_DEPTHS[] = {0.2f, 0.0f, -0.2f}; // Back, Main, Over
constexpr float FRAME_DEPTH = -0.005f;
// Nearer than the Over layer at -0.2, so the markers are drawn in front of the board's own pieces.
constexpr float GOALS_DEPTH = -0.3f;
constexpr float BACKDROP_DEPTH = 10.0f;
// Space around the tiles: the frame's rim and the surface beyond it.
constexpr float FRAME_MARGIN = 0.3f;
// Twice the frame's margin, so the surface shows for another 0.3 units outside the frame.
constexpr float SURFACE_MARGIN = 0.6f;
// The frame picture keeps FRAME_BORDER of its pixels as its rim, shown FRAME_RIM units wide.
constexpr float FRAME_BORDER = 56.0f;
constexpr float FRAME_RIM = 0.34f;

// Colours of the pieces whose pictures are missing.
const Color TILE_LIGHT_COLOR = Color::FromHex(0xE9D3A8);
const Color TILE_DARK_COLOR = Color::FromHex(0xDCC192);
const Color DROP_POINT_COLOR = Color::FromHex(0x6B4A2E);
const Color FRAME_COLOR = Color::FromHex(0x8A5A35);
const Color BACKGROUND_COLOR = Color::FromHex(0x86C06C);

// A sprite showing `picture`, or a plain `fallback` square when there is none.
Engine::SpriteRenderer* Sprite(GameObject* object, std::string_view picture, Engine::Vector2 size,
                               Color fallback)
{
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->Size = size;
    sprite->SetSprite(std::string(picture));
    // Whether a picture is missing is known only after SetSprite, so the check follows it. The
    // tint is set in this case alone; a picture that was found keeps its own colours.
    if (picture.empty() || sprite->IsMissing())
    {
        sprite->SetSprite("");
        sprite->Tint = fallback;
    }
    return sprite;
}

GameObject* Child(const char* name, Transform* parent, Engine::Vector3 position = {})
{
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    return object;
}

// A tile is one unit square, the size of a cell, so neighbouring tiles meet without a gap. It is
// switched off before its sprite is added.
GameObject* TileTemplate(const char* name, std::string_view picture, Color fallback, Transform* parent)
{
    GameObject* tile = Child(name, parent);
    tile->SetActive(false);
    Sprite(tile, picture, {1.0f, 1.0f}, fallback);
    return tile;
}

GameObject* DropPointTemplate(Transform* parent)
{
    GameObject* tile = TileTemplate("DropPoint", BoardArt::TILE_LIGHT, TILE_LIGHT_COLOR, parent);
    // The marker is a child of the tile, so it is copied and hidden with it; the small negative
    // depth puts it just in front of the tile.
    GameObject* marker = Child("Marker", tile->GetTransform(), {0.0f, 0.0f, -0.01f});
    Sprite(marker, BoardArt::DROP_POINT, {0.9f, 0.9f}, DROP_POINT_COLOR);
    return tile;
}

// Curves of the two flights off the board (weight of the target per axis by progress).
View::PositionCurveProvider CollectCurve()
{
    // The axes advance at different rates, which bends the flight: the second has covered 0.65 of
    // its way at progress 0.35, while the first has covered only 0.4 at progress 0.5. Both end at
    // 1, exactly on the target.
    return {Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.4f}, {1.0f, 1.0f}}, true),
            Engine::AnimationCurve({{0.0f, 0.0f}, {0.35f, 0.65f}, {1.0f, 1.0f}}, true)};
}

View::PositionCurveProvider DiscardCurve()
{
    // The second axis first backs away from the target by a tenth of the distance, at progress
    // 0.22, and then runs to it, while the first axis moves evenly.
    return {Engine::AnimationCurve::Linear(),
            Engine::AnimationCurve({{0.0f, 0.0f}, {0.22f, -0.1f}, {1.0f, 1.0f}}, true)};
}

// The cells that have a tile, in board space.
Engine::Rect TileArea(const Logic::BoardDefinition& board)
{
    // The limits start inside out, so the first tile found replaces all four; if they are still
    // inside out after the loops, the board has no tile.
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (int x = 0; x < Logic::GameLevelLogicDefinition::Width(); ++x)
    {
        for (int y = 0; y < Logic::GameLevelLogicDefinition::Height(); ++y)
        {
            const Logic::CellDefinition* cell = board.GetCell(x, y);
            if (cell == nullptr || !Logic::ECellTypExt::HasBackground(cell->Type))
            {
                continue;
            }
            // Cell (x, y) is centred on (x, -y), because rows count downwards while board space
            // points up. Cell (2, 3) thus spans 1.5 to 2.5 across and -3.5 to -2.5 in height.
            left = std::min(left, x - 0.5f);
            right = std::max(right, x + 0.5f);
            top = std::max(top, -y + 0.5f);
            bottom = std::min(bottom, -y - 0.5f);
        }
    }
    if (left > right)
    {
        // Without tiles the area is that of a 10 by 10 board, from -0.5 to 9.5 across and from
        // -9.5 to 0.5 in height, so that the frame and the camera fit still get a real size.
        return {-0.5f, -9.5f, 10.0f, 10.0f};
    }
    return {left, bottom, right - left, top - bottom};
}

// Moves each side outwards by the same amount, so the centre stays put and the width and height
// grow by twice that amount.
Engine::Rect Grow(const Engine::Rect& r, float by)
{
    return {r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by};
}

// Takes all the items before giving any back: returning each one inside the loop would let the
// pool hand out the same object again instead of making a new one. Because it ends with ReturnAll,
// it belongs before the pool is in use.
template <typename TPool> void Warm(TPool& pool, int count)
{
    for (int i = 0; i < count; ++i)
    {
        pool.GetPooledItem();
    }
    pool.ReturnAll();
}

View::ParticleVFXPool* EffectPool(EBlockEffect effect, int warm, Transform* templates, Transform* pools)
{
    View::ParticleVFX* effectTemplate = EffectTemplates::Build(effect, templates);
    GameObject* holder = Child(effectTemplate->GetGameObject()->Name().c_str(), pools);
    auto* pool = holder->AddComponent<View::ParticleVFXPool>();
    // The pool needs its template before it is warmed, since warming already asks it for items.
    pool->SetPoolObject(effectTemplate);
    Warm(*pool, warm);
    return pool;
}
} // namespace

GameViewParts GameViewBuilder::Build(const Logic::GameLevelLogicDefinition& level, const Settings& settings)
{
    GameViewParts parts;
    GameObject* root = GameObject::Create("GameView", settings.Parent);
    parts.Root = root;
    Transform* rootTransform = root->GetTransform();
    auto* assets = root->AddComponent<GameViewAssets>();
    parts.GameView = root->AddComponent<View::GameInstanceView>();
    auto* effects = root->AddComponent<View::VFXManager>();
    root->AddComponent<Vantrel::BoardSoundEmitter>();

    Engine::Camera* camera = settings.Camera;
    // Only a camera made here gets the background colour; one passed in keeps its own settings.
    if (camera == nullptr)
    {
        camera = Child("Camera", rootTransform)->AddComponent<Engine::Camera>();
        camera->Background = BACKGROUND_COLOR;
    }

    // Board and its pieces.
    GameObject* board = Child("Board", rootTransform);
    parts.Board = board->AddComponent<View::BoardView>();
    parts.Fit = board->AddComponent<View::BoardCameraFit>();
    parts.Goals = board->AddComponent<View::GoalMarkers>();
    parts.Fit->Camera = camera;
    const Engine::Rect cells = TileArea(level.Board);
    if (!settings.Surface.empty())
    {
        const Engine::Rect area = Grow(cells, SURFACE_MARGIN);
        GameObject* surface =
            Child("Surface", board->GetTransform(), {area.Center().x, area.Center().y, SURFACE_DEPTH});
        Sprite(surface, settings.Surface, area.Size(), BACKGROUND_COLOR);
    }
    const Engine::Rect framed = Grow(cells, FRAME_MARGIN);
    // The block area is the framed rectangle, so it reaches 0.3 units past the tiles on each side.
    parts.Board->BlockArea = framed;
    GameObject* frameObject =
        Child("Frame", board->GetTransform(), {framed.Center().x, framed.Center().y, FRAME_DEPTH});
    Engine::SpriteRenderer* frame = Sprite(frameObject, BoardArt::FRAME, framed.Size(), FRAME_COLOR);
    frame->DrawMode = Engine::SpriteRenderer::SpriteDrawMode::Sliced;
    frame->Borders = {FRAME_BORDER, FRAME_BORDER, FRAME_BORDER, FRAME_BORDER};
    // Turns picture pixels into units: 56 border pixels times 0.34 / 56 gives a rim 0.34 units
    // wide, whatever the size of the board.
    frame->BorderScale = FRAME_RIM / FRAME_BORDER;

    GameObject* tiles = Child("Background", board->GetTransform(), {0.0f, 0.0f, TILES_DEPTH});
    parts.Board->Background = tiles->GetTransform();
    static constexpr const char* LAYER_NAMES[] = {"Back", "Main", "Over"};
    for (std::size_t i = 0; i < 3; ++i)
    {
        GameObject* layer = Child(LAYER_NAMES[i], board->GetTransform(), {0.0f, 0.0f, LAYER_DEPTHS[i]});
        parts.Board->Layers[i] = layer->AddComponent<View::LayerView>();
    }

    // Where each goal's blocks fly (the board view's formula): goal i at (2 i + 3, 3).
    GameObject* goals = Child("Goals", board->GetTransform(), {0.0f, 0.0f, GOALS_DEPTH});
    // Must stay a reference: the markers are registered with the level's own conditions, which are
    // matched by address, so a copy would match nothing.
    const auto& conditions = level.VictoryConditions.Conditions;
    float goalTop = cells.y + cells.height;
    // With markers switched off the loop body never runs, and goalTop stays at the upper edge of
    // the tiles.
    for (std::size_t i = 0; settings.GoalMarkers && i < conditions.size(); ++i)
    {
        const float x = 3.0f + 2.0f * static_cast<float>(i);
        GameObject* goal = Child("Goal", goals->GetTransform(), {x, 3.0f, 0.0f});
        Sprite(goal, conditions[i].Icon, {0.9f, 0.9f}, Color::FromHex(0xFFF4D6));
        // A positive depth puts the box behind the goal's picture.
        GameObject* box = Child("Box", goal->GetTransform(), {0.0f, 0.0f, 0.01f});
        Sprite(box, BoardArt::GOAL_BOX, {1.3f, 1.3f}, Color::FromHex(0xFFF4D6));
        parts.Goals->Add(conditions[i], *goal->AddComponent<View::GoalMarker>());
        goalTop = std::max(goalTop, 3.5f);
    }
    parts.Board->SetHudPanel(parts.Goals);
    // The fitted area starts at the bottom of the tiles and is stretched upwards for the markers.
    // A full 10 by 10 board spans -9.5 to 0.5; with one goal or more the top becomes 3.5 and the
    // height 13 instead of 10.
    parts.Fit->Area = {cells.x, cells.y, cells.width, goalTop - cells.y};

    if (!settings.Backdrop.empty())
    {
        GameObject* backdrop = Child("Backdrop", rootTransform, {0.0f, 0.0f, BACKDROP_DEPTH});
        auto* sprite = backdrop->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite(settings.Backdrop);
        // A missing backdrop gets no coloured square, unlike the other sprites: its object is
        // removed and the fit is left without a backdrop.
        if (sprite->IsMissing())
        {
            GameObject::Destroy(backdrop);
        }
        else
        {
            sprite->SortingOrder = -1;
            parts.Fit->Backdrop = sprite;
        }
    }

    // Templates, the registry and the pools.
    GameObject* templates = Child("Templates", rootTransform);
    // Switched off before anything is put under it, so the templates are not active while they are
    // being built.
    templates->SetActive(false);
    Transform* templatesTransform = templates->GetTransform();
    // The registry refers to tile templates under this same root and is owned by a component on
    // it, so they belong to one tree.
    assets->Registry = std::make_unique<View::GameplayVisualRegistry>();
    View::GameplayVisualRegistry& registry = *assets->Registry;
    registry.TilePrefab =
        TileTemplate("TileLight", BoardArt::TILE_LIGHT, TILE_LIGHT_COLOR, templatesTransform);
    registry.AlternateTilePrefab =
        TileTemplate("TileDark", BoardArt::TILE_DARK, TILE_DARK_COLOR, templatesTransform);
    registry.DropPointPrefab = DropPointTemplate(templatesTransform);
    registry.CollectCurve = CollectCurve();
    registry.DiscardCurve = DiscardCurve();

    GameObject* poolObject = Child("BlockViewPool", rootTransform);
    auto* blockViews = poolObject->AddComponent<View::BlockViewPool>();
    blockViews->SetPoolObject(BlockViewTemplate::Build(templatesTransform));
    Warm(*blockViews, settings.WarmBlockViews);

    Transform* pools = Child("Effects", rootTransform)->GetTransform();
    // One warm-up count serves every effect but the default one. With the default settings, 24 + 7
    // x 3 = 45 effects are made up front.
    const int others = settings.WarmOtherEffects;
    effects->DefaultVFX =
        EffectPool(EBlockEffect::Default, settings.WarmDefaultEffects, templatesTransform, pools);
    effects->LineVFX = EffectPool(EBlockEffect::Line, others, templatesTransform, pools);
    effects->CrossBombVFX = EffectPool(EBlockEffect::CrossBomb, others, templatesTransform, pools);
    effects->RectBombVFX = EffectPool(EBlockEffect::RectBomb, others, templatesTransform, pools);
    effects->FirecrackerVFX = EffectPool(EBlockEffect::Firecracker, others, templatesTransform, pools);
    effects->ColorCandyVFX = EffectPool(EBlockEffect::ColorCandy, others, templatesTransform, pools);
    effects->BubbleVFX = EffectPool(EBlockEffect::Bubble, others, templatesTransform, pools);
    effects->ChocolateVFX = EffectPool(EBlockEffect::Chocolate, others, templatesTransform, pools);

    View::GameInstanceView& view = *parts.GameView;
    view.Camera = camera;
    view.Board = parts.Board;
    view.VFXManager = effects;
    view.BlockViewPool = blockViews;
    view.Registry = assets->Registry.get();
    // Runs after the fit's camera, area and backdrop have been set; a later change to them would
    // need another call.
    parts.Fit->Fit();
    return parts;
}

} // namespace Vantrel::Scenes
