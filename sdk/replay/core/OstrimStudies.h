#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/replay/core/IOstrimStudiesModule.h"
#include "sdk/replay/core/OstrimProperties.h"

namespace OstrimCore {

// The slot of the optional player-study module: it remembers the user id and the disabled
// flag, and holds the key and the trigger registrations until a module can start. Main
// thread only.
class OstrimStudies {
public:
    struct PendingTrigger {
        std::string Name;
        bool OncePerUser = false;
    };

    OstrimStudies() = delete;

    // The module behind the slot (none in this build).
    static void SetModule(std::shared_ptr<IOstrimStudiesModule> module);

    // Needs a module and a non-blank key; while disabled the trimmed key waits.
    static void Configure(const std::string& apiKey, const std::optional<std::string>& userId);
    static void SetUserId(const std::string& userId);
    // Passed on as given while started and enabled; a blank name is dropped.
    static void Log(const std::string& eventName, const OstrimProperties* properties);
    // Enabling starts a waiting key.
    static void SetEnabled(bool enabled);

    static bool IsConfigured();
    static bool IsDisabled();
    static std::optional<std::string> RememberedUserId();
    static std::optional<std::string> PendingKey();
    static std::vector<PendingTrigger>& PendingTriggers();

    // Back to what a new process starts from (tests).
    static void Reset();

private:
    static void Start(const std::string& key);
};

}  // namespace OstrimCore
