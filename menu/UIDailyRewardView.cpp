/*
 * Shows one day's reward and passes a click on its claim button on to whoever listens. Initialize
 * must come first: it stores the reward, fills the texts and picture and binds the button.
 * SetClaimable and SetWasClaimed can then be called again at any time; both end in RefreshCard,
 * which picks the card from the two stored flags.
 */
#include "menu/UIDailyRewardView.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

// The copied handles still name the source's parts until OnCloned remaps them to the copy's own.
UIDailyRewardView::UIDailyRewardView(const UIDailyRewardView& other)
    : Engine::Component(other), ClaimButton(other.ClaimButton), Image(other.Image),
      ClaimedText(other.ClaimedText), Description(other.Description), Title(other.Title),
      DayNumber(other.DayNumber), Card(other.Card), CardPicture(other.CardPicture),
      ClaimableCardPicture(other.ClaimableCardPicture), ClaimedCardPicture(other.ClaimedCardPicture)
{
}

void UIDailyRewardView::Initialize(const DailyRewardData& reward, int index, bool wasClaimed)
{
    // Only the address is kept, so the reward must outlive this view or its next Initialize.
    _data = &reward;
    if (Engine::Image* picture = Image.Get())
    {
        picture->SetSprite(reward.Image);
    }
    RefreshTexts();
    if (Engine::Text* day = DayNumber.Get())
    {
        day->SetText(std::to_string(index + 1));
    }
    // Dropping the old binding first keeps a second Initialize from raising two requests per
    // click.
    _buttons.UnbindAll();
    _buttons.BindClick(ClaimButton.Get(), this, &UIDailyRewardView::OnClaimButtonClicked);
    // The claimable flag is left as it was; the caller sets it with SetClaimable.
    SetWasClaimed(wasClaimed);
}

void UIDailyRewardView::RefreshTexts()
{
    if (_data == nullptr)
    {
        return;
    }
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    if (Engine::Text* title = Title.Get())
    {
        title->SetText(texts.GetLocalizedValue(_data->TitleLocKey));
    }
    if (Engine::Text* description = Description.Get())
    {
        description->SetText(texts.GetLocalizedValue(_data->DescriptionLocKey));
    }
}

void UIDailyRewardView::SetClaimable(bool claimable)
{
    _isClaimable = claimable;
    if (Engine::Button* button = ClaimButton.Get())
    {
        button->SetInteractable(claimable);
    }
    RefreshCard();
}

void UIDailyRewardView::SetWasClaimed(bool wasClaimed)
{
    _wasClaimed = wasClaimed;
    if (Engine::Button* button = ClaimButton.Get())
    {
        button->GetGameObject()->SetActive(!wasClaimed);
    }
    if (Engine::Text* claimed = ClaimedText.Get())
    {
        claimed->GetGameObject()->SetActive(wasClaimed);
    }
    RefreshCard();
}

void UIDailyRewardView::RefreshCard()
{
    if (Engine::Image* card = Card.Get())
    {
        // Claimed wins over claimable: a day with both flags set gets the claimed card.
        card->SetSprite(_wasClaimed ? ClaimedCardPicture : _isClaimable ? ClaimableCardPicture : CardPicture);
    }
}

void UIDailyRewardView::OnClaimButtonClicked()
{
    // This method is public, so it checks the state itself instead of relying on the button being
    // disabled.
    if (_data != nullptr && _isClaimable)
    {
        ClaimRequested.Invoke(*_data);
    }
}

void UIDailyRewardView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("ClaimButton", ClaimButton);
    field("Image", Image);
    field("ClaimedText", ClaimedText);
    field("Description", Description);
    field("Title", Title);
    field("DayNumber", DayNumber);
    field("Card", Card);
}

void UIDailyRewardView::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIDailyRewardView::OnDestroy()
{
    _buttons.UnbindAll();
}

} // namespace Vantrel
