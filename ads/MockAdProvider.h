#pragma once

#include "ads/IAdsProvider.h"
#include "engine/core/Component.h"

namespace Vantrel::Ads
{

// Grants every rewarded advert RESPONSE_DELAY seconds after the request without showing
// anything (no reward at all before Initialize). Requests do not wait for each other. It
// answers through routines of its own, so it must sit on an active object.
class MockAdProvider final : public Engine::Component, public IAdsProvider
{
public:
    static constexpr float RESPONSE_DELAY = 1.0f;

    void Initialize() override { _response = true; }
    void ShowAd(const std::string& id, Tools::Callback<> onAddClosed) override;
    void ShowRewardedAd(const std::string& id, const AdReward& reward, GrantRewardCallback onGrantReward,
                        NoRewardCallback onNoRewardClose) override;
    bool IsUserElegibleForRewardedAd() const override { return true; }

private:
    Engine::Routine AnswerLater(const AdReward* reward, GrantRewardCallback onGrantReward,
                                NoRewardCallback onNoRewardClose);

    bool _response = false;
};

} // namespace Vantrel::Ads
