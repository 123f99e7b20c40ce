/*
 * Builds a self-contained event: the map and JSON forms wrap their data and delegate to the last
 * constructor, which makes the Id and reads the main-thread parameters.
 */
#include "sdk/analytics/qel/AnalyticsEvent.h"

#include "engine/storage/Guid.h"
#include "sdk/analytics/qel/AnalyticsParametersInjector.h"

namespace Zantry::Moxel::Internal::Analytics {

// A null map gives a wrapper that holds nothing, whereas an empty map still counts as a
// dictionary.
AnalyticsEvent::AnalyticsEvent(std::string eventName, const AnalyticsDictionary* data,
                               std::optional<std::string> eventType,
                               const AnalyticsDictionary* context)
    : AnalyticsEvent(std::move(eventName), data ? DataWrapper(*data) : DataWrapper(),
                     std::move(eventType), context) {}

// Missing JSON becomes an empty string, so HasString is true here even for none.
AnalyticsEvent::AnalyticsEvent(std::string eventName, const std::optional<std::string>& json,
                               std::optional<std::string> eventType,
                               const AnalyticsDictionary* context)
    : AnalyticsEvent(std::move(eventName), DataWrapper(json.value_or(std::string())),
                     std::move(eventType), context) {}

// Call it on the main thread, since the connectivity and user fields are read during construction.
// A null context becomes an empty dictionary.
AnalyticsEvent::AnalyticsEvent(std::string eventName, DataWrapper data,
                               std::optional<std::string> eventType,
                               const AnalyticsDictionary* context)
    : Id(::Engine::Guid::NewGuid().ToString()),
      EventName(std::move(eventName)),
      EventType(std::move(eventType)),
      Data(std::move(data)),
      ContextVariables(context ? *context : AnalyticsDictionary()),
      mainThreadParameters(AnalyticsParametersInjector::GetMainThreadParameters()) {}

}  // namespace Zantry::Moxel::Internal::Analytics
