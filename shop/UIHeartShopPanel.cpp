/*
 * Keeps the heart shop's texts and buttons in step with the inventory and the wallet, and carries
 * out the heart pack purchase. Initialize binds the clicks and the managers' events, then calls
 * the handlers once itself, so that the first picture does not wait for a change. After that the
 * inventory's event redraws the hearts and the pack, the wallet's event redraws the balance, and
 * Update renews the countdown. The result popup has a handle and a binder of its own, so it can be
 * let go while the panel goes on listening to the rest.
 */
#include "shop/UIHeartShopPanel.h"

#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "shop/HeartPackOffer.h"
#include "tools/ClockText.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"

namespace Vantrel::Shop
{

namespace
{
std::string Localized(const char* key)
{
    return Kestrum::LocalizationManager::Instance().GetLocalizedValue(key);
}
} // namespace

// The events, binders, popup handle and timer fields are not in this list and so begin at their
// defaults. The copied handles still name the other panel's parts until OnCloned remaps them.
UIHeartShopPanel::UIHeartShopPanel(const UIHeartShopPanel& other)
    : UIPanel(other), Data(other.Data), Inventory(other.Inventory), Wallet(other.Wallet), _refs(other._refs)
{
}

UIHeartShopPanel::~UIHeartShopPanel() = default;

void UIHeartShopPanel::Initialize()
{
    UIPanel::Initialize();
    // Old bindings go first, so that a repeated Initialize does not leave a click handled twice.
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UIHeartShopPanel::HandleOnCloseButtonClicked);
    _buttons.BindClick(_refs.MoreCoinsButton.Get(), this, &UIHeartShopPanel::HandleOnMoreCoinsButtonClicked);
    _buttons.BindClick(_refs.RequestAdButton.Get(), this, &UIHeartShopPanel::OnRequestAddButtonClicked);
    _buttons.BindClick(_refs.BuyHeartsPack.Get(), this, &UIHeartShopPanel::OnBuyHeartPackClicked);
    _updateTimer = true;
    UpdateTimeText();
    _managers.UnbindAll();
    if (Inventory != nullptr)
    {
        _managers.Bind(Inventory->OnHeartsChanged, this, &UIHeartShopPanel::OnHeartsChanged);
    }
    // Called even without an inventory, since the handler checks for that itself. The wallet's
    // handler needs the amount as an argument and therefore stays inside the null check.
    OnHeartsChanged();
    if (Wallet != nullptr)
    {
        _managers.Bind(Wallet->OnCoinsAmountChanged, this, &UIHeartShopPanel::OnCoinsAmountChanged);
        OnCoinsAmountChanged(Wallet->GetCoins());
    }
}

void UIHeartShopPanel::Uninitialize()
{
    StopListening();
    _updateTimer = false;
    UIPanel::Uninitialize();
}

void UIHeartShopPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Localized(HEADER_KEY));
    }
    if (Engine::Text* price = _refs.PackPriceText.Get())
    {
        price->SetText(Kestrum::LocalizedNumber(HeartPackOffer::PRICE));
    }
    // The balance is written by LocalizedNumber, like the price above, so both are written again
    // when the language changes.
    if (Wallet != nullptr)
    {
        OnCoinsAmountChanged(Wallet->GetCoins());
    }
}

void UIHeartShopPanel::Update(float deltaTime)
{
    _counter += deltaTime;
    // The counter restarts from zero and drops what is left over: with frames of 0.4 s the refresh
    // comes at 1.2 s, and the 0.2 s are not carried on. The shown time does not drift from this,
    // because UpdateTimeText reads it from the inventory afresh.
    if (_counter >= 1.0f && _updateTimer)
    {
        _counter = 0.0f;
        UpdateTimeText();
    }
}

void UIHeartShopPanel::UpdateTimeText()
{
    Engine::Text* text = _refs.MoreLifesInText.Get();
    if (text == nullptr || Inventory == nullptr)
    {
        return;
    }
    text->SetText(Tools::MinutesSeconds(Inventory->GetSecondsToNextHeart()));
}

void UIHeartShopPanel::OnHeartsChanged()
{
    if (Inventory == nullptr)
    {
        return;
    }
    if (ShopTimerHeartsView* hearts = _refs.HeartsView.Get())
    {
        hearts->SetHearts(Inventory->GetHearts());
    }
    // One answer drives both the button and the note, so exactly one of the two is switched on.
    const bool onSale = HeartPackOffer::IsOnSale(*Inventory);
    if (Engine::Button* pack = _refs.BuyHeartsPack.Get())
    {
        pack->GetGameObject()->SetActive(onSale);
    }
    if (Engine::GameObject* full = _refs.HeartsFullNote.Get())
    {
        full->SetActive(!onSale);
    }
    // Renewed here as well, so that the time does not lag behind the hearts until the next tick of
    // Update.
    UpdateTimeText();
}

void UIHeartShopPanel::OnCoinsAmountChanged(int amount)
{
    if (Engine::Text* coins = _refs.CoinsText.Get())
    {
        coins->SetText(Kestrum::LocalizedNumber(amount));
    }
}

void UIHeartShopPanel::OnBuyHeartPackClicked()
{
    if (Data == nullptr || Inventory == nullptr || Wallet == nullptr)
    {
        return;
    }
    // The pack is not offered while the hearts are full; a click that comes anyway does nothing.
    const char* key = nullptr;
    // Bought and NotEnoughCoins set the key and go on to the popup, while HeartsFull leaves
    // without a message. A new result needs its own case here, or a null key would reach
    // Localized.
    switch (HeartPackOffer::Buy(*Data, *Inventory, *Wallet))
    {
    case HeartPackPurchaseResult::Bought:
        key = PACK_BOUGHT_KEY;
        break;
    case HeartPackPurchaseResult::NotEnoughCoins:
        key = NOT_ENOUGH_CASH;
        break;
    case HeartPackPurchaseResult::HeartsFull:
        return;
    }
    // Lets go of the popup from an earlier purchase first, so that its close event is not bound
    // twice. The purchase is already settled at this point: if no popup is found below, only the
    // message is lost.
    ClosePopup();
    UIManager* manager = UIManager::Instance();
    UIGenericPopupPanel* popup =
        manager != nullptr ? manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas) : nullptr;
    if (popup == nullptr)
    {
        return;
    }
    _genericPopup = popup;
    popup->SetMessage(Localized(key));
    _popupBinder.Bind(popup, popup->OnCloseButtonClicked, this,
                      &UIHeartShopPanel::OnNotEnoughCashPopupClosed);
    popup->Show();
}

// The popup is shared: it is hidden, never released, so that other holders keep it.
void UIHeartShopPanel::OnNotEnoughCashPopupClosed()
{
    ClosePopup();
}

void UIHeartShopPanel::ClosePopup()
{
    // Unbound before hiding, so that nothing the popup raises while it hides can call back into
    // this panel. With the handle reset at the end, a second call finds no popup to hide.
    _popupBinder.UnbindAll();
    if (UIGenericPopupPanel* popup = _genericPopup.Get())
    {
        popup->Hide();
    }
    _genericPopup.Reset();
}

// Data and _genericPopup are not listed: a clone gets Data from the copy constructor, and the
// popup is looked up at each purchase.
void UIHeartShopPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("CloseButton", _refs.CloseButton);
    field("MoreCoinsButton", _refs.MoreCoinsButton);
    field("BuyHeartsPack", _refs.BuyHeartsPack);
    field("RequestAdButton", _refs.RequestAdButton);
    field("MoreLifesInText", _refs.MoreLifesInText);
    field("CoinsText", _refs.CoinsText);
    field("HeaderText", _refs.HeaderText);
    field("PackPriceText", _refs.PackPriceText);
    field("HeartsView", _refs.HeartsView);
    field("HeartsFullNote", _refs.HeartsFullNote);
    field("Inventory", Inventory);
    field("Wallet", Wallet);
}

void UIHeartShopPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIHeartShopPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    // The bindings point to this object, so they must not outlive it, even if Uninitialize was not
    // called before. Unbinding a second time is harmless here.
    StopListening();
}

void UIHeartShopPanel::StopListening()
{
    _buttons.UnbindAll();
    _managers.UnbindAll();
    _popupBinder.UnbindAll();
}

} // namespace Vantrel::Shop
