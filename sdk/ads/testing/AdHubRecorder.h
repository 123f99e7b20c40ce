/*
 * Subscribes to the ad event hubs on construction and turns what they raise into one ordered log
 * that a test can compare. A handler first copies the event's record into the vector for its type,
 * where one is kept, and then calls Step to add the name and impression id. Interstitial and
 * rewarded records share vectors such as loaded and shown, so the prefix in steps tells the
 * formats apart. Steps and Count read the log, and Clear empties it between phases of a test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/BannerShownAnalyticsInfo.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// Listens to the interstitial, rewarded, banner and common ad hubs and keeps every step in
// order ("fs:ShowAttempt", "rv:Closed", "banner:ShowSuccess", "Impression") with a copy of
// its record. Header-only, for test executables.
class AdHubRecorder {
public:
    // The handlers capture this, so the recorder must stay alive and at the same address for as
    // long as the hubs can raise events to it.
    AdHubRecorder() {
        auto fs = Analytics::InterstitialEvents::Instance();
        auto rv = Analytics::RewardedEvents::Instance();
        // Only the impression id of a load request is kept; there is no vector for this record
        // type.
        fs->OnLoadRequested.Add([this](const Analytics::AdEventAnalyticsInfo& r) {
            Step("fs:LoadRequested", r.ImpressionId);
        });
        fs->OnLoaded.Add([this](const Analytics::AdLoadedEventAnalyticsInfo& r) {
            // Copied because r is a reference that need not outlive the call.
            loaded.push_back(r);
            Step("fs:Loaded", r.ImpressionId);
        });
        fs->OnShowAttempt.Add([this](const Analytics::AdTriggeredEventAnalyticsInfo& r) {
            attempts.push_back(r);
            Step("fs:ShowAttempt", r.ImpressionId);
        });
        fs->OnShowSuccess.Add([this](const Analytics::AdShownEventAnalyticsInfo& r) {
            shown.push_back(r);
            Step("fs:ShowSuccess", r.ImpressionId);
        });
        fs->OnShowFailed.Add([this](const Analytics::AdShowFailedEventAnalyticsInfo& r) {
            failed.push_back(r);
            Step("fs:ShowFailed", r.ImpressionId);
        });
        fs->OnClicked.Add([this](const Analytics::AdClickEventAnalyticsInfo& r) {
            clicked.push_back(r);
            Step("fs:Clicked", r.ImpressionId);
        });
        fs->OnClosed.Add([this](const Analytics::AdClosedEventAnalyticsInfo& r) {
            closed.push_back(r);
            Step("fs:Closed", r.ImpressionId);
        });
        fs->OnAdReview.Add([this](const Analytics::AdReviewAnalyticsInfo& r) {
            Step("fs:AdReview", r.ImpressionId);
        });
        rv->OnLoadRequested.Add([this](const Analytics::AdAnalyticsInfo& r) {
            Step("rv:LoadRequested", r.ImpressionId);
        });
        rv->OnLoaded.Add([this](const Analytics::AdLoadedEventAnalyticsInfo& r) {
            loaded.push_back(r);
            Step("rv:Loaded", r.ImpressionId);
        });
        // Only rewarded ads feed buttons, and only interstitials feed attempts.
        rv->OnButtonShown.Add([this](const Analytics::RewardButtonShownEventAnalyticsInfo& r) {
            buttons.push_back(r);
            Step("rv:ButtonShown", r.ImpressionId);
        });
        rv->OnShowSuccess.Add([this](const Analytics::AdShownEventAnalyticsInfo& r) {
            shown.push_back(r);
            Step("rv:ShowSuccess", r.ImpressionId);
        });
        rv->OnShowFailed.Add([this](const Analytics::AdShowFailedEventAnalyticsInfo& r) {
            failed.push_back(r);
            Step("rv:ShowFailed", r.ImpressionId);
        });
        rv->OnClicked.Add([this](const Analytics::AdClickEventAnalyticsInfo& r) {
            clicked.push_back(r);
            Step("rv:Clicked", r.ImpressionId);
        });
        rv->OnClosed.Add([this](const Analytics::AdClosedEventAnalyticsInfo& r) {
            closed.push_back(r);
            Step("rv:Closed", r.ImpressionId);
        });
        auto banner = Analytics::BannerEvents::Instance();
        banner->OnShowSuccess.Add([this](const Analytics::AdEventAnalyticsInfo& r) {
            // The hub passes the base record type, so the cast recovers the derived fields for the
            // copy. With another record type the cast gives null: the step is still logged but
            // bannersShown does not grow, and the two counts can then differ.
            if (auto* shownBanner = dynamic_cast<const Analytics::BannerShownAnalyticsInfo*>(&r))
                bannersShown.push_back(*shownBanner);
            Step("banner:ShowSuccess", r.ImpressionId);
        });
        banner->OnClicked.Add([this](const Analytics::AdEventAnalyticsInfo& r) {
            Step("banner:Clicked", r.ImpressionId);
        });
        // Impressions come from the common hub, so their step name carries no format prefix.
        Analytics::AdsCommonEvents::Instance()->OnImpression.Add(
            [this](const Analytics::ImpressionAnalyticsInfo& r) {
                impressions.push_back(r);
                Step("Impression", r.ImpressionId);
            });
    }

    // The step names only.
    std::vector<std::string> Steps() const {
        std::vector<std::string> names;
        for (const auto& [name, id] : steps) names.push_back(name);
        return names;
    }
    // Matches the whole name, prefix included: after fs:Closed, rv:Closed, fs:Closed,
    // Count("fs:Closed") is 2 and Count("Closed") is 0.
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& [step, id] : steps) n += step == name;
        return n;
    }
    // Empties the log and the records but leaves the handlers subscribed, so recording goes on. A
    // newly added record vector must be cleared here too.
    void Clear() {
        steps.clear();
        loaded.clear();
        attempts.clear();
        shown.clear();
        failed.clear();
        clicked.clear();
        closed.clear();
        buttons.clear();
        bannersShown.clear();
        impressions.clear();
    }

    std::vector<std::pair<std::string, std::string>> steps;  // name, impression id
    std::vector<Analytics::AdLoadedEventAnalyticsInfo> loaded;
    std::vector<Analytics::AdTriggeredEventAnalyticsInfo> attempts;
    std::vector<Analytics::AdShownEventAnalyticsInfo> shown;
    std::vector<Analytics::AdShowFailedEventAnalyticsInfo> failed;
    std::vector<Analytics::AdClickEventAnalyticsInfo> clicked;
    std::vector<Analytics::AdClosedEventAnalyticsInfo> closed;
    std::vector<Analytics::RewardButtonShownEventAnalyticsInfo> buttons;
    std::vector<Analytics::BannerShownAnalyticsInfo> bannersShown;
    std::vector<Analytics::ImpressionAnalyticsInfo> impressions;

private:
    // Called last in a handler, so when a name appears in steps its record, if kept, is already
    // stored.
    void Step(const std::string& name, const std::string& impressionId) {
        steps.emplace_back(name, impressionId);
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
