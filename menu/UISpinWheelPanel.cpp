/*
 * Runs the spin wheel panel: it turns button clicks into events, shows the texts, price, balance
 * and countdown, and animates the wheel. A click on spin holds the balance and raises an event,
 * and a listener is expected to call SpinTo during that event. Update then carries the wheel
 * through speeding up, slowing down, settling and resting, after which the balance is released and
 * OnSpinFinished raised. Hiding or uninitializing the panel ends a spin early without that event.
 * The cost provider, wallet and countdown wheel are borrowed pointers that must stay valid while
 * the panel uses them.
 */
#include "menu/UISpinWheelPanel.h"

#include "economy/SpinWheel.h"
#include "economy/WalletManager.h"
#include "economy/WheelSpinCostProvider.h"
#include "engine/services/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "framework/localization/LocalizedOr.h"
#include "tools/ClockText.h"
#include "ui/RewardTexts.h"

#include <algorithm>
#include <cmath>

namespace Vantrel
{

namespace
{
// a - b taken into -180..180 degrees.
float ShortestTurn(float from, float to)
{
    // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 gives
    // -340, which becomes a turn of 20; from 10 to 350 gives 340, which becomes -20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
    {
        delta -= 360.0f;
    }
    else if (delta < -180.0f)
    {
        delta += 360.0f;
    }
    return delta;
}
} // namespace

// Only the base, the wallet and the references are copied. The cost provider and countdown wheel
// start as null, so a copy needs its own Setup and ShowCountdownOf calls.
UISpinWheelPanel::UISpinWheelPanel(const UISpinWheelPanel& other)
    : UIPanel(other), Wallet(other.Wallet), _refs(other._refs)
{
}

UISpinWheelPanel::~UISpinWheelPanel() = default;

void UISpinWheelPanel::Initialize()
{
    UIPanel::Initialize();
    // Old bindings go first, so a repeated Initialize does not make one click run its handler
    // twice.
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UISpinWheelPanel::HandleCloseButtonClicked);
    _buttons.BindClick(_refs.NoButton.Get(), this, &UISpinWheelPanel::HandleCloseButtonClicked);
    _buttons.BindClick(_refs.SpinButton.Get(), this, &UISpinWheelPanel::HandleSpinButtonClicked);
    _buttons.BindClick(_refs.BuySpinButton.Get(), this, &UISpinWheelPanel::HandleBuySpinButtonClicked);
    _managers.UnbindAll();
    if (Wallet != nullptr)
    {
        _managers.Bind(Wallet->OnCoinsAmountChanged, this, &UISpinWheelPanel::OnCoinsAmountChanged);
        // The event reports changes, so the current balance has to be read once by hand.
        OnCoinsAmountChanged(Wallet->GetCoins());
    }
    HandleLanguageChanged();
}

void UISpinWheelPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    StopListening();
    // Resetting also writes a balance still held back, although the wallet is no longer listened
    // to.
    ResetWheel();
}

void UISpinWheelPanel::Hide()
{
    UIPanel::Hide();
    ResetWheel();
    _countdownWheel = nullptr;
}

void UISpinWheelPanel::ShowCountdownOf(const SpinWheel* wheel)
{
    _countdownWheel = wheel;
    ShowCountdown();
}

void UISpinWheelPanel::ShowCountdown()
{
    // The timer restarts on every call, so the next rewrite by Update comes a full second after
    // the latest one, whoever asked for it.
    _countdownTime = 0.0f;
    Engine::Text* countdown = _refs.FreeSpinCountdownText.Get();
    if (countdown == nullptr)
    {
        return;
    }
    countdown->SetText(
        _countdownWheel == nullptr
            ? std::string()
            : RewardTexts::Fill(Kestrum::LocalizedOr(NEXT_FREE_SPIN_KEY, NEXT_FREE_SPIN_TEXT),
                                Tools::HoursMinutesSeconds(_countdownWheel->GetTimeToFreeSpin().count())));
}

void UISpinWheelPanel::HandleLanguageChanged()
{
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    // The table points at the handles, and a label that is not there is skipped below, so a layout
    // may leave some out.
    const std::pair<const Engine::Handle<Engine::Text>*, const char*> labels[] = {
        {&_refs.TitleText, TITLE_TEXT_KEY},
        {&_refs.DescriptionText, SPIN_DESCRIPTION_KEY},
        {&_refs.EscapeButtonText, SPIN_CANCEL_KEY},
        {&_refs.BuySpinsText, BUY_SPIN_KEY},
        {&_refs.OutOfSpinsDescText, OUT_OF_SPINS_KEY},
        {&_refs.OutOfSpinsTitle, OUT_OF_SPINS_TITLE_KEY},
        {&_refs.PriceText, PRICE_KEY},
        {&_refs.SpinButtonText, SPIN_BUTTON_KEY},
    };
    for (const auto& [label, key] : labels)
    {
        if (Engine::Text* text = label->Get())
        {
            text->SetText(texts.GetLocalizedValue(key));
        }
    }
    // The price is formatted for the language, so it is written again with the labels.
    ShowPrice();
}

void UISpinWheelPanel::Setup(const WheelSpinCostProvider& costProvider)
{
    _costProvider = &costProvider;
    ShowPrice();
    ShowCountdown();
}

void UISpinWheelPanel::ShowPrice()
{
    // Until Setup has supplied a provider the text keeps what the layout gave it.
    if (Engine::Text* amount = _refs.BuySpinAmount.Get(); amount != nullptr && _costProvider != nullptr)
    {
        amount->SetText(Kestrum::LocalizedNumber(_costProvider->GetSpinCost()));
    }
}

void UISpinWheelPanel::HandleSpinButtonClicked()
{
    // Hiding both buttons at once prevents a second spin request or a "not now" during the turn.
    // They come back through HandleObjectActivation when a spin is allowed.
    for (const auto* button : {&_refs.SpinButton, &_refs.NoButton})
    {
        if (Engine::Button* control = button->Get())
        {
            control->GetGameObject()->SetActive(false);
        }
    }
    // The prize is granted while the spin is asked for, before the wheel starts.
    _holdBalance = true;
    OnSpinButtonClicked.Invoke();
    // If no listener started the wheel during the event, no end of spin will come to release the
    // balance, so it is released here.
    if (!_isSpinning)
    {
        ReleaseBalance();
    }
}

void UISpinWheelPanel::HandleBuySpinButtonClicked()
{
    OnSpinBuyRequested.Invoke();
    // The price is read again after the listeners have run, since a purchase may have changed it.
    ShowPrice();
}

void UISpinWheelPanel::SetWheelSpinAllowed(bool wheelSpinAllowed)
{
    _wheelSpinAllowed = wheelSpinAllowed;
    HandleObjectActivation();
    ShowCountdown();
}

void UISpinWheelPanel::HandleObjectActivation()
{
    for (const auto& object : _refs.SpinObjects)
    {
        if (Engine::GameObject* shown = object.Get())
        {
            shown->SetActive(_wheelSpinAllowed);
        }
    }
    for (const auto& object : _refs.NoSpinObjects)
    {
        if (Engine::GameObject* shown = object.Get())
        {
            shown->SetActive(!_wheelSpinAllowed);
        }
    }
    Engine::Log::Message(_wheelSpinAllowed ? "Spin wheel: a spin is offered"
                                           : "Spin wheel: a spin to buy is offered");
}

void UISpinWheelPanel::SpinTo(float centerOfChoosenSlice)
{
    // All animation state is reset along with the angle, so nothing of an earlier spin carries
    // over into this one.
    _targetAngle = centerOfChoosenSlice;
    _toTargetAngleTime = 0.0f;
    _afterDelayTime = 0.0f;
    _rotationSpeed = 0.0f;
    _decelerate = false;
    _isSpinning = true;
    if (Engine::Transform* wheel = _refs.WheelTransform.Get())
    {
        wheel->SetLocalRotation(0.0f);
    }
}

void UISpinWheelPanel::Update(float deltaTime)
{
    // The countdown is served before the spin check, so it also runs while the wheel is at rest.
    _countdownTime += deltaTime;
    if (_countdownTime >= 1.0f)
    {
        ShowCountdown();
    }
    Engine::Transform* wheel = _refs.WheelTransform.Get();
    if (!_isSpinning || wheel == nullptr)
    {
        return;
    }
    if (!_decelerate)
    {
        // The speed is in degrees per update; only its change is scaled by time. At 5 per second
        // it reaches 8 after about 1.6 seconds, and the clamp makes it land exactly on the
        // maximum, which starts the slowing down.
        _rotationSpeed =
            std::clamp(_rotationSpeed + deltaTime * ACCELERATION_FACTOR, 0.0f, MAX_ROTATION_SPEED);
        wheel->SetLocalRotation(std::fmod(wheel->LocalRotation() + _rotationSpeed, 360.0f));
        if (_rotationSpeed >= MAX_ROTATION_SPEED)
        {
            _decelerate = true;
        }
        return;
    }
    // Slowing lasts until the speed falls below 8 x 0.25 = 2, about 1.2 seconds. The wheel stops
    // wherever it happens to be; the next phase brings it to the slice.
    if (_rotationSpeed >= MAX_ROTATION_SPEED * 0.25f)
    {
        _rotationSpeed =
            std::clamp(_rotationSpeed - deltaTime * ACCELERATION_FACTOR, 0.0f, MAX_ROTATION_SPEED);
        wheel->SetLocalRotation(std::fmod(wheel->LocalRotation() + _rotationSpeed, 360.0f));
        return;
    }
    if (_toTargetAngleTime < 1.0f)
    {
        _toTargetAngleTime += deltaTime;
        const float current = wheel->LocalRotation();
        // The step is a share of the turn still left, not of the whole, and grows to 1 within a
        // second. With 20 degrees left and a step of 0.5 the wheel moves 10. The clamp keeps a
        // long frame from overshooting.
        const float step = std::clamp(_toTargetAngleTime, 0.0f, 1.0f);
        wheel->SetLocalRotation(current + ShortestTurn(current, _targetAngle) * step);
        return;
    }
    wheel->SetLocalRotation(_targetAngle);
    _afterDelayTime += deltaTime;
    if (_afterDelayTime >= 1.0f)
    {
        // The order matters to listeners: they find the spin over and the balance up to date, and
        // a new SpinTo made from the event is not undone here.
        _isSpinning = false;
        ReleaseBalance();
        OnSpinFinished.Invoke();
    }
}

float UISpinWheelPanel::WheelAngle() const
{
    const Engine::Transform* wheel = _refs.WheelTransform.Get();
    return wheel != nullptr ? wheel->LocalRotation() : 0.0f;
}

void UISpinWheelPanel::ResetWheel()
{
    _isSpinning = false;
    ReleaseBalance();
    if (Engine::Transform* wheel = _refs.WheelTransform.Get())
    {
        wheel->SetLocalRotation(0.0f);
    }
}

// While the wheel turns the balance waits: a prize of coins is granted at the draw and must not
// show before the wheel stops on it.
void UISpinWheelPanel::ReleaseBalance()
{
    if (_holdBalance)
    {
        // The flag is cleared first, because OnCoinsAmountChanged writes nothing while it is set.
        _holdBalance = false;
        OnCoinsAmountChanged(_coins);
    }
}

void UISpinWheelPanel::OnCoinsAmountChanged(int coins)
{
    // The amount is stored even while held. With 100 shown and a prize of 50, _coins becomes 150
    // at once and the text follows on release.
    _coins = coins;
    if (_holdBalance)
    {
        return;
    }
    if (Engine::Text* text = _refs.CoinText.Get())
    {
        text->SetText(Kestrum::LocalizedNumber(coins));
    }
}

// Names each reference for the visitor. A new handle in References needs a line here too, or
// visitors will pass it by.
void UISpinWheelPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("WheelTransform", _refs.WheelTransform);
    field("SpinButton", _refs.SpinButton);
    field("CloseButton", _refs.CloseButton);
    field("NoButton", _refs.NoButton);
    field("BuySpinButton", _refs.BuySpinButton);
    field("BuySpinAmount", _refs.BuySpinAmount);
    field("CoinText", _refs.CoinText);
    field("TitleText", _refs.TitleText);
    field("DescriptionText", _refs.DescriptionText);
    field("EscapeButtonText", _refs.EscapeButtonText);
    field("BuySpinsText", _refs.BuySpinsText);
    field("OutOfSpinsDescText", _refs.OutOfSpinsDescText);
    field("OutOfSpinsTitle", _refs.OutOfSpinsTitle);
    field("SpinButtonText", _refs.SpinButtonText);
    field("PriceText", _refs.PriceText);
    field("FreeSpinCountdownText", _refs.FreeSpinCountdownText);
    field("Wallet", Wallet);
    field("SpinObjects", _refs.SpinObjects);
    field("NoSpinObjects", _refs.NoSpinObjects);
}

void UISpinWheelPanel::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor took over the original's handles; this turns them to the clone's own
    // parts.
    Kestrum::RemapReferences(*this, map);
}

void UISpinWheelPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    // The bindings hold this panel's address, so they must be gone before it is.
    StopListening();
}

void UISpinWheelPanel::StopListening()
{
    _buttons.UnbindAll();
    _managers.UnbindAll();
}

} // namespace Vantrel
