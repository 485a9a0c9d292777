/*
 * Shows the coin balance, the hearts and the time to the next heart, and passes clicks on the two
 * add buttons on as events. Coins and hearts arrive through listeners on the two managers, while
 * the countdown is polled in Update and its text is written only when the shown second changes.
 * Initialize connects the listeners and then reads the current values once; Uninitialize and
 * OnDestroy disconnect them. The managers have to be set before Initialize.
 */
#include "menu/UIPlayerTopHud.h"

#include "economy/InventoryData.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "tools/ClockText.h"
#include "ui/ButtonBinding.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Vantrel
{

// _bound and _shownSeconds are left at their defaults on purpose. With a copied _bound of true,
// Bind(true) would return at once and the copy would never hear a click or a change.
UIPlayerTopHud::UIPlayerTopHud(const UIPlayerTopHud& other)
    : UIPanel(other), _refs(other._refs), _wallet(other._wallet), _inventory(other._inventory)
{
}

// The managers may be gone already (the world closes after the application root): what the
// panel bound is let go in Uninitialize or OnDestroy.
UIPlayerTopHud::~UIPlayerTopHud() = default;

// To be called while the panel is unbound, because Bind adds and removes its listeners on the
// managers held at that moment.
void UIPlayerTopHud::SetManagers(WalletManager* wallet, InventoryManager* inventory)
{
    _wallet = wallet;
    _inventory = inventory;
}

void UIPlayerTopHud::Initialize()
{
    // The events tell only of later changes, so the present coins and hearts are read once by hand
    // after binding.
    Bind(true);
    ShowCoins();
    OnHeartsChanged();
    UIPanel::Initialize();
}

void UIPlayerTopHud::Uninitialize()
{
    Bind(false);
    UIPanel::Uninitialize();
}

void UIPlayerTopHud::OnLocalizationChanged()
{
    ShowCoins();
    // Forced because the seconds may be unchanged while the language is not: with full hearts the
    // value stays -1, and the old language's text would remain.
    ShowHeartsTimer(true);
}

void UIPlayerTopHud::ShowCoins()
{
    if (_wallet != nullptr)
    {
        OnCoinsAmountChanged(_wallet->GetCoins());
    }
}

void UIPlayerTopHud::OnCoinsAmountChanged(int newAmount)
{
    if (Engine::Text* coins = _refs.CoinAmountText.Get())
    {
        coins->SetText(Kestrum::LocalizedNumber(newAmount));
    }
}

void UIPlayerTopHud::OnHeartsChanged()
{
    if (HeartsView* hearts = _refs.Hearts.Get(); hearts != nullptr && _inventory != nullptr)
    {
        hearts->SetHearts(_inventory->GetHearts());
    }
    ShowHeartsTimer(false);
}

void UIPlayerTopHud::Update(float deltaTime)
{
    (void)deltaTime;
    ShowHeartsTimer(false);
}

// Runs on each Update but writes the text only for a new whole second. With 299.7 seconds left the
// floor is 299, shown as 4:59, and nothing is written again until the value falls below 299.
// Returning early for lack of data leaves _shownSeconds alone, so the first call that has data
// still writes.
void UIPlayerTopHud::ShowHeartsTimer(bool force)
{
    Engine::Text* timer = _refs.HeartsTimerText.Get();
    if (timer == nullptr || _inventory == nullptr || _inventory->GetInventoryData() == nullptr)
    {
        return;
    }
    int seconds = -1;
    if (_inventory->GetHearts() < InventoryData::HEARTS_MAX)
    {
        // Whole seconds left, as the hearts shop counts them.
        seconds = static_cast<int>(std::floor(_inventory->GetSecondsToNextHeart()));
    }
    if (!force && seconds == _shownSeconds)
    {
        return;
    }
    _shownSeconds = seconds;
    timer->SetText(seconds < 0 ? Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEARTS_FULL_KEY)
                               : Tools::MinutesSeconds(seconds));
}

// Repeating a call with the same value does nothing, so OnDestroy may follow Uninitialize, and no
// listener is added twice.
void UIPlayerTopHud::Bind(bool bind)
{
    if (_bound == bind)
    {
        return;
    }
    _bound = bind;
    BindClick(_refs.CoinAddButton.Get(), this, &UIPlayerTopHud::OnAddCoinsButton, bind);
    BindClick(_refs.HeartsAddButton.Get(), this, &UIPlayerTopHud::OnAddHeartsButton, bind);
    if (_wallet != nullptr)
    {
        if (bind)
        {
            _wallet->OnCoinsAmountChanged.AddListener(this, &UIPlayerTopHud::OnCoinsAmountChanged);
        }
        else
        {
            _wallet->OnCoinsAmountChanged.RemoveListener(this, &UIPlayerTopHud::OnCoinsAmountChanged);
        }
    }
    if (_inventory != nullptr)
    {
        if (bind)
        {
            _inventory->OnHeartsChanged.AddListener(this, &UIPlayerTopHud::OnHeartsChanged);
        }
        else
        {
            _inventory->OnHeartsChanged.RemoveListener(this, &UIPlayerTopHud::OnHeartsChanged);
        }
    }
}

// A handle added to References has to be listed here as well, or the visitor does not see it.
void UIPlayerTopHud::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Wallet", _wallet);
    field("Inventory", _inventory);
    field("Hearts", _refs.Hearts);
    field("CoinAddButton", _refs.CoinAddButton);
    field("HeartsAddButton", _refs.HeartsAddButton);
    field("CoinAmountText", _refs.CoinAmountText);
    field("HeartsTimerText", _refs.HeartsTimerText);
}

void UIPlayerTopHud::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor took the handles as they were, so until this call they still lead to
    // the original's parts.
    Kestrum::RemapReferences(*this, map);
}

void UIPlayerTopHud::OnDestroy()
{
    UIPanel::OnDestroy();
    // Covers a panel destroyed without Uninitialize; the destructor does not unbind.
    Bind(false);
}

} // namespace Vantrel
