#pragma once

#include <optional>
#include <string>

#include "sdk/ads/quav/QuavAdInfo.h"
#include "sdk/ads/quav/QuavErrorInfo.h"
#include "sdk/ads/quav/QuavEvent.h"

namespace Zantry::QUAV {

// The plug-in's events. Impressions reach their subscribers at once on the plug-in's
// thread (they must be thread-safe); every other event is queued to the main thread through
// the executor. Each delivery goes to the subscribers of the moment the text arrived.
class QuavSdkCallbacks {
public:
    using AdEvent = Internal::QuavEvent<const QuavAdInfo&>;
    using ErrorEvent = Internal::QuavEvent<const QuavErrorInfo&>;

    static Internal::QuavEvent<bool>& OnSdkInitialized();

    class Interstitial {
    public:
        static AdEvent& OnAdLoaded();
        static ErrorEvent& OnAdLoadFailed();
        static AdEvent& OnAdDisplayed();
        static AdEvent& OnAdClicked();
        static AdEvent& OnAdImpression();
        static AdEvent& OnAdHidden();
    };

    class Rewarded {
    public:
        static AdEvent& OnAdLoaded();
        static ErrorEvent& OnAdLoadFailed();
        static AdEvent& OnAdDisplayed();
        static AdEvent& OnAdClicked();
        static AdEvent& OnAdImpression();
        // The flag: the user is to be rewarded.
        static Internal::QuavEvent<bool, const QuavAdInfo&>& OnAdHidden();
    };

    // One event text from the plug-in (null when the plug-in passed none). A text that is
    // not JSON throws; the bridge's guard logs it.
    static void ForwardEvent(const std::optional<std::string>& eventPropsStr);

    // Drops every subscriber of every event (tests).
    static void ClearAllSubscribers();
};

}  // namespace Zantry::QUAV
