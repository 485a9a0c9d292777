#pragma once

#include "engine/core/AsyncOperation.h"
#include "framework/BaseState.h"

#include <memory>
#include <string>

namespace Vantrel
{

// Base of the application states: before a state does anything, the persistent scene "Core" is
// loaded (at once when it already is, otherwise in the frame its load completes).
class BaseVantrelState : public Kestrum::BaseState
{
public:
    const std::string CORE_SCENE_NAME = "Core";

    // Calls the state's OnCoreSceneEnsured once "Core" is loaded.
    void EnsureCoreScene();

protected:
    void OnStateEntered() override { EnsureCoreScene(); }
    void OnStateWillLeave() override;
    virtual void OnCoreSceneEnsured() = 0;

private:
    void OnCoreSceneLoaded(Engine::AsyncOperation* operation);
    void StopWaiting();

    std::shared_ptr<Engine::AsyncOperation> _coreLoad;
};

} // namespace Vantrel
