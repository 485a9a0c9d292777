#include "gameplay/GameplayBoosterElement.h"

#include "economy/BoosterVisualData.h"
#include "economy/InventoryItem.h"
#include "engine/services/Log.h"
#include "framework/localization/LocalizedNumbers.h"

namespace Vantrel
{

GameplayBoosterElement::GameplayBoosterElement(const GameplayBoosterElement& other)
    : Engine::Component(other), BoosterImage(other.BoosterImage), TextPatchGo(other.TextPatchGo),
      LockedPatchGo(other.LockedPatchGo), LockedBackground(other.LockedBackground), Button(other.Button),
      AmountText(other.AmountText), BoosterType(other.BoosterType), VisualData(other.VisualData)
{
}

GameplayBoosterElement::~GameplayBoosterElement()
{
    Unbind();
}

void GameplayBoosterElement::Setup(Gameplay::Logic::EBoosterType boosterType)
{
    BoosterType = boosterType;
    SetIcon();
    SetVisualsToNoAmount();
}

void GameplayBoosterElement::Initialize(InventoryItem& item)
{
    if (item.InventoryItemType != EInventoryItemType::Booster)
    {
        Engine::Log::Error("Initialized booster with not a booster");
        return;
    }
    Unbind();
    _item = &item;
    _item->OnAmountChanged.AddListener(this, &GameplayBoosterElement::OnAmountChanged);
    BoosterType = item.BoosterType;
    SetIcon();
    if (item.Amount > 0)
    {
        SetVisualsToAmount();
    }
    else
    {
        SetVisualsToNoAmount();
    }
    if (Engine::Text* amount = AmountText.Get())
    {
        amount->SetText("x" + Kestrum::LocalizedNumber(item.Amount));
    }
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
    Engine::Text* amount = AmountText.Get();
    if (amount == nullptr || _item == nullptr)
    {
        return;
    }
    if (_item->Amount > 0)
    {
        amount->SetText("x" + Kestrum::LocalizedNumber(_item->Amount));
        SetVisualsToAmount();
    }
    else
    {
        amount->SetText("0");
        SetVisualsToNoAmount();
    }
}

void GameplayBoosterElement::OnHandleButtonClck()
{
    OnBoosterRequest.Invoke(_item);
}

void GameplayBoosterElement::SetIcon()
{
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
        _item = nullptr;
    }
    if (_buttonBound)
    {
        if (Engine::Button* button = Button.Get())
        {
            button->OnClick.RemoveListener(this, &GameplayBoosterElement::OnHandleButtonClck);
        }
        _buttonBound = false;
    }
}

void GameplayBoosterElement::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(BoosterImage, "BoosterImage", missing);
    Kestrum::RequireReference(LockedPatchGo, "LockedPatchGo", missing);
    Kestrum::RequireReference(Button, "Button", missing);
    Kestrum::RequireReference(AmountText, "AmountText", missing);
    Kestrum::RequireReference(VisualData, "VisualData", missing);
}

void GameplayBoosterElement::OnDestroy()
{
    Unbind();
}

void GameplayBoosterElement::OnCloned(const Engine::CloneMap& map)
{
    BoosterImage = map.Map(BoosterImage);
    TextPatchGo = map.Map(TextPatchGo);
    LockedPatchGo = map.Map(LockedPatchGo);
    LockedBackground = map.Map(LockedBackground);
    Button = map.Map(Button);
    AmountText = map.Map(AmountText);
}

} // namespace Vantrel
