#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vendor::Consent {

// The scripting and the record of the consent platform's stand-in. Main thread.
class ConsentPlatformStandIn {
public:
    // Back to a fresh process: not initialised, no listener, nothing pending, no scripting,
    // no calls recorded, no screen. The stored choice (key-value store) stays.
    static void Reset();

    // Seconds of real time a load takes before it answers (a load slower than the message
    // time-out ends with an error at the time-out).
    static void SetLoadLatency(double seconds);
    // Every load ends with this error (none: loads answer).
    static void FailLoads(std::optional<std::string> message);
    // Loads never answer at all.
    static void SetUnresponsive(bool unresponsive);
    // The consents reported lack their GDPR part, or its status.
    static void SetConsentsWithoutGdpr(bool without);
    static void SetConsentsWithoutStatus(bool without);
    // The vendors whose grants the consents list.
    static void SetVendors(std::vector<std::string> vendors);

    // The platform's screen, and the player's presses on it (false when no screen is up).
    static bool IsMessageShown();
    static bool IsPrivacyManagerShown();
    static bool PressAcceptAll();
    static bool PressRejectAll();
    static bool PressClose();

    // The calls received, in order: "Initialize", "LoadMessage", "LoadPrivacyManager",
    // "ClearAllData", "SetDebugLogging".
    static std::vector<std::string> Calls();
    // The detail of the last call of that name ("" when none), e.g. for "Initialize":
    // "accountId=1 propertyId=2 propertyName=p language=ENGLISH env=Public timeout=30
    // campaigns=gdpr(location=EU)".
    static std::string LastDetail(const std::string& call);
    static int CountOf(const std::string& call);
};

}  // namespace Vendor::Consent
