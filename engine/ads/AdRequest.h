#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Ads
{

// One ad request. Devices named as test devices are served test adverts only.
//
//     AdRequest request = AdRequest().AddTestDevice(identifiers.TestDeviceId);
class AdRequest
{
public:
    AdRequest& AddTestDevice(std::string deviceId)
    {
        _testDevices.push_back(std::move(deviceId));
        return *this;
    }

    const std::vector<std::string>& TestDevices() const { return _testDevices; }

    bool NamesTestDevice(const std::string& deviceId) const
    {
        return std::find(_testDevices.begin(), _testDevices.end(), deviceId) != _testDevices.end();
    }

private:
    std::vector<std::string> _testDevices;
};

} // namespace Engine::Ads
