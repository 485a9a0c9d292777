#pragma once

#include "app/InfoPopup.h"
#include "economy/SpinWheel.h"
#include "engine/core/Handle.h"
#include "framework/BaseState.h"
#include "tools/Event.h"
#include "ui/AppServices.h"
#include "ui/ObjectEventBinder.h"

#include <memory>

namespace Vantrel
{

class UISpinWheelPanel;

// The spin wheel, a sub-state of the main menu: the wheel's rules (SpinWheel: a free spin a day,
// bought spins at a doubling price) behind its panel. A visit:
//   1. entered: the rules' Enter (price back to 50 when the free spin is due), the panel shown
//      with the price and the spin or the buy offer;
//   2. buy: the spin is bought and spun at once, its coins and its prize in one flush (not
//      enough coins: said in the shared popup);
//   3. spin: the slice is drawn and its prize granted at once; the panel turns the wheel onto it;
//   4. the animation ends: the prize is announced in the popup, the panel shows what comes next.
// The slices (WHEEL_REWARDS) are the content's wheel.json. Leaving during the animation keeps
// the prize (it was granted at the draw) and announces nothing. Closing raises OnSpinWheelClosedClicked; the
// host decides.
class SpinWheelGameState final : public Kestrum::BaseState
{
public:
    SpinWheelGameState();
    ~SpinWheelGameState() override;

    Tools::Event<> OnSpinWheelClosedClicked;

    void OnSpinBuyRequested();
    void OnSpinRequested();
    void OnSpinFinished();
    void OnSpinWheelPanelClosed() { OnSpinWheelClosedClicked.Invoke(); }

    // The wheel's rules, made at the first entry; nullptr before.
    SpinWheel* Wheel() const { return _wheel.get(); }
    // The application root's services (the wheel's slices, the records it changes, the clock).
    void SetServices(const AppServices& services) { _services = services; }

protected:
    void OnStateEntered() override;
    void OnStateWillLeave() override;

private:
    // The prize's announcement in the player's language ("You won a Spike Bomb!"); the wheel's
    // own text when no slice was drawn.
    std::string PrizeMessage(const std::string& stated) const;

    void ShowAllowed();

    std::unique_ptr<SpinWheel> _wheel;
    AppServices _services;
    Engine::Handle<UISpinWheelPanel> _spinWheelPanel;
    InfoPopup _popup;
    ObjectEventBinder _binder;
};

} // namespace Vantrel
