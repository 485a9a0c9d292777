/*
 * Moves a screen's state machine between its idle state and three shops. The shops' events lead to
 * handlers that pick the next state, and each move passes through Enter. The only memory is the
 * shop that the coin shop returns to, which is set or cleared whenever the coin shop is entered
 * from here.
 */
#include "app/ShopNavigation.h"

#include "framework/StateMachine.h"

namespace Vantrel
{

ShopNavigation::ShopNavigation(Kestrum::StateMachine& machine, Kestrum::BaseState& idle,
                               const AppServices& services)
    : _machine(machine), _idle(idle), _booster(std::make_unique<BoosterShopGameState>()),
      _coin(std::make_unique<CoinShopGameState>()), _hearts(std::make_unique<HeartsShopGameState>())
{
    _coin->SetServices(services);
    _hearts->SetServices(services);
    _binder.Bind(_booster->OnBoosterShopClosedClicked, this, &ShopNavigation::OnBoosterShopClosed);
    _binder.Bind(_booster->OnCoinShopRequested, this, &ShopNavigation::OnBoosterShopCoinShopRequested);
    _binder.Bind(_coin->OnShopClosedClicked, this, &ShopNavigation::OnCoinShopClosed);
    _binder.Bind(_hearts->OnCoinShopRequested, this, &ShopNavigation::OnHeartsShopCoinShopRequested);
    _binder.Bind(_hearts->OnHearthShopClosedClicked, this, &ShopNavigation::OnHeartsShopClosed);
    _machine.RegisterState(_booster.get());
    _machine.RegisterState(_coin.get());
    _machine.RegisterState(_hearts.get());
}

ShopNavigation::~ShopNavigation()
{
    // Runs while the three shops still exist, since members are destroyed after this body.
    _binder.UnbindAll();
}

void ShopNavigation::Open(Shop shop)
{
    if (shop == Shop::None)
    {
        return;
    }
    if (shop == Shop::Coin)
    {
        // Opened directly, the coin shop must not go back to a shop remembered from an earlier
        // visit.
        _coinShopOpenedFrom = Shop::None;
    }
    Enter(StateOf(shop));
}

void ShopNavigation::ToIdle()
{
    _coinShopOpenedFrom = Shop::None;
    Enter(&_idle);
}

ShopNavigation::Shop ShopNavigation::Current() const
{
    const Kestrum::BaseState* current = _machine.CurrentState();
    // None is left out because StateOf maps it to idle, which is not a shop.
    for (const Shop shop : {Shop::Booster, Shop::Coin, Shop::Hearts})
    {
        if (current == StateOf(shop))
        {
            return shop;
        }
    }
    return Shop::None;
}

void ShopNavigation::OnCoinShopRequestedFrom(Shop shop)
{
    // Only the booster and hearts shops are places to return to; Coin here would make the coin
    // shop reopen itself on close.
    _coinShopOpenedFrom = shop == Shop::Booster || shop == Shop::Hearts ? shop : Shop::None;
    Enter(_coin.get());
}

void ShopNavigation::OnCoinShopClosed()
{
    // Copied before it is cleared. Hearts, then coin, then close gives back = Hearts: the hearts
    // shop is entered without OnClosed, which follows only when that shop closes too.
    const Shop back = _coinShopOpenedFrom;
    _coinShopOpenedFrom = Shop::None;
    if (back == Shop::None)
    {
        CloseToIdle();
        return;
    }
    Enter(StateOf(back));
}

Kestrum::BaseState* ShopNavigation::StateOf(Shop shop) const
{
    switch (shop)
    {
    case Shop::Booster:
        return _booster.get();
    case Shop::Coin:
        return _coin.get();
    case Shop::Hearts:
        return _hearts.get();
    case Shop::None:
        break;
    }
    return &_idle;
}

void ShopNavigation::Enter(Kestrum::BaseState* state)
{
    _machine.TransitionToState(state, "shop sub-state");
}

void ShopNavigation::CloseToIdle()
{
    ToIdle();
    OnClosed.Invoke();
}

} // namespace Vantrel
