/*
 * Runs one visit to the coin shop, sending coin packs to the purchase flow as real-currency
 * purchases and the advert button to the advert flow with its fixed reward. The advert's result
 * reaches the popup through a subscription that lasts as long as the state object, while the
 * panel's bindings last for one visit. The panel is fetched on each entry because leaving releases
 * it.
 */
#include "app/CoinShopGameState.h"

#include "ads/AdRewards.h"
#include "shop/UICoinShopPanel.h"
#include "ui/UIManager.h"

namespace Vantrel
{

CoinShopGameState::CoinShopGameState()
{
    _adverts.OnFinished.AddListener(&_rewardedAdResultsInfo, &InfoPopup::Show);
}

CoinShopGameState::~CoinShopGameState()
{
    _adverts.OnFinished.RemoveListener(&_rewardedAdResultsInfo, &InfoPopup::Show);
}

void CoinShopGameState::OnStateEntered()
{
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr)
    {
        return;
    }
    _coinShopPanel = manager->GetPanel<Shop::UICoinShopPanel>(UICanvasType::MainCanvas);
    if (Shop::UICoinShopPanel* panel = _coinShopPanel.Get())
    {
        _binder.Bind(panel, panel->OnCloseButtonClicked, this, &CoinShopGameState::OnCloseButtonClicked);
        _binder.Bind(panel, panel->OnProductPurchaseRequest, this,
                     &CoinShopGameState::OnProductPurchaseRequest);
        _binder.Bind(panel, panel->OnRequestCoinsForAd, this, &CoinShopGameState::OnRequestCoinsForAdd);
        panel->Show();
    }
    _rewardedAdResultsInfo.Begin();
    _purchases.Begin();
}

void CoinShopGameState::OnProductPurchaseRequest(const Shop::ShopProductDefinition& product)
{
    _purchases.Request(product, CurrencyType::RealCurrency);
}

void CoinShopGameState::OnRequestCoinsForAdd()
{
    _adverts.Request(Ads::AdRewards::SHOP_COIN_REWARD);
}

void CoinShopGameState::OnStateWillLeave()
{
    _binder.UnbindAll();
    _purchases.End();
    // Detached before the popup ends, since this flow's results are shown there.
    _adverts.Detach();
    _rewardedAdResultsInfo.End();
    if (Shop::UICoinShopPanel* panel = _coinShopPanel.Get())
    {
        panel->Hide();
        if (UIManager* manager = UIManager::Instance())
        {
            manager->ReleasePanel(panel);
        }
    }
    // Reset so that nothing reaches the released panel through this handle before the next entry.
    _coinShopPanel.Reset();
}

} // namespace Vantrel
