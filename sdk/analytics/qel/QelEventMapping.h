#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/QelEventName.h"

namespace Zantry::Moxel::Internal::Analytics {

struct AttributionAnalyticsInfo;
struct GameFinishedParameters;
struct GameStartedParameters;
struct ItemTransactionParameters;
struct LoadingTimeAnalyticsInfo;
struct PerformanceMetricsAnalyticsInfo;
struct ZantryOrvelAbTestAnalyticsInfo;

// One hub event turned into its QEL name, data and context. Both QEL paths share this so
// that their records carry the same names and data keys in the same order.
struct MappedQelEvent {
    QelEventName name;
    std::optional<AnalyticsDictionary> data;
    std::optional<AnalyticsDictionary> context;
};

class QelEventMapping {
public:
    static constexpr int64_t kMaxStepDurationMs = 300000;
    static constexpr size_t kMaxEngineVersionLength = 25;

    static MappedQelEvent FirstLaunch();
    static MappedQelEvent Launch();
    static MappedQelEvent DebuggerOpened();
    static MappedQelEvent GameStarted(const GameStartedParameters& p);
    static MappedQelEvent GameFinished(const GameFinishedParameters& p);
    // None when the counts are negative (logged as exceptions in the engine log).
    static std::optional<MappedQelEvent> ItemTransaction(const ItemTransactionParameters& p);
    static MappedQelEvent PerformanceMetrics(const PerformanceMetricsAnalyticsInfo& i);
    static MappedQelEvent Funnel(const std::string& funnelName, const std::string& stepName,
                                 int32_t stepPosition);
    // None when no attribution field is present.
    static std::optional<MappedQelEvent> Attribution(const AttributionAnalyticsInfo& i);
    static MappedQelEvent AbTest(QelEventName name, const ZantryOrvelAbTestAnalyticsInfo& i);
    // The duration is clamped to 0..300000 ms; clampLogTag, when given, names the tag the
    // clamp is logged under.
    static MappedQelEvent LoadingStep(const char* step, const LoadingTimeAnalyticsInfo& info,
                                      const char* clampLogTag);
};

}  // namespace Zantry::Moxel::Internal::Analytics
