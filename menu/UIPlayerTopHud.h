#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "menu/HeartsView.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

class InventoryManager;
class WalletManager;

// The bar over the map: the coin balance and the hearts, the time until the next heart, and the
// buttons that open the coin shop and the hearts shop. Made once and kept for the whole run, it
// follows the balance and the hearts also while hidden.
class UIPlayerTopHud final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    // Shown instead of the countdown while every heart is there.
    static constexpr const char* HEARTS_FULL_KEY = "ui_top_hud_hearts_full";

    struct References
    {
        Engine::Handle<HeartsView> Hearts;
        Engine::Handle<Engine::Button> CoinAddButton;
        Engine::Handle<Engine::Button> HeartsAddButton;
        Engine::Handle<Engine::Text> CoinAmountText;
        // The time until the next heart ("4:59"), or the full text.
        Engine::Handle<Engine::Text> HeartsTimerText;
    };

    UIPlayerTopHud() = default;
    // A copy starts without listeners, linked to its own parts and to the same managers.
    UIPlayerTopHud(const UIPlayerTopHud& other);
    ~UIPlayerTopHud() override;

    Tools::Event<> OnAddCoinButtonClicked;
    Tools::Event<> OnAddHeartsButtonClicked;

    // The managers it shows (they outlive the panel).
    void SetManagers(WalletManager* wallet, InventoryManager* inventory);
    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    void OnAddCoinsButton() { OnAddCoinButtonClicked.Invoke(); }
    void OnAddHeartsButton() { OnAddHeartsButtonClicked.Invoke(); }
    void OnCoinsAmountChanged(int newAmount);
    void OnHeartsChanged();

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    // The countdown, rewritten when the whole seconds left change.
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void Bind(bool bind);
    void ShowHeartsTimer(bool force);
    // The balance, in the current language's number format.
    void ShowCoins();

    References _refs;
    WalletManager* _wallet = nullptr;
    InventoryManager* _inventory = nullptr;
    // Whole seconds shown by the countdown; -1 for the full text, -2 before the first.
    int _shownSeconds = -2;
    bool _bound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIPlayerTopHudLayout.cpp).
UIPanel* BuildUIPlayerTopHud(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
