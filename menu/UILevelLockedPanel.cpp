/*
 * Shows the unlock price and the number of the offered level, and turns button clicks into close
 * and unlock requests. Setup chooses the level and is called before the panel is shown; an unlock
 * request carries that same level. The buttons are bound from Initialize until Uninitialize, with
 * a flag that lets the teardown paths overlap.
 */
#include "menu/UILevelLockedPanel.h"

#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "ui/ButtonBinding.h"

#include <fmt/format.h>

namespace Vantrel
{

UILevelLockedPanel::UILevelLockedPanel(const UILevelLockedPanel& other) : UIPanel(other), _refs(other._refs)
{
}

UILevelLockedPanel::~UILevelLockedPanel()
{
    // Does nothing if Uninitialize or OnDestroy has already unbound the buttons.
    BindButtons(false);
}

void UILevelLockedPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
    // Writes the price straight away; the level text has to wait until Setup has supplied a level.
    OnLocalizationChanged();
}

void UILevelLockedPanel::Uninitialize()
{
    BindButtons(false);
    UIPanel::Uninitialize();
}

void UILevelLockedPanel::Setup(MapLevelView* levelView)
{
    _levelView = levelView;
    OnLocalizationChanged();
}

void UILevelLockedPanel::OnLocalizationChanged()
{
    if (Engine::Text* price = _refs.PriceText.Get())
    {
        price->SetText(Kestrum::LocalizedNumber(WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE));
    }
    // Without a level, or once its view is gone, the level text keeps what it last showed.
    const MapLevelView* view = _levelView.Get();
    if (Engine::Text* level = _refs.LevelText.Get(); level != nullptr && view != nullptr)
    {
        // LevelIndex is printed as it is, without adding one: 12 gives the localized header
        // followed by 12.
        level->SetText(fmt::format(
            "{0} {1}", Kestrum::LocalizationManager::Instance().GetLocalizedValue(LEVEL_HEADER_KEY),
            view->LevelIndex));
    }
}

void UILevelLockedPanel::BindButtons(bool bind)
{
    // Keeps binding and unbinding in pairs, so a repeated Initialize does not make one click count
    // twice.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.CloseButton.Get(), this, &UILevelLockedPanel::HandleOnCloseRequested, bind);
    BindClick(_refs.AuxCloseButton.Get(), this, &UILevelLockedPanel::HandleOnCloseRequested, bind);
    BindClick(_refs.UnlockButton.Get(), this, &UILevelLockedPanel::HandleOnUnlockRequested, bind);
}

void UILevelLockedPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("PriceText", _refs.PriceText);
    field("CloseButton", _refs.CloseButton);
    field("AuxCloseButton", _refs.AuxCloseButton);
    field("UnlockButton", _refs.UnlockButton);
    field("LevelText", _refs.LevelText);
}

void UILevelLockedPanel::OnCloned(const Engine::CloneMap& map)
{
    // Until this runs, the copied handles still name the buttons and texts of the source panel.
    Kestrum::RemapReferences(*this, map);
}

void UILevelLockedPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
