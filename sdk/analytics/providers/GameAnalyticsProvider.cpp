/*
 * Feeds the hub's game and custom events into GameAnalyticsWrapper. The handlers can be attached
 * as early as construction, so events raised before Initialize already reach the wrapper. If the
 * wrapper then reports that it did not start, Initialize detaches them again. Game starts and
 * finishes become progression events, while custom events become design events when they are
 * addressed to this provider.
 */
#include "sdk/analytics/providers/GameAnalyticsProvider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using M = AnalyticsManager;

// Drops the fraction and limits the result to the int32_t range: 12.9 gives 12, -3.7 gives -3, 3e9
// gives 2147483647, and NaN or infinity gives 0. The clamp is done in double, which holds both
// limits exactly, and it comes before the cast because casting an out-of-range value is undefined.
int32_t TruncatedScore(float score) {
    if (!std::isfinite(score)) return 0;
    const double t = std::trunc(static_cast<double>(score));
    return static_cast<int32_t>(std::clamp(t, double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}
}  // namespace

GameAnalyticsProvider::GameAnalyticsProvider(bool registerEvents,
                                             GameAnalyticsWrapper::Sources sources)
    : sources_(std::move(sources)) {
    if (registerEvents) RegisterEvents();
}

void GameAnalyticsProvider::Register(GameAnalyticsWrapper::Sources sources) {
    AnalyticsProviderRegistry::Register(
        AnalyticsProviderSlot::GameAnalytics,
        [sources](const AnalyticsSettings&) -> std::shared_ptr<IAnalyticsProvider> {
            // Built on every start: the hub itself drops it at Instantiate when the settings
            // exclude GameAnalytics, and the keys are the SDK's own, never read here.
            return std::make_shared<GameAnalyticsProvider>(true, sources);
        });
}

void GameAnalyticsProvider::Initialize(const AnalyticsProviderInfo& info) {
    // The provider counts as initialized only when the wrapper accepts the start.
    if (GameAnalyticsWrapper::Initialize(info.Consent, sources_))
        SetInitialized(true);
    else
        UnregisterEvents();
}

void GameAnalyticsProvider::RegisterEvents() {
    using Self = GameAnalyticsProvider;
    M::OnGameStartedEvent().Add(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Add(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Add(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
}

// Removal is given newly bound handlers, so object and method must be the same as in
// RegisterEvents. An event added there needs its counterpart here.
void GameAnalyticsProvider::UnregisterEvents() {
    using Self = GameAnalyticsProvider;
    M::OnGameStartedEvent().Remove(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Remove(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Remove(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
}

void GameAnalyticsProvider::OnGameStarted(const GameStartedParameters& parameters) {
    // A start has no score, which nullopt keeps distinct from a score of 0.
    GameAnalyticsWrapper::TrackProgressEvent(GAProgressionStatus::Start, parameters.level,
                                             std::nullopt, &parameters.eventContextProperties);
}

void GameAnalyticsProvider::OnGameFinished(const GameFinishedParameters& parameters) {
    // A missing level is sent as an empty string, and the score goes along for failed games as
    // well as completed ones.
    GameAnalyticsWrapper::TrackProgressEvent(
        parameters.status ? GAProgressionStatus::Complete : GAProgressionStatus::Fail,
        parameters.level.value_or(""), TruncatedScore(parameters.score),
        &parameters.eventContextProperties);
}

void GameAnalyticsProvider::OnTrackCustomEvent(const std::string& name,
                                               const std::optional<std::string>&,
                                               const std::vector<AnalyticsProvider>& providers,
                                               const EventContextProperties* context) {
    // The event must name this provider explicitly; an empty list therefore sends nothing.
    if (std::find(providers.begin(), providers.end(), AnalyticsProvider::GameAnalytics) ==
        providers.end())
        return;
    GameAnalyticsWrapper::TrackDesignEvent(name, context);
}

}  // namespace Zantry::Moxel::Internal::Analytics
