#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/LevelBackgroundView.h"
#include "logic/BlockDefinition.h"
#include "logic/GameLevelLogicDefinition.h"
#include "tools/EventBinder.h"
#include "view/GameInstanceView.h"

#include <cstdint>
#include <functional>

namespace Vantrel::Gameplay::Visuals
{

// Makes the view of a level under a holder, showing it through a camera: the level view
// template, here a builder (the view is made for the level's own goals).
using GameInstanceViewFactory = std::function<View::GameInstanceView*(
    Engine::Transform& holder, const Logic::GameLevelLogicDefinition& level, Engine::Camera* camera)>;

// The gameplay scene's look around the level: the region background when a level is made and
// the camera's zoom when play begins.
class GameplayVisualsManager final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    GameplayVisualsManager();
    GameplayVisualsManager(const GameplayVisualsManager& other);

    Engine::Handle<Visuals::LevelBackgroundView> LevelBackgroundView;
    GameInstanceViewFactory GameInstanceViewPrefab;
    const Logic::BlockDefinitionRegistry* BlockDefinitionRegistry = nullptr;
    Engine::Handle<Engine::Animator> GameplayCameraAnimator;

    // Called by the scene's initializer when the scene starts.
    void Prepare();

    void OnGameInitialized();
    void OnGameplayActivated();
    void OnGameUninitialized() {}

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::int32_t _cameraAnimationtrigger;
    Tools::EventBinder _binder;
};

} // namespace Vantrel::Gameplay::Visuals
