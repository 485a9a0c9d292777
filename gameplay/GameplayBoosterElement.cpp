/*
 * Keeps one booster button in step with an inventory item. Setup gives the button its type,
 * picture and locked look; Initialize then attaches the item and listens to both its amount and
 * the button's clicks. Amount changes and arming both end in ShowState, which chooses between the
 * armed, held and locked looks. A click changes nothing here but passes the item on through
 * OnBoosterRequest. Unbind undoes what Initialize attached.
 */
#include "gameplay/GameplayBoosterElement.h"

#include "economy/BoosterVisualData.h"
#include "economy/InventoryItem.h"
#include "engine/services/Log.h"
#include "framework/localization/LocalizedNumbers.h"

namespace Vantrel
{

GameplayBoosterElement::GameplayBoosterElement(const GameplayBoosterElement& other)
    : Engine::Component(other), BoosterImage(other.BoosterImage), TextPatchGo(other.TextPatchGo),
      LockedPatchGo(other.LockedPatchGo), LockedBackground(other.LockedBackground),
      ArmedPatchGo(other.ArmedPatchGo), ArmedBackground(other.ArmedBackground), Button(other.Button),
      AmountText(other.AmountText), BoosterType(other.BoosterType), VisualData(other.VisualData)
{
}

// OnDestroy may have unbound already; Unbind clears its own marks, so a second call does nothing.
GameplayBoosterElement::~GameplayBoosterElement()
{
    Unbind();
}

void GameplayBoosterElement::Setup(Gameplay::Logic::EBoosterType boosterType)
{
    BoosterType = boosterType;
    SetIcon();
    // No item is known yet, so the locked look stands until Initialize reads a real amount.
    SetVisualsToNoAmount();
}

void GameplayBoosterElement::Initialize(InventoryItem& item)
{
    // Refused before Unbind, so an item attached earlier stays attached and keeps working.
    if (item.InventoryItemType != EInventoryItemType::Booster)
    {
        Engine::Log::Error("Initialized booster with not a booster");
        return;
    }
    // Drops the listeners of an earlier Initialize; without this a repeated call would leave the
    // old item reporting here and one click would send two requests.
    Unbind();
    _item = &item;
    _item->OnAmountChanged.AddListener(this, &GameplayBoosterElement::OnAmountChanged);
    BoosterType = item.BoosterType;
    SetIcon();
    _armed = false;
    ShowState();
    if (Engine::Button* button = Button.Get())
    {
        button->OnClick.AddListener(this, &GameplayBoosterElement::OnHandleButtonClck);
        _buttonBound = true;
    }
}

void GameplayBoosterElement::SetVisualsToAmount()
{
    if (TextPatchGo)
    {
        TextPatchGo->SetActive(true);
    }
    if (LockedPatchGo)
    {
        LockedPatchGo->SetActive(false);
    }
    if (LockedBackground)
    {
        LockedBackground->SetActive(false);
    }
}

void GameplayBoosterElement::SetVisualsToNoAmount()
{
    if (TextPatchGo)
    {
        TextPatchGo->SetActive(false);
    }
    if (LockedPatchGo)
    {
        LockedPatchGo->SetActive(true);
    }
    if (LockedBackground)
    {
        LockedBackground->SetActive(true);
    }
}

void GameplayBoosterElement::OnAmountChanged()
{
    ShowState();
}

void GameplayBoosterElement::SetArmed(bool armed)
{
    // Does nothing when the state is the same, so callers may repeat it freely.
    if (armed != _armed)
    {
        _armed = armed;
        ShowState();
    }
}

void GameplayBoosterElement::ShowState()
{
    // Before Initialize there is no amount to show, so the look from Setup stays.
    if (_item == nullptr)
    {
        return;
    }
    if (Engine::Text* amount = AmountText.Get())
    {
        // An amount of 3 gives "x" and the localized 3; zero or less gives a plain "0".
        amount->SetText(_item->Amount > 0 ? "x" + Kestrum::LocalizedNumber(_item->Amount) : "0");
    }
    // Armed is tested before the amount, so using up the last booster does not bring back the
    // locked look while it is still armed. Disarming runs this again and restores the look for the
    // amount.
    if (_armed)
    {
        for (const auto& part : {TextPatchGo, LockedPatchGo, LockedBackground})
        {
            if (part)
            {
                part->SetActive(false);
            }
        }
    }
    else if (_item->Amount > 0)
    {
        SetVisualsToAmount();
    }
    else
    {
        SetVisualsToNoAmount();
    }
    // Set on both paths, since the armed parts must also go dark when the booster is put back.
    for (const auto& part : {ArmedPatchGo, ArmedBackground})
    {
        if (part)
        {
            part->SetActive(_armed);
        }
    }
}

void GameplayBoosterElement::OnHandleButtonClck()
{
    OnBoosterRequest.Invoke(_item);
}

void GameplayBoosterElement::SetIcon()
{
    // The picture is left as it is without VisualData, so that has to be assigned before Setup or
    // Initialize.
    if (Engine::Image* image = BoosterImage.Get(); image != nullptr && VisualData != nullptr)
    {
        image->SetSprite(VisualData->GetIconForBooster(BoosterType));
    }
}

void GameplayBoosterElement::Unbind()
{
    if (_item != nullptr)
    {
        _item->OnAmountChanged.RemoveListener(this, &GameplayBoosterElement::OnAmountChanged);
        // A null item marks the listener as removed, and Item() returns null from here on.
        _item = nullptr;
    }
    if (_buttonBound)
    {
        // The button may be gone before this element, in which case only the flag is cleared.
        if (Engine::Button* button = Button.Get())
        {
            button->OnClick.RemoveListener(this, &GameplayBoosterElement::OnHandleButtonClck);
        }
        _buttonBound = false;
    }
}

void GameplayBoosterElement::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("BoosterImage", BoosterImage);
    field("LockedPatchGo", LockedPatchGo);
    field("ArmedPatchGo", ArmedPatchGo);
    field("ArmedBackground", ArmedBackground);
    field("Button", Button);
    field("AmountText", AmountText);
    field("ArmedPatchGo", ArmedPatchGo);
    field("ArmedBackground", ArmedBackground);
    field("VisualData", VisualData);
    field("TextPatchGo", TextPatchGo, Kestrum::Optional);
    field("LockedBackground", LockedBackground, Kestrum::Optional);
}

void GameplayBoosterElement::OnDestroy()
{
    Unbind();
}

void GameplayBoosterElement::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
