#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/quav/IQuavAppContextProvider.h"
#include "sdk/ads/quav/QuavAdsSignalsCollector.h"
#include "sdk/ads/quav/QuavAppSignalsCollector.h"
#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavContextSDKSignalsCollector.h"

namespace Zantry::QUAV::Internal {

// Dispatches the host's events to the app, ad and context collectors and hands the
// document to the plug-in: at initialisation, and with consent after each load request
// and each loaded ad. Consent is fixed by the first Initialize.
class QuavSignalsCollector {
public:
    void Initialize(bool consent, std::shared_ptr<IQuavAppContextProvider> provider,
                    const ContextSDK::QuavContextSDKConfig* contextSDKConfig);

    void CollectGameFinished(const QuavGameOutcome& data);
    void CollectAttribution(const std::optional<QuavAttributionData>& data);
    void CollectPerformanceMetrics(const std::optional<QuavPerfMetrics>& data);
    void CollectAdLoadRequest(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdLoaded(QuavAdFormat format, const QuavLoadedAdData& data);
    void CollectAdShown(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdShowFailed(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdRevenuePaid(QuavAdFormat format, std::optional<double> revenue);
    void CollectAdReviewCreativeIdGenerated(QuavAdFormat format,
                                            const std::optional<std::string>& reviewCreativeId);
    void CollectAdPromotedAppDetected(QuavAdFormat format,
                                      const std::optional<std::string>& promotedApp);
    void CollectAdClicked(QuavAdFormat format, const std::optional<std::string>& adId);
    void CollectAdHidden(QuavAdFormat format, const QuavClosedAdData& data);

    // The 37-member document (members of a missing collector are left out).
    QuavSignalsMap BuildSignalsWithConsent() const;
    // The 3-member document; throws without a provider.
    static QuavSignalsMap BuildSignalsWithoutConsent(
        const std::shared_ptr<IQuavAppContextProvider>& provider);

    const std::optional<std::string>& LastCollectedSignals() const { return _lastCollectedSignals; }
    bool IsInitialized() const { return _isInitialized; }
    bool CanCollectSignals() const { return _canCollectSignals; }

    QuavAppSignalsCollector* AppSignals() const { return _appSignalsCollector.get(); }
    QuavAdsSignalsCollector* AdsSignals() const { return _adsSignalsCollector.get(); }
    QuavContextSDKSignalsCollector* ContextSignals() const {
        return _contextSDKSignalsCollector.get();
    }

private:
    void SendSignalsWithConsent();
    void SendSignalsWithoutConsent(const std::shared_ptr<IQuavAppContextProvider>& provider);
    void SendSignals(const QuavSignalsMap& document);

    bool _isInitialized = false;
    bool _canCollectSignals = false;
    std::unique_ptr<QuavAppSignalsCollector> _appSignalsCollector;
    std::unique_ptr<QuavAdsSignalsCollector> _adsSignalsCollector;
    std::unique_ptr<QuavContextSDKSignalsCollector> _contextSDKSignalsCollector;
    std::optional<std::string> _lastCollectedSignals;
};

}  // namespace Zantry::QUAV::Internal
