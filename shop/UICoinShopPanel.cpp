#include "shop/UICoinShopPanel.h"

#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "shop/ShopManager.h"

#include <algorithm>

namespace Vantrel::Shop
{

UICoinShopPanel::UICoinShopPanel(const UICoinShopPanel& other)
    : UIPanel(other), Wallet(other.Wallet), Shop(other.Shop), PackPictures(other.PackPictures),
      _refs(other._refs)
{
}

UICoinShopPanel::~UICoinShopPanel() = default;

void UICoinShopPanel::Initialize()
{
    UIPanel::Initialize();
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UICoinShopPanel::HandleCloseButtonClicked);
    _buttons.BindClick(_refs.CoinsFromAdsButton.Get(), this, &UICoinShopPanel::OnCoinsForAdClicked);
    _wallet.UnbindAll();
    if (Wallet != nullptr)
    {
        OnCoinsAmountChanged(Wallet->GetCoins());
        _wallet.Bind(Wallet->OnCoinsAmountChanged, this, &UICoinShopPanel::OnCoinsAmountChanged);
    }
    if (Shop != nullptr)
    {
        Shop->RefreshProducts();
    }
    ClearProducts();
    SpawnProducts();
}

void UICoinShopPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    StopListening();
}

void UICoinShopPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEADER_KEY));
    }
}

void UICoinShopPanel::OnCoinsAmountChanged(int val)
{
    if (Engine::Text* coins = _refs.CoinText.Get())
    {
        coins->SetText(std::to_string(val));
    }
}

void UICoinShopPanel::SpawnProducts()
{
    ShopProductView* prefab = _refs.CoinShopPrefab.Get();
    if (Shop == nullptr || prefab == nullptr)
    {
        return;
    }
    for (const ShopProductMapping& entry : Shop->ProductsMapping())
    {
        if (entry.Definition == nullptr || entry.Definition->ShopType != ShopType::CoinShop)
        {
            continue;
        }
        ShopProductView* view = ShopProductView::Spawn(*prefab, _refs.ProductsContentParent.Get());
        view->Initialize(*entry.Definition, *entry.Product, nullptr, Gameplay::Logic::EBoosterType::None,
                         false, Shop->ProductsData());
        if (Engine::Image* picture = view->ItemImage.Get(); picture != nullptr && !PackPictures.empty())
        {
            picture->SetSprite(PackPictures[std::min(_spawnedProductViews.size(), PackPictures.size() - 1)]);
        }
        view->OnBuyProductClicked.AddListener(this, &UICoinShopPanel::OnBuyProductClicked);
        _spawnedProductViews.emplace_back(view);
    }
}

void UICoinShopPanel::ClearProducts()
{
    ShopProductView::DestroyAll(_spawnedProductViews);
}

void UICoinShopPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(_refs.CloseButton, "CloseButton", missing);
    Kestrum::RequireReference(_refs.CoinsFromAdsButton, "CoinsFromAdsButton", missing);
    Kestrum::RequireReference(_refs.CoinText, "CoinText", missing);
    Kestrum::RequireReference(_refs.HeaderText, "HeaderText", missing);
    Kestrum::RequireReference(_refs.ProductsContentParent, "ProductsContentParent", missing);
    Kestrum::RequireReference(_refs.CoinShopPrefab, "CoinShopPrefab", missing);
    Kestrum::RequireReference(Wallet, "Wallet", missing);
    Kestrum::RequireReference(Shop, "Shop", missing);
}

void UICoinShopPanel::OnCloned(const Engine::CloneMap& map)
{
    _refs.CloseButton = map.Map(_refs.CloseButton);
    _refs.CoinsFromAdsButton = map.Map(_refs.CoinsFromAdsButton);
    _refs.CoinText = map.Map(_refs.CoinText);
    _refs.HeaderText = map.Map(_refs.HeaderText);
    _refs.ProductsContentParent = map.Map(_refs.ProductsContentParent);
    _refs.CoinShopPrefab = map.Map(_refs.CoinShopPrefab);
}

void UICoinShopPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    StopListening();
}

void UICoinShopPanel::StopListening()
{
    _buttons.UnbindAll();
    _wallet.UnbindAll();
}

} // namespace Vantrel::Shop
