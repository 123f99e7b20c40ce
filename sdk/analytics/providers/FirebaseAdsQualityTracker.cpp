/*
 * Mirrors the latest ad and game events into named text keys, by default Crashlytics custom data,
 * so that a crash report can show what the ads were doing. The Track methods turn an event into
 * key and value pairs and pass them to Set, which picks the destination. One process-wide
 * TrackerState holds the last event time, the flag for an ad on screen and an optional replacement
 * writer. TrackShownAd copies the time left by the last SetAdEvent, so the event itself has to be
 * tracked first.
 */
#include "sdk/analytics/providers/FirebaseAdsQualityTracker.h"

#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"
#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/AdShowFailedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsWrapper.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
struct TrackerState {
    // Unix milliseconds as text; empty until the first SetAdEvent.
    std::string lastAdEventTimestamp;
    // Set by TrackShownAd and cleared by ClearShownAd; while it is false, reviews leave the
    // shown_ad keys alone.
    bool isAdShown = false;
    FirebaseAdsQualityTracker::KeyWriter writer;
};
TrackerState& T() {
    // Allocated once and never deleted, so it can still be used while other static objects are
    // being destroyed at exit.
    static auto* state = new TrackerState;
    return *state;
}

// An installed writer replaces Crashlytics entirely; a key goes to one or the other, not both.
void Set(const std::string& key, const std::string& value) {
    if (T().writer)
        T().writer(key, value);
    else
        Firebase::FirebaseCrashlyticsWrapper::SetCustomData(key, value);
}

bool IsBlank(const std::string& s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Splits at underscores and drops empty pieces, so "fs__shown_" gives "fs" and "shown", just as
// "fs_shown" does.
std::vector<std::string> Parts(const std::string& eventName) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : eventName) {
        if (c == '_') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

using Params = std::vector<std::pair<std::string, std::string>>;

// Replaces the value of a key already present and keeps its position, so the list holds each key
// once.
void Put(Params& params, const std::string& key, const std::string& value) {
    for (auto& [k, v] : params)
        if (k == key) {
            v = value;
            return;
        }
    params.emplace_back(key, value);
}

// The pointer refers into params, so a later Put may invalidate it by growing the vector; use it
// before adding more.
const std::string* Get(const Params& params, const std::string& key) {
    for (const auto& [k, v] : params)
        if (k == key) return &v;
    return nullptr;
}

// Collects the pairs before writing, so each key is sent once with its final value, even where two
// sources could supply it.
void WriteRecordParams(const AdAnalyticsInfo& record) {
    Params params;
    Put(params, "ad_creative_id", record.Creative);
    Put(params, "ad_network", record.AdNetworkName);
    Put(params, "ad_impression_id", record.ImpressionId);
    Put(params, "ad_tag", record.AdTag);
    // Blank ad units are left out here, which lets the AdInfo block below supply one.
    if (const auto* event = dynamic_cast<const AdEventAnalyticsInfo*>(&record))
        if (!IsBlank(event->AdUnit)) Put(params, "ad_unit_id", event->AdUnit);
    if (const auto* failed = dynamic_cast<const AdShowFailedEventAnalyticsInfo*>(&record))
        Put(params, "ad_error", failed->ErrorMessage);
    if (record.AdInfo) {
        const AnalyticsAdInfo& info = *record.AdInfo;
        const std::string* unit = Get(params, "ad_unit_id");
        // The event's own ad unit has priority; the one from AdInfo is used only when the event
        // gave none.
        if (!unit || IsBlank(*unit)) Put(params, "ad_unit_id", info.AdUnit);
        Put(params, "ad_auction_id", info.Id);
        Put(params, "ad_placement_id", info.AdNetworkPlacementId);
        Put(params, "ad_instance_id", info.InstanceId);
        Put(params, "ad_instance_name", info.InstanceName);
        Put(params, "ad_country", info.Country);
        if (info.Revenue)
            Put(params, "ad_revenue",
                Engine::NumberFormat::ToString(*info.Revenue, "R",
                                               Engine::CultureInfo::InvariantCulture()));
        else
            Put(params, "ad_precision", info.Precision);
    }
    for (const auto& [k, v] : params) Set(k, v);
}

// The ad event keys when the name has exactly two parts ("fs_shown" -> "fs").
void TrackAdEventName(const std::string& eventName) {
    const auto parts = Parts(eventName);
    // A name such as "fs_show_failed" has three parts and is passed over, so ad_format, ad_event
    // and the timestamp keep the values of the previous event. Parts drops empty pieces, but a
    // piece of spaces can still occur, hence the blank checks.
    if (parts.size() == 2 && !IsBlank(parts[0]) && !IsBlank(parts[1]))
        FirebaseAdsQualityTracker::SetAdEvent(parts[0], eventName);
}
}  // namespace

void FirebaseAdsQualityTracker::TrackMediation(const std::string& name) {
    Set("ad_platform", name);
}
void FirebaseAdsQualityTracker::TrackGameStarted() {
    Set("game_status", "started");
}
void FirebaseAdsQualityTracker::TrackGameFinished() {
    Set("game_status", "finished");
}
void FirebaseAdsQualityTracker::TrackBannerShown() {
    Set("ad_banner_status", "shown");
}
void FirebaseAdsQualityTracker::TrackBannerClick() {
    Set("ad_banner_status", "clicked");
}
void FirebaseAdsQualityTracker::TrackBannerClosed() {
    Set("ad_banner_status", "closed");
}

void FirebaseAdsQualityTracker::TrackAd(const std::string& eventName,
                                        const AdAnalyticsInfo& record) {
    // Only this step depends on the form of the name; the record's keys are written for any event.
    TrackAdEventName(eventName);
    WriteRecordParams(record);
}

void FirebaseAdsQualityTracker::TrackImpression(const ImpressionAnalyticsInfo& impression) {
    // Stays empty when the impression has no format, and ad_format is then overwritten with an
    // empty text rather than keeping the previous ad's format.
    std::string format;
    if (impression.AdUnitFormat) switch (*impression.AdUnitFormat) {
            case ImpressionAdUnitFormat::RewardedVideo:
                format = "rv";
                break;
            case ImpressionAdUnitFormat::Interstitial:
                format = "fs";
                break;
            case ImpressionAdUnitFormat::Banner:
                format = "banner";
                break;
        }
    // Calls SetAdEvent directly because the event name is fixed and the format comes from the
    // impression, not from a name prefix.
    SetAdEvent(format, "ad_impression");
    WriteRecordParams(impression);
}

void FirebaseAdsQualityTracker::TrackShownAd(const std::string& eventName,
                                             const AdAnalyticsInfo& record) {
    // Takes the text before the first underscore however many parts follow, so "fs_show_failed"
    // gives "fs" here although TrackAdEventName ignores it. A name without an underscore gives an
    // empty format.
    const auto underscore = eventName.find('_');
    Set("shown_ad_format", underscore == std::string::npos ? "" : eventName.substr(0, underscore));
    Set("shown_ad_network", record.AdNetworkName);
    Set("shown_ad_creative_id", record.Creative);
    Set("shown_ad_impression_id", record.ImpressionId);
    // Removes the review id of the previously shown ad; TrackShownAdReview fills it again if a
    // review arrives for this one.
    Set("shown_ad_review_creative_id", "");
    Set("shown_ad_timestamp", T().lastAdEventTimestamp);
    T().isAdShown = true;
}

void FirebaseAdsQualityTracker::TrackShownAdReview(const AdReviewAnalyticsInfo& review) {
    // A review that arrives after ClearShownAd is dropped here, so it can't put an id back into
    // the cleared keys.
    if (T().isAdShown) Set("shown_ad_review_creative_id", review.AdReviewCreativeId);
}

// Shares ad_unit_id, ad_network, ad_creative_id and ad_impression_id with WriteRecordParams, so
// whichever event comes last determines them.
void FirebaseAdsQualityTracker::TrackAdEventParams(const AdReviewAnalyticsInfo& review) {
    Set("ad_unit_id", review.AdUnitId);
    Set("ad_network", review.Network);
    Set("ad_review_creative_id", review.AdReviewCreativeId);
    Set("ad_creative_id", review.CreativeId);
    Set("ad_impression_id", review.ImpressionId);
}

// Updates the keys of the latest event in any case, and those of the shown ad only while one is
// marked as shown.
void FirebaseAdsQualityTracker::TrackAdReview(const std::string& eventName,
                                              const AdReviewAnalyticsInfo& review) {
    TrackAdEventName(eventName);
    TrackAdEventParams(review);
    TrackShownAdReview(review);
}

void FirebaseAdsQualityTracker::ClearShownAd() {
    // Has to name each key that TrackShownAd writes, or a value of the closed ad would remain.
    // Keys are blanked by writing an empty text.
    for (const char* key :
         {"shown_ad_format", "shown_ad_network", "shown_ad_creative_id", "shown_ad_impression_id",
          "shown_ad_review_creative_id", "shown_ad_timestamp"})
        Set(key, "");
    T().isAdShown = false;
}

void FirebaseAdsQualityTracker::SetAdEvent(const std::string& format,
                                           const std::string& eventName) {
    Set("ad_format", format);
    Set("ad_event", eventName);
    // Kept as text so that TrackShownAd later writes exactly the same value, which lets the shown
    // ad be matched with its event.
    T().lastAdEventTimestamp = std::to_string(AnalyticsClock::NowUnixMilliseconds());
    Set("ad_event_timestamp", T().lastAdEventTimestamp);
}

// An empty writer switches Set back to Crashlytics.
void FirebaseAdsQualityTracker::SetKeyWriter(KeyWriter writer) {
    T().writer = std::move(writer);
}

// Also drops the installed writer, so a caller that needs one has to set it again; keys already
// written are not blanked.
void FirebaseAdsQualityTracker::Internal::Reset() {
    T() = TrackerState{};
}

}  // namespace Zantry::Moxel::Internal::Analytics
