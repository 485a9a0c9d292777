#pragma once

#include "engine/core/Handle.h"
#include "tools/Event.h"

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
// message to show (what was granted, or that nothing was; each screen may word them its own
// way). The panel is shared with other screens: the flow hides it, never releases it. One advert
// at a time; a request while one is under way is ignored.
class RewardedAdFlow
{
public:
    // The messages (the language files' texts of the keys; these where a language has none);
    // {0} of the granted one is the reward's name.
    static constexpr const char* GRANTED_MESSAGE = "You have been granted {0}";
    static constexpr const char* GRANTED_KEY = "ui_ad_reward_granted";
    static constexpr const char* NOT_GRANTED_MESSAGE = "Reward has not been granted, error occured";
    static constexpr const char* NOT_GRANTED_KEY = "ui_ad_reward_not_granted";

    // The texts of a screen's two outcomes: keys of the language files, each with the text used
    // where a language has none; {0} of the granted one is the reward's name.
    struct Messages
    {
        const char* GrantedKey = GRANTED_KEY;
        const char* Granted = GRANTED_MESSAGE;
        const char* NotGrantedKey = NOT_GRANTED_KEY;
        const char* NotGranted = NOT_GRANTED_MESSAGE;
    };

    RewardedAdFlow() = default;
    explicit RewardedAdFlow(const Messages& messages) : _messages(messages) {}
    RewardedAdFlow(const RewardedAdFlow&) = delete;
    RewardedAdFlow& operator=(const RewardedAdFlow&) = delete;

    Tools::Event<const std::string&> OnFinished;

    // Shows the wait panel and asks the provider for the advert with the reward (which must
    // outlive the request); without a provider the answer is "no reward" at once.
    void Request(const Ads::AdReward& reward);
    bool IsUnderWay() const { return _underWay; }
    // The screen goes: a late answer still grants what was earned but shows nothing.
    void Detach();

    void OnGrantReward(const Ads::AdReward& reward);
    void OnNoReward();

    // The reward's name in the player's language ("300 Münzen"); its ToString() where the
    // language has no text for it.
    static std::string RewardName(const Ads::AdReward& reward);

private:
    void HideWaitPanel();

    Messages _messages;
    Engine::Handle<Ads::UIWaitForAdPanel> _waitForAdPanel;
    bool _underWay = false;
    bool _detached = false;
};

} // namespace Vantrel
