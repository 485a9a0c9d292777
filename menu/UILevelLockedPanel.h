#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "menu/MapLevelView.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

// The offer to unlock the first locked level for coins. It never hides itself: the levels
// panel does.
class UILevelLockedPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    const std::string LEVEL_HEADER_KEY = "ui_level_header_key";

    struct References
    {
        Engine::Handle<Engine::Text> PriceText;
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> AuxCloseButton;
        Engine::Handle<Engine::Button> UnlockButton;
        // "Level 12" of the level offered.
        Engine::Handle<Engine::Text> LevelText;
    };

    UILevelLockedPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UILevelLockedPanel(const UILevelLockedPanel& other);
    ~UILevelLockedPanel() override;

    Tools::Event<> OnCloseRequested;
    Tools::Event<MapLevelView*> OnUnlockRequested;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    void Setup(MapLevelView* levelView);
    MapLevelView* LevelView() const { return _levelView.Get(); }
    void HandleOnCloseRequested() { OnCloseRequested.Invoke(); }
    void HandleOnUnlockRequested() { OnUnlockRequested.Invoke(_levelView.Get()); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);

    References _refs;
    Engine::Handle<MapLevelView> _levelView;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UILevelLockedPanelLayout.cpp).
UIPanel* BuildUILevelLockedPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
