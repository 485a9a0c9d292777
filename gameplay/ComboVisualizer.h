#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"

#include <array>
#include <cstdint>

namespace Vantrel
{

// The combo banner: a random cheer ("Great!", "Awesome!", ...) that pops up while its show
// animation plays; a new combo during the animation only changes the word.
class ComboVisualizer final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    static constexpr std::array<const char*, 4> _comboVisualizerKeys = {
        "ui_combo_visualizer_key", "ui_combo_visualizer_1_key", "ui_combo_visualizer_2_key",
        "ui_combo_visualizer_3_key"};

    ComboVisualizer();
    ComboVisualizer(const ComboVisualizer& other);

    Engine::Handle<Engine::Animator> Animator;
    Engine::Handle<Engine::Text> ComboText;

    const char* RandomizeText() const;
    void Show(int comboValue);
    // Called by the show animation at its end.
    void OnShowingFinished() { _isShowing = false; }
    bool IsShowing() const { return _isShowing; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::int32_t _showTrigger;
    bool _isShowing = false;
};

} // namespace Vantrel
