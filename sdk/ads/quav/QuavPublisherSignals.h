#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/quav/IQuavAppContextProvider.h"
#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavSignalRecords.h"

namespace Zantry::QUAV {

namespace Internal {
class QuavSignalsCollector;
}

// How the host feeds the Quav plug-in's publisher signals: one Initialize with the consent
// decision and the host's values, then the event entry points, which do nothing before
// Initialize or without consent. Main thread, except the revenue event, which may come
// from the plug-in's thread.
class QuavPublisherSignals {
public:
    static QuavPublisherSignals& Instance();

    // The first call fixes consent and provider for the process.
    static void Initialize(bool consent, std::shared_ptr<IQuavAppContextProvider> appContextProvider,
                           const ContextSDK::QuavContextSDKConfig* contextSDKConfig);
    // The last document handed to the plug-in; none before the first.
    static std::optional<std::string> GetLastCollectedSignals();

    static void OnGameFinishedEvent(const QuavGameOutcome& data);
    static void OnAttributionChangedEvent(const std::optional<QuavAttributionData>& data);
    static void OnTrackPerformanceMetricsEvent(const std::optional<QuavPerfMetrics>& data);
    static void OnAdLoadRequestEvent(QuavAdFormat adFormat, const std::optional<std::string>& adId);
    static void OnAdLoadedEvent(QuavAdFormat adFormat, const QuavLoadedAdData& data);
    static void OnAdShowEvent(QuavAdFormat adFormat, const std::optional<std::string>& adId);
    static void OnAdShowFailedEvent(QuavAdFormat adFormat, const std::optional<std::string>& adId);
    static void OnAdRevenuePaidEvent(QuavAdFormat adFormat, const std::optional<std::string>& adId,
                                     std::optional<double> revenue);
    static void OnAdReviewCreativeIdGeneratedEvent(QuavAdFormat adFormat,
                                                   const std::optional<std::string>& adId,
                                                   const std::optional<std::string>& reviewCreativeId);
    static void OnAdPromotedAppDetectedEvent(QuavAdFormat adFormat,
                                             const std::optional<std::string>& adId,
                                             const std::optional<std::string>& promotedApp);
    static void OnAdClickedEvent(QuavAdFormat adFormat, const std::optional<std::string>& adId);
    static void OnAdHiddenEvent(QuavAdFormat adFormat, const QuavClosedAdData& data);

    // The collector behind the facade, or null before Initialize (debugger, tests).
    static Internal::QuavSignalsCollector* Collector();
    // Drops the facade (tests).
    static void ResetForTests();

    ~QuavPublisherSignals();

private:
    QuavPublisherSignals();
    std::unique_ptr<Internal::QuavSignalsCollector> signalsCollector;
};

}  // namespace Zantry::QUAV
