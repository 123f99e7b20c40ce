#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "sdk/replay/OstrimOptions.h"

// The session-replay library's static entry, called by the game on the main thread.
// The replay session behind it accepts a configuration only where a native capture module
// exists; on this platform there is none, so the session stays unconfigured and every call
// ends here without effect.
class Ostrim {
public:
    using Properties = std::map<std::string, std::any>;

    Ostrim() = delete;

    // A blank key is ignored; the key is trimmed and the options clamped before they reach
    // the session.
    static void Configure(const std::string& apiKey, const OstrimCore::OstrimOptions& options);
    static void SetUserId(const std::string& userId);
    // `properties` may be null.
    static void Log(const std::string& eventName, const Properties* properties = nullptr);
    static void Disable();

    // Where a platform's replay session plugs in behind the facade (nothing on this
    // platform; tests record the calls here). Unset operations do nothing.
    struct Internal {
        struct Session {
            std::function<void(const std::string& apiKey, const OstrimCore::OstrimOptions&)>
                configure;
            std::function<void(const std::string& userId)> setUserId;
            std::function<void(const std::string& eventName, const Properties* properties)> log;
            std::function<void()> disable;
        };
        static Session& session();
    };
};
