/*
 * Routes game and ad events to three collectors and passes their combined state to QuavSdk as one
 * JSON document. Initialize fixes the consent for good: with consent it creates the collectors and
 * sends a first document, without it a small document with version data goes out and later events
 * are dropped. After that, an ad load request and a finished load are the events that trigger a
 * send; the others update a collector and wait for the next one. Standard exceptions raised while
 * building or sending are logged here and do not reach the caller.
 */
#include "sdk/ads/quav/QuavSignalsCollector.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
#include "sdk/ads/quav/QuavLogger.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/QuavVersion.h"

namespace Zantry::QUAV::Internal {

void QuavSignalsCollector::Initialize(bool consent,
                                      std::shared_ptr<IQuavAppContextProvider> provider,
                                      const ContextSDK::QuavContextSDKConfig* contextSDKConfig) {
    // The first call decides. A later one returns here even with a different consent value, and
    // because the flag is set before the work below, a failed start is not tried again.
    if (_isInitialized) return;
    _canCollectSignals = consent;
    _isInitialized = true;
    try {
        QuavEngineThreadExecutor::InitializeIfNeeded();
        // The collectors are created on this branch alone, so without consent there is no object
        // that could hold event data.
        if (consent) {
            _appSignalsCollector = std::make_unique<QuavAppSignalsCollector>(provider);
            _adsSignalsCollector = std::make_unique<QuavAdsSignalsCollector>(provider);
            _contextSDKSignalsCollector =
                std::make_unique<QuavContextSDKSignalsCollector>(contextSDKConfig);
            SendSignalsWithConsent();
        } else {
            SendSignalsWithoutConsent(provider);
        }
    } catch (const std::exception& e) {
        // If a constructor throws, that collector and those after it stay null while
        // _canCollectSignals remains true. This is why the methods below test the pointers as well
        // as the consent.
        QuavLogger::LogError("Quav publisher signals: initialization error: " +
                             std::string(e.what()));
    }
}

// Updates the app collector without sending. What it adds to the document travels with the next ad
// load request or finished load.
void QuavSignalsCollector::CollectGameFinished(const QuavGameOutcome& data) {
    if (!_canCollectSignals || !_appSignalsCollector) return;
    _appSignalsCollector->CollectGameFinished(data);
}

// An empty value is not filtered out here; the collector receives it as it is.
void QuavSignalsCollector::CollectAttribution(const std::optional<QuavAttributionData>& data) {
    if (!_canCollectSignals || !_appSignalsCollector) return;
    _appSignalsCollector->CollectAttribution(data);
}

void QuavSignalsCollector::CollectPerformanceMetrics(const std::optional<QuavPerfMetrics>& data) {
    if (!_canCollectSignals || !_appSignalsCollector) return;
    _appSignalsCollector->CollectPerformanceMetrics(data);
}

// Both collectors are updated before the send, so the document is built from state that already
// includes this request. Sending first would leave the request out until the next send.
void QuavSignalsCollector::CollectAdLoadRequest(QuavAdFormat format,
                                                const std::optional<std::string>& adId) {
    if (!_canCollectSignals) return;
    if (_contextSDKSignalsCollector)
        _contextSDKSignalsCollector->CollectAdLoadRequestSignals(format, adId);
    if (_adsSignalsCollector) _adsSignalsCollector->CollectAdLoadRequestSignals(format, adId);
    SendSignalsWithConsent();
}

// Follows the same order as the load request: update first, then send.
void QuavSignalsCollector::CollectAdLoaded(QuavAdFormat format, const QuavLoadedAdData& data) {
    if (!_canCollectSignals) return;
    if (_contextSDKSignalsCollector)
        _contextSDKSignalsCollector->CollectAdLoadedSignals(format, data);
    if (_adsSignalsCollector) _adsSignalsCollector->CollectAdLoadedSignals(format, data);
    SendSignalsWithConsent();
}

// Does not send. The ad id goes to the ContextSDK collector alone; the ads collector gets just the
// format.
void QuavSignalsCollector::CollectAdShown(QuavAdFormat format,
                                          const std::optional<std::string>& adId) {
    if (!_canCollectSignals) return;
    if (_contextSDKSignalsCollector) _contextSDKSignalsCollector->CollectAdShownSignals(format, adId);
    if (_adsSignalsCollector) _adsSignalsCollector->CollectAdShownSignals(format);
}

// A failed show concerns the ContextSDK collector only, so the ads collector is not told.
void QuavSignalsCollector::CollectAdShowFailed(QuavAdFormat format,
                                               const std::optional<std::string>& adId) {
    if (!_canCollectSignals || !_contextSDKSignalsCollector) return;
    _contextSDKSignalsCollector->CollectAdShowFailedSignals(format, adId);
}

// Revenue, review creative ids and promoted apps go to the ads collector alone, and none of them
// triggers a send.
void QuavSignalsCollector::CollectAdRevenuePaid(QuavAdFormat format, std::optional<double> revenue) {
    if (!_canCollectSignals || !_adsSignalsCollector) return;
    _adsSignalsCollector->CollectAdRevenueSignals(format, revenue);
}

void QuavSignalsCollector::CollectAdReviewCreativeIdGenerated(
    QuavAdFormat format, const std::optional<std::string>& reviewCreativeId) {
    if (!_canCollectSignals || !_adsSignalsCollector) return;
    _adsSignalsCollector->CollectAdReviewCreativeIdSignals(format, reviewCreativeId);
}

void QuavSignalsCollector::CollectAdPromotedAppDetected(
    QuavAdFormat format, const std::optional<std::string>& promotedApp) {
    if (!_canCollectSignals || !_adsSignalsCollector) return;
    _adsSignalsCollector->CollectAdPromotedAppSignals(format, promotedApp);
}

void QuavSignalsCollector::CollectAdClicked(QuavAdFormat format,
                                            const std::optional<std::string>& adId) {
    if (!_canCollectSignals) return;
    if (_contextSDKSignalsCollector)
        _contextSDKSignalsCollector->CollectAdClickedSignals(format, adId);
    if (_adsSignalsCollector) _adsSignalsCollector->CollectAdClickedSignals(format);
}

// The closing data is held by the collectors until a later load request or finished load sends it.
void QuavSignalsCollector::CollectAdHidden(QuavAdFormat format, const QuavClosedAdData& data) {
    if (!_canCollectSignals) return;
    if (_contextSDKSignalsCollector) _contextSDKSignalsCollector->CollectAdClosedSignals(format, data);
    if (_adsSignalsCollector) _adsSignalsCollector->CollectAdClosedSignals(format, data);
}

// The app and ads collectors write their own keys straight into the document, while the ContextSDK
// signals are nested under one key. That key is present even without a collector and then holds an
// empty object.
QuavSignalsMap QuavSignalsCollector::BuildSignalsWithConsent() const {
    QuavSignalsMap document = QuavSignalsMap::object();
    document["plugin_version"] = QuavVersion::EnginePluginVersion;
    if (_appSignalsCollector) _appSignalsCollector->AddSignals(document);
    if (_adsSignalsCollector) _adsSignalsCollector->AddSignals(document);
    document["contextsdk_signals"] = _contextSDKSignalsCollector
                                         ? _contextSDKSignalsCollector->GetLatestSignals()
                                         : QuavSignalsMap::object();
    return document;
}

// Static data only: the plug-in, engine and host versions. None of the collectors is read.
QuavSignalsMap QuavSignalsCollector::BuildSignalsWithoutConsent(
    const std::shared_ptr<IQuavAppContextProvider>& provider) {
    // The exception is caught in SendSignalsWithoutConsent, so a missing provider ends in a log
    // line and nothing is sent.
    if (!provider) throw std::invalid_argument("no app context provider");
    const std::optional<std::string> hostVersion = provider->GetHostVersion();
    QuavSignalsMap document = QuavSignalsMap::object();
    document["plugin_version"] = QuavVersion::EnginePluginVersion;
    document["engine_version"] = Engine::Application::engineVersion();
    // The key stays in the document when the host gives no version; its value is then a
    // default-constructed one.
    document["zmoxel_version"] = hostVersion ? QuavSignalsMap(*hostVersion) : QuavSignalsMap();
    return document;
}

// Catches standard exceptions itself, so an ad event being reported is not interrupted by a failed
// send. There is no retry, but the next send builds the document anew from the collectors' current
// state.
void QuavSignalsCollector::SendSignalsWithConsent() {
    if (!_canCollectSignals) return;
    try {
        SendSignals(BuildSignalsWithConsent());
    } catch (const std::exception& e) {
        QuavLogger::LogError("Send Publisher Signals error: " + std::string(e.what()));
    }
}

void QuavSignalsCollector::SendSignalsWithoutConsent(
    const std::shared_ptr<IQuavAppContextProvider>& provider) {
    try {
        SendSignals(BuildSignalsWithoutConsent(provider));
    } catch (const std::exception& e) {
        QuavLogger::LogError("Send Publisher Signals error: " + std::string(e.what()));
    }
}

void QuavSignalsCollector::SendSignals(const QuavSignalsMap& document) {
    std::string json = QuavSignalsUtils::ToJson(document);
    // Stored before the hand-over, so it holds the last document written as JSON even when
    // SetPublisherSignals throws. If ToJson throws, the previous text stays.
    _lastCollectedSignals = json;
    QuavSdk::SetPublisherSignals(_lastCollectedSignals.value());
}

}  // namespace Zantry::QUAV::Internal
