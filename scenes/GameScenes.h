#pragma once

// The game's scenes, built in code as the editor would hold them:
//   "Intro"    the first scene: its start-up component enters the intro state;
//   "Core"     persistent: the application root (GameApp) with its managers, the scene manager and
//              the UI manager with its three canvases and every panel template;
//   "MainMenu" the menu: its start-up component enters the main-menu state (the menu's panels
//              belong to the UI manager of "Core");
//   "Gameplay" the level screen: camera, region background, the holder of the level view, the
//              visuals manager and the start-up component that enters the gameplay state.

#include "engine/core/World.h"
#include "engine/services/Clock.h"
#include "scenes/GameContent.h"
#include "shop/ShopSettings.h"
#include "tools/Event.h"

namespace Engine
{
class PreferenceStore;
}

namespace Vantrel::Scenes
{

// Scene settings the run may change: the clock (tests inject the heart, daily-reward and wheel
// clock), a watcher of the player's store (tests), how the shop drives the sandbox store (testers
// make purchases fail), and the network advert provider over the advertising service instead of
// the mock one.
struct SceneOptions
{
    const Engine::IClock* Clock = nullptr;
    // Called with the player's store as soon as the application root has opened it.
    Tools::Callback<Engine::PreferenceStore&> StoreOpened = {};
    Shop::ShopSettings Shop = {};
    bool NetworkAdverts = false;
    // The player's file is written from the start, not only once the privacy notice is accepted
    // (a designer's play-test, which shows no notice).
    bool StoreBeforeConsent = false;
};

// Registers the scenes with the world; the content and options must outlive it.
void RegisterGameScenes(Engine::World& world, GameContent& content, const SceneOptions& options = {});

void BuildIntroScene();
void BuildMainMenuScene();
void BuildCoreScene(GameContent& content, const SceneOptions& options);
void BuildGameplayScene(GameContent& content);

} // namespace Vantrel::Scenes
