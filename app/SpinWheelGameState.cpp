/*
 * Runs the spin wheel screen between a wheel object, which decides prizes and payment, and a
 * panel, which shows the turning. A free or bought spin first gets its slice index from the wheel,
 * then the panel turns to that slice's angle, and the panel's finished event has the wheel close
 * the spin and the popup name the prize. The wheel is kept from one visit to the next, while the
 * panel, bindings and popup last for one visit.
 */
#include "app/SpinWheelGameState.h"

#include "engine/services/Clock.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"
#include "menu/UISpinWheelPanel.h"
#include "ui/RewardTexts.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace Vantrel
{

SpinWheelGameState::SpinWheelGameState() = default;
SpinWheelGameState::~SpinWheelGameState() = default;

void SpinWheelGameState::OnStateEntered()
{
    if (_services.Wheel == nullptr)
    {
        return;
    }
    // Built on the first entry only, so it goes on with the services it was given then.
    if (!_wheel)
    {
        _wheel = std::make_unique<SpinWheel>(*_services.Wheel, *_services.Data, *_services.Records.Inventory,
                                             *_services.Records.Wallet, _services.ClockInUse());
    }
    _wheel->Enter();
    UIManager* manager = UIManager::Instance();
    _spinWheelPanel =
        manager != nullptr ? manager->GetPanel<UISpinWheelPanel>(UICanvasType::MainCanvas) : nullptr;
    UISpinWheelPanel* panel = _spinWheelPanel.Get();
    if (panel == nullptr)
    {
        return;
    }
    panel->Setup(_wheel->CostProvider());
    panel->ShowCountdownOf(_wheel.get());
    _binder.Bind(panel, panel->OnCloseButtonClicked, this, &SpinWheelGameState::OnSpinWheelPanelClosed);
    _binder.Bind(panel, panel->OnSpinButtonClicked, this, &SpinWheelGameState::OnSpinRequested);
    _binder.Bind(panel, panel->OnSpinFinished, this, &SpinWheelGameState::OnSpinFinished);
    _binder.Bind(panel, panel->OnSpinBuyRequested, this, &SpinWheelGameState::OnSpinBuyRequested);
    // The panel learns what it may offer before it becomes visible.
    ShowAllowed();
    panel->Show();
    _popup.Begin();
}

void SpinWheelGameState::ShowAllowed()
{
    // Callers make sure that the wheel exists; only the panel is checked here.
    if (UISpinWheelPanel* panel = _spinWheelPanel.Get())
    {
        panel->SetWheelSpinAllowed(_wheel->IsSpinAllowed());
    }
}

void SpinWheelGameState::OnSpinBuyRequested()
{
    if (!_wheel)
    {
        return;
    }
    // The spin paid for starts at once: its coins and its prize are stored together.
    const SpinWheel::BoughtSpin bought = _wheel->BuyAndSpin();
    switch (bought.Result)
    {
    case WheelSpinPurchaseResult::Bought:
        if (UISpinWheelPanel* panel = _spinWheelPanel.Get(); panel != nullptr && bought.Index)
        {
            panel->SpinTo(_wheel->SliceAngle(*bought.Index));
        }
        else
        {
            // With no slice to turn to, the panel is brought up to date instead.
            ShowAllowed();
        }
        return;
    case WheelSpinPurchaseResult::NotEnoughCoins:
        _popup.Show(
            Kestrum::LocalizationManager::Instance().GetLocalizedValue(SpinWheel::NOT_ENOUGH_COINS_KEY));
        return;
    case WheelSpinPurchaseResult::SpinAlreadyBought:
        ShowAllowed();
        return;
    }
}

void SpinWheelGameState::OnSpinRequested()
{
    UISpinWheelPanel* panel = _spinWheelPanel.Get();
    // Checked before Spin, so that no spin is taken when there is no panel to show it.
    if (!_wheel || panel == nullptr)
    {
        return;
    }
    const std::optional<int> index = _wheel->Spin();
    if (!index)
    {
        // Not allowed after all: the panel shows what it offers instead.
        ShowAllowed();
        return;
    }
    panel->SpinTo(_wheel->SliceAngle(*index));
}

void SpinWheelGameState::OnSpinFinished()
{
    if (!_wheel)
    {
        return;
    }
    const std::optional<std::string> message = _wheel->FinishSpin();
    ShowAllowed();
    if (message)
    {
        _popup.Show(PrizeMessage(*message));
    }
}

// Called only after OnSpinFinished has checked the wheel. The prize text is made from the chosen
// slice; the wheel's own message serves when the index fits no slice. With 8 slices, 0 to 7 are
// used, while -1 or 8 returns the stated text.
std::string SpinWheelGameState::PrizeMessage(const std::string& stated) const
{
    const int index = _wheel->GetChosenIndex();
    const std::vector<SpinWheelSlice>& slices = _wheel->Data().Slices;
    if (index < 0 || static_cast<std::size_t>(index) >= slices.size())
    {
        return stated;
    }
    return RewardTexts::Won(slices[static_cast<std::size_t>(index)]);
}

void SpinWheelGameState::OnStateWillLeave()
{
    // Unbound first, so nothing the panel raises while it is hidden and released reaches a state
    // that is leaving.
    _binder.UnbindAll();
    _popup.End();
    if (UISpinWheelPanel* panel = _spinWheelPanel.Get())
    {
        panel->Hide();
        if (UIManager* manager = UIManager::Instance())
        {
            // This panel is given back to the manager on each leave, and the next entry asks for
            // it again.
            manager->ReleasePanel(panel);
        }
    }
    _spinWheelPanel.Reset();
}

} // namespace Vantrel
