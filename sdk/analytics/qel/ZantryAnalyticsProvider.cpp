#include "sdk/analytics/qel/ZantryAnalyticsProvider.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/NumberFormat.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/ConvertUtils.h"
#include "sdk/analytics/hub/EnumValueName.h"
#include "sdk/analytics/hub/RsConfigStatusEventDispatcher.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/analytics/qel/Tracker.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsEventParameters.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"
#include "sdk/analytics/qel/ZantryAnalyticsWrapper.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

using Self = ZantryAnalyticsProvider;

std::atomic<bool>& EventsRegistered() {
    static std::atomic<bool> registered{false};
    return registered;
}

// Runs one handler's work; a failure is logged and goes no further than the handler.
template <class F>
void Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        QelLog::Exception(Self::kTag, e);
    }
}

std::optional<AnalyticsDictionary> Context(const EventContextProperties* context) {
    if (!context) return std::nullopt;
    return AnalyticsDictionary::FromContext(*context);
}

const AnalyticsDictionary* Ptr(const std::optional<AnalyticsDictionary>& d) {
    return d ? &*d : nullptr;
}

void AddPresent(AnalyticsDictionary& data, const char* key, const std::optional<std::string>& v) {
    if (v && !v->empty()) data.Add(key, *v);
}
void AddPresent(AnalyticsDictionary& data, const char* key, const std::string& v) {
    if (!v.empty()) data.Add(key, v);
}
template <class T>
void AddPresent(AnalyticsDictionary& data, const char* key, const std::optional<T>& v) {
    if (v) data.Add(key, AnalyticsValue(*v));
}

// A whole number of a measured figure: fractions cut off. A figure that is not finite (a
// counter that saw no frame) or out of range must not reach the integer conversion.
int32_t WholeNumber(double value) {
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

std::string KeyLike(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == ' ')
            c = '_';
    }
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int32_t SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

const char* MeasurementTypeName(PerformanceTrackingMeasurementType type) {
    switch (type) {
        case PerformanceTrackingMeasurementType::IntervalBased:
            return "IntervalBased";
        case PerformanceTrackingMeasurementType::SceneBased:
            return "SceneBased";
        case PerformanceTrackingMeasurementType::Custom:
            return "Custom";
    }
    return "";
}

}  // namespace

ZantryAnalyticsProvider::ZantryAnalyticsProvider(ZantryAnalyticsParameters parameters)
    : parameters_(std::move(parameters)) {
    if (!parameters_.UseZantryAnalytics) return;
    ZantryAnalyticsManager::SetSessionInfoProvider(&ZantryAnalyticsParameters::GetSessionInfo);
    RegisterEvents();
}

ZantryAnalyticsProvider::~ZantryAnalyticsProvider() {
    if (registered_) EventsRegistered().store(false);
}

bool ZantryAnalyticsProvider::AreEventsRegistered() {
    return EventsRegistered().load();
}

void ZantryAnalyticsProvider::Register() {
    AnalyticsProviderRegistry::Register(AnalyticsProviderSlot::ZantryAnalytics,
                                        [](const AnalyticsSettings& settings) {
                                            return std::make_shared<ZantryAnalyticsProvider>(
                                                ZantryAnalyticsParameters::FromSettings(settings));
                                        });
    auto& bindings = AnalyticsBindings::Get();
    if (!bindings.flushPendingEvents)
        bindings.flushPendingEvents = [] { Tracker::FlushPendingEvents(); };
}

void ZantryAnalyticsProvider::Instantiate(const std::string& mediation) {
    QelLog::Debug(kTag, "Calling Instantiate on ZantryAnalyticsProvider");
    if (!parameters_.UseZantryAnalytics) return;
    lastMediation_ = mediation;
    const auto settings = ZantrySettings::Get();
    ZantryAnalyticsConfig::IsLocalTimestampEnabled() =
        settings && settings->EnableZantryAnalyticsLocalTimestamp;
    AnalyticsEventLogger::GetInstance().Init();
    AnalyticsConfig configuration;
    if (ZantryAnalyticsConfig::Config())
        configuration = *ZantryAnalyticsConfig::Config();
    else if (AnalyticsBindings::Get().readAnalyticsConfig)
        configuration = AnalyticsBindings::Get().readAnalyticsConfig();
    ZantryAnalyticsWrapper::Instantiate(configuration, parameters_, lastMediation_);
    ZantryAnalyticsManager::GetGlobalContext().Add("analytics_system_version", int32_t(1));
    SetInitialized(true);
}

void ZantryAnalyticsProvider::UpdateMediation(const std::string& mediation) {
    lastMediation_ = mediation;
    if (auto parameters = ZantryAnalyticsWrapper::SessionParameters())
        parameters->SetMediation(mediation);
}

void ZantryAnalyticsProvider::Deactivate() {
    QelLog::Debug(kTag, "Deactivating ZantryAnalyticsProvider");
    UnregisterEvents();
}

void ZantryAnalyticsProvider::RegisterEvents() {
    using M = AnalyticsManager;
    M::OnTrackEvent().Add(M::TrackEventDelegate::Handler::Bind(this, &Self::OnTrackEvent));
    M::OnTrackEventWithDictionaryData().Add(M::TrackEventWithDictionaryDataDelegate::Handler::Bind(
        this, &Self::OnTrackEventWithDictionaryData));
    M::OnApplicationFirstLaunchEvent().Add(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationFirstLaunch));
    M::OnApplicationLaunchEvent().Add(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationLaunch));
    M::OnZMDebuggerOpenedEvent().Add(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnZMDebuggerOpened));
    M::OnGameStartedEvent().Add(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Add(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Add(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
    M::OnTrackItemTransactionEvent().Add(
        Engine::Event<const ItemTransactionParameters&>::Handler::Bind(
            this, &Self::OnTrackItemTransaction));
    auto& dispatcher = M::GetRsConfigStatusEventDispatcher();
    const auto status = RsConfigStatusEventDispatcher::StatusEvent::Handler::Bind(
        this, &Self::OnRsConfigStatusEvent);
    dispatcher.OnCall.Add(status);
    dispatcher.OnInitialization.Add(status);
    dispatcher.OnStatusChange.Add(status);
    M::OnTrackPerformanceMetricsEvent().Add(
        Engine::Event<const PerformanceMetricsAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnTrackPerformanceMetrics));
    M::OnTrackZantryFunnelEvent().Add(
        M::TrackZantryFunnelEventDelegate::Handler::Bind(this, &Self::OnTrackZantryFunnel));
    M::OnAttributionChangedEvent().Add(
        Engine::Event<const AttributionAnalyticsInfo&>::Handler::Bind(this,
                                                                      &Self::OnAttributionChanged));
    M::OnTrackZantryOrvelAbTestAssignmentEvent().Add(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnAbTestAssignment));
    M::OnTrackZantryOrvelAbTestExitEvent().Add(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(this,
                                                                            &Self::OnAbTestExit));
    M::OnGameInteractableEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnGameInteractable));
    M::OnZantryMoxelSDKInitializedEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnZantryMoxelSDKInitialized));
    M::OnPrivacyInitializedEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnPrivacyInitialized));
    M::OnEngineEngineStartedEvent().Add(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnEngineStarted));
    registered_ = true;
    EventsRegistered().store(true);
}

void ZantryAnalyticsProvider::UnregisterEvents() {
    using M = AnalyticsManager;
    M::OnTrackEvent().Remove(M::TrackEventDelegate::Handler::Bind(this, &Self::OnTrackEvent));
    M::OnTrackEventWithDictionaryData().Remove(
        M::TrackEventWithDictionaryDataDelegate::Handler::Bind(
            this, &Self::OnTrackEventWithDictionaryData));
    M::OnApplicationFirstLaunchEvent().Remove(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationFirstLaunch));
    M::OnApplicationLaunchEvent().Remove(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnApplicationLaunch));
    M::OnZMDebuggerOpenedEvent().Remove(
        M::NoArgsEvent::Handler::Bind(this, &Self::OnZMDebuggerOpened));
    M::OnGameStartedEvent().Remove(
        Engine::Event<const GameStartedParameters&>::Handler::Bind(this, &Self::OnGameStarted));
    M::OnGameFinishedEvent().Remove(
        Engine::Event<const GameFinishedParameters&>::Handler::Bind(this, &Self::OnGameFinished));
    M::OnTrackCustomEvent().Remove(
        M::TrackCustomEventDelegate::Handler::Bind(this, &Self::OnTrackCustomEvent));
    M::OnTrackItemTransactionEvent().Remove(
        Engine::Event<const ItemTransactionParameters&>::Handler::Bind(
            this, &Self::OnTrackItemTransaction));
    auto& dispatcher = M::GetRsConfigStatusEventDispatcher();
    const auto status = RsConfigStatusEventDispatcher::StatusEvent::Handler::Bind(
        this, &Self::OnRsConfigStatusEvent);
    dispatcher.OnCall.Remove(status);
    dispatcher.OnInitialization.Remove(status);
    dispatcher.OnStatusChange.Remove(status);
    M::OnTrackPerformanceMetricsEvent().Remove(
        Engine::Event<const PerformanceMetricsAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnTrackPerformanceMetrics));
    M::OnTrackZantryFunnelEvent().Remove(
        M::TrackZantryFunnelEventDelegate::Handler::Bind(this, &Self::OnTrackZantryFunnel));
    M::OnAttributionChangedEvent().Remove(
        Engine::Event<const AttributionAnalyticsInfo&>::Handler::Bind(this,
                                                                      &Self::OnAttributionChanged));
    M::OnTrackZantryOrvelAbTestAssignmentEvent().Remove(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(
            this, &Self::OnAbTestAssignment));
    M::OnTrackZantryOrvelAbTestExitEvent().Remove(
        Engine::Event<const ZantryOrvelAbTestAnalyticsInfo&>::Handler::Bind(this,
                                                                            &Self::OnAbTestExit));
    M::OnGameInteractableEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnGameInteractable));
    M::OnZantryMoxelSDKInitializedEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnZantryMoxelSDKInitialized));
    M::OnPrivacyInitializedEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnPrivacyInitialized));
    M::OnEngineEngineStartedEvent().Remove(
        M::LoadingTimeEvent::Handler::Bind(this, &Self::OnEngineStarted));
    registered_ = false;
    EventsRegistered().store(false);
}

void ZantryAnalyticsProvider::OnTrackEvent(const std::string& name,
                                           const std::optional<std::string>& data,
                                           const std::optional<std::string>& type,
                                           const EventContextProperties* context) {
    Guarded([&] { ZantryAnalyticsWrapper::TrackEvent(name, data, type, Ptr(Context(context))); });
}

void ZantryAnalyticsProvider::OnTrackEventWithDictionaryData(
    QelEventName name, const AnalyticsDictionary* data, const std::optional<std::string>& type,
    const EventContextProperties* context) {
    Guarded([&] { ZantryAnalyticsWrapper::TrackEvent(name, data, type, Ptr(Context(context))); });
}

void ZantryAnalyticsProvider::OnApplicationFirstLaunch() {
    Guarded([] {
        AnalyticsDictionary data;
        data.Add("total_memory_mbyte", SystemMemoryMegabytes());
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::app_install, &data, std::nullopt, nullptr);
    });
}

void ZantryAnalyticsProvider::OnApplicationLaunch() {
    Guarded([] {
        AnalyticsDictionary context;
        context.Add("engine_version",
                    ::Engine::Application::engineVersion().substr(0, kMaxEngineVersionLength));
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::app_open,
                                           static_cast<const AnalyticsDictionary*>(nullptr),
                                           std::nullopt, &context);
    });
}

void ZantryAnalyticsProvider::OnZMDebuggerOpened() {
    Guarded([] {
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::open_zm_debugger,
                                           static_cast<const AnalyticsDictionary*>(nullptr),
                                           std::nullopt, nullptr);
    });
}

void ZantryAnalyticsProvider::OnGameStarted(const GameStartedParameters& p) {
    Guarded([&] {
        auto& storage = AnalyticsStorageHelper::Instance();
        AnalyticsDictionary data;
        data.Add("level", p.level);
        data.Add("game_count", storage.GetGameCount());
        data.Add("best_score", storage.GetGameHighestScore());
        data.Add("game_round_id", storage.CreateRoundId());
        data.Add("ordinal", p.ordinal);
        data.Add("loop", p.loop);
        data.Add("level_moves", p.levelMoves);
        data.Add("additional_moves_granted", p.additionalMovesGranted);
        data.Add("progression", p.progression ? *p.progression : std::string("main"));
        AddPresent(data, "game_mode", p.gameMode);
        AddPresent(data, "level_definition_id", p.levelDefinitionID);
        AddPresent(data, "seed", p.seed);
        AddPresent(data, "number_of_objectives", p.numberOfObjectives);
        const auto context = AnalyticsDictionary::FromContext(p.eventContextProperties);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::game_start, &data, std::nullopt, &context);
    });
}

void ZantryAnalyticsProvider::OnGameFinished(const GameFinishedParameters& p) {
    Guarded([&] {
        auto& storage = AnalyticsStorageHelper::Instance();
        AnalyticsDictionary data;
        if (p.level) data.Add("level", *p.level);
        data.Add("game_count", storage.GetGameCount());
        if (const auto roundId = storage.GetGameRoundId()) data.Add("game_round_id", *roundId);
        data.Add("game_length", p.gameDuration);
        data.Add("rvs_used", storage.GetRewardedWatchedPerGame());
        data.Add("status", p.status);
        data.Add("score", p.score);
        data.Add("soft_currency_used", p.softCurrencyUsed);
        data.Add("hard_currency_used", p.hardCurrencyUsed);
        data.Add("egps_used", p.egpsUsed);
        data.Add("egps_rv_used", p.egpsRvUsed);
        data.Add("game_end_reason", p.gameEndReason ? *p.gameEndReason : std::string("other"));
        AddPresent(data, "level_definition_id", p.levelDefinitionID);
        AddPresent(data, "nb_stars", p.nbStars);
        AddPresent(data, "moves_used", p.movesUsed);
        AddPresent(data, "moves_left", p.movesLeft);
        AddPresent(data, "objectives_left", p.objectivesLeft);
        AddPresent(data, "level_moves", p.levelMoves);
        AddPresent(data, "additional_moves_granted", p.additionalMovesGranted);
        AddPresent(data, "egp_moves", p.egpMoves);
        AddPresent(data, "nb_in_game_boosters_used", p.nbInGameBoostersUsed);
        const auto context = AnalyticsDictionary::FromContext(p.eventContextProperties);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::game_finish, &data, std::nullopt,
                                           &context);
    });
}

void ZantryAnalyticsProvider::OnTrackCustomEvent(const std::string& name,
                                                 const std::optional<std::string>& type,
                                                 const std::vector<AnalyticsProvider>& providers,
                                                 const EventContextProperties* context) {
    if (std::find(providers.begin(), providers.end(), AnalyticsProvider::ZantryAnalytics) ==
        providers.end())
        return;
    Guarded([&] { ZantryAnalyticsWrapper::TrackCustomEvent(name, type, Ptr(Context(context))); });
}

void ZantryAnalyticsProvider::OnTrackItemTransaction(const ItemTransactionParameters& p) {
    Guarded([&] {
        const auto& culture = ::Engine::CultureInfo::CurrentCulture();
        if (p.nbUnits < 0) {
            ::Engine::Debug::LogException(::Engine::ArgumentException(
                "ZantryAnalyticsProvider::OnTrackItemTransactionEvent - Item transaction with "
                "negative nbUnits (" +
                ::Engine::NumberFormat::ToString(p.nbUnits, "", culture) + ") is not allowed."));
            return;
        }
        if (p.unitCost && *p.unitCost < 0) {
            ::Engine::Debug::LogException(::Engine::ArgumentException(
                "ZantryAnalyticsProvider::OnTrackItemTransactionEvent - Item transaction with "
                "negative unitCost (" +
                ::Engine::NumberFormat::ToString(*p.unitCost, "", culture) + ") is not allowed."));
            return;
        }
        AnalyticsDictionary data;
        data.Add("item", KeyLike(p.item.itemName));
        data.Add("item_type", EnumValueName(p.item.itemType));
        data.Add("transaction_type", Lower(EnumValueName(p.transactionType)));
        data.Add("nb_units", p.nbUnits);
        if (p.unitCost && *p.unitCost * p.nbUnits > 0)
            data.Add("total_price", *p.unitCost * p.nbUnits);
        AddPresent(data, "unit_cost", p.unitCost);
        AddPresent(data, "balance", p.balance);
        AddPresent(data, "level", p.level);
        AddPresent(data, "currency_used", p.currencyUsed);
        AddPresent(data, "iap_local_currency", p.iapLocalCurrency);
        AddPresent(data, "placement", p.placement);
        AddPresent(data, "sub_placement", p.subPlacement);
        AddPresent(data, "placement_id", p.placementId);
        const auto context = AnalyticsDictionary::FromContext(p.eventContextProperties);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::item_transaction, &data, std::nullopt,
                                           &context);
    });
}

void ZantryAnalyticsProvider::OnRsConfigStatusEvent(const RsConfigStatusEvent& event) {
    Guarded([&] {
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::rs_config_status, Ptr(event.Data),
                                           std::nullopt, &event.Context);
    });
}

void ZantryAnalyticsProvider::OnTrackPerformanceMetrics(const PerformanceMetricsAnalyticsInfo& i) {
    Guarded([&] {
        AnalyticsDictionary data;
        data.Add("measurement_type", MeasurementTypeName(i.MeasurementType));
        data.Add("measurement_context", i.MeasurementContext);
        data.Add("measurement_duration", WholeNumber(i.MeasurementDuration));
        data.Add("volume", i.Volume);
        data.Add("min_fps", WholeNumber(i.Fps.Min));
        data.Add("max_fps", WholeNumber(i.Fps.Max));
        data.Add("average_fps", WholeNumber(i.Fps.Average));
        data.Add("variance_fps", WholeNumber(i.Fps.Variance));
        data.Add("min_memory_usage_mbyte", ConvertUtils::ByteToMegaByte(i.MemoryUsage.Min));
        data.Add("max_memory_usage_mbyte", ConvertUtils::ByteToMegaByte(i.MemoryUsage.Max));
        data.Add("average_memory_usage_mbyte", ConvertUtils::ByteToMegaByte(i.MemoryUsage.Average));
        data.Add("average_memory_usage_percentage", i.AverageMemoryUsagePercentage);
        data.Add("sys_mem_usage_mbyte", ConvertUtils::ByteToMegaByte(i.SystemMemoryUsage));
        data.Add("sys_mem_usage_percentage", i.SystemMemoryUsagePercentage);
        data.Add("low_memory_warnings", i.LowMemoryWarnings);
        data.Add("bad_frames", i.BadFrames);
        data.Add("terrible_frames", i.TerribleFrames);
        AddPresent(data, "battery_level", i.GetBatteryLevelAsString());
        if (i.ThermalState != -3) data.Add("thermal_state", i.ThermalState);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::performance_metrics, &data, std::nullopt,
                                           nullptr);
    });
}

void ZantryAnalyticsProvider::OnTrackZantryFunnel(const std::string& funnelName,
                                                  const std::string& stepName, int32_t stepPosition,
                                                  const EventContextProperties* context) {
    Guarded([&] {
        AnalyticsDictionary data;
        data.Add("funnel_name", funnelName);
        data.Add("step_name", stepName);
        data.Add("step_position", stepPosition);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::funnel, &data, std::nullopt,
                                           Ptr(Context(context)));
    });
}

void ZantryAnalyticsProvider::OnAttributionChanged(const AttributionAnalyticsInfo& i) {
    Guarded([&] {
        AnalyticsDictionary data;
        AddPresent(data, "network", i.Network);
        AddPresent(data, "adgroup", i.AdGroup);
        AddPresent(data, "campaign", i.Campaign);
        AddPresent(data, "creative", i.Creative);
        AddPresent(data, "click_label", i.ClickLabel);
        AddPresent(data, "tracker_name", i.TrackerName);
        AddPresent(data, "tracker_token", i.TrackerToken);
        AddPresent(data, "cost_type", i.CostType);
        AddPresent(data, "cost_currency", i.CostCurrency);
        AddPresent(data, "cost_amount", i.CostAmount);
        if (data.empty()) return;
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::attribution_changed, &data, std::nullopt,
                                           nullptr);
    });
}

void ZantryAnalyticsProvider::OnAbTestAssignment(const ZantryOrvelAbTestAnalyticsInfo& i) {
    Guarded([&] {
        AnalyticsDictionary data;
        data.Add("ab_test_uuid", i.AbTestUuid);
        data.Add("cohort_uuid", i.AbTestCohortUuid);
        data.Add("version_uuid", i.AbTestVersionUuid);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::ab_test_assignment, &data, std::nullopt,
                                           nullptr);
    });
}

void ZantryAnalyticsProvider::OnAbTestExit(const ZantryOrvelAbTestAnalyticsInfo& i) {
    Guarded([&] {
        AnalyticsDictionary data;
        data.Add("ab_test_uuid", i.AbTestUuid);
        data.Add("cohort_uuid", i.AbTestCohortUuid);
        data.Add("version_uuid", i.AbTestVersionUuid);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::ab_test_exit, &data, std::nullopt,
                                           nullptr);
    });
}

void ZantryAnalyticsProvider::OnGameInteractable(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("global", info);
}
void ZantryAnalyticsProvider::OnZantryMoxelSDKInitialized(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("zm_init", info);
}
void ZantryAnalyticsProvider::OnPrivacyInitialized(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("privacy_init", info);
}
void ZantryAnalyticsProvider::OnEngineStarted(const LoadingTimeAnalyticsInfo& info) {
    TrackLoadingStep("engine_starts", info);
}

void ZantryAnalyticsProvider::TrackLoadingStep(const char* step,
                                               const LoadingTimeAnalyticsInfo& info) {
    Guarded([&] {
        int64_t duration = info.duration;
        if (duration < 0) {
            QelLog::Debug(kTag, "Step duration is less than zero. Step name: " + std::string(step) +
                                    ". Value: " + std::to_string(info.duration));
            duration = 0;
        } else if (duration > kMaxStepDurationMs) {
            QelLog::Debug(kTag, "Step duration is over 300000. Step name: " + std::string(step) +
                                    ". Value: " + std::to_string(info.duration));
            duration = kMaxStepDurationMs;
        }
        AnalyticsDictionary data;
        data.Add("loading_step", step);
        data.Add("step_duration", duration);
        data.Add("step_start", info.start);
        data.Add("step_end", info.end);
        data.Add("loading_time_id", info.sessionId);
        ZantryAnalyticsWrapper::TrackEvent(QelEventName::loading_time, &data, std::nullopt,
                                           nullptr);
    });
}

}  // namespace Zantry::Moxel::Internal::Analytics
