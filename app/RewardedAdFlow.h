#pragma once

#include "engine/core/Handle.h"
#include "tools/Event.h"
#include "ui/AppServices.h"

#include <string>

namespace Vantrel::Ads
{
class AdReward;
class UIWaitForAdPanel;
} // namespace Vantrel::Ads

namespace Vantrel
{

// A rewarded advert as a screen asks for one (the coin and heart shops, the win panel, the level
// panel): the wait-for-advert panel covers the screen while the active provider works; when it
// answers, a reward earned is granted first, then the panel gives way and OnFinished carries the
// message to show (what was granted, "You have been granted 300 coins", or that nothing was, in the
// words of the screen that asked). The panel is shared with other screens: the flow hides it,
// never releases it. One advert at a time; a request while one is under way is ignored. The
// provider and what a reward pays into come with the services its screen hands it (without
// them, there is no provider: the answer is "no reward").
class RewardedAdFlow
{
public:
    // The message when nothing was granted (the language files' text of the key; this where a
    // language has none); a grant says what it gave (RewardTexts::Granted).
    static constexpr const char* NOT_GRANTED_MESSAGE = "Reward has not been granted, error occured";
    static constexpr const char* NOT_GRANTED_KEY = "ui_ad_reward_not_granted";

    // A screen's own words for "nothing was granted": a key of the language files and the text
    // used where a language has none.
    struct Messages
    {
        const char* NotGrantedKey = NOT_GRANTED_KEY;
        const char* NotGranted = NOT_GRANTED_MESSAGE;
    };

    RewardedAdFlow() = default;
    explicit RewardedAdFlow(const Messages& messages) : _messages(messages) {}
    RewardedAdFlow(const RewardedAdFlow&) = delete;
    RewardedAdFlow& operator=(const RewardedAdFlow&) = delete;

    Tools::Event<const std::string&> OnFinished;

    // The application root's services, handed down by the screen that owns the flow.
    void SetServices(const AppServices& services) { _services = services; }

    // Shows the wait panel and asks the provider for the advert with the reward (which must
    // outlive the request); without a provider the answer is "no reward" at once.
    void Request(const Ads::AdReward& reward);
    bool IsUnderWay() const { return _underWay; }
    // The screen goes: a late answer still grants what was earned but shows nothing.
    void Detach();

    void OnGrantReward(const Ads::AdReward& reward);
    void OnNoReward();

private:
    void HideWaitPanel();

    Messages _messages;
    AppServices _services;
    Engine::Handle<Ads::UIWaitForAdPanel> _waitForAdPanel;
    bool _underWay = false;
    bool _detached = false;
};

} // namespace Vantrel
