/*
 * Turns hub events into a QEL name with optional data and context dictionaries, ready for a record
 * to be made from them. Each method fills its dictionary key by key, in the order the keys should
 * be written, and moves it into the result. Values that must appear go in through Add, while
 * optional ones mostly go through AddPresent, which leaves the key out when there is nothing to
 * say. The two game events also read counters and the round id from the shared
 * AnalyticsStorageHelper, so that storage has to be up to date before they are called.
 * ItemTransaction and Attribution can return none, which callers must check.
 */
#include "sdk/analytics/qel/QelEventMapping.h"

#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/NumberFormat.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AttributionAnalyticsInfo.h"
#include "sdk/analytics/hub/ConvertUtils.h"
#include "sdk/analytics/hub/EnumValueName.h"
#include "sdk/analytics/hub/GameFinishedParameters.h"
#include "sdk/analytics/hub/GameStartedParameters.h"
#include "sdk/analytics/hub/ItemTransactionParameters.h"
#include "sdk/analytics/hub/LoadingTimeAnalyticsInfo.h"
#include "sdk/analytics/hub/PerformanceMetricsAnalyticsInfo.h"
#include "sdk/analytics/hub/ZantryOrvelAbTestAnalyticsInfo.h"
#include "sdk/analytics/qel/QelLog.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

// An empty text counts as missing, just like none. For an optional string this overload wins over
// the template below, because a non-template function is preferred when both match equally well.
void AddPresent(AnalyticsDictionary& data, const char* key, const std::optional<std::string>& v) {
    if (v && !v->empty()) data.Add(key, *v);
}
void AddPresent(AnalyticsDictionary& data, const char* key, const std::string& v) {
    if (!v.empty()) data.Add(key, v);
}
// For the other optional types presence alone decides, so a present 0 or false is still written:
// moves_left = 0 stays in the record, while an unset moves_left leaves no key.
template <class T>
void AddPresent(AnalyticsDictionary& data, const char* key, const std::optional<T>& v) {
    if (v) data.Add(key, AnalyticsValue(*v));
}

// A whole number of a measured figure: fractions cut off. A figure that is not finite (a
// counter that saw no frame) or out of range must not reach the integer conversion.
int32_t WholeNumber(double value) {
    // NaN and both infinities become 0 here, before the range checks: a NaN would fail both
    // comparisons and reach the cast, which is undefined behaviour for it.
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    // The limits are compared as doubles, which hold every int32_t exactly. 59.94 gives 59, -0.7
    // gives 0, and 3e9 gives 2147483647.
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

// Makes a display name usable as an item key: "Gold Coins" becomes "gold_coins". Just ASCII
// letters and spaces change, so the bytes of multi-byte UTF-8 characters pass through intact.
std::string KeyLike(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == ' ')
            c = '_';
    }
    return text;
}

// Lower-cases by ASCII range instead of std::tolower, so the result does not depend on the process
// locale. Unlike KeyLike it keeps spaces.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int32_t SystemMemoryMegabytes() {
    // sysconf returns -1 when it cannot tell, and the check below turns that into 0 megabytes.
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened to 64 bits before multiplying, since long has 32 bits on some Android targets and
    // the byte count would not fit. 1000000 pages of 4096 bytes give 3906 megabytes, the fraction
    // cut off.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

// The names are spelled out and returned as literals, so the pointers stay valid for the whole
// run. With no default label, compilers can warn when a new enumerator lacks a case; a value
// outside the enum falls through to the empty text.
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

MappedQelEvent QelEventMapping::FirstLaunch() {
    AnalyticsDictionary data;
    data.Add("total_memory_mbyte", SystemMemoryMegabytes());
    return {QelEventName::app_install, std::move(data), std::nullopt};
}

// The engine version travels in the context, not in the data, which is none for this event. substr
// starts at 0, so a version shorter than the limit is taken whole and cannot throw.
MappedQelEvent QelEventMapping::Launch() {
    AnalyticsDictionary context;
    context.Add("engine_version",
                ::Engine::Application::engineVersion().substr(0, kMaxEngineVersionLength));
    return {QelEventName::app_open, std::nullopt, std::move(context)};
}

MappedQelEvent QelEventMapping::DebuggerOpened() {
    return {QelEventName::open_zm_debugger, std::nullopt, std::nullopt};
}

// Builds the start of a round. It asks the storage for an id through CreateRoundId, whereas
// GameFinished uses GetGameRoundId, so build this once per round and not just to look at the
// result.
MappedQelEvent QelEventMapping::GameStarted(const GameStartedParameters& p) {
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
    // The progression key is written even when the caller gives none, with "main" as its value. An
    // empty text that was given is kept, since presence alone is tested.
    data.Add("progression", p.progression ? *p.progression : std::string("main"));
    AddPresent(data, "game_mode", p.gameMode);
    AddPresent(data, "level_definition_id", p.levelDefinitionID);
    AddPresent(data, "seed", p.seed);
    AddPresent(data, "number_of_objectives", p.numberOfObjectives);
    return {QelEventName::game_start, std::move(data),
            AnalyticsDictionary::FromContext(p.eventContextProperties)};
}

// Mirrors GameStarted for the end of a round. The level is optional here, and the game count,
// round id and rewarded count come from the storage rather than from the parameters.
MappedQelEvent QelEventMapping::GameFinished(const GameFinishedParameters& p) {
    auto& storage = AnalyticsStorageHelper::Instance();
    AnalyticsDictionary data;
    if (p.level) data.Add("level", *p.level);
    data.Add("game_count", storage.GetGameCount());
    // The storage may have no round id; the key is then left out rather than written as an empty
    // text.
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
    return {QelEventName::game_finish, std::move(data),
            AnalyticsDictionary::FromContext(p.eventContextProperties)};
}

// Validates before building anything, so a refused transaction leaves just the logged exception.
// Units are checked first: when both figures are negative, the units message is the one logged.
// Zero passes both checks.
std::optional<MappedQelEvent> QelEventMapping::ItemTransaction(const ItemTransactionParameters& p) {
    const auto& culture = ::Engine::CultureInfo::CurrentCulture();
    if (p.nbUnits < 0) {
        ::Engine::Debug::LogException(::Engine::ArgumentException(
            "ZantryAnalyticsProvider::OnTrackItemTransactionEvent - Item transaction with "
            "negative nbUnits (" +
            ::Engine::NumberFormat::ToString(p.nbUnits, "", culture) + ") is not allowed."));
        return std::nullopt;
    }
    if (p.unitCost && *p.unitCost < 0) {
        ::Engine::Debug::LogException(::Engine::ArgumentException(
            "ZantryAnalyticsProvider::OnTrackItemTransactionEvent - Item transaction with "
            "negative unitCost (" +
            ::Engine::NumberFormat::ToString(*p.unitCost, "", culture) + ") is not allowed."));
        return std::nullopt;
    }
    AnalyticsDictionary data;
    // The item name is normalised into a key, and the transaction type is lower-cased, while
    // item_type keeps the spelling that EnumValueName returns.
    data.Add("item", KeyLike(p.item.itemName));
    data.Add("item_type", EnumValueName(p.item.itemType));
    data.Add("transaction_type", Lower(EnumValueName(p.transactionType)));
    data.Add("nb_units", p.nbUnits);
    // The total is written when it is above zero: 3 units at 5 give total_price 15. For a free
    // item, or for 0 units, the key is left out, yet unit_cost below is still written as 0.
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
    return MappedQelEvent{QelEventName::item_transaction, std::move(data),
                          AnalyticsDictionary::FromContext(p.eventContextProperties)};
}

// Frame rates and the duration are cut to whole numbers through WholeNumber, which also absorbs
// non-finite figures. Memory figures go through ConvertUtils so that their keys can end in _mbyte;
// percentages are passed on as they are.
MappedQelEvent QelEventMapping::PerformanceMetrics(const PerformanceMetricsAnalyticsInfo& i) {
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
    // The value -3 keeps the key out of the record; any other state is written, 0 and the other
    // negative values included.
    if (i.ThermalState != -3) data.Add("thermal_state", i.ThermalState);
    return {QelEventName::performance_metrics, std::move(data), std::nullopt};
}

MappedQelEvent QelEventMapping::Funnel(const std::string& funnelName, const std::string& stepName,
                                       int32_t stepPosition) {
    AnalyticsDictionary data;
    data.Add("funnel_name", funnelName);
    data.Add("step_name", stepName);
    data.Add("step_position", stepPosition);
    return {QelEventName::funnel, std::move(data), std::nullopt};
}

// Each field is added just when present, so an attribution whose fields are all missing or empty
// leaves the dictionary empty and yields none instead of a record without content.
std::optional<MappedQelEvent> QelEventMapping::Attribution(const AttributionAnalyticsInfo& i) {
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
    if (data.empty()) return std::nullopt;
    return MappedQelEvent{QelEventName::attribution_changed, std::move(data), std::nullopt};
}

// The caller chooses the event name, which is passed on unchecked, so several A/B test events can
// share this body. The three ids are added without a presence test.
MappedQelEvent QelEventMapping::AbTest(QelEventName name, const ZantryOrvelAbTestAnalyticsInfo& i) {
    AnalyticsDictionary data;
    data.Add("ab_test_uuid", i.AbTestUuid);
    data.Add("cohort_uuid", i.AbTestCohortUuid);
    data.Add("version_uuid", i.AbTestVersionUuid);
    return {name, std::move(data), std::nullopt};
}

// Limits a step's duration to the range: -20 becomes 0, 450000 becomes 300000, and exactly 300000
// passes without a log line. With a null clampLogTag the limiting still happens, silently. The
// step text must not be null.
MappedQelEvent QelEventMapping::LoadingStep(const char* step, const LoadingTimeAnalyticsInfo& info,
                                            const char* clampLogTag) {
    // Works on a copy, so the log lines can still show the duration as it was measured.
    int64_t duration = info.duration;
    if (duration < 0) {
        if (clampLogTag)
            QelLog::Debug(clampLogTag, "Step duration is less than zero. Step name: " +
                                           std::string(step) +
                                           ". Value: " + std::to_string(info.duration));
        duration = 0;
    } else if (duration > kMaxStepDurationMs) {
        if (clampLogTag)
            QelLog::Debug(clampLogTag, "Step duration is over 300000. Step name: " +
                                           std::string(step) +
                                           ". Value: " + std::to_string(info.duration));
        duration = kMaxStepDurationMs;
    }
    AnalyticsDictionary data;
    data.Add("loading_step", step);
    data.Add("step_duration", duration);
    // Start and end go out as given, so after a clamp their difference need not equal
    // step_duration.
    data.Add("step_start", info.start);
    data.Add("step_end", info.end);
    data.Add("loading_time_id", info.sessionId);
    return {QelEventName::loading_time, std::move(data), std::nullopt};
}

}  // namespace Zantry::Moxel::Internal::Analytics
