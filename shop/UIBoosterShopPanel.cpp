#include "shop/UIBoosterShopPanel.h"

#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/services/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "shop/ShopManager.h"

namespace Vantrel::Shop
{

using Gameplay::Logic::EBoosterType;

UIBoosterShopPanel::UIBoosterShopPanel(const UIBoosterShopPanel& other)
    : UIPanel(other), Wallet(other.Wallet), Shop(other.Shop), Inventory(other.Inventory), _refs(other._refs)
{
}

UIBoosterShopPanel::~UIBoosterShopPanel() = default;

void UIBoosterShopPanel::Initialize()
{
    UIPanel::Initialize();
    _buttons.UnbindAll();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UIBoosterShopPanel::HandleCloseButtonClicked);
    _buttons.BindClick(_refs.MoreCoinsButton.Get(), this, &UIBoosterShopPanel::HandleMoreCoinsButtonClicked);
    _wallet.UnbindAll();
    if (Wallet != nullptr)
    {
        _wallet.Bind(Wallet->OnCoinsAmountChanged, this, &UIBoosterShopPanel::OnCoinsAmountChanged);
    }
    if (Shop != nullptr)
    {
        Shop->RefreshProducts();
    }
    if (Wallet != nullptr)
    {
        OnCoinsAmountChanged(Wallet->GetCoins());
    }
    ClearProducts();
    SpawnProducts();
}

void UIBoosterShopPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    StopListening();
}

void UIBoosterShopPanel::Show()
{
    if (_spawnedProductViews.empty() && Shop != nullptr && Shop->IsInitialized())
    {
        Shop->RefreshProducts();
        SpawnProducts();
    }
    UIPanel::Show();
}

void UIBoosterShopPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HEADER_KEY));
    }
}

void UIBoosterShopPanel::OnCoinsAmountChanged(int coins)
{
    if (Engine::Text* text = _refs.CoinText.Get())
    {
        text->SetText(std::to_string(coins));
    }
}

EBoosterType UIBoosterShopPanel::ParseBoosterType(const std::string& data)
{
    if (data == "Hammer")
    {
        return EBoosterType::Hammer;
    }
    if (data == "BlockColor")
    {
        return EBoosterType::BlockColor;
    }
    if (data == "BlockSwap")
    {
        return EBoosterType::BlockSwap;
    }
    if (data == "SpikeBomb")
    {
        return EBoosterType::SpikeBomb;
    }
    return EBoosterType::None;
}

void UIBoosterShopPanel::SpawnProducts()
{
    ShopProductView* prefab = _refs.BoosterShopPrefab.Get();
    if (Shop == nullptr || prefab == nullptr)
    {
        return;
    }
    for (const ShopProductMapping& entry : Shop->ProductsMapping())
    {
        if (entry.Definition == nullptr || entry.Definition->ShopType != ShopType::BoosterShop)
        {
            continue;
        }
        const EBoosterType booster = ParseBoosterType(entry.Definition->Payout.Data);
        if (booster == EBoosterType::None)
        {
            Engine::Log::ErrorFormat(
                "Could not parse Payout.Data to EBoosterType, check spelling and data. Value: {0}",
                entry.Definition->Payout.Data);
            continue;
        }
        ShopProductView* view = ShopProductView::Spawn(*prefab, _refs.ProductsContentParent.Get());
        InventoryItem* item =
            Inventory != nullptr ? Inventory->GetExistingInventoryBoosterItem(booster) : nullptr;
        view->Initialize(*entry.Definition, *entry.Product, item, booster, true, Shop->ProductsData());
        view->OnBuyProductClicked.AddListener(this, &UIBoosterShopPanel::OnBuyProductClicked);
        _spawnedProductViews.emplace_back(view);
    }
}

void UIBoosterShopPanel::ClearProducts()
{
    ShopProductView::DestroyAll(_spawnedProductViews);
}

void UIBoosterShopPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(_refs.CloseButton, "CloseButton", missing);
    Kestrum::RequireReference(_refs.MoreCoinsButton, "MoreCoinsButton", missing);
    Kestrum::RequireReference(_refs.CoinText, "CoinText", missing);
    Kestrum::RequireReference(_refs.HeaderText, "HeaderText", missing);
    Kestrum::RequireReference(_refs.ProductsContentParent, "ProductsContentParent", missing);
    Kestrum::RequireReference(_refs.BoosterShopPrefab, "BoosterShopPrefab", missing);
    Kestrum::RequireReference(Wallet, "Wallet", missing);
    Kestrum::RequireReference(Shop, "Shop", missing);
    Kestrum::RequireReference(Inventory, "Inventory", missing);
}

void UIBoosterShopPanel::OnCloned(const Engine::CloneMap& map)
{
    _refs.CloseButton = map.Map(_refs.CloseButton);
    _refs.MoreCoinsButton = map.Map(_refs.MoreCoinsButton);
    _refs.CoinText = map.Map(_refs.CoinText);
    _refs.HeaderText = map.Map(_refs.HeaderText);
    _refs.ProductsContentParent = map.Map(_refs.ProductsContentParent);
    _refs.BoosterShopPrefab = map.Map(_refs.BoosterShopPrefab);
}

void UIBoosterShopPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    StopListening();
}

void UIBoosterShopPanel::StopListening()
{
    _buttons.UnbindAll();
    _wallet.UnbindAll();
}

} // namespace Vantrel::Shop
