/*
 * Declares the provider that sits between the event hubs and Firebase. It subscribes on
 * construction if enabled, takes its mediation name and loads the revenue batcher in Instantiate,
 * and starts Firebase in Initialize, so these run in that order. The impression handler relies on
 * the name and the batcher that Instantiate prepared. Objects must be held by a shared_ptr, since
 * the start callback refers back through a weak pointer.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/providers/FirebaseAdRevenueBatcher.h"
#include "sdk/analytics/providers/FirebaseConfigs.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

class AdAnalyticsInfo;
class AdClickEventAnalyticsInfo;
class AdClosedEventAnalyticsInfo;
class AdEventAnalyticsInfo;
class AdLoadedEventAnalyticsInfo;
class AdShowFailedEventAnalyticsInfo;
class AdShownEventAnalyticsInfo;
class AdTriggeredEventAnalyticsInfo;
class ImpressionAnalyticsInfo;
struct AdReviewAnalyticsInfo;
struct GameFinishedParameters;
struct GameStartedParameters;

// Forwards level events, games-played milestones, custom events naming Firebase, ad events
// and paid impressions to Firebase Analytics once Firebase is up and the player consented;
// every ad event also refreshes the crash reporter's ad-quality keys.
class FirebaseAnalyticsProvider final
    : public BaseAnalyticsProviderWithLogger,
      public std::enable_shared_from_this<FirebaseAnalyticsProvider> {
public:
    // Configuration is read through these functions when needed, not stored as values. Either may
    // be empty, which counts as no configuration.
    struct Sources {
        std::function<std::optional<FirebaseAdImpressionConfig>()> readAdImpressionConfig;
        std::function<std::optional<FirebaseAdRevenueEventConfig>()> readAdRevenueEventConfig;
    };

    FirebaseAnalyticsProvider(bool useFirebaseAnalytics, Sources sources,
                              std::unique_ptr<FirebaseAdRevenueBatcher> batcher = nullptr);
    // Leaves the ad hubs; the analytics hub forgets its subscribers itself.
    ~FirebaseAnalyticsProvider() override;

    AnalyticsProvider GetProviderEnum() const override {
        return AnalyticsProvider::FirebaseAnalytics;
    }
    void Instantiate(const std::string& mediation) override;
    void Initialize(const AnalyticsProviderInfo& info) override;
    void UpdateMediation(const std::string& mediation) override;

    static void Register(Sources sources);
    // A repeated call does nothing. Afterwards the provider takes no more hub events, so its
    // updates of the crash keys for games and ads stop as well.
    void UnregisterEvents();

    // Handlers, public for the ad hubs' subscriptions.
    void OnGameStarted(const GameStartedParameters& parameters);
    void OnGameFinished(const GameFinishedParameters& parameters);
    void OnTrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                            const std::vector<AnalyticsProvider>& providers,
                            const EventContextProperties* context);
    void OnImpression(const ImpressionAnalyticsInfo& impression);

private:
    void RegisterEvents();
    void HandleImpression(const ImpressionAnalyticsInfo& impression);
    bool TryTrackBatchedAdRevenue(const ImpressionAnalyticsInfo& impression,
                                  const class AnalyticsDictionary& parameters);

    // True if requested and not running in the editor; settled at construction.
    bool _useFirebaseAnalytics;
    Sources sources_;
    std::string _mediation;
    std::unique_ptr<FirebaseAdRevenueBatcher> _adRevenueBatcher;
    // True while the handlers are on the hubs.
    bool registered_ = false;
    // One removal for each ad-hub subscription; those on the analytics hub are undone separately
    // by UnregisterEvents.
    std::vector<std::function<void()>> adHubUnsubscribers_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
