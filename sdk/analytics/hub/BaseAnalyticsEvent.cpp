/*
 * Gives each event a fresh GUID and runs its sending under one guard. Track asks the subclass for
 * the provider name, calls its send, then records the event as sent; an exception from these steps
 * goes to the logger instead.
 */
#include "sdk/analytics/hub/BaseAnalyticsEvent.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/storage/Guid.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Internal::Analytics {

BaseAnalyticsEvent::BaseAnalyticsEvent() : EventId(Engine::Guid::NewGuid().ToString()) {}

BaseAnalyticsEvent::BaseAnalyticsEvent(std::string eventName, AnalyticsDictionary eventData)
    : EventName(std::move(eventName)),
      EventId(Engine::Guid::NewGuid().ToString()),
      EventData(std::move(eventData)) {}

void BaseAnalyticsEvent::Track() {
    // An event without a name is recorded under its class's name.
    const std::string name =
        EventName.empty()
            ? Core::Utils::TypeName::ShortName(Core::Utils::TypeName::Of(typeid(*this)))
            : EventName;
    // Declared outside the try so that both handlers can pass it on; it is still empty if
    // GetAnalyticsProviderName itself throws.
    std::string provider;
    try {
        provider = GetAnalyticsProviderName();
        // Comes before the sent record, so a send that throws skips that record.
        PerformTrackEvent();
        if (ShouldLogToDebugger())
            AnalyticsEventLogger::GetInstance().LogEventSentTo3RdParty(provider, name, EventId,
                                                                       EventData);
    } catch (const std::exception& e) {
        AnalyticsEventLogger::GetInstance().LogEventException(provider, name, EventId, EventData,
                                                              e);
    } catch (...) {
        // A thrown value that is no std::exception, such as an int, is replaced by a
        // runtime_error.
        AnalyticsEventLogger::GetInstance().LogEventException(
            provider, name, EventId, EventData, std::runtime_error("unknown exception"));
    }
}

}  // namespace Zantry::Moxel::Internal::Analytics
