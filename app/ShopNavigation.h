#pragma once

#include "app/BoosterShopGameState.h"
#include "app/CoinShopGameState.h"
#include "app/HeartsShopGameState.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"

#include <memory>

namespace Kestrum
{
class BaseState;
class StateMachine;
} // namespace Kestrum

namespace Vantrel
{

// The shops of a screen (the menu or a level) as sub-states of the screen's state machine: the
// booster, coin and hearts shops, one at a time, over the screen's idle sub-state. It makes the
// three shop sub-states and registers them on the machine. Its contract:
//   - Open(shop) enters that shop;
//   - the booster and hearts shops' more-coins buttons open the coin shop, whose close goes back
//     to the shop it was opened from; opened any other way, the coin shop closes to idle;
//   - every other close goes back to idle and raises OnClosed (a level lets its play run again);
//   - ToIdle() goes back to idle without OnClosed (the screen is going).
class ShopNavigation
{
public:
    enum class Shop
    {
        None,
        Booster,
        Coin,
        Hearts,
    };

    // services: the application root's, for the shops' adverts (none: no advert provider).
    ShopNavigation(Kestrum::StateMachine& machine, Kestrum::BaseState& idle,
                   const AppServices& services = {});
    ~ShopNavigation();
    ShopNavigation(const ShopNavigation&) = delete;
    ShopNavigation& operator=(const ShopNavigation&) = delete;

    Tools::Event<> OnClosed;

    void Open(Shop shop);
    void ToIdle();
    // The shop open now (None in idle or in another of the screen's sub-states).
    Shop Current() const;

    // The shops' own requests.
    void OnBoosterShopClosed() { CloseToIdle(); }
    void OnHeartsShopClosed() { CloseToIdle(); }
    void OnCoinShopRequestedFrom(Shop shop);
    void OnCoinShopClosed();

    BoosterShopGameState& BoosterShop() { return *_booster; }
    CoinShopGameState& CoinShop() { return *_coin; }
    HeartsShopGameState& HeartsShop() { return *_hearts; }

private:
    Kestrum::BaseState* StateOf(Shop shop) const;
    void Enter(Kestrum::BaseState* state);
    void CloseToIdle();
    void OnBoosterShopCoinShopRequested() { OnCoinShopRequestedFrom(Shop::Booster); }
    void OnHeartsShopCoinShopRequested() { OnCoinShopRequestedFrom(Shop::Hearts); }

    Kestrum::StateMachine& _machine;
    Kestrum::BaseState& _idle;
    std::unique_ptr<BoosterShopGameState> _booster;
    std::unique_ptr<CoinShopGameState> _coin;
    std::unique_ptr<HeartsShopGameState> _hearts;
    Tools::EventBinder _binder;
    // The shop the coin shop returns to when it closes (None: idle).
    Shop _coinShopOpenedFrom = Shop::None;
};

} // namespace Vantrel
