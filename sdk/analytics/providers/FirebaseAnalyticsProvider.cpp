/*
 * Turns hub events into Firebase Analytics events and crash-report keys. The constructor
 * subscribes to the hubs before consent is known, so the keys follow the game even when nothing
 * may be sent; Initialize then starts Firebase, and a failed start ends the subscriptions. Ad
 * handlers run inside Guarded, sends go through Send, and key updates go to the quality tracker.
 * Impressions take the longest path: the format is checked, the keys are set, the revenue is
 * batched or sent alone, and last the impression event may follow. The mediation name decides the
 * AdMob branches on that path.
 */
#include "sdk/analytics/providers/FirebaseAnalyticsProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/providers/FirebaseAdsQualityTracker.h"
#include "sdk/analytics/providers/FirebaseAnalyticsWrapper.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using M = AnalyticsManager;
using C = FirebaseAnalyticsConstants;
using Q = FirebaseAdsQualityTracker;
constexpr const char* TAG = "FirebaseAnalyticsProvider";

// Compares without regard to case, so AdMob and admob both match. The size test comes first
// because std::equal reads as many characters of the second string as the first one has.
bool IsAdMob(const std::string& mediation) {
    static const std::string admob = "admob";
    return mediation.size() == admob.size() &&
           std::equal(mediation.begin(), mediation.end(), admob.begin(), [](char a, char b) {
               // std::tolower is undefined for most negative values, which a plain char can hold,
               // hence the cast.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Null parameters stand for an event without parameters. Handlers may call this in any start
// state: the wrapper drops events before consent and queues later ones until Firebase is up.
void Send(const std::string& name, const AnalyticsDictionary* parameters = nullptr) {
    FirebaseAnalyticsWrapper::TrackEvent(name, parameters);
}

// A failing handler is logged and does not reach the hub that raised the event.
template <class F>
void Guarded(const char* what, F&& body) {
    // A throw ends the body at that step, so the steps after it are skipped: if a send fails, the
    // key updates behind it do not run. Types not derived from std::exception still pass through.
    try {
        body();
    } catch (const std::exception& e) {
        AnalyticsLogger::WrappedCustomLogException(std::string(TAG) + "." + what, e);
    }
}

// Empty text counts as unknown, and the key is left out instead of being sent blank.
void AddText(AnalyticsDictionary& d, const std::string& key, const std::string& value) {
    if (!value.empty()) d.Set(key, value);
}
}  // namespace

FirebaseAnalyticsProvider::FirebaseAnalyticsProvider(
    bool useFirebaseAnalytics, Sources sources, std::unique_ptr<FirebaseAdRevenueBatcher> batcher)
    : _useFirebaseAnalytics(useFirebaseAnalytics && !Engine::Application::isEditor()),
      sources_(std::move(sources)),
      _adRevenueBatcher(std::move(batcher)) {
    if (!_adRevenueBatcher)
        _adRevenueBatcher =
            std::make_unique<FirebaseAdRevenueBatcher>(sources_.readAdRevenueEventConfig);
    // In the editor the flag is false even if requested, so nothing is subscribed and Initialize
    // later returns at once.
    if (_useFirebaseAnalytics) RegisterEvents();
}

FirebaseAnalyticsProvider::~FirebaseAnalyticsProvider() {
    for (auto& unsubscribe : adHubUnsubscribers_) unsubscribe();
}

void FirebaseAnalyticsProvider::Register(Sources sources) {
    RegisterFirebaseRecordTypes();
    AnalyticsProviderRegistry::Register(
        AnalyticsProviderSlot::Firebase,
        [sources](const AnalyticsSettings& settings) -> std::shared_ptr<IAnalyticsProvider> {
            // Shared ownership is required: Initialize takes a weak pointer to the provider, which
            // would be empty for an object not held by a shared_ptr. The factory keeps its own
            // copy of sources for later calls.
            return std::make_shared<FirebaseAnalyticsProvider>(settings.useFirebaseAnalytics,
                                                               sources);
        });
}

void FirebaseAnalyticsProvider::Instantiate(const std::string& mediation) {
    _mediation = mediation;
    _adRevenueBatcher->Load();
    Q::TrackMediation(mediation);
}

// Unlike Instantiate, this leaves the batcher alone: Load is not run again when the mediation
// changes.
void FirebaseAnalyticsProvider::UpdateMediation(const std::string& mediation) {
    _mediation = mediation;
    Q::TrackMediation(mediation);
}

void FirebaseAnalyticsProvider::Initialize(const AnalyticsProviderInfo& info) {
    const bool consent = info.Consent && info.Consent->ExplicitConsentGivenForAnalytics;
    // Missing consent information counts as refused. Returning here keeps any subscriptions, so
    // the crash keys go on changing although no event is sent.
    if (!_useFirebaseAnalytics || !consent) return;
    std::weak_ptr<FirebaseAnalyticsProvider> weak = weak_from_this();
    // The start ends later and the provider may be gone by then; the weak pointer turns the
    // callback into a no-op in that case instead of touching a dead object.
    FirebaseAnalyticsWrapper::Initialize(consent, [weak](bool enabled) {
        const auto self = weak.lock();
        if (!self) return;
        if (enabled)
            self->SetInitialized(true);
        else
            self->UnregisterEvents();
    });
}

void FirebaseAnalyticsProvider::RegisterEvents() {
    if (registered_) return;
    registered_ = true;
    using Self = FirebaseAnalyticsProvider;
    M::OnGameStartedEvent().Add(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Add(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Add(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));

    // Adds a handler under this provider's address and stores how to take it off again. Removal
    // goes by the key, so a null handler suffices. The event is captured by reference and must
    // outlive the stored closure; the hub handle is copied beside it.
    const auto on = [this](auto hub, auto& event, auto handler) {
        using Handler = typename std::decay_t<decltype(event)>::Handler;
        const void* key = this;
        event.Add(Handler::Keyed(key, handler));
        adHubUnsubscribers_.push_back(
            [hub, &event, key] { event.Remove(Handler::Keyed(key, nullptr)); });
    };
    const auto fs = InterstitialEvents::Instance();
    const auto rv = RewardedEvents::Instance();
    const auto banner = BannerEvents::Instance();
    const auto common = AdsCommonEvents::Instance();
    // A shown ad sends its ad count as the value. TrackAd then records the event, and TrackShownAd
    // marks this ad as the one on screen until ClearShownAd.
    on(fs, fs->OnShowSuccess, [](const AdShownEventAnalyticsInfo& r) {
        Guarded("fs_shown", [&] {
            AnalyticsDictionary d{{C::ParameterValue, r.AdCount}};
            Send("fs_shown", &d);
            Q::TrackAd("fs_shown", r);
            Q::TrackShownAd("fs_shown", r);
        });
    });
    on(rv, rv->OnShowSuccess, [](const AdShownEventAnalyticsInfo& r) {
        Guarded("rv_shown", [&] {
            AnalyticsDictionary d{{C::ParameterValue, r.AdCount}};
            Send("rv_shown", &d);
            Q::TrackAd("rv_shown", r);
            Q::TrackShownAd("rv_shown", r);
        });
    });
    on(fs, fs->OnClicked, [](const AdClickEventAnalyticsInfo& r) {
        Guarded("fs_click", [&] {
            Send("fs_click");
            Q::TrackAd("fs_click", r);
        });
    });
    on(rv, rv->OnClicked, [](const AdClickEventAnalyticsInfo& r) {
        Guarded("rv_click", [&] {
            Send("rv_click");
            Q::TrackAd("rv_click", r);
        });
    });
    // A load request touches the crash keys alone; no event goes to Firebase. The name has three
    // parts, so the tracker updates the ad's details but leaves the ad event as it was.
    on(fs, fs->OnLoadRequested, [](const AdEventAnalyticsInfo& r) {
        Guarded("fs_load_request", [&] { Q::TrackAd("fs_load_request", r); });
    });
    on(fs, fs->OnLoaded, [](const AdLoadedEventAnalyticsInfo& r) {
        Guarded("fs_loaded", [&] { Q::TrackAd("fs_loaded", r); });
    });
    on(fs, fs->OnShowAttempt, [](const AdTriggeredEventAnalyticsInfo& r) {
        Guarded("fs_triggered", [&] { Q::TrackAd("fs_triggered", r); });
    });
    // Clearing comes after TrackAd: the error and unit of the failed ad stay in the keys while the
    // keys for the ad on screen are emptied.
    on(fs, fs->OnShowFailed, [](const AdShowFailedEventAnalyticsInfo& r) {
        Guarded("fs_show_failed", [&] {
            Q::TrackAd("fs_show_failed", r);
            Q::ClearShownAd();
        });
    });
    on(fs, fs->OnClosed, [](const AdClosedEventAnalyticsInfo& r) {
        Guarded("fs_watched", [&] {
            Q::TrackAd("fs_watched", r);
            Q::ClearShownAd();
        });
    });
    on(fs, fs->OnAdReview, [](const AdReviewAnalyticsInfo& r) {
        Guarded("fs_review", [&] { Q::TrackAdReview("fs_review", r); });
    });
    on(rv, rv->OnLoadRequested, [](const AdAnalyticsInfo& r) {
        Guarded("rv_load_request", [&] { Q::TrackAd("rv_load_request", r); });
    });
    on(rv, rv->OnLoaded, [](const AdLoadedEventAnalyticsInfo& r) {
        Guarded("rv_loaded", [&] { Q::TrackAd("rv_loaded", r); });
    });
    on(rv, rv->OnShowFailed, [](const AdShowFailedEventAnalyticsInfo& r) {
        Guarded("rv_show_failed", [&] {
            Q::TrackAd("rv_show_failed", r);
            Q::ClearShownAd();
        });
    });
    on(rv, rv->OnClosed, [](const AdClosedEventAnalyticsInfo& r) {
        Guarded("rv_watched", [&] {
            Q::TrackAd("rv_watched", r);
            Q::ClearShownAd();
        });
    });
    on(rv, rv->OnAdReview, [](const AdReviewAnalyticsInfo& r) {
        Guarded("rv_review", [&] { Q::TrackAdReview("rv_review", r); });
    });
    on(banner, banner->OnShowSuccess,
       [](const AdEventAnalyticsInfo&) { Guarded("banner_shown", [] { Q::TrackBannerShown(); }); });
    on(banner, banner->OnCloseBannerClickEvent,
       [] { Guarded("banner_closed", [] { Q::TrackBannerClosed(); }); });
    on(common, common->OnImpression,
       [this](const ImpressionAnalyticsInfo& impression) { OnImpression(impression); });
    on(banner, banner->OnClicked, [](const AdEventAnalyticsInfo&) {
        Guarded("banner_click", [] {
            Send("banner_click");
            Q::TrackBannerClick();
        });
    });
}

// RegisterEvents is called only by the constructor, so a provider that has left the hubs stays
// unsubscribed for the rest of its life.
void FirebaseAnalyticsProvider::UnregisterEvents() {
    if (!registered_) return;
    registered_ = false;
    using Self = FirebaseAnalyticsProvider;
    M::OnGameStartedEvent().Remove(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Remove(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Remove(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
    for (auto& unsubscribe : adHubUnsubscribers_) unsubscribe();
    adHubUnsubscribers_.clear();
}

void FirebaseAnalyticsProvider::OnGameStarted(const GameStartedParameters& parameters) {
    auto d = AnalyticsDictionary::FromContext(parameters.eventContextProperties);
    d.Set(C::ParameterLevel, parameters.level);
    Send(C::EventLevelStart, &d);
    Q::TrackGameStarted();
}

void FirebaseAnalyticsProvider::OnGameFinished(const GameFinishedParameters& parameters) {
    auto d = AnalyticsDictionary::FromContext(parameters.eventContextProperties);
    d.Set(C::ParameterLevel, parameters.level.value_or(""));
    d.Set(C::ParameterScore, parameters.score);
    if (parameters.status) Send(C::EventLevelUp, &d);
    Send(C::EventLevelEnd, &d);
    // The count already includes the game just finished: after four earlier games it is 5, and
    // games_played then goes out with the value 5.
    const int count = AnalyticsStorageHelper::Instance().GetGameCount();
    if (std::find(std::begin(C::GameCountsToTrack), std::end(C::GameCountsToTrack), count) !=
        std::end(C::GameCountsToTrack)) {
        // Added after the level events are sent, so they do not carry it; games_played in turn
        // keeps the level and score.
        d.Set(C::ParameterValue, int32_t(count));
        Send("games_played", &d);
    }
    Q::TrackGameFinished();
}

void FirebaseAnalyticsProvider::OnTrackCustomEvent(const std::string& name,
                                                   const std::optional<std::string>&,
                                                   const std::vector<AnalyticsProvider>& providers,
                                                   const EventContextProperties* context) {
    if (std::find(providers.begin(), providers.end(), AnalyticsProvider::FirebaseAnalytics) ==
        providers.end())
        return;
    if (!context) {
        Send(name);
        return;
    }
    const auto d = AnalyticsDictionary::FromContext(*context);
    Send(name, &d);
}

void FirebaseAnalyticsProvider::OnImpression(const ImpressionAnalyticsInfo& impression) {
    Guarded("OnImpression", [&] { HandleImpression(impression); });
}

void FirebaseAnalyticsProvider::HandleImpression(const ImpressionAnalyticsInfo& impression) {
    const char* format = nullptr;
    if (impression.AdUnitFormat) {
        switch (*impression.AdUnitFormat) {
            case ImpressionAdUnitFormat::RewardedVideo:
                format = "Rewarded Video";
                break;
            case ImpressionAdUnitFormat::Interstitial:
                format = "Fullscreen";
                break;
            case ImpressionAdUnitFormat::Banner:
                format = "Banner";
                break;
        }
        // An out-of-range value, such as 7 cast to the enum, matches no case and leaves format
        // null. The throw comes before the keys and the sends, so such an impression changes
        // nothing.
        if (!format)
            throw Engine::ArgumentException(
                "Impression ad unit format out of range: " +
                std::to_string(static_cast<int32_t>(*impression.AdUnitFormat)));
    }
    Q::TrackImpression(impression);

    AnalyticsDictionary parameters;
    AddText(parameters, "ad_platform", _mediation);
    AddText(parameters, "ad_source", impression.AdNetworkName);
    // Tests presence, not size: a revenue of 0 is still sent as a value.
    if (impression.Revenue) parameters.Set(C::ParameterValue, *impression.Revenue);
    AddText(parameters, C::ParameterCurrency, impression.Currency);
    AddText(parameters, "precision", impression.Precision);
    AddText(parameters, "ad_unit_id", impression.AdUnitId);
    AddText(parameters, "app_version", impression.AppVersion);
    AddText(parameters, "country", impression.Country);
    if (format) parameters.Set("ad_format", std::string(format));

    if (!TryTrackBatchedAdRevenue(impression, parameters)) Send("ad_revenue", &parameters);

    // A missing reader and a missing configuration both count as false: under AdMob the impression
    // event then stays off.
    const auto config =
        sources_.readAdImpressionConfig ? sources_.readAdImpressionConfig() : std::nullopt;
    const bool sendUnderAdMob = config && config->sendUnderAdMob;
    if (!IsAdMob(_mediation) || sendUnderAdMob) {
        // Set after ad_revenue has gone, so just the impression event names the unit this way.
        AddText(parameters, "ad_unit_name", impression.AdUnitId);
        Send("ad_impression", &parameters);
    }
}

// Returns true when the batcher took the revenue, whether it was sent or is still waiting; false
// tells the caller to send a single ad_revenue.
bool FirebaseAnalyticsProvider::TryTrackBatchedAdRevenue(const ImpressionAnalyticsInfo& impression,
                                                         const AnalyticsDictionary& parameters) {
    if (!IsAdMob(_mediation) || !impression.Revenue) return false;
    std::string eventName;
    double total = 0;
    switch (_adRevenueBatcher->Add(*impression.Revenue, impression.Country, impression.AdUnitFormat,
                                   eventName, total)) {
        case FirebaseAdRevenueBatcher::Result::Send: {
            // The copy has the total in place of this impression's revenue, leaving the caller's
            // parameters intact for ad_impression. Three revenues of 0.004, 0.004 and 0.003 can go
            // out as one event of 0.011; its other fields, such as the ad source, come from the
            // impression that completed the batch.
            AnalyticsDictionary batched = parameters;
            batched.Set(C::ParameterValue, total);
            Send(eventName, &batched);
            return true;
        }
        case FirebaseAdRevenueBatcher::Result::Pending:
            return true;
        case FirebaseAdRevenueBatcher::Result::Disabled:
            return false;
    }
    return false;
}

}  // namespace Zantry::Moxel::Internal::Analytics
