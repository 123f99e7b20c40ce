#include "sdk/ads/quav/QuavContextSDKSignalsCollector.h"

namespace Zantry::QUAV::Internal {

using ContextSDK::QuavContextSDKTriggerNames;

QuavContextSDKSignalsCollector::QuavContextSDKSignalsCollector(
    const ContextSDK::QuavContextSDKConfig* config) {
    _contextSDK.Initialize(config);
}

std::optional<std::string> QuavContextSDKSignalsCollector::Placement(QuavAdFormat format) {
    switch (format) {
        case QuavAdFormat::RewardedVideo: return "rv";
        case QuavAdFormat::Interstitial: return "interstitial";
    }
    return std::nullopt;
}

void QuavContextSDKSignalsCollector::CollectAdLoadRequestSignals(
    QuavAdFormat format, const std::optional<std::string>& adId) {
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerADLoadRequest, adId,
                              Placement(format));
}

void QuavContextSDKSignalsCollector::CollectAdLoadedSignals(QuavAdFormat format,
                                                            const QuavLoadedAdData& data) {
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerADLoaded, data.Id,
                              Placement(format));
}

void QuavContextSDKSignalsCollector::CollectAdShownSignals(QuavAdFormat format,
                                                           const std::optional<std::string>& adId) {
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerADShown, adId, Placement(format));
}

void QuavContextSDKSignalsCollector::CollectAdShowFailedSignals(
    QuavAdFormat format, const std::optional<std::string>& adId) {
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerADShowFailed, adId,
                              Placement(format));
}

void QuavContextSDKSignalsCollector::CollectAdClickedSignals(
    QuavAdFormat format, const std::optional<std::string>& adId) {
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerADClicked, adId,
                              Placement(format));
}

void QuavContextSDKSignalsCollector::CollectAdClosedSignals(QuavAdFormat format,
                                                            const QuavClosedAdData& data) {
    const std::optional<std::string> placement = Placement(format);
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerADClosed, data.Id, placement);
    _contextSDK.RefreshSignal(QuavContextSDKTriggerNames::TriggerBeforeBidRequest,
                              std::string(QuavContextSDKTriggerNames::Unknown), placement);
}

}  // namespace Zantry::QUAV::Internal
