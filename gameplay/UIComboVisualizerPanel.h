/*
 * Passes a combo value on to the visualizer that displays it. The panel keeps only a handle to
 * that component, and a call without a live visualizer does nothing. The layout builder adds the
 * panel to the root object and sets the handle.
 */
#pragma once

#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/ComboVisualizer.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

// Holds the combo banner over the board.
class UIComboVisualizerPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    UIComboVisualizerPanel() = default;
    UIComboVisualizerPanel(const UIComboVisualizerPanel& other) = default;

    Engine::Handle<ComboVisualizer> Visualizer;

    void VisualizeCombo(int newVal)
    {
        if (ComboVisualizer* visualizer = Visualizer.Get())
        {
            visualizer->Show(newVal);
        }
    }

    void ForEachReference(Kestrum::ReferenceFields& field) override { field("Visualizer", Visualizer); }

protected:
    // A cloned panel starts with the source's handle, so the reference has to be remapped for it
    // to drive its own banner.
    void OnCloned(const Engine::CloneMap& map) override { Kestrum::RemapReferences(*this, map); }
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIComboVisualizerPanelLayout.cpp).
UIPanel* BuildUIComboVisualizerPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
