#pragma once

#include <functional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

class AdAnalyticsInfo;
class ImpressionAnalyticsInfo;
struct AdReviewAnalyticsInfo;

// Keeps the crash reporter's custom keys in step with the last ad event, the ad on screen
// and the game's state, so a crash report tells which ad was showing. Main thread.
class FirebaseAdsQualityTracker {
public:
    using KeyWriter = std::function<void(const std::string& key, const std::string& value)>;

    static void TrackMediation(const std::string& name);
    static void TrackGameStarted();
    static void TrackGameFinished();
    static void TrackBannerShown();
    static void TrackBannerClick();
    static void TrackBannerClosed();
    static void TrackAd(const std::string& eventName, const AdAnalyticsInfo& record);
    static void TrackImpression(const ImpressionAnalyticsInfo& impression);
    static void TrackShownAd(const std::string& eventName, const AdAnalyticsInfo& record);
    static void TrackShownAdReview(const AdReviewAnalyticsInfo& review);
    static void TrackAdEventParams(const AdReviewAnalyticsInfo& review);
    // The ad event and the review keys of a review.
    static void TrackAdReview(const std::string& eventName, const AdReviewAnalyticsInfo& review);
    static void ClearShownAd();
    static void SetAdEvent(const std::string& format, const std::string& eventName);

    // Where the keys go: the crash-report wrapper unless replaced (tests); empty restores it.
    static void SetKeyWriter(KeyWriter writer);
    struct Internal {
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
