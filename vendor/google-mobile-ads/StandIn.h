#pragma once

#include <string>
#include <vector>

#include "vendor/google-mobile-ads/MobileAds.h"

namespace Vendor::GoogleMobileAds {

// What tests script and read. Main thread.
class GoogleMobileAdsStandIn {
public:
    struct Script {
        // The start: answered on an SDK thread after this delay (negative: never).
        float initializationDelaySeconds = 0.1f;
        InitializationStatus initializationStatus;
        // Preloaders fill one ad per delay up to their buffer size; a failed preload is
        // reported instead while `preloadFails` is set (negative delay: never).
        float preloadDelaySeconds = 0.2f;
        bool preloadFails = false;
        // Direct loads answer after this delay.
        float loadDelaySeconds = 0.2f;
        bool loadFails = false;
        // The next this many ads handed out (dequeued or loaded) can no longer be shown.
        int unshowableAds = 0;
        // Shown ads: paid value in micros, the interstitial card's close button delay, the
        // rewarded card's countdown; without a window the card closes by itself this long
        // after it can be closed (negative: never).
        int64_t paidMicros = 12000;
        float closeButtonDelaySeconds = 1.0f;
        float rewardCountdownSeconds = 5.0f;
        float headlessAutoCloseDelaySeconds = 1.0f;
        // Banners.
        float bannerLoadDelaySeconds = 0.2f;
        float bannerHeightPixels = 150;
        // The mediated network whose consent calls throw ("Pangle", "InMobi", ...), if any.
        std::string throwingNetwork;
        // The Ad Inspector closes with this error message, if any.
        std::string adInspectorError;
    };

    static Script& script();
    // Every SDK call so far, oldest first ("MobileAds.Initialize", "Pangle.SetPAConsent(0)").
    static std::vector<std::string> Calls();
    static void ClearCalls();
    // The full-screen card on screen: "interstitial", "rewarded" or empty.
    static std::string CardOnScreen();
    // Closes the card on screen as its close button does.
    static void CloseCard();
    // The rewarded card grants its reward now, as at the end of its countdown.
    static void GrantReward();
    static bool IsBannerVisible();
    // The last configuration a banner-refresh view was created with.
    static std::string LastRefreshConfiguration();
    // Runs the action on a thread of the SDK, and waits for it.
    static void RunOnSdkThread(const std::function<void()>& action);
    // Calls, script, buffers, queued actions, the card and the banner emptied.
    static void Reset();
};

}  // namespace Vendor::GoogleMobileAds
