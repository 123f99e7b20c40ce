#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "sdk/analytics/hub/AnalyticsDictionary.h"

namespace Zantry::Moxel::Internal::Analytics {

// An event's data as it crosses to the QEL worker: a read-only map, a JSON text or nothing.
class DataWrapper {
public:
    DataWrapper() = default;
    explicit DataWrapper(AnalyticsDictionary map)
        : value_(std::make_shared<const AnalyticsDictionary>(std::move(map))) {}
    explicit DataWrapper(std::string json) : value_(std::move(json)) {}

    bool HasDictionary() const { return value_.index() == 1; }
    bool HasString() const { return value_.index() == 2; }
    // Only when HasDictionary / HasString.
    const AnalyticsDictionary& DataAsDictionary() const {
        return *std::get<1>(value_);
    }
    const std::string& DataAsString() const { return std::get<2>(value_); }

private:
    std::variant<std::monostate, std::shared_ptr<const AnalyticsDictionary>, std::string> value_;
};

// The common fields read on the reporting (main) thread when the event is reported.
struct MainThreadParameters {
    std::optional<std::string> Connectivity;
    std::optional<std::string> UserId;
    std::optional<std::string> GamingId;
};

// One reported event on its way to the QEL worker. The constructors copy the caller's data
// and context, so the worker owns everything it later completes.
class AnalyticsEvent {
public:
    AnalyticsEvent(std::string eventName, const AnalyticsDictionary* data,
                   std::optional<std::string> eventType, const AnalyticsDictionary* context);
    AnalyticsEvent(std::string eventName, const std::optional<std::string>& json,
                   std::optional<std::string> eventType, const AnalyticsDictionary* context);
    AnalyticsEvent(std::string eventName, DataWrapper data, std::optional<std::string> eventType,
                   const AnalyticsDictionary* context);

    std::string Id;
    std::string EventName;
    std::optional<std::string> EventType;
    DataWrapper Data;
    AnalyticsDictionary ContextVariables;
    MainThreadParameters mainThreadParameters;
};

}  // namespace Zantry::Moxel::Internal::Analytics
