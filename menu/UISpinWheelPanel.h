#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/ObjectEventBinder.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

#include <vector>

namespace Vantrel
{

class SpinWheel;
class WalletManager;
class WheelSpinCostProvider;

// The spin wheel: the wheel with its slices, the spin and "not now" buttons while a spin is
// allowed, the buy offer (its price from the cost provider) with the time to the next free
// spin while none is, the balance, and close. SpinTo animates the wheel onto a slice: it speeds up, slows
// down, settles on the slice and rests a second, then raises OnSpinFinished; the balance shown waits for the
// end. It only raises events; the spin wheel state decides.
class UISpinWheelPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* TITLE_TEXT_KEY = "ui_spin_wheel_title";
    static constexpr const char* SPIN_DESCRIPTION_KEY = "ui_spin_wheel_description";
    static constexpr const char* SPIN_CANCEL_KEY = "ui_spin_wheel_cancel_spin";
    static constexpr const char* BUY_SPIN_KEY = "ui_spin_wheel_buy_spin";
    static constexpr const char* OUT_OF_SPINS_KEY = "ui_spin_wheel_out_of_spins";
    static constexpr const char* OUT_OF_SPINS_TITLE_KEY = "ui_spin_wheel_out_of_spins_title";
    static constexpr const char* SPIN_BUTTON_KEY = "ui_spin_wheel_button";
    static constexpr const char* PRICE_KEY = "ui_spin_wheel_prize";
    // The countdown to the next free spin (the language files' text; this where a language has
    // none), {0} as hours, minutes and seconds.
    static constexpr const char* NEXT_FREE_SPIN_KEY = "ui_spin_wheel_next_free_spin";
    static constexpr const char* NEXT_FREE_SPIN_TEXT = "Next free spin in: {0}";

    // Degrees per frame, and the change of speed per second.
    static constexpr float MAX_ROTATION_SPEED = 8.0f;
    static constexpr float ACCELERATION_FACTOR = 5.0f;

    struct References
    {
        std::vector<Engine::Handle<Engine::GameObject>> SpinObjects;
        std::vector<Engine::Handle<Engine::GameObject>> NoSpinObjects;
        Engine::Handle<Engine::Transform> WheelTransform;
        Engine::Handle<Engine::Button> SpinButton;
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Button> NoButton;
        Engine::Handle<Engine::Button> BuySpinButton;
        Engine::Handle<Engine::Text> BuySpinAmount;
        Engine::Handle<Engine::Text> CoinText;
        Engine::Handle<Engine::Text> TitleText;
        Engine::Handle<Engine::Text> DescriptionText;
        Engine::Handle<Engine::Text> EscapeButtonText;
        Engine::Handle<Engine::Text> BuySpinsText;
        Engine::Handle<Engine::Text> OutOfSpinsDescText;
        Engine::Handle<Engine::Text> OutOfSpinsTitle;
        Engine::Handle<Engine::Text> SpinButtonText;
        Engine::Handle<Engine::Text> PriceText;
        Engine::Handle<Engine::Text> FreeSpinCountdownText;
    };

    UISpinWheelPanel() = default;
    // A copy starts without listeners and at rest, linked to its own parts.
    UISpinWheelPanel(const UISpinWheelPanel& other);
    ~UISpinWheelPanel() override;

    Tools::Event<> OnCloseButtonClicked;
    Tools::Event<> OnSpinButtonClicked;
    Tools::Event<> OnSpinFinished;
    Tools::Event<> OnSpinBuyRequested;

    // The balance shown (set with the template; not owned).
    WalletManager* Wallet = nullptr;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Hide() override;
    void OnLocalizationChanged() override { HandleLanguageChanged(); }

    void HandleLanguageChanged();
    // The provider (not owned) gives the price shown.
    void Setup(const WheelSpinCostProvider& costProvider);
    // The wheel whose next free spin the countdown shows (not owned; forgotten when the panel is
    // hidden).
    void ShowCountdownOf(const SpinWheel* wheel);
    void HandleCloseButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void HandleSpinButtonClicked();
    void HandleBuySpinButtonClicked();
    void SetWheelSpinAllowed(bool wheelSpinAllowed);
    void HandleObjectActivation();
    // Turns the wheel from 0 onto the angle (degrees, counter-clockwise) of the chosen slice.
    void SpinTo(float centerOfChoosenSlice);
    void OnCoinsAmountChanged(int coins);

    bool IsSpinning() const { return _isSpinning; }
    bool IsWheelSpinAllowed() const { return _wheelSpinAllowed; }
    float WheelAngle() const;

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void ResetWheel();
    void ReleaseBalance();
    void ShowPrice();
    void ShowCountdown();
    void StopListening();

    References _refs;
    const WheelSpinCostProvider* _costProvider = nullptr;
    ObjectEventBinder _buttons;
    Tools::EventBinder _managers;
    bool _wheelSpinAllowed = false;
    bool _isSpinning = false;
    float _targetAngle = 0.0f;
    float _rotationSpeed = 0.0f;
    bool _decelerate = false;
    float _toTargetAngleTime = 0.0f;
    float _afterDelayTime = 0.0f;
    int _coins = 0;
    bool _holdBalance = false;
    const SpinWheel* _countdownWheel = nullptr;
    // Seconds since the countdown was last written; it is rewritten once a second.
    float _countdownTime = 0.0f;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UISpinWheelPanelLayout.cpp).
UIPanel* BuildUISpinWheelPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
