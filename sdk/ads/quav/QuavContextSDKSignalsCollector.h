#pragma once

#include <optional>
#include <string>

#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavSignalRecords.h"

namespace Zantry::QUAV::Internal {

// Turns each ad event of the publisher signals into a context trigger.
class QuavContextSDKSignalsCollector {
public:
    // Throws on a null configuration.
    explicit QuavContextSDKSignalsCollector(const ContextSDK::QuavContextSDKConfig* config);

    void CollectAdLoadRequestSignals(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdLoadedSignals(QuavAdFormat format, const QuavLoadedAdData& data);
    void CollectAdShownSignals(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdShowFailedSignals(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdClickedSignals(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdClosedSignals(QuavAdFormat format, const QuavClosedAdData& data);
    ContextSDK::QuavContextSignals GetLatestSignals() { return _contextSDK.GetLatestSignals(); }

    // "rv", "interstitial", or none for another format.
    static std::optional<std::string> Placement(QuavAdFormat format);

private:
    ContextSDK::QuavContextSDK _contextSDK;
};

}  // namespace Zantry::QUAV::Internal
