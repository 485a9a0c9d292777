#pragma once

#include "engine/ads/IRewardedVideoAd.h"

#include <cstdint>
#include <string>

namespace Engine::Ads
{

class SimulatedAdsSdk;

// The simulated service's rewarded video, stepped by its service once per frame. It follows
// the service's settings (see SimulatedAdsSettings) and remembers what it was asked to load,
// so tests can check the requests.
class SimulatedRewardedVideoAd final : public IRewardedVideoAd
{
public:
    explicit SimulatedRewardedVideoAd(SimulatedAdsSdk& sdk) : _sdk(sdk) {}
    SimulatedRewardedVideoAd(const SimulatedRewardedVideoAd&) = delete;
    SimulatedRewardedVideoAd& operator=(const SimulatedRewardedVideoAd&) = delete;

    bool LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool Show() override;

    bool IsLoaded() const override { return _load == LoadState::Loaded; }
    bool IsLoading() const override
    {
        return _load == LoadState::WaitingForInitialization || _load == LoadState::Loading;
    }
    bool IsShowing() const override { return _show != ShowState::None; }

    // Loads accepted so far, and the last one's request and ad unit.
    int LoadRequestCount() const { return _loadRequests; }
    const AdRequest& LastRequest() const { return _lastRequest; }
    const std::string& LastAdUnitId() const { return _lastAdUnitId; }

    // One frame of the load and the show (called by the service in frame order).
    void Advance(std::uint64_t frame, double deltaTime);

private:
    enum class LoadState
    {
        None,
        WaitingForInitialization,
        Loading,
        Loaded
    };
    enum class ShowState
    {
        None,
        Opening,
        Playing,
        Rewarding
    };

    void StepLoad(std::uint64_t frame, double deltaTime);
    void StepShow(std::uint64_t frame, double deltaTime);
    void StartLoading(std::uint64_t frame);
    void FinishLoad();
    void FailLoad(AdErrorCode code, std::string message);

    SimulatedAdsSdk& _sdk;

    LoadState _load = LoadState::None;
    std::uint64_t _loadFrame = 0; // the frame the current load stage began in
    double _loadRemaining = 0.0;
    int _loadRequests = 0;
    AdRequest _lastRequest;
    std::string _lastAdUnitId;

    ShowState _show = ShowState::None;
    std::uint64_t _showFrame = 0;
    double _showRemaining = 0.0;
    bool _showSkipped = false;
    RewardItem _showReward;
};

} // namespace Engine::Ads
