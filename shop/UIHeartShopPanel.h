#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "shop/ShopTimerHeartsView.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/ObjectEventBinder.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{
class DataManager;
class InventoryManager;
class UIGenericPopupPanel;
class WalletManager;
} // namespace Vantrel

namespace Vantrel::Shop
{

// The heart shop: the hearts held and the time to the next one (refreshed once a second), the
// heart pack for coins (offered only while a heart is missing), hearts for watching an advert,
// more coins, and close. It sells the pack itself and says how that went in the shared message
// popup; everything else it raises as events for the hearts shop state.
class UIHeartShopPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* NOT_ENOUGH_CASH = "ui_generic_not_enough_coins";
    static constexpr const char* PACK_BOUGHT_KEY = "ui_heart_shop_panel_bought_pack";
    static constexpr const char* HEADER_KEY = "ui_heart_shop_header";

    struct References
    {
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> MoreCoinsButton;
        Engine::Handle<Engine::Button> BuyHeartsPack;
        Engine::Handle<Engine::Button> RequestAdButton;
        Engine::Handle<Engine::Text> MoreLifesInText;
        Engine::Handle<Engine::Text> CoinsText;
        Engine::Handle<Engine::Text> HeaderText;
        // The pack's price in coins.
        Engine::Handle<Engine::Text> PackPriceText;
        Engine::Handle<ShopTimerHeartsView> HeartsView;
        // Shown instead of the pack while the hearts are full.
        Engine::Handle<Engine::GameObject> HeartsFullNote;
    };

    UIHeartShopPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIHeartShopPanel(const UIHeartShopPanel& other);
    ~UIHeartShopPanel() override;

    Tools::Event<> OnCloseButtonClicked;
    Tools::Event<> OnMoreCoinsButtonClicked;
    Tools::Event<> OnRequestAd;

    // The managers (set with the template; not owned).
    DataManager* Data = nullptr;
    InventoryManager* Inventory = nullptr;
    WalletManager* Wallet = nullptr;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    // (300 - seconds toward the next heart) as 00:05:00.
    void UpdateTimeText();
    void OnBuyHeartPackClicked();
    void OnNotEnoughCashPopupClosed();
    void HandleOnCloseButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void HandleOnMoreCoinsButtonClicked() { OnMoreCoinsButtonClicked.Invoke(); }
    void OnRequestAddButtonClicked() { OnRequestAd.Invoke(); }
    void OnHeartsChanged();
    void OnCoinsAmountChanged(int amount);

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void StopListening();
    void ClosePopup();

    References _refs;
    Engine::Handle<UIGenericPopupPanel> _genericPopup;
    ObjectEventBinder _buttons;
    ObjectEventBinder _popupBinder;
    Tools::EventBinder _managers;
    bool _updateTimer = false;
    float _counter = 0.0f;
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// Builds the panel's template under parent (UIHeartShopPanelLayout.cpp).
UIPanel* BuildUIHeartShopPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
