#pragma once

#include "engine/core/Routine.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

// The first panel of a run. Showing it finishes the intro at once.
class UIIntroPanel final : public UIPanel
{
public:
    UIIntroPanel() = default;
    UIIntroPanel(const UIIntroPanel& other) : UIPanel(other), AnimTime(other.AnimTime) {}

    Vantrel::Tools::Event<> IntroFinished;
    float AnimTime = 2.0f;

    void Show() override;
    // Waits AnimTime seconds, then finishes the intro (not started by the game).
    Engine::Routine IntroWait();
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIIntroPanelLayout.cpp).
UIPanel* BuildUIIntroPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
