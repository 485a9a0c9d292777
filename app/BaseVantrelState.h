#pragma once

#include "engine/core/AsyncOperation.h"
#include "framework/BaseState.h"
#include "ui/AppServices.h"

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

    // The application root's managers, handed down by the state manager once the root has made
    // them (empty before); they serve while the root lives.
    void SetServices(const AppServices& services) { _services = services; }

protected:
    void OnStateEntered() override { EnsureCoreScene(); }
    void OnStateWillLeave() override;
    virtual void OnCoreSceneEnsured() = 0;
    const AppServices& Services() const { return _services; }

private:
    void OnCoreSceneLoaded(Engine::AsyncOperation* operation);
    void StopWaiting();

    std::shared_ptr<Engine::AsyncOperation> _coreLoad;
    AppServices _services;
};

} // namespace Vantrel
