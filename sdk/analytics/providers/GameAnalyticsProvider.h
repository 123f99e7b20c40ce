#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/providers/GameAnalyticsWrapper.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

struct GameFinishedParameters;
struct GameStartedParameters;

// Forwards game starts and finishes as progression events, and custom events naming
// GameAnalytics as design events. Subscribed from construction, so nothing raised before
// consent is missed; the wrapper queues until consent decides.
class GameAnalyticsProvider final : public BaseAnalyticsProviderWithLogger {
public:
    GameAnalyticsProvider(bool registerEvents, GameAnalyticsWrapper::Sources sources);
    // The hub forgets its subscribers itself.
    ~GameAnalyticsProvider() override = default;

    AnalyticsProvider GetProviderEnum() const override { return AnalyticsProvider::GameAnalytics; }
    void Instantiate(const std::string&) override {}
    void Initialize(const AnalyticsProviderInfo& info) override;
    void UpdateMediation(const std::string&) override {}

    // Registers the factory with the hub: built on every start.
    static void Register(GameAnalyticsWrapper::Sources sources);

    void UnregisterEvents();

private:
    void RegisterEvents();
    void OnGameStarted(const GameStartedParameters& parameters);
    void OnGameFinished(const GameFinishedParameters& parameters);
    void OnTrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                            const std::vector<AnalyticsProvider>& providers,
                            const EventContextProperties* context);

    GameAnalyticsWrapper::Sources sources_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
