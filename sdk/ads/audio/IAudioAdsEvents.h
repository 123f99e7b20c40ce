#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Ads {

// The steps of an audio ad, as the networks and the manager report them. Any thread.
class IAudioAdsEvents {
public:
    virtual ~IAudioAdsEvents() = default;
    virtual void Triggered(const std::string& networkName, bool adLoaded) = 0;
    virtual void ShowSuccess(const std::string& networkName) = 0;
    virtual void Impression(const std::string& networkName, double revenue) = 0;
    virtual void Clicked(const std::string& networkName) = 0;
    virtual void Watched(const std::string& networkName) = 0;
    virtual void Closed(const std::string& networkName) = 0;
    virtual void Failed(const std::string& networkName, const std::string& errorCode) = 0;
    // Opens the impression of a new attempt.
    virtual void PrepareNewImpressionData() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
