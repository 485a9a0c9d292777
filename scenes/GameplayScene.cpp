/*
 * Assembles the gameplay scene in code: a camera with a zoom animator, the landscape and surface
 * sprites, a holder for the level, the visuals manager and the initializer that receives the last
 * three pieces it needs. No level is built at this point. Instead the visuals manager gets a
 * function that makes a level view on demand, and that function brings the two sprites back in to
 * be fitted to the new board.
 */
#include "app/GameplaySceneInitializer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayVisualsManager.h"
#include "gameplay/LevelBackgroundView.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "scenes/GameScenes.h"
#include "scenes/GameViewBuilder.h"
#include "ui/UIManager.h"
#include "uikit/FadeAnimations.h"
#include "view/BoardCameraFit.h"
#include "view/BoardView.h"

namespace Vantrel::Scenes
{

using Engine::GameObject;

namespace
{
// The heads-up display's bars, kept clear of the board (canvas units of the reference).
constexpr float HUD_TOP = 470.0f;
// The booster bar of UIGameplayHudPanel is 250 high with a margin of 20 under it, so it ends at
// 270 and leaves 20 free. Keep this in step with that layout.
constexpr float HUD_BOTTOM = 290.0f;
// The softer surface under the board reaches this far beyond its cells.
constexpr float SURFACE_MARGIN = 0.6f;
// Both depths are z positions, and the landscape has the larger one.
constexpr float SURFACE_DEPTH = 0.8f;
constexpr float BACKDROP_DEPTH = 10.0f;

// The level view of the gameplay scene: the board view of the level, shown through the scene's
// camera between the display's bars, its collected blocks flying to the display's goals, the
// region's landscape fitted behind it and its surface under the board.
Gameplay::View::GameInstanceView* MakeLevelView(Engine::Transform& holder,
                                                const Gameplay::Logic::GameLevelLogicDefinition& level,
                                                Engine::Camera* camera,
                                                const Engine::Handle<Engine::SpriteRenderer>& landscape,
                                                const Engine::Handle<Engine::SpriteRenderer>& surface)
{
    GameViewBuilder::Settings settings;
    settings.Camera = camera;
    settings.Parent = &holder;
    settings.GoalMarkers = false;
    const GameViewParts parts = GameViewBuilder::Build(level, settings);
    // Without a UI manager the level is still built, only with no display panel set on the board.
    if (UIManager* ui = UIManager::Instance())
    {
        parts.Board->SetHudPanel(ui->CheckForInstantiated<UIGameplayHudPanel>());
    }
    parts.Fit->ReservedTop = HUD_TOP;
    parts.Fit->ReservedBottom = HUD_BOTTOM;
    parts.Fit->Backdrop = landscape;
    // The surface is centred on the board's area and grows by the margin on both sides: an area 9
    // wide gives 9 + 2 * 0.6 = 10.2. If the sprite is gone, the level goes without it.
    if (Engine::SpriteRenderer* under = surface.Get())
    {
        const Engine::Rect& cells = parts.Fit->Area;
        under->Size = {cells.width + 2.0f * SURFACE_MARGIN, cells.height + 2.0f * SURFACE_MARGIN};
        under->GetTransform()->SetPosition(
            {cells.x + cells.width * 0.5f, cells.y + cells.height * 0.5f, SURFACE_DEPTH});
    }
    // Called after the reserved bands and the backdrop are set, because the fit has to take them
    // into account.
    parts.Fit->Fit();
    return parts.GameView;
}
} // namespace

void BuildGameplayScene(GameContent& content)
{
    GameObject* cameraObject = GameObject::Create("GameCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->Background = Engine::Color::FromHex(0x86C06C);
    auto* zoom = cameraObject->AddComponent<Engine::Animator>();
    zoom->SetController(UiKit::CameraZoomController());

    GameObject* background = GameObject::Create("LevelBackground");
    auto* backgroundView = background->AddComponent<Gameplay::Visuals::LevelBackgroundView>();
    GameObject* landscapeObject = GameObject::Create("Landscape", background->GetTransform());
    landscapeObject->GetTransform()->SetPosition({0.0f, 0.0f, BACKDROP_DEPTH});
    auto* landscape = landscapeObject->AddComponent<Engine::SpriteRenderer>();
    landscape->SortingOrder = -1;
    // Copies the camera's colour, so the camera's background must be set before this.
    landscape->Tint = camera->Background;
    auto* surface =
        GameObject::Create("Surface", background->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    // Fully transparent at first; size and position come with a level, in MakeLevelView.
    surface->Tint = Engine::Color::Clear();
    backgroundView->BackgroundImage = landscape;
    backgroundView->SurfaceImage = surface;

    GameObject* holder = GameObject::Create("GameHolder");

    auto* visuals = GameObject::Create("GameplayVisualsManager")
                        ->AddComponent<Gameplay::Visuals::GameplayVisualsManager>();
    visuals->LevelBackgroundView = backgroundView;
    // Passes the address of the registry, which belongs to content, so content's blocks must
    // outlive their use by the manager.
    visuals->BlockDefinitionRegistry = &content.Blocks->Registry();
    visuals->GameplayCameraAnimator = zoom;
    // The function runs later, when the sprites may already be destroyed, so it holds handles
    // instead of this method's raw pointers. The camera is not captured but comes from the caller.
    visuals->GameInstanceViewPrefab =
        [landscape = Engine::Handle<Engine::SpriteRenderer>(landscape),
         surface = Engine::Handle<Engine::SpriteRenderer>(surface)](
            Engine::Transform& parent, const Gameplay::Logic::GameLevelLogicDefinition& level,
            Engine::Camera* eye) { return MakeLevelView(parent, level, eye, landscape, surface); };

    auto* initializer =
        GameObject::Create("GameplaySceneInitializer")->AddComponent<GameplaySceneInitializer>();
    // Assigned once AddComponent has returned, so the initializer's constructor cannot rely on
    // these fields.
    initializer->VisualsManager = visuals;
    initializer->GameHolder = holder->GetTransform();
    initializer->GameCamera = camera;
}

} // namespace Vantrel::Scenes
