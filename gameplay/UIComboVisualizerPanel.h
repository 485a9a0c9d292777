/*
 * Passes each new combo value on to the linked visualizer, and does nothing when the handle yields
 * no object.
 */
#pragma once

#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/ComboVisualizer.h"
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

    void MissingReferences(std::vector<std::string>& missing) const override
    {
        Kestrum::RequireReference(Visualizer, "Visualizer", missing);
    }

protected:
    // The defaulted copy constructor takes over the source panel's handle as it is, so the copy's
    // own visualizer has to be looked up here.
    void OnCloned(const Engine::CloneMap& map) override { Visualizer = map.Map(Visualizer); }
};

} // namespace Vantrel
