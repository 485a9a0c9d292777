#pragma once

#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

// A full-screen cover shown on the overlay canvas while scenes are swapped.
class UILoadingScreenPanel final : public UIPanel
{
public:
    UILoadingScreenPanel() = default;
    UILoadingScreenPanel(const UILoadingScreenPanel& other) = default;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UILoadingScreenPanelLayout.cpp).
UIPanel* BuildUILoadingScreenPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
