#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/GameplayVisualsManager.h"
#include "tools/EventBinder.h"

namespace Vantrel
{

// The start-up component of the scene "Gameplay": prepares the scene's visuals, makes and drops
// the level view when the gameplay manager asks, and enters the gameplay state in its first frame.
class GameplaySceneInitializer final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    GameplaySceneInitializer() = default;
    GameplaySceneInitializer(const GameplaySceneInitializer& other);

    Engine::Handle<Gameplay::Visuals::GameplayVisualsManager> VisualsManager;
    Engine::Handle<Engine::Transform> GameHolder;
    Engine::Handle<Engine::Camera> GameCamera;

    void OnGameInitialized();
    void OnGameUninitialized();

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Handle<Gameplay::View::GameInstanceView> _gameInstanceView;
    Tools::EventBinder _binder;
};

} // namespace Vantrel
