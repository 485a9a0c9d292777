#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/LevelBackgroundView.h"
#include "logic/BlockDefinition.h"
#include "tools/EventBinder.h"

#include <cstdint>

namespace Vantrel::Gameplay::Visuals
{

// The gameplay scene's look around the level: the region background when a level is made and
// the camera's zoom when play begins.
class GameplayVisualsManager final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    GameplayVisualsManager();
    GameplayVisualsManager(const GameplayVisualsManager& other);

    Engine::Handle<Visuals::LevelBackgroundView> LevelBackgroundView;
    const Logic::BlockDefinitionRegistry* BlockDefinitionRegistry = nullptr;
    Engine::Handle<Engine::Animator> GameplayCameraAnimator;

    // Called by the scene's initializer when the scene starts.
    void Prepare();

    void OnGameInitialized();
    void OnGameplayActivated();
    void OnGameUninitialized() {}

    void MissingReferences(std::vector<std::string>& missing) const override;

protected:
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::int32_t _cameraAnimationtrigger;
    Tools::EventBinder _binder;
};

} // namespace Vantrel::Gameplay::Visuals
