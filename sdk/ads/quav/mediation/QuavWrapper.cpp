/*
 * Brings up the Quav client in one fixed sequence and then relays analytics events to it. After
 * Setup returns, control comes from the hubs: a handler converts its record through QuavMapper
 * where needed and calls the matching QuavPublisherSignals function. The flag, the test step and
 * the list of removals are process-wide and have no lock, so calls must stay on one thread.
 */
#include "sdk/ads/quav/mediation/QuavWrapper.h"

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "sdk/ads/quav/QuavLogger.h"
#include "sdk/ads/quav/QuavPublisherSignals.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/mediation/QuavAppContextProvider.h"
#include "sdk/ads/quav/mediation/QuavContextSDKConfiguration.h"
#include "sdk/ads/quav/mediation/QuavCustomLogger.h"
#include "sdk/ads/quav/mediation/QuavMapper.h"
#include "sdk/ads/quav/mediation/QuavPreferences.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
using QUAV::QuavAdFormat;
using QUAV::QuavPublisherSignals;
namespace An = Analytics;

bool isInitialized = false;
// Allocated on first use and never deleted, so no destructor runs at process exit while other
// static objects may still need it. The list below works the same way.
std::function<void()>& StepAfterLogger() {
    static auto* step = new std::function<void()>();
    return *step;
}

// The hub subscriptions, kept so a test can drop them; the app never does.
std::vector<std::function<void()>>& Unsubscribers() {
    static auto* list = new std::vector<std::function<void()>>();
    return *list;
}
// Only the address matters: it is the key under which the handlers are added and later removed.
const int kHandlerOwner = 0;

// Adds the handler and records how to remove it. The removal builds a new delegate with an empty
// body, so it depends on the owner key and not on the handler itself. As the key is shared, an
// event should be subscribed only once through here. The event is captured by reference and must
// outlive the recorded removal.
template <class... Args, class F>
void Subscribe(Engine::Event<Args...>& event, F&& handler) {
    event.Add(Engine::Delegate<void(Args...)>::Keyed(&kHandlerOwner, std::forward<F>(handler)));
    Unsubscribers().push_back([&event] {
        event.Remove(Engine::Delegate<void(Args...)>::Keyed(&kHandlerOwner, [](Args...) {}));
    });
}

// The eight steps of one full-screen format's hub, each to its publisher-signal call.
template <class Hub>
void RegisterFormatHandlers(Hub& hub, QuavAdFormat format) {
    // The format is captured by value because the handlers run long after this function has
    // returned. It is also what tells the two hubs apart, since both go through the same code.
    Subscribe(hub.OnLoadRequested, [format](const auto& info) {
        QuavPublisherSignals::OnAdLoadRequestEvent(format, info.ImpressionId);
    });
    Subscribe(hub.OnLoaded, [format](const An::AdLoadedEventAnalyticsInfo& info) {
        QuavPublisherSignals::OnAdLoadedEvent(format, QuavMapper::ToLoadedAdData(info));
    });
    Subscribe(hub.OnShowSuccess, [format](const An::AdShownEventAnalyticsInfo& info) {
        QuavPublisherSignals::OnAdShowEvent(format, info.ImpressionId);
    });
    Subscribe(hub.OnShowFailed, [format](const An::AdShowFailedEventAnalyticsInfo& info) {
        QuavPublisherSignals::OnAdShowFailedEvent(format, info.ImpressionId);
    });
    Subscribe(hub.OnClicked, [format](const An::AdClickEventAnalyticsInfo& info) {
        QuavPublisherSignals::OnAdClickedEvent(format, info.ImpressionId);
    });
    // Closing, like loading, passes a mapped record; the show and click handlers need only the
    // impression id.
    Subscribe(hub.OnClosed, [format](const An::AdClosedEventAnalyticsInfo& info) {
        QuavPublisherSignals::OnAdHiddenEvent(format, QuavMapper::ToClosedAdData(format, info));
    });
    Subscribe(hub.OnAdReview, [format](const An::AdReviewAnalyticsInfo& info) {
        QuavPublisherSignals::OnAdReviewCreativeIdGeneratedEvent(format, info.ImpressionId,
                                                                 info.AdReviewCreativeId);
    });
}

void RegisterEventHandlers() {
    Subscribe(An::AnalyticsManager::OnGameFinishedEvent(),
              [](const An::GameFinishedParameters& p) {
                  QuavPublisherSignals::OnGameFinishedEvent(QuavMapper::ToGameOutcome(p));
              });
    Subscribe(An::AdsCommonEvents::Instance()->OnImpression,
              [](const An::ImpressionAnalyticsInfo& info) {
                  // This event is not tied to one format, so the format is worked out from the
                  // record. When the mapper finds none, the revenue is not forwarded.
                  if (const auto format = QuavMapper::ToAdFormat(&info))
                      QuavPublisherSignals::OnAdRevenuePaidEvent(*format, info.ImpressionId,
                                                                 info.Revenue);
              });
    RegisterFormatHandlers(*An::InterstitialEvents::Instance(), QuavAdFormat::Interstitial);
    RegisterFormatHandlers(*An::RewardedEvents::Instance(), QuavAdFormat::RewardedVideo);
    Subscribe(An::AnalyticsManager::OnTrackPerformanceMetricsEvent(),
              [](const An::PerformanceMetricsAnalyticsInfo& sample) {
                  QuavPublisherSignals::OnTrackPerformanceMetricsEvent(
                      QuavMapper::ToPerfMetrics(sample));
              });
    Subscribe(An::AnalyticsManager::OnAttributionChangedEvent(),
              [](const An::AttributionAnalyticsInfo& attribution) {
                  QuavPublisherSignals::OnAttributionChangedEvent(
                      QuavMapper::ToAttributionData(attribution));
              });
    Subscribe(An::AdsIncidentEvents::Instance()->OnAdIncident,
              [](An::AdIncidentAnalyticsInfo incident) {
                  const auto format = QuavMapper::ToAdFormat(incident);
                  const auto promotedApp = QuavMapper::ToPromotedApp(incident);
                  // Both lookups must succeed: an incident with no known format or no promoted app
                  // is dropped.
                  if (format && promotedApp)
                      QuavPublisherSignals::OnAdPromotedAppDetectedEvent(
                          *format, incident.impressionId, promotedApp);
              });
}

// Consent decides tcf_mode, whatever the caller passed. With consent false, the list {a=x,
// tcf_mode=1} is sent as a=x, tcf_mode=2, in the same order; a null list sends just tcf_mode=2.
// The work is done on a copy, so the caller's list stays unchanged.
void ApplySdkParameters(bool consent, const QuavWrapper::Parameters* extraParameters) {
    QuavWrapper::Parameters parameters =
        extraParameters ? *extraParameters : QuavWrapper::Parameters{};
    const std::string tcfMode = consent ? "1" : "2";
    bool replaced = false;
    // There is no early exit, so duplicate tcf_mode entries are all overwritten and none can bring
    // back another value.
    for (auto& [key, value] : parameters)
        if (key == "tcf_mode") {
            value = tcfMode;
            replaced = true;
        }
    if (!replaced) parameters.emplace_back("tcf_mode", tcfMode);
    for (const auto& [key, value] : parameters) QUAV::QuavSdk::SetSdkParameter(key, value);
}
}  // namespace

QUAV::ContextSDK::QuavContextSDKConfig QuavWrapper::LoadContextSDKConfiguration() {
    QUAV::ContextSDK::QuavContextSDKConfig config;
    // The first record found supplies both fields. A current record with enabled false still wins
    // over an older one with enabled true, and with neither record the defaults of the config type
    // remain.
    if (const auto current = ZantryMoxel::GetItem<QUAV::ContextSDK::QuavContextSDKConfiguration>()) {
        config.enabled = current->enabled;
        config.delay = current->delay;
    } else if (const auto older = ZantryMoxel::GetItem<Zantry_ContextSDK::ContextSDKConfiguration>()) {
        config.enabled = older->enabled;
        config.delay = older->delay;
    }
    return config;
}

void QuavWrapper::Setup(QuavSetupMode setupMode, bool consent, const Parameters* extraParameters) {
    // A later call is ignored along with its arguments. After Setup(WithMediation, false, ...), a
    // call with Standalone and true neither adds the hub handlers nor starts the plug-in.
    if (isInitialized) return;
    isInitialized = true;

    QUAV::Internal::QuavLogger::SetCustomLogger(std::make_shared<QuavCustomLogger>());
    // The check is needed because calling an empty std::function throws.
    if (StepAfterLogger()) StepAfterLogger()();

    const auto contextConfig = LoadContextSDKConfiguration();
    // The configuration is passed by address and is a local, so that pointer is valid only until
    // Setup returns.
    QuavPublisherSignals::Initialize(consent, std::make_shared<QuavAppContextProvider>(),
                                     &contextConfig);
    // Without consent no SDK event ever reaches the signals.
    if (consent) RegisterEventHandlers();

    QUAV::QuavSdk::SetTestAdsEnabled(QuavPreferences::IsTestAdsEnabled());
    QUAV::QuavSdk::SetDebugModeEnabled(QuavPreferences::IsDebugModeEnabled());
    ApplySdkParameters(consent, extraParameters);

    // Comes last so that the switches and parameters are already handed over when the plug-in
    // starts.
    if (setupMode == QuavSetupMode::Standalone) QUAV::QuavSdk::Initialize();
}

// True from the start of Setup, so it does not prove that all steps have finished.
bool QuavWrapper::IsInitialized() {
    return isInitialized;
}

void QuavWrapper::Internal::SetStepAfterLoggerForTests(std::function<void()> step) {
    StepAfterLogger() = std::move(step);
}

// Removals run before the list is cleared; otherwise the handlers would stay attached with nothing
// left to remove them. The logger, the test step and the values already given to the client are
// kept.
void QuavWrapper::Internal::Reset() {
    isInitialized = false;
    for (const auto& unsubscribe : Unsubscribers()) unsubscribe();
    Unsubscribers().clear();
}

}  // namespace Zantry::Moxel::Internal::Ads
