#pragma once

#include <optional>
#include <string>

#include "sdk/replay/core/OstrimOptions.h"
#include "sdk/replay/core/OstrimPlatformKind.h"
#include "sdk/replay/core/OstrimProperties.h"

// The session-replay library's static entry, called by the game on the main thread. Every
// call goes to the event session, then the replay driver, then the study slot. The session
// accepts a configuration only where a native capture module exists; on this platform there
// is none, so it stays unconfigured and the calls change nothing beyond the study slot's
// remembered user id and disabled flag.
class Ostrim {
public:
    using Properties = OstrimCore::OstrimProperties;

    Ostrim() = delete;

    // Whether the session now holds a configuration (never on this platform).
    static bool Configure(const std::string& apiKey, const OstrimCore::OstrimOptions& options);
    // The kind of this build: Android.
    static OstrimCore::OstrimPlatformKind CurrentPlatform();
    static void SetUserId(const std::string& userId);
    // `properties` may be null.
    static void Log(const std::string& eventName, const Properties* properties = nullptr);
    static void Disable();

    struct Internal {
        // The kind the facade reports instead of the build's (tests take the Ios road
        // here); none restores the build's.
        static void SetPlatform(std::optional<OstrimCore::OstrimPlatformKind> kind);
        // Back to what a new process starts from: a fresh session and study slot, the
        // build's own kind.
        static void Reset();
    };
};
