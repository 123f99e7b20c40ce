#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/BaseAnalyticsEvent.h"
#include "sdk/analytics/hub/QelEventName.h"

namespace Zantry::Moxel::Internal::Analytics {

// One event on its way to the default path. It keeps its own copy of the context, so the
// local time stamp it may add never shows in the caller's map.
class ZantryAnalyticsLoggerEvent final : public BaseAnalyticsEvent {
public:
    static constexpr const char* kLocalCreatedAtKey = "local_created_at";

    ZantryAnalyticsLoggerEvent(QelEventName name, std::optional<AnalyticsDictionary> data,
                               std::optional<std::string> type,
                               std::optional<AnalyticsDictionary> contextVariables);
    ZantryAnalyticsLoggerEvent(QelEventName name, std::optional<std::string> dataAsString,
                               std::optional<std::string> type,
                               std::optional<AnalyticsDictionary> contextVariables);
    ZantryAnalyticsLoggerEvent(std::string name, std::optional<std::string> dataAsString,
                               std::optional<std::string> type,
                               std::optional<AnalyticsDictionary> contextVariables);
    // A custom event: a name and no data.
    static ZantryAnalyticsLoggerEvent Custom(std::string name, std::optional<std::string> type,
                                             std::optional<AnalyticsDictionary> contextVariables);

    const std::optional<AnalyticsDictionary>& contextVariables() const { return contextVariables_; }

protected:
    void PerformTrackEvent() override;
    std::string GetAnalyticsProviderName() const override { return "ZantryAnalytics"; }
    bool ShouldLogToDebugger() const override;

private:
    enum class Shape { NamedWithMap, NamedWithText, TextWithText, Custom };
    ZantryAnalyticsLoggerEvent(Shape shape, std::string name, std::optional<std::string> type,
                               std::optional<AnalyticsDictionary> contextVariables);

    Shape shape_;
    std::optional<QelEventName> eventName_;
    std::optional<AnalyticsDictionary> data_;
    std::optional<std::string> dataAsString_;
    std::optional<std::string> eventType_;
    std::optional<AnalyticsDictionary> contextVariables_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
