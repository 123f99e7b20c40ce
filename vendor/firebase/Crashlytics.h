#pragma once

#include <exception>
#include <string>

namespace Vendor::Firebase {

// Stand-in for the Crashlytics client: the calls our crash reporting makes. Every call
// that reaches it is recorded (FirebaseStandIn) with the collection switch in force at that
// moment; with collection off the real client keeps data on the device and sends nothing,
// which the record's flag shows. Calls before the default app exists are ignored, as the
// real client cannot run without it. Safe from any thread.
class Crashlytics {
public:
    static void SetCrashlyticsCollectionEnabled(bool enabled);
    static bool IsCrashlyticsCollectionEnabled();
    // A breadcrumb attached to the next report.
    static void Log(const std::string& message);
    // A non-fatal report of the exception (its type and message).
    static void LogException(const std::exception& exception);
    static void SetUserId(const std::string& userId);
    static void SetCustomKey(const std::string& key, const std::string& value);
};

}  // namespace Vendor::Firebase
