#pragma once

#include "engine/core/Component.h"

namespace Vantrel
{

// Base of every screen of the game. Panels are made hidden by the UIManager, shown and hidden
// any number of times, and refill their texts when the language changes.
class UIPanel : public Engine::Component
{
public:
    ~UIPanel() override;

    bool IsVisible = false;

    // Listens to language changes and fills the texts once in the current language.
    virtual void Initialize();
    // Stops listening to language changes.
    virtual void Uninitialize();
    // Drawn above its siblings, active, visible.
    virtual void Show();
    virtual void Hide();
    // Refills the panel's localized texts; nothing in the base.
    virtual void OnLocalizationChanged() {}

protected:
    UIPanel() = default;
    // A copy starts hidden and not listening.
    UIPanel(const UIPanel& other) : Engine::Component(other) {}

    void OnDestroy() override;

private:
    void StopListening();

    bool _listensToLocalization = false;
};

} // namespace Vantrel
