#pragma once

#include "tools/Event.h"

#include <string>

namespace Vantrel::Ads
{

class AdReward;

// The rewarded-video adverts as the game asks for them. A caller shows its wait-for-advert
// panel, asks for an advert with a reward and two handlers of its own, and is answered exactly
// once, later: onGrantReward with the very reward passed in when the player earned it (the
// caller then grants it), onNoRewardClose otherwise. The reward and the handlers' receiver
// must outlive the request. The placement `id` is ignored (callers pass the empty text).
class IAdsProvider
{
public:
    using GrantRewardCallback = Tools::Callback<const AdReward&>;
    using NoRewardCallback = Tools::Callback<>;

    virtual ~IAdsProvider() = default;

    virtual void Initialize() = 0;
    // An advert without reward; onAddClosed (if set) when it is over.
    virtual void ShowAd(const std::string& id, Tools::Callback<> onAddClosed) = 0;
    virtual void ShowRewardedAd(const std::string& id, const AdReward& reward,
                                GrantRewardCallback onGrantReward, NoRewardCallback onNoRewardClose) = 0;
    virtual bool IsUserElegibleForRewardedAd() const = 0;
};

} // namespace Vantrel::Ads
