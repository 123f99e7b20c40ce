/*
 * Feeds the game's custom events, ad conversions, ad revenue, milestones and attribution into the
 * Adjust SDK. A provider subscribes to the analytics hub in its constructor and forwards to
 * AdjustWrapper, whose state is shared by the whole process. Until the wrapper is initialized,
 * events wait in a queue while ad revenue is dropped; initialization then starts the SDK and
 * drains the queue. The device id is read from PlayerPrefs, pulled after a delay, or fetched on
 * demand, and one shared routine saves it. SDK answers hop to the main thread before they touch
 * the state.
 */
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/AudioAdImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/ConversionEventInfo.h"
#include "sdk/analytics/providers/ContextValueText.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
namespace A = Vendor::Adjust;
constexpr const char* TAG = AdjustWrapper::TAG;

// An event held back until start. It owns a copy of the properties, since the caller's context
// pointer need not outlive the TrackEvent call.
struct QueuedEvent {
    std::string token;
    std::optional<EventContextProperties> properties;
};

struct WrapperState {
    // The first value names the provider and the second is the user id. An empty UserId means the
    // device id is not known yet, and the fetch paths test for exactly that.
    AttributionData attribution{"Adjust", ""};
    bool initialized = false;
    std::deque<QueuedEvent> queue;
    std::optional<A::AdjustConfig> config;
    std::function<void(AdjustWrapper::AdidCallback)> fetcher;
    // Handle of the delayed id pull, kept here from Initialize until Reset.
    std::shared_ptr<Engine::Coroutine> pull;
};

WrapperState& W() {
    // Allocated once and not deleted, so late callbacks and static destructors at exit still find
    // valid state.
    static auto* state = new WrapperState;
    return *state;
}

// Returned by reference so that OnGameFinished can raise the count and Reset can zero it.
int32_t& AlmediaSent() {
    static int32_t sent = 0;
    return sent;
}

auto& Log() {
    return AnalyticsLogger::Main();
}

// SDK callbacks arrive on the SDK's threads; wrapper state and the hub are the main thread's.
void OnMain(std::function<void()> action) {
    // Runs at once when already on the main thread, so callers there see the effect before OnMain
    // returns; from other threads the action is only posted and runs later.
    if (Engine::MainThreadContext::IsMainThread())
        action();
    else
        Engine::MainThreadContext::Post(std::move(action));
}

void DefaultFetcher(AdjustWrapper::AdidCallback callback) {
    A::Adjust::GetAdidWithTimeout(AdjustWrapper::AdidFetchTimeoutMilliseconds,
                                  std::move(callback));
}

// Asks the fetcher, guarded; the answer comes back on the main thread.
void FetchAdid(AdjustWrapper::AdidCallback then) {
    const auto started = std::chrono::steady_clock::now();
    try {
        auto& fetcher = AdjustWrapper::AdidFetcher();
        // The id arrives by reference and is copied into the inner lambda, because the posted
        // action can run after the SDK's callback has returned.
        fetcher([started, then](const std::optional<std::string>& id) {
            OnMain([started, then, id] {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
                // Logs only whether an id came, so a timeout and an empty answer both read
                // "received: false".
                Log().InfoTag(TAG, "Adjust ADID fetch finished after " + std::to_string(ms) +
                                       "ms, received: " +
                                       ((id && !id->empty()) ? "true" : "false"));
                then(id);
            });
        });
    } catch (const std::exception& e) {
        Log().ErrorTag(TAG, std::string("Adjust ADID fetch failed: ") + e.what());
    }
}

// A missing or empty id changes nothing, so a failed fetch cannot wipe an id that is already
// cached.
void SaveAdid(const std::optional<std::string>& id) {
    if (!id || id->empty()) return;
    W().attribution.UserId = *id;
    Log().InfoTag(TAG, "Adjust user id saved into cache: " + *id);
    Engine::PlayerPrefs::SetString(AdjustWrapper::AdjustUserIDKey, *id);
}

// The delayed pull that Initialize starts. The id is tested after the wait, not before, because an
// attribution callback or RefreshAdjustIdAsync may have stored it in the meantime.
Engine::Routine PullAdid() {
    co_await Engine::WaitForSecondsRealtime(float(AdjustWrapper::AdidPullDelaySeconds));
    if (!W().attribution.UserId.empty()) {
        Log().InfoTag(TAG, "Adjust user id already known, skipping ADID fetch");
        co_return;
    }
    FetchAdid(SaveAdid);
}

// Needs a non-empty token, which TrackEvent checks before it queues or sends. An SDK exception is
// logged here and goes no further, so one failing event does not stop Initialize from draining the
// rest of the queue.
void Send(const QueuedEvent& e) {
    Log().InfoTag(TAG, "Sending event " + e.token + " to Adjust");
    A::AdjustEvent event(e.token);
    if (e.properties)
        for (const auto& [key, value] : *e.properties) {
            // A null value is left out rather than losing the whole event.
            const auto text = ContextValueText(value);
            if (!text) continue;
            // The same text goes out twice, once as a callback parameter and once as a partner
            // parameter, so both lists stay identical.
            event.AddCallbackParameter(key, *text);
            event.AddPartnerParameter(key, *text);
        }
    try {
        A::Adjust::TrackEvent(event);
    } catch (const std::exception& ex) {
        AnalyticsLogger::WrappedCustomLogException(std::string(TAG) + ".TrackEvent", ex);
    }
}

// Silencing wins over debug logs: with both sources answering true the level is Suppress. An empty
// source counts as false, so with neither set the level is Suppress too.
A::AdjustLogLevel LogLevel(const AdjustSources& s) {
    if (s.silenceOutsideSdkLogs && s.silenceOutsideSdkLogs()) return A::AdjustLogLevel::Suppress;
    if (s.debugLogsEnabled && s.debugLogsEnabled()) return A::AdjustLogLevel::Verbose;
    return A::AdjustLogLevel::Suppress;
}

// Makes sure the scene has one component named "Adjust" and starts the SDK through it, unless a
// component found there starts itself.
void StartWithComponent(const A::AdjustConfig& config) {
    auto* existing = Engine::FindFirstObjectByType<A::AdjustBehaviour>(true);
    if (!existing) {
        auto* object = Engine::GameObject::Create("Adjust");
        // The object stays inactive until startManually is set, so the component does not wake up
        // with automatic start and run ahead of InitSdk below.
        object->SetActive(false);
        object->AddComponent<A::AdjustBehaviour>()->startManually = true;
        object->SetActive(true);
        A::Adjust::InitSdk(config);
        return;
    }
    existing->gameObject()->name = "Adjust";
    if (existing->startManually) {
        Log().InfoTag(TAG,
                      "An Adjust component is already in the scene with manual start: the SDK's "
                      "configuration is used, and whichever start call runs first wins.");
        A::Adjust::InitSdk(config);
    } else {
        Log().ErrorTag(TAG,
                       "An Adjust component already started Adjust with its own settings: the "
                       "SDK's configuration is ignored.");
    }
}
}  // namespace

const std::vector<std::string>& AdjustConstants::IndiaUrlStrategyDomains() {
    static const std::vector<std::string> domains = {"adjust.net.in", "adjust.com"};
    return domains;
}

// A release build ignores the stored override. Otherwise "Production" or "1" selects Production,
// and other values, such as "0", "7" or no value, select Sandbox.
A::AdjustEnvironment AdjustEnvironmentHelper::Environment(bool releaseBuild) {
    if (releaseBuild) return A::AdjustEnvironment::Production;
    const std::string stored = Engine::PlayerPrefs::GetString(OverrideKey);
    if (stored == "Production" || stored == "1") return A::AdjustEnvironment::Production;
    return A::AdjustEnvironment::Sandbox;
}

void AdjustEnvironmentHelper::Toggle() {
    // Asks as a debug build so that the override is read. A stored "1" counts as Production, so
    // toggling it writes "Sandbox".
    const bool production = Environment(false) == A::AdjustEnvironment::Production;
    Engine::PlayerPrefs::SetString(OverrideKey, production ? "Sandbox" : "Production");
    Engine::PlayerPrefs::Save();
}

// Installs the default on first use and again after Reset has cleared it, so callers get a
// callable function. Assigning through the reference replaces the fetcher for later calls.
std::function<void(AdjustWrapper::AdidCallback)>& AdjustWrapper::AdidFetcher() {
    if (!W().fetcher) W().fetcher = DefaultFetcher;
    return W().fetcher;
}

void AdjustWrapper::LoadCachedAdid() {
    const std::string id = Engine::PlayerPrefs::GetString(AdjustUserIDKey);
    if (id.empty()) return;
    W().attribution.UserId = id;
    Log().InfoTag(TAG, "Adjust user id loaded from cache: " + id);
}

// Starts the SDK once and opens the way for events. The caller guards against a second run;
// AdjustAnalyticsProvider::Initialize does so with started_ and IsInitialized.
void AdjustWrapper::Initialize(const std::string& appToken, const AnalyticsProviderInfo& info,
                               const AdjustSources& s) {
    // The global parameters are set before InitSdk, so they are in place when the SDK starts. An
    // empty source yields an empty value.
    A::Adjust::AddGlobalCallbackParameter(AdjustConstants::ZmVersion,
                                          s.sdkVersion ? s.sdkVersion() : "");
    A::Adjust::AddGlobalCallbackParameter(AdjustConstants::AppSubversion,
                                          s.playerCohortName ? s.playerCohortName() : "");
    const auto level = LogLevel(s);
    // The last argument permits the Suppress level, so it has to agree with the logLevel set on
    // the next line.
    A::AdjustConfig config(appToken, AdjustEnvironmentHelper::Environment(s.releaseBuild),
                           level == A::AdjustLogLevel::Suppress);
    config.logLevel = level;
    config.sendInBackground = true;
    config.costDataInAttribution = true;
    config.fbAppId = info.FacebookAppId;
    config.attributionChangedDelegate = [](const A::AdjustAttribution* attribution) {
        // The attribution is copied before the thread hop because the SDK's pointer may not
        // outlive this callback. A null stays null, and OnAttributionChange reports it.
        std::optional<A::AdjustAttribution> copy;
        if (attribution) copy = *attribution;
        OnMain([copy] { OnAttributionChange(copy ? &*copy : nullptr); });
    };
    config.deferredDeeplinkOpening = false;
    if (info.IsChinaBuild) {
        Log().InfoTag(TAG, "China app -> AdjustUrlStrategy is left to default");
    } else {
        config.urlStrategy = A::AdjustUrlStrategy{AdjustConstants::IndiaUrlStrategyDomains(), true,
                                                  false};
        Log().InfoTag(TAG, "WorldWide app -> AdjustUrlStrategy is set to India");
    }
    config.preinstallTracking = true;
    W().config = config;

    // In the editor the SDK is neither given consent data nor started, yet the wrapper still
    // counts as initialized below and the queue is drained.
    if (!Engine::Application::isEditor()) {
        // A missing consent record counts as no consent and as outside the EEA, so all three
        // options become "0".
        const bool ads = info.Consent && info.Consent->ExplicitConsentGivenForAds;
        A::AdjustThirdPartySharing sharing;
        sharing.AddGranularOption("google_dma", "eea",
                                  info.Consent && info.Consent->IsEEA() ? "1" : "0");
        sharing.AddGranularOption("google_dma", "ad_personalization", ads ? "1" : "0");
        sharing.AddGranularOption("google_dma", "ad_user_data", ads ? "1" : "0");
        // Sharing choices are handed over before the SDK starts, so the consent is known to it
        // from the beginning.
        A::Adjust::TrackThirdPartySharing(sharing);
        StartWithComponent(config);
    }

    W().initialized = true;
    while (!W().queue.empty()) {
        // Events go out in the order they were queued. Each is moved out and popped before Send,
        // so the reference passed on does not point into the queue.
        const QueuedEvent e = std::move(W().queue.front());
        W().queue.pop_front();
        Send(e);
    }

    if (s.startRoutine)
        W().pull = s.startRoutine(PullAdid());
    else
        Log().WarnTag(TAG, "No coroutine host available, Adjust ADID will not be pulled");
}

// An empty token is dropped, which covers conversions that carry no Adjust token. Null properties
// are allowed and send the event without parameters.
void AdjustWrapper::TrackEvent(const std::string& token, const EventContextProperties* properties) {
    if (token.empty()) return;
    QueuedEvent e{token, properties ? std::optional(*properties) : std::nullopt};
    if (W().initialized) {
        Send(e);
        return;
    }
    Log().InfoTag(TAG, "Adjust NOT initialized queuing event..." + token);
    W().queue.push_back(std::move(e));
}

// Unlike events, revenue reported before start is logged and discarded; nothing replays it later.
void AdjustWrapper::TrackAdRevenue(const A::AdjustAdRevenue& revenue) {
    if (!W().initialized) {
        Log().InfoTag(TAG, "Adjust NOT initialized ignore Ad revenue event..." + revenue.source);
        return;
    }
    Log().InfoTag(TAG, "Sending AdRevenue " + revenue.source + "  to Adjust");
    A::Adjust::TrackAdRevenue(revenue);
}

// Answers from the cheapest source that is allowed. Under enforcement without consent the caller
// gets the zero id, and neither the cache nor the SDK is consulted. These first two answers come
// before the function returns, the fetched one possibly later. The callback may be empty, in which
// case the call only fills the cache.
void AdjustWrapper::RefreshAdjustIdAsync(bool consentGiven, bool adsEnforcement,
                                         AdidCallback callback) {
    if (adsEnforcement && !consentGiven) {
        if (callback) callback(std::string(ZeroAdid));
        return;
    }
    if (!W().attribution.UserId.empty()) {
        if (callback) callback(W().attribution.UserId);
        return;
    }
    FetchAdid([callback](const std::optional<std::string>& id) {
        // Saved first, so the callback already finds the id in GetAttributionData. The callback
        // also runs when the fetch brought no id.
        SaveAdid(id);
        if (callback) callback(id);
    });
}

// Reports to the hub in two steps: at once with network, campaign and creative, then in full once
// the device id is known. The second step can lag by the fetch timeout, so listeners that need
// only the campaign do not wait for it.
void AdjustWrapper::OnAttributionChange(const A::AdjustAttribution* attribution) {
    if (!attribution) {
        Log().WarnTag(TAG, "Adjust attribution callback contained no attribution data, ignored");
        return;
    }
    AttributionAnalyticsInfo info;
    info.Network = attribution->network;
    info.AdGroup = attribution->adgroup;
    info.Campaign = attribution->campaign;
    info.Creative = attribution->creative;
    info.ClickLabel = attribution->clickLabel;
    info.TrackerName = attribution->trackerName;
    info.TrackerToken = attribution->trackerToken;
    info.CostType = attribution->costType;
    info.CostAmount = attribution->costAmount;
    info.CostCurrency = attribution->costCurrency;
    AttributionAnalyticsInfo received;
    received.Network = info.Network;
    received.Campaign = info.Campaign;
    received.Creative = info.Creative;
    AnalyticsManager::NotifyAttributionReceived(received);
    // Holds its own copy of the attribution, because the fetch may answer after this function has
    // returned.
    const auto track = [info](const std::string& adid) {
        AttributionAnalyticsInfo full = info;
        full.AdId = adid;
        AnalyticsManager::TrackAttribution(full);
    };
    if (!W().attribution.UserId.empty()) {
        track(W().attribution.UserId);
        return;
    }
    FetchAdid([track](const std::optional<std::string>& id) {
        SaveAdid(id);
        // With no id the attribution is still tracked, with an empty AdId.
        track(id.value_or(""));
    });
}

void AdjustWrapper::SetPushToken(const std::string& token) {
    if (token.empty()) return;
    A::Adjust::SetPushToken(token);
}

bool AdjustWrapper::IsInitialized() {
    return W().initialized;
}

AttributionData AdjustWrapper::GetAttributionData() {
    return W().attribution;
}

// Puts the static state back to that of a fresh process. The id in PlayerPrefs stays, so
// LoadCachedAdid can restore it afterwards.
void AdjustWrapper::Internal::Reset() {
    W().attribution = {"Adjust", ""};
    W().initialized = false;
    W().queue.clear();
    W().config.reset();
    W().fetcher = nullptr;
    W().pull.reset();
    AlmediaSent() = 0;
}

size_t AdjustWrapper::Internal::QueueLength() {
    return W().queue.size();
}

// ---- Provider ----------------------------------------------------------------------------

AdjustAnalyticsProvider::AdjustAnalyticsProvider(std::string appToken, AdjustSources sources)
    : appToken_(std::move(appToken)), sources_(std::move(sources)) {
    using M = AnalyticsManager;
    // Handlers are tied to subscriptions_, which ends them with the provider. It is the last
    // member and so is destroyed first, while the sources_ that OnGameFinished reads still exist.
    // Subscribing here rather than in Initialize lets early events reach the wrapper's queue.
    const auto on = [this](auto& event, auto handler) { subscriptions_.On(event, handler); };
    on(M::OnGameFinishedEvent(), [this](const GameFinishedParameters& p) { OnGameFinished(p); });
    on(M::OnTrackCustomEvent(),
       [](const std::string& name, const std::optional<std::string>&,
          const std::vector<AnalyticsProvider>& providers, const EventContextProperties* context) {
           // The hub raises custom events for several providers, so those not addressed to Adjust
           // are skipped.
           if (std::find(providers.begin(), providers.end(), AnalyticsProvider::Adjust) !=
               providers.end())
               AdjustWrapper::TrackEvent(name, context);
       });
    const auto common = AdsCommonEvents::Instance();
    subscriptions_.On(
        common->OnConversion,
        [](const ConversionEventInfo& conversion) {
            AdjustWrapper::TrackEvent(conversion.AdjustEventToken, nullptr);
        },
        common);
    subscriptions_.On(common->OnImpression, [](const ImpressionAnalyticsInfo& impression) {
        const auto info = impression.GetAdRevenueInfo();
        if (!info || info->Source.empty()) return;
        A::AdjustAdRevenue revenue(info->Source);
        // Without an amount the record still goes out with network, placement and unit, only with
        // no revenue set.
        if (info->Revenue) revenue.SetRevenue(*info->Revenue, info->Currency);
        revenue.adRevenueNetwork = info->Network;
        revenue.adRevenuePlacement = info->Placement;
        revenue.adRevenueUnit = info->Unit;
        OnMain([revenue] { AdjustWrapper::TrackAdRevenue(revenue); });
    }, common);
    // Read once, at construction: a source set later does not reach this provider. An empty
    // source, or one that returns null, leaves audio impressions out.
    if (const auto& source = AudioImpressionSource())
        if (std::shared_ptr<AudioImpressionEvent> audio = source())
            subscriptions_.On(
                *audio, [](const AudioAdImpressionAnalyticsInfo& i) { OnAudioAdImpression(i); },
                audio);
}

std::function<std::shared_ptr<AdjustAnalyticsProvider::AudioImpressionEvent>()>&
AdjustAnalyticsProvider::AudioImpressionSource() {
    static auto* source = new std::function<std::shared_ptr<AudioImpressionEvent>()>();
    return *source;
}

void AdjustAnalyticsProvider::Register(AdjustSources sources) {
    // The factory keeps its own copy of the sources and takes the app token from the settings when
    // the registry asks for a provider.
    AnalyticsProviderRegistry::Register(
        AnalyticsProviderSlot::Adjust,
        [sources](const AnalyticsSettings& settings) -> std::shared_ptr<IAnalyticsProvider> {
            return std::make_shared<AdjustAnalyticsProvider>(settings.adjustAppToken, sources);
        });
}

// Works without a provider instance, since it goes straight to the wrapper. Source name and
// currency are fixed here; placement and unit stay unset.
void AdjustAnalyticsProvider::OnAudioAdImpression(const AudioAdImpressionAnalyticsInfo& impression) {
    A::AdjustAdRevenue revenue(AdjustConstants::PublisherSdk);
    revenue.SetRevenue(impression.Revenue, "USD");
    revenue.adRevenueNetwork = impression.NetworkName;
    OnMain([revenue] { AdjustWrapper::TrackAdRevenue(revenue); });
}

int32_t AdjustAnalyticsProvider::AlmediaSentThisSession() {
    return AlmediaSent();
}

void AdjustAnalyticsProvider::Instantiate(const std::string&) {
    AdjustWrapper::LoadCachedAdid();
}

void AdjustAnalyticsProvider::Initialize(const AnalyticsProviderInfo& info) {
    // Without a consent record enforcement is off and the SDK starts. With enforcement on it
    // starts only once ads consent is given, so a later call with consent can still start it.
    const bool enforcement = info.Consent && info.Consent->IsAdjustEnforcement;
    const bool ads = info.Consent && info.Consent->ExplicitConsentGivenForAds;
    // A second consent pass must not start the SDK twice.
    if ((!enforcement || ads) && !started_ && !AdjustWrapper::IsInitialized()) {
        started_ = true;
        AdjustWrapper::Initialize(appToken_, info, sources_);
    }
    // Set even when consent held the SDK back. The wrapper then stays uninitialized and keeps
    // queueing events until a later call starts it.
    SetInitialized(true);
}

std::optional<AttributionData> AdjustAnalyticsProvider::GetAttributionData() {
    return AdjustWrapper::GetAttributionData();
}

// Handles two independent events: level-up for won games only, and the milestone for won and lost
// games alike. The try block keeps a throwing token source from costing the milestone.
void AdjustAnalyticsProvider::OnGameFinished(const GameFinishedParameters& parameters) {
    try {
        if (parameters.status && sources_.levelUpEventToken) {
            std::string token = sources_.levelUpEventToken().value_or("");
            // Trims white space at both ends. For "  lvl_up \n" first is 2 and the last kept index
            // is 7, so 7 - 2 + 1 = 6 characters remain: "lvl_up". A blank token becomes empty and
            // sends nothing.
            const auto first = token.find_first_not_of(" \t\r\n");
            token = first == std::string::npos
                        ? ""
                        : token.substr(first, token.find_last_not_of(" \t\r\n") - first + 1);
            if (!token.empty()) {
                AdjustWrapper::TrackEvent(token, nullptr);
                ++AlmediaSent();
            }
        }
    } catch (const std::exception& e) {
        Log().ErrorTag(TAG, std::string("Sending the Almedia level_up event to Adjust failed: ") +
                                e.what());
    }
    const int count = AnalyticsStorageHelper::Instance().GetGameCount();
    const auto& counts = AdjustConstants::GameCountsToTrack;
    // Only an exact match counts: 10 sends "10_games_played", while 11 sends nothing.
    if (std::find(std::begin(counts), std::end(counts), count) != std::end(counts))
        AdjustWrapper::TrackEvent(std::to_string(count) + AdjustConstants::GamesPlayedSuffix,
                                  nullptr);
}

}  // namespace Zantry::Moxel::Internal::Analytics
