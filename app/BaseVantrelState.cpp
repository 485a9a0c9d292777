/*
 * Holds back a state's work until the core scene is loaded: OnCoreSceneEnsured runs at once or on
 * the load's completion, and leaving the state drops the listener.
 */
#include "app/BaseVantrelState.h"

#include "engine/core/World.h"

namespace Vantrel
{

void BaseVantrelState::EnsureCoreScene()
{
    Engine::SceneSystem& scenes = Engine::World::Current().Scenes();
    if (scenes.IsLoaded(CORE_SCENE_NAME))
    {
        OnCoreSceneEnsured();
        return;
    }
    // Drops the listener of an earlier wait, so one entry cannot be run twice.
    StopWaiting();
    _coreLoad = scenes.LoadSceneAsync(CORE_SCENE_NAME);
    if (_coreLoad != nullptr)
    {
        _coreLoad->Completed.AddListener(this, &BaseVantrelState::OnCoreSceneLoaded);
    }
}

void BaseVantrelState::OnStateWillLeave()
{
    // A state left before "Core" came up does not run its entry later.
    StopWaiting();
}

void BaseVantrelState::OnCoreSceneLoaded(Engine::AsyncOperation* operation)
{
    (void)operation;
    StopWaiting();
    OnCoreSceneEnsured();
}

void BaseVantrelState::StopWaiting()
{
    // Ends only the listening; the load itself is not cancelled.
    if (_coreLoad != nullptr)
    {
        _coreLoad->Completed.RemoveListener(this, &BaseVantrelState::OnCoreSceneLoaded);
        _coreLoad.reset();
    }
}

} // namespace Vantrel
