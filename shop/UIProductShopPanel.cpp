/*
 * Runs the part of a shop panel that lists products: it binds the buttons and the wallet,
 * refreshes the store and makes one view per accepted product. Initialize fixes the order, and a
 * derived class joins in through BindButtons, SetupView and HeaderKey. The spawned views are held
 * by handles, which both the language change and the next clearing go through.
 */
#include "shop/UIProductShopPanel.h"

#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"

namespace Vantrel::Shop
{

// The spawned views are left out on purpose of the copied members: otherwise ClearProducts on the
// copy would destroy the views of the other panel.
UIProductShopPanel::UIProductShopPanel(const UIProductShopPanel& other)
    : UIPanel(other), Kestrum::IRequiredReferences(other), Wallet(other.Wallet), Shop(other.Shop),
      _refs(other._refs)
{
}

UIProductShopPanel::~UIProductShopPanel() = default;

void UIProductShopPanel::Initialize()
{
    UIPanel::Initialize();
    StopListening();
    _buttons.BindClick(_refs.CloseButton.Get(), this, &UIProductShopPanel::HandleCloseButtonClicked);
    BindButtons(_buttons);
    if (Wallet != nullptr)
    {
        _wallet.Bind(Wallet->OnCoinsAmountChanged, this, &UIProductShopPanel::OnCoinsAmountChanged);
        OnCoinsAmountChanged(Wallet->GetCoins());
    }
    if (Shop != nullptr)
    {
        // Refreshed before SpawnProducts reads the store's mapping, so that the views are made
        // from the renewed list.
        Shop->RefreshProducts();
    }
    // Cleared before spawning, so that a repeated Initialize does not list products twice and the
    // indices start from 0 again.
    ClearProducts();
    SpawnProducts();
}

void UIProductShopPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    // Only the listeners go here. The views stay until the next Initialize clears them.
    StopListening();
}

void UIProductShopPanel::OnLocalizationChanged()
{
    if (Engine::Text* header = _refs.HeaderText.Get())
    {
        header->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(HeaderKey()));
    }
    if (Wallet != nullptr)
    {
        OnCoinsAmountChanged(Wallet->GetCoins());
    }
    for (const auto& view : _spawnedProductViews)
    {
        if (ShopProductView* product = view.Get())
        {
            product->OnLocalizationChanged();
        }
    }
}

void UIProductShopPanel::OnCoinsAmountChanged(int coins)
{
    if (Engine::Text* text = _refs.CoinText.Get())
    {
        text->SetText(Kestrum::LocalizedNumber(coins));
    }
}

void UIProductShopPanel::SpawnProducts()
{
    ShopProductView* prefab = _refs.ProductPrefab.Get();
    if (Shop == nullptr || prefab == nullptr)
    {
        return;
    }
    for (const ShopProductMapping& entry : Shop->ProductsMapping())
    {
        if (entry.Definition == nullptr)
        {
            continue;
        }
        ShopProductView* view = Engine::GameObject::Instantiate(*prefab, _refs.ProductsContentParent.Get());
        // The index counts accepted views, not store entries. If the first of three products is
        // accepted, the second refused and the third accepted, they are offered the indices 0, 1
        // and 1, so the list has no holes.
        if (!SetupView(*view, entry, _spawnedProductViews.size()))
        {
            Engine::GameObject::Destroy(view->GetGameObject());
            continue;
        }
        // Switched on only after the setup has succeeded, and recorded only then, so
        // _spawnedProductViews holds no refused view.
        view->GetGameObject()->SetActive(true);
        _spawnedProductViews.emplace_back(view);
    }
}

void UIProductShopPanel::ClearProducts()
{
    for (const auto& view : _spawnedProductViews)
    {
        // A view may already have been destroyed together with its parent; its handle then gives
        // null and is skipped.
        if (ShopProductView* product = view.Get())
        {
            Engine::GameObject::Destroy(product->GetGameObject());
        }
    }
    _spawnedProductViews.clear();
}

void UIProductShopPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("CloseButton", _refs.CloseButton);
    field("CoinText", _refs.CoinText);
    field("HeaderText", _refs.HeaderText);
    field("ProductsContentParent", _refs.ProductsContentParent);
    field("ProductPrefab", _refs.ProductPrefab);
    field("Wallet", Wallet);
    field("Shop", Shop);
}

void UIProductShopPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIProductShopPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    // Drops the bindings to this object even when Uninitialize has not run.
    StopListening();
}

void UIProductShopPanel::StopListening()
{
    _buttons.UnbindAll();
    _wallet.UnbindAll();
}

} // namespace Vantrel::Shop
