/*
 * Translates analytics records into the shapes the publisher signals take, through static
 * functions that keep no state. Empty texts become absent values, milliseconds become whole
 * seconds, and a format or app that cannot be used becomes nullopt, so a caller can skip the
 * signal. The incident functions read a joined reason list and match formats and reasons exactly.
 */
#include "sdk/ads/quav/mediation/QuavMapper.h"

#include <algorithm>
#include <cctype>

#include "sdk/analytics/ads/AdClosedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdIncidentAnalyticsInfo.h"
#include "sdk/analytics/ads/AdLoadedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AttributionAnalyticsInfo.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/analytics/hub/PerformanceMetricsAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
using QUAV::QuavAdFormat;

// The SDK's records use an empty text for none; the signals use an absent one.
std::optional<std::string> Text(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char may hold.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The reasons are joined with ","; a reason matches whole.
bool HasReason(const std::string& reasons, const std::string& reason) {
    // For "OTHER,USER_DEFINED_APP" the first pass compares [0, 5), the second starts at 6, finds
    // no further comma and compares up to the size, 22. Had that failed too, start would become 23
    // and end the loop.
    size_t start = 0;
    while (start <= reasons.size()) {
        // find gives npos for the last item, so min turns it into the end of the text.
        const size_t end = std::min(reasons.find(',', start), reasons.size());
        if (reasons.compare(start, end - start, reason) == 0) return true;
        start = end + 1;
    }
    return false;
}
}  // namespace

QUAV::QuavGameOutcome QuavMapper::ToGameOutcome(const Analytics::GameFinishedParameters& p) {
    return {p.gameDuration / 1000, p.status};
}

std::optional<QuavAdFormat> QuavMapper::ToAdFormat(const Analytics::ImpressionAnalyticsInfo* info) {
    // The format is optional, so it is checked before the switch reads it; a null record is
    // accepted as well.
    if (!info || !info->AdUnitFormat) return std::nullopt;
    switch (*info->AdUnitFormat) {
        case Analytics::ImpressionAdUnitFormat::RewardedVideo:
            return QuavAdFormat::RewardedVideo;
        case Analytics::ImpressionAdUnitFormat::Interstitial:
            return QuavAdFormat::Interstitial;
        default:
            return std::nullopt;
    }
}

QUAV::QuavLoadedAdData QuavMapper::ToLoadedAdData(const Analytics::AdLoadedEventAnalyticsInfo& info) {
    QUAV::QuavLoadedAdData data;
    data.Id = Text(info.ImpressionId);
    data.AdNetwork = Text(info.AdNetworkName);
    data.CreativeId = Text(info.Creative);
    // Copied as it is: a revenue of 0 is a value and does not turn into an absent one as an empty
    // text does.
    data.Revenue = info.Revenue;
    return data;
}

QUAV::QuavClosedAdData QuavMapper::ToClosedAdData(QuavAdFormat format,
                                                  const Analytics::AdClosedEventAnalyticsInfo& info) {
    QUAV::QuavClosedAdData data;
    data.Id = Text(info.ImpressionId);
    data.AdNetwork = Text(info.AdNetworkName);
    data.CreativeId = Text(info.Creative);
    data.WasRewarded = info.AdReward;
    // Integer division drops the rest: 2999 ms gives 2 seconds.
    data.DurationSeconds = info.AdDuration / 1000;
    // The record has a revenue field for each format, and the format argument picks the one to
    // read.
    data.Revenue =
        format == QuavAdFormat::Interstitial ? info.InterstitialCpm : info.RewardedVideoCpm;
    return data;
}

QUAV::QuavPerfMetrics QuavMapper::ToPerfMetrics(const Analytics::PerformanceMetricsAnalyticsInfo& s) {
    return {s.BadFrames, s.TerribleFrames};
}

QUAV::QuavAttributionData QuavMapper::ToAttributionData(
    const Analytics::AttributionAnalyticsInfo& attribution) {
    QUAV::QuavAttributionData data;
    data.Network = Text(attribution.Network);
    data.Campaign = Text(attribution.Campaign);
    data.CostType = Text(attribution.CostType);
    data.CostAmount = attribution.CostAmount;
    data.CostCurrency = Text(attribution.CostCurrency);
    return data;
}

std::optional<QuavAdFormat> QuavMapper::ToAdFormat(const Analytics::AdIncidentAnalyticsInfo& incident) {
    if (incident.adFormat == "Interstitial") return QuavAdFormat::Interstitial;
    if (incident.adFormat == "Rewarded") return QuavAdFormat::RewardedVideo;
    return std::nullopt;
}

std::optional<std::string> QuavMapper::ToPromotedApp(const Analytics::AdIncidentAnalyticsInfo& incident) {
    // Without this reason the app name is ignored, even when the record has one.
    if (incident.reportReasons.empty() || !HasReason(incident.reportReasons, "USER_DEFINED_APP"))
        return std::nullopt;
    const std::string& app = incident.userDefinedApplication;
    // "Unknown" in any letter case counts as no app, unlike the reason above, which must match in
    // case.
    if (app.empty() || EqualsIgnoringCase(app, "Unknown")) return std::nullopt;
    return app;
}

}  // namespace Zantry::Moxel::Internal::Ads
