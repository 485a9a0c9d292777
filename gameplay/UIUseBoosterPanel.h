#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "logic/EBoosterType.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

struct BoosterVisualData;

// The banner shown while a booster is armed: "Tap a block to use the booster", its picture, and
// a cancel button that puts the booster back (OnCancelClicked).
class UIUseBoosterPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* _useBoosterTextLockey = "ui_use_booster_header_key";

    UIUseBoosterPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIUseBoosterPanel(const UIUseBoosterPanel& other);
    ~UIUseBoosterPanel() override;

    Tools::Event<> OnCancelClicked;

    void Initialize() override;
    void Uninitialize() override;

    Engine::Handle<Engine::Text> UseBoosterText;
    Engine::Handle<Engine::Image> BoosterImage;
    Engine::Handle<Engine::Button> CancelButton;
    const BoosterVisualData* VisualData = nullptr;

    void OnLocalizationChanged() override;
    void SetupBooster(Gameplay::Logic::EBoosterType boosterType);

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void HandleCancelClicked() { OnCancelClicked.Invoke(); }
    void BindCancel(bool bind);

    bool _cancelBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIUseBoosterPanelLayout.cpp).
UIPanel* BuildUIUseBoosterPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
