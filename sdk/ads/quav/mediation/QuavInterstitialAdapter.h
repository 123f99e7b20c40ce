/*
 * Binds the shared full-screen template to the client's interstitial events and calls. The
 * template reads the traits for its event names, log texts and client calls, while the adapter
 * adds the close event, whose signature differs by format.
 */
#pragma once

#include "sdk/ads/formats/Interstitial.h"
#include "sdk/ads/quav/mediation/QuavFullscreenAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

struct QuavInterstitialTraits {
    using Events = QUAV::QuavSdkCallbacks::Interstitial;
    static constexpr const char* Tag = "QuavInterstitialAdapter";
    // Each event name below serves twice: as the label of the subscription and as the start of the
    // event's log line.
    static constexpr const char* LoadedName = "OnInterstitialLoaded";
    static constexpr const char* FailedName = "OnInterstitialFailed";
    static constexpr const char* ClickedName = "OnInterstitialClicked";
    static constexpr const char* HiddenName = "OnInterstitialDismissed";
    static constexpr const char* ImpressionName = "OnInterstitialImpression";
    static constexpr const char* NotReadyLine = "ShowAd - Interstitial ad is not ready";
    static void Load();
    static bool IsReady();
    static void Show();
};

// The interstitial format object of the Quav mediation. Main thread, except impressions.
class QuavInterstitialAdapter final
    : public QuavFullscreenAdapter<Interstitial, QuavInterstitialTraits> {
public:
    static constexpr const char* Tag = QuavInterstitialTraits::Tag;
    // Removes the client subscriptions, which hold a pointer to this object.
    ~QuavInterstitialAdapter() override;

protected:
    void SubscribeHidden() override;
    void UnsubscribeHidden() override;
};

}  // namespace Zantry::Moxel::Internal::Ads
