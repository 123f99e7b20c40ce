#include "sdk/analytics/qel/ZantryAnalyticsLoggerEvent.h"

#include "sdk/analytics/qel/QelEventNames.h"
#include "sdk/analytics/qel/QelTimestamp.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/analytics/qel/ZantryAnalyticsManager.h"

namespace Zantry::Moxel::Internal::Analytics {

ZantryAnalyticsLoggerEvent::ZantryAnalyticsLoggerEvent(
    Shape shape, std::string name, std::optional<std::string> type,
    std::optional<AnalyticsDictionary> contextVariables)
    : shape_(shape), eventType_(std::move(type)), contextVariables_(std::move(contextVariables)) {
    EventName = std::move(name);
    if (ZantryAnalyticsConfig::IsLocalTimestampEnabled()) {
        if (!contextVariables_) contextVariables_.emplace();
        if (!contextVariables_->ContainsKey(kLocalCreatedAtKey))
            contextVariables_->Set(kLocalCreatedAtKey, QelTimestamp::LocalNow());
    }
}

ZantryAnalyticsLoggerEvent::ZantryAnalyticsLoggerEvent(
    QelEventName name, std::optional<AnalyticsDictionary> data, std::optional<std::string> type,
    std::optional<AnalyticsDictionary> contextVariables)
    : ZantryAnalyticsLoggerEvent(Shape::NamedWithMap, QelEventNames::ToString(name),
                                 std::move(type), std::move(contextVariables)) {
    eventName_ = name;
    data_ = std::move(data);
    if (data_) EventData = *data_;
}

ZantryAnalyticsLoggerEvent::ZantryAnalyticsLoggerEvent(
    QelEventName name, std::optional<std::string> dataAsString, std::optional<std::string> type,
    std::optional<AnalyticsDictionary> contextVariables)
    : ZantryAnalyticsLoggerEvent(Shape::NamedWithText, QelEventNames::ToString(name),
                                 std::move(type), std::move(contextVariables)) {
    eventName_ = name;
    dataAsString_ = std::move(dataAsString);
}

ZantryAnalyticsLoggerEvent::ZantryAnalyticsLoggerEvent(
    std::string name, std::optional<std::string> dataAsString, std::optional<std::string> type,
    std::optional<AnalyticsDictionary> contextVariables)
    : ZantryAnalyticsLoggerEvent(Shape::TextWithText, std::move(name), std::move(type),
                                 std::move(contextVariables)) {
    dataAsString_ = std::move(dataAsString);
}

ZantryAnalyticsLoggerEvent ZantryAnalyticsLoggerEvent::Custom(
    std::string name, std::optional<std::string> type,
    std::optional<AnalyticsDictionary> contextVariables) {
    return ZantryAnalyticsLoggerEvent(Shape::Custom, std::move(name), std::move(type),
                                      std::move(contextVariables));
}

void ZantryAnalyticsLoggerEvent::PerformTrackEvent() {
    const AnalyticsDictionary* context = contextVariables_ ? &*contextVariables_ : nullptr;
    switch (shape_) {
        case Shape::NamedWithMap:
            ZantryAnalyticsManager::TrackEvent(*eventName_, data_ ? &*data_ : nullptr, eventType_,
                                               EventId, context);
            break;
        case Shape::NamedWithText:
            ZantryAnalyticsManager::TrackEvent(*eventName_, dataAsString_, eventType_, EventId,
                                               context);
            break;
        case Shape::TextWithText:
            ZantryAnalyticsManager::TrackEvent(EventName, dataAsString_, eventType_, EventId,
                                               context);
            break;
        case Shape::Custom:
            ZantryAnalyticsManager::TrackCustomEvent(EventName, eventType_, EventId, context);
            break;
    }
}

bool ZantryAnalyticsLoggerEvent::ShouldLogToDebugger() const {
    return ZantryAnalyticsManager::IsInitialized();
}

}  // namespace Zantry::Moxel::Internal::Analytics
