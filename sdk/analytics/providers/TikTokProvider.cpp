#include "sdk/analytics/providers/TikTokProvider.h"

#include <deque>
#include <random>

#include "engine/core/Application.h"
#include "engine/storage/RegisterType.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/analytics/ads/AdMobImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsCommonEvents.h"
#include "sdk/analytics/ads/BannerEvents.h"
#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderInfo.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/EnumValueName.h"
#include "sdk/analytics/providers/EventSubscriptions.h"

namespace Zantry::Moxel::Internal::Analytics {

bool TikTokDiagnostics::AnalyticsConsentGiven = false;
bool TikTokDiagnostics::GdprApplicable = false;
std::string TikTokDiagnostics::CountryCode;
std::string TikTokDiagnostics::LastStatus = "Not initialized yet";

namespace {
namespace T = Vendor::TikTok;
using M = AnalyticsManager;

auto& Log() {
    return AnalyticsLogger::Main();
}

struct WrapperState {
    std::deque<T::TTBaseEvent> queue;
    bool initialized = false;
};
WrapperState& W() {
    static auto* state = new WrapperState;
    return *state;
}

std::string NewEventId() {
    static std::mt19937_64 rng{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += hex[rng() & 15];
    }
    return id;
}

void SendNow(const T::TTBaseEvent& event) {
    try {
        T::TikTokBusinessSDK::TrackTTEvent(event);
    } catch (const std::exception& e) {
        Log().ErrorTag(TikTokWrapper::TAG, std::string("Failed to track TikTok event: ") + e.what());
    }
}

void Track(T::TTBaseEvent event) {
    if (Engine::Application::isEditor()) {
        Log().InfoTag(TikTokWrapper::TAG, "In Editor: skipping TikTok event " + event.name);
        return;
    }
    if (W().initialized) {
        SendNow(event);
        return;
    }
    const size_t max = TikTokWrapper::MaxQueueSize;
    if (W().queue.size() >= max) {
        Log().WarnTag(TikTokWrapper::TAG, "Dropping TikTok event: queue is full (" +
                                              std::to_string(W().queue.size()) + "/" +
                                              std::to_string(max) + "). SDK not initialized yet.");
        return;
    }
    W().queue.push_back(std::move(event));
    Log().InfoTag(TikTokWrapper::TAG, "TikTok not initialized, queued event (queue size: " +
                                          std::to_string(W().queue.size()) + "/" +
                                          std::to_string(max) + ").");
}

std::shared_ptr<T::TTValue> Text(const std::string& s) {
    return std::make_shared<T::TTValue>(T::TTValue{s});
}
std::shared_ptr<T::TTValue> Number(std::optional<double> v) {
    return v ? std::make_shared<T::TTValue>(T::TTValue{*v}) : nullptr;
}


// ---- Handlers ----

class SubscriptionHandler : public ITikTokEventHandler, public EventSubscriptions {
public:
    using Subscribe = std::function<void(SubscriptionHandler&)>;
    explicit SubscriptionHandler(Subscribe s) : subscribe_(std::move(s)) {}
    void Register() override { subscribe_(*this); }
    void Unregister() override { Clear(); }

private:
    Subscribe subscribe_;
};

std::unique_ptr<ITikTokEventHandler> Handler(SubscriptionHandler::Subscribe s) {
    return std::make_unique<SubscriptionHandler>(std::move(s));
}
}  // namespace

// ---- Sanitizer and payloads ----

void TikTokEventPropertiesSanitizer::RemoveNullValues(TTDictionary* properties) {
    if (!properties || properties->empty()) return;
    std::erase_if(*properties, [](const auto& entry) { return !entry.second; });
    for (auto& [key, value] : *properties)
        if (auto* nested = std::get_if<TTDictionary>(&value->value)) RemoveNullValues(nested);
}

std::optional<TTDictionary> TikTokAdRevenuePayloadBuilder::Build(
    const ImpressionAnalyticsInfo& impression) {
    if (const auto* max = dynamic_cast<const MaxImpressionAnalyticsInfo*>(&impression))
        return TTDictionary({{"device_ad_mediation_platform", Text("applovin_max_sdk")},
                             {"revenue", Number(max->Revenue)},
                             {"country_code", Text(max->Country)},
                             {"network_name", Text(max->AdNetworkName)},
                             {"ad_format", Text(max->MediationAdFormat)},
                             {"ad_unit_id", Text(max->AdUnitId)},
                             {"placement", Text(max->NetworkPlacementId)},
                             {"network_placement", Text(max->NetworkPlacement)}});
    if (const auto* admob = dynamic_cast<const AdMobImpressionAnalyticsInfo*>(&impression))
        return TTDictionary({{"device_ad_mediation_platform", Text("admob_sdk")},
                             {"response_id", Text(admob->Id)},
                             {"ad_unit", Text(admob->AdUnitId)},
                             {"ad_network", Text(admob->AdNetworkName)},
                             {"instance_name", Text(admob->InstanceName)},
                             {"instance_id", Text(admob->InstanceId)},
                             {"placement", Text(admob->NetworkPlacementId)},
                             {"revenue", Number(admob->Revenue)},
                             {"currency", Text(admob->Currency)},
                             {"precision", Text(admob->Precision)},
                             {"ab", Text(admob->Ab)},
                             {"segment_name", Text(admob->SegmentName)}});
    return std::nullopt;
}

std::optional<TTDictionary> TikTokAdRevenuePayloadBuilder::BuildDebugSamplePayload(
    const TikTokSources& sources) {
    if (sources.includesMax && sources.includesMax()) {
        MaxImpressionAnalyticsInfo sample;
        sample.Revenue = 0.01;
        sample.Country = "US";
        sample.AdNetworkName = "debugger";
        sample.AdUnitId = "debug_ad_unit";
        sample.NetworkPlacementId = "debug_placement";
        sample.NetworkPlacement = "debug_network_placement";
        sample.MediationAdFormat = "INTER";
        sample.AdUnitFormat = ImpressionAdUnitFormat::Interstitial;
        return Build(sample);
    }
    if (sources.includesAdMob && sources.includesAdMob()) {
        AdMobImpressionAnalyticsInfo sample;
        sample.Id = "debug_response";
        sample.Revenue = 0.01;
        sample.Currency = "USD";
        sample.AdNetworkName = "debugger";
        sample.AdUnitId = "debug_ad_unit";
        sample.NetworkPlacementId = "debug_placement";
        sample.InstanceName = "debug_instance";
        sample.InstanceId = "0";
        sample.Precision = "exact";
        sample.AdUnitFormat = ImpressionAdUnitFormat::Interstitial;
        return Build(sample);
    }
    return std::nullopt;
}

// ---- Wrapper ----

std::string TikTokWrapper::MaskSecret(const std::string& secret) {
    if (secret.empty()) return "";
    if (secret.size() <= 4) return "****";
    return "****" + secret.substr(secret.size() - 4);
}

std::string TikTokWrapper::LoggableConfig(const T::TTConfig& config) {
    std::string out = "{";
    for (const auto& [key, value] : config.parameters) {
        // Every key that carries a token is masked, whichever platform's it is.
        const bool secret = key.find("ccessToken") != std::string::npos;
        out += "\"" + key + "\":\"" + (secret ? MaskSecret(value) : value) + "\",";
    }
    if (out.back() == ',') out.pop_back();
    return out + "}";
}

void TikTokWrapper::Initialize(const std::string& appId, const std::string& accessToken,
                               const std::string&, bool testMode) {
    if (W().initialized) return;
    if (Engine::Application::isEditor()) {
        Log().InfoTag(TAG, "In Editor: skipping TikTok initialization.");
        return;
    }
    try {
        T::TTConfig config("", "", "", accessToken, Engine::Application::identifier(), appId);
        config.disableSKAdNetworkSupport = true;
        config.logLevel = testMode ? T::TTLogLevel::Debug : T::TTLogLevel::None;
        Log().InfoTag(TAG, std::string("Initializing TikTok SDK (test=") +
                               (testMode ? "True" : "False") + "). Config: " +
                               LoggableConfig(config));
        TikTokDiagnostics::LastStatus = "Initialize requested";
        T::TikTokBusinessSDK::InitializeSdk(config);
        W().initialized = true;
        TikTokDiagnostics::LastStatus = "Initialized";
        Log().InfoTag(TAG, "TikTok initialized; flushing " + std::to_string(W().queue.size()) +
                               " queued event(s).");
        while (!W().queue.empty()) {
            const T::TTBaseEvent e = std::move(W().queue.front());
            W().queue.pop_front();
            SendNow(e);
        }
    } catch (const std::exception& e) {
        TikTokDiagnostics::LastStatus =
            std::string("Initialize failed: ") + typeid(e).name() + ": " + e.what();
        Log().ErrorTag(TAG, std::string("Failed to initialize TikTok SDK: ") + e.what());
    }
}

void TikTokWrapper::TrackEvent(const std::string& eventName, TTDictionary properties) {
    if (eventName.empty()) return;
    TikTokEventPropertiesSanitizer::RemoveNullValues(&properties);
    Track(T::TTBaseEvent(eventName, std::move(properties), NewEventId(), false));
}

void TikTokWrapper::TrackAdRevenue(std::optional<TTDictionary> payload) {
    if (!payload) return;
    TikTokEventPropertiesSanitizer::RemoveNullValues(&*payload);
    Track(T::TTBaseEvent("AdRevenue", std::move(*payload), NewEventId(), true));
}

bool TikTokWrapper::IsInitialized() {
    return W().initialized;
}
std::string TikTokWrapper::SdkVersion() {
    return T::TikTokBusinessSDK::PluginVersion();
}
size_t TikTokWrapper::QueueLength() {
    return W().queue.size();
}
void TikTokWrapper::Internal::Reset() {
    W() = WrapperState{};
    TikTokDiagnostics::AnalyticsConsentGiven = false;
    TikTokDiagnostics::GdprApplicable = false;
    TikTokDiagnostics::CountryCode.clear();
    TikTokDiagnostics::LastStatus = "Not initialized yet";
}

// ---- Provider ----

TikTokAnalyticsProvider::TikTokAnalyticsProvider(std::string tiktokAppId, std::string accessToken,
                                                 std::string appStoreId, TikTokSources sources)
    : _tiktokAppId(std::move(tiktokAppId)),
      _accessToken(std::move(accessToken)),
      _appStoreId(std::move(appStoreId)),
      sources_(std::move(sources)) {
    using W = TikTokWrapper;
    using N = TikTokEventNames;
    _eventHandlers.push_back(Handler([](SubscriptionHandler& h) {
        const auto common = AdsCommonEvents::Instance();
        h.On(common->OnImpression, [](const ImpressionAnalyticsInfo& i) {
            if (!i.Revenue) return;
            auto payload = TikTokAdRevenuePayloadBuilder::Build(i);
            if (!payload) return;
            // Impressions may come off the main thread; the send belongs to it.
            auto send = [p = std::move(*payload)] { W::TrackAdRevenue(p); };
            if (Engine::MainThreadContext::IsMainThread())
                send();
            else
                Engine::MainThreadContext::Post(std::move(send));
        }, common);
    }));
    _eventHandlers.push_back(Handler([](SubscriptionHandler& h) {
        const auto fs = InterstitialEvents::Instance();
        const auto rv = RewardedEvents::Instance();
        const auto banner = BannerEvents::Instance();
        h.On(fs->OnShowSuccess, [](const AdShownEventAnalyticsInfo&) { W::TrackEvent(N::AdImpression, {}); }, fs);
        h.On(rv->OnShowSuccess, [](const AdShownEventAnalyticsInfo&) { W::TrackEvent(N::AdImpression, {}); }, rv);
        h.On(banner->OnShowSuccess, [](const AdEventAnalyticsInfo&) { W::TrackEvent(N::AdImpression, {}); }, banner);
        h.On(fs->OnClicked, [](const AdClickEventAnalyticsInfo&) { W::TrackEvent(N::AdClick, {}); }, fs);
        h.On(rv->OnClicked, [](const AdClickEventAnalyticsInfo&) { W::TrackEvent(N::AdClick, {}); }, rv);
        h.On(banner->OnClicked, [](const AdEventAnalyticsInfo&) { W::TrackEvent(N::AdClick, {}); }, banner);
    }));
    _eventHandlers.push_back(Handler([](SubscriptionHandler& h) {
        h.On(M::OnLevelCompleteEvent(), [](int32_t level) {
            W::TrackEvent(N::AchieveLevel,
                          {{N::ParamLevel, std::make_shared<T::TTValue>(T::TTValue{int64_t(level)})}});
        });
    }));
    _eventHandlers.push_back(Handler([](SubscriptionHandler& h) {
        h.On(M::OnTrackItemTransactionEvent(), [](const ItemTransactionParameters& t) {
            if (t.transactionType != TransactionType::Out) return;
            TTDictionary p{{N::ParamNbUnits, std::make_shared<T::TTValue>(T::TTValue{t.nbUnits})}};
            if (t.resourceType)
                p.emplace_back(N::ParamContentType, std::make_shared<T::TTValue>(T::TTValue{
                                                        EnumValueName(*t.resourceType)}));
            W::TrackEvent(N::SpendCredits, std::move(p));
        });
    }));
    _eventHandlers.push_back(Handler([](SubscriptionHandler& h) {
        const auto on = [&h](M::NoArgsEvent& event, const char* name) {
            h.On(event, [name] { W::TrackEvent(name, {}); });
        };
        on(M::OnStartTrialEvent(), "StartTrial");
        on(M::OnViewItemEvent(), "ViewContent");
        on(M::OnAddToCartEvent(), "AddToCart");
        on(M::OnWishlistUpdatedEvent(), "AddToWishlist");
        on(M::OnAddPaymentInfoEvent(), "AddPaymentInfo");
        on(M::OnTutorialCompleteEvent(), "CompleteTutorial");
        on(M::OnGenerateLeadEvent(), "GenerateLead");
        on(M::OnLoginEvent(), "Login");
        on(M::OnSignUpEvent(), "Registration");
        on(M::OnSearchEvent(), "Search");
        on(M::OnProductReviewEvent(), "Rate");
        on(M::OnGroupJoinedEvent(), "JoinGroup");
        on(M::OnGroupCreatedEvent(), "CreateGroup");
        on(M::OnRoleCreatedEvent(), "CreateRole");
        on(M::OnAchievementUnlockedEvent(), "UnlockAchievement");
    }));
}

TikTokAnalyticsProvider::~TikTokAnalyticsProvider() = default;

void TikTokAnalyticsProvider::Register(TikTokSources sources) {
    Engine::RegisterType<TikTokConfiguration>();
    AnalyticsProviderRegistry::Register(
        AnalyticsProviderSlot::TikTok,
        [sources](const AnalyticsSettings& s) -> std::shared_ptr<IAnalyticsProvider> {
            return std::make_shared<TikTokAnalyticsProvider>(s.tiktokAppId, s.tiktokAccessToken,
                                                             s.appleStoreId, sources);
        });
}

bool TikTokAnalyticsProvider::Enabled() const {
    const auto config = sources_.readConfiguration ? sources_.readConfiguration() : std::nullopt;
    return config && config->enabled;
}

void TikTokAnalyticsProvider::Instantiate(const std::string&) {
    if (Engine::Application::isEditor()) return;
    if (Enabled())
        RegisterHandlers();
    else
        Log().InfoTag(TAG,
                      "Not registering handlers: TikTokConfiguration.enabled is false (ZantryOrvel).");
}

void TikTokAnalyticsProvider::Initialize(const AnalyticsProviderInfo& info) {
    if (!info.Consent) {
        Log().WarnTag(TAG, "Cannot record TikTok consent diagnostics: consent is null.");
    } else {
        TikTokDiagnostics::AnalyticsConsentGiven = info.Consent->ExplicitConsentGivenForAnalytics;
        TikTokDiagnostics::GdprApplicable = info.Consent->IsGdprApplicable;
        TikTokDiagnostics::CountryCode = info.Consent->CountryCode;
    }
    if (Engine::Application::isEditor()) {
        TikTokDiagnostics::LastStatus = "Skipped (Editor)";
        return;
    }
    const auto block = [this](const char* status, const std::string& message, bool warn) {
        TikTokDiagnostics::LastStatus = status;
        if (warn)
            Log().WarnTag(TAG, message);
        else
            Log().InfoTag(TAG, message);
        UnregisterHandlers();
    };
    if (!Enabled())
        return block("Disabled (ZantryOrvel kill switch)",
                     "Skipping TikTok init: TikTokConfiguration.enabled is false (ZantryOrvel).",
                     false);
    if (!info.Consent)
        return block("Blocked (consent unavailable)",
                     "Skipping TikTok init: consent is null, the France consent gate cannot be "
                     "evaluated.",
                     true);
    if (info.Consent->CountryCode == "FR" && !info.Consent->ExplicitConsentGivenForAnalytics)
        return block("Blocked (France, no analytics consent)",
                     "Skipping TikTok init: in France and analytics consent was not granted.",
                     false);
    if (_tiktokAppId.empty())
        return block("Blocked (TikTok App ID missing)",
                     "Skipping TikTok init: TikTok App ID is empty (configure it in Galdor).", true);
    if (_accessToken.empty())
        return block("Blocked (TikTok Access Token missing)",
                     "Skipping TikTok init: TikTok Access Token is empty (configure it in Galdor).",
                     true);
    if (Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer &&
        _appStoreId.empty())
        return block("Blocked (App Store ID missing)",
                     "Skipping TikTok init: iOS App Store ID is empty (configure AppleStoreId in "
                     "Galdor).",
                     true);
    RegisterHandlers();
    TikTokWrapper::Initialize(_tiktokAppId, _accessToken, _appStoreId,
                              sources_.isDevelopmentBuild && sources_.isDevelopmentBuild());
}

void TikTokAnalyticsProvider::RegisterHandlers() {
    if (_handlersRegistered) return;
    for (auto& h : _eventHandlers) h->Register();
    _handlersRegistered = true;
    Log().InfoTag(TAG, "Registered " + std::to_string(_eventHandlers.size()) +
                           " TikTok event handler(s).");
}

void TikTokAnalyticsProvider::UnregisterHandlers() {
    if (!_handlersRegistered) return;
    for (auto& h : _eventHandlers) h->Unregister();
    _handlersRegistered = false;
    Log().InfoTag(TAG, "Unregistered TikTok event handlers.");
}

}  // namespace Zantry::Moxel::Internal::Analytics
