#pragma once

#include "engine/core/Component.h"
#include "tools/EventBinder.h"

namespace Vantrel::Gameplay::View
{

// Base of every view component of a level: its event subscriptions live in _binder, which is
// switched on and off with the component and dropped when the component is destroyed. A copy
// (a template's) starts with no subscriptions.
class AGameView : public Engine::Component
{
public:
    AGameView() = default;
    AGameView(const AGameView& other) : Engine::Component(other) {}
    ~AGameView() override = default;

    const Tools::EventBinder& Binder() const { return _binder; }

protected:
    void OnEnable() override { _binder.Enable(); }
    void OnDisable() override { _binder.Disable(); }
    void OnDestroy() override { _binder.UnbindAll(); }

    Tools::EventBinder _binder;
};

} // namespace Vantrel::Gameplay::View
