/*
 * Answers advert requests without any service: a plain advert is over inside the call, a rewarded
 * one is answered by a routine after RESPONSE_DELAY. Each request runs its own routine with its
 * own reward and handlers, so _response is the only state they share.
 */
#include "ads/MockAdProvider.h"

#include "engine/services/Log.h"

namespace Vantrel::Ads
{

void MockAdProvider::ShowAd(const std::string&, Tools::Callback<> onAddClosed)
{
    if (onAddClosed)
    {
        onAddClosed();
    }
}

void MockAdProvider::ShowRewardedAd(const std::string&, const AdReward& reward,
                                    GrantRewardCallback onGrantReward, NoRewardCallback onNoRewardClose)
{
    if (!StartRoutine(AnswerLater(&reward, onGrantReward, onNoRewardClose)))
    {
        // An inactive provider answers at once, so that the caller's wait panel gives way.
        Engine::Log::Warning("[MockAdProvider] Inactive: the rewarded advert is answered without reward");
        if (onNoRewardClose)
        {
            onNoRewardClose();
        }
    }
}

Engine::Routine MockAdProvider::AnswerLater(const AdReward* reward, GrantRewardCallback onGrantReward,
                                            NoRewardCallback onNoRewardClose)
{
    co_await Engine::WaitForSeconds(RESPONSE_DELAY);
    // Read after the wait, so an Initialize that comes during that second still turns the answer
    // into a grant.
    if (_response)
    {
        if (onGrantReward)
        {
            onGrantReward(*reward);
        }
    }
    else if (onNoRewardClose)
    {
        onNoRewardClose();
    }
}

} // namespace Vantrel::Ads
