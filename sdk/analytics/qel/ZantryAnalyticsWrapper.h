/*
 * Declares the static entry points for starting analytics and for tracking events by QelEventName
 * or by a plain string name. Event data comes either as a dictionary pointer or as optional text,
 * and the overloads differ in that argument.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/QelEventName.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// Declarations are enough here, because the class names these types only through pointers,
// references and a shared_ptr. Code that uses their members needs the full definitions.
class AnalyticsDictionary;
class ZantryAnalyticsEventParameters;
struct ZantryAnalyticsParameters;

// Sets the default path up and wraps each of its events as a logger event. Main thread.
class ZantryAnalyticsWrapper {
public:
    static void Instantiate(const AnalyticsConfig& configuration,
                            const ZantryAnalyticsParameters& parameters,
                            const std::optional<std::string>& mediation);
    static std::shared_ptr<ZantryAnalyticsEventParameters> SessionParameters();

    // A literal nullptr as the second argument picks this overload, since a pointer conversion
    // beats the conversion to std::optional; std::nullopt picks the text overload.
    static void TrackEvent(QelEventName name, const AnalyticsDictionary* data,
                           const std::optional<std::string>& type,
                           const AnalyticsDictionary* context);
    static void TrackEvent(QelEventName name, const std::optional<std::string>& dataAsString,
                           const std::optional<std::string>& type,
                           const AnalyticsDictionary* context);
    static void TrackEvent(const std::string& name, const std::optional<std::string>& dataAsString,
                           const std::optional<std::string>& type,
                           const AnalyticsDictionary* context);
    static void TrackCustomEvent(const std::string& name, const std::optional<std::string>& type,
                                 const AnalyticsDictionary* context);

    // The five remote-configuration ids, read again.
    static void RefreshZantryOrvelParameters();
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
