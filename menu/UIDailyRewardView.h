#pragma once

#include "economy/DailyRewardsData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"

#include <string>

namespace Vantrel
{

// One day of the daily rewards: its number, picture, title and description, and either the
// claim button (enabled only on the day that can be claimed now) or the claimed mark. Its card
// shows which of the three it is.
class UIDailyRewardView final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    UIDailyRewardView() = default;
    // A copy starts without reward and listeners, linked to its own parts.
    UIDailyRewardView(const UIDailyRewardView& other);

    Tools::Event<const DailyRewardData&> ClaimRequested;

    Engine::Handle<Engine::Button> ClaimButton;
    Engine::Handle<Engine::Image> Image;
    Engine::Handle<Engine::Text> ClaimedText;
    Engine::Handle<Engine::Text> Description;
    Engine::Handle<Engine::Text> Title;
    Engine::Handle<Engine::Text> DayNumber;
    // The card behind the day and its pictures: a day ahead, the day to claim, a claimed day.
    Engine::Handle<Engine::Image> Card;
    std::string CardPicture;
    std::string ClaimableCardPicture;
    std::string ClaimedCardPicture;

    void Initialize(const DailyRewardData& reward, int index, bool wasClaimed);
    void SetClaimable(bool claimable);
    void SetWasClaimed(bool wasClaimed);
    // The title and description in the current language.
    void RefreshTexts();
    void OnClaimButtonClicked();

    bool IsClaimable() const { return _isClaimable; }
    const DailyRewardData* Data() const { return _data; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void RefreshCard();

    const DailyRewardData* _data = nullptr;
    ObjectEventBinder _buttons;
    bool _isClaimable = false;
    bool _wasClaimed = false;
};

} // namespace Vantrel
