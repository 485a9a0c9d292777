#include "app/GameplaySceneInitializer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameplayCameraFit.h"
#include "gameplay/GameplayVisualsManager.h"
#include "gameplay/LevelBackgroundView.h"
#include "scenes/FadeAnimations.h"
#include "scenes/GameScenes.h"

namespace Vantrel::Scenes
{

using Engine::GameObject;

void BuildGameplayScene(GameContent& content)
{
    GameObject* cameraObject = GameObject::Create("GameCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->Background = Engine::Color::FromHex(0x6FA85A);
    auto* zoom = cameraObject->AddComponent<Engine::Animator>();
    zoom->SetController(CameraZoomController());

    GameObject* background = GameObject::Create("LevelBackground");
    auto* backgroundView = background->AddComponent<Gameplay::Visuals::LevelBackgroundView>();
    auto* landscape =
        GameObject::Create("Landscape", background->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    landscape->SortingOrder = -20;
    auto* surface =
        GameObject::Create("Surface", background->GetTransform())->AddComponent<Engine::SpriteRenderer>();
    surface->SortingOrder = -10;
    surface->Tint = Engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
    backgroundView->BackgroundImage = landscape;
    backgroundView->SurfaceImage = surface;

    auto* fit = cameraObject->AddComponent<Gameplay::Visuals::GameplayCameraFit>();
    fit->Camera = camera;
    fit->Background = landscape;
    fit->Surface = surface;

    GameObject* holder = GameObject::Create("GameHolder");

    auto* visuals = GameObject::Create("GameplayVisualsManager")
                        ->AddComponent<Gameplay::Visuals::GameplayVisualsManager>();
    visuals->LevelBackgroundView = backgroundView;
    visuals->BlockDefinitionRegistry = &content.Blocks->Registry();
    visuals->GameplayCameraAnimator = zoom;

    auto* initializer =
        GameObject::Create("GameplaySceneInitializer")->AddComponent<GameplaySceneInitializer>();
    initializer->VisualsManager = visuals;
    initializer->GameHolder = holder->GetTransform();
    initializer->GameCamera = camera;
}

} // namespace Vantrel::Scenes
