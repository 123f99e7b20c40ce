/*
 * Puts the memory telemetry's static state under a test's control for the lifetime of one object.
 * The constructor resets the telemetry classes and then points the tracker's bindings and the
 * warning sink at this object's own fields. Telemetry code run by the test reads its
 * configuration, snapshot and clock from those fields and leaves its events, crash keys and
 * warnings in the vectors. The destructor resets again and unhooks everything, so one scope should
 * end before the next begins.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/android/AndroidTestScope.h"
#include "engine/core/Engine.h"
#include "sdk/analytics/performance/AdMemoryContext.h"
#include "sdk/analytics/performance/AndroidActivityManager.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"
#include "sdk/analytics/performance/MemorySnapshotReader.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"
#include "sdk/analytics/performance/ProcessExitReporter.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// A new process for the memory telemetry: the Android runtime in a fresh data folder, a host
// object for routines, a fake Unix clock and snapshot, and every event, crash key and
// warning recorded. The configuration enables tracking unless a test changes `config`.
class MemoryTelemetryTestScope {
public:
    struct Sent {
        std::string name;
        EventContextProperties payload;
    };

    // The members are already built when this body runs, so the Android scope and the host exist
    // before a binding can use them.
    MemoryTelemetryTestScope() {
        ResetTelemetry();
        auto& b = LowMemorySessionTracker::Bindings();
        // Returns a copy of the field on each read, so a test may change `config` at any time and
        // the next read sees it. The snapshot and the clock work the same way.
        b.readConfiguration = [this] { return config; };
        b.trackCustomQelEvent = [this](const std::string& name, const EventContextProperties& p) {
            sent.push_back({name, p});
        };
        b.setCustomData = [this](const std::string& key, const std::string& value) {
            keys.emplace_back(key, value);
        };
        b.invokeCoroutine = [this](Engine::Routine r) {
            return host->StartCoroutine(std::move(r));
        };
        b.killCoroutine = [this](const std::shared_ptr<Engine::Coroutine>& c) {
            host->StopCoroutine(c);
        };
        b.readSnapshot = [this] { return snapshot; };
        b.nowUnixMs = [this] { return nowMs; };
        MemoryTelemetryLog::SetWarningSink([this](const std::string& tag, const std::string& m) {
            warnings.push_back(tag + ": " + m);
        });
        config.enabled = true;
    }
    // The bindings capture `this`, so they must be gone before the fields are. This body runs
    // before the members are destroyed, which keeps the fields valid for anything the reset still
    // reports.
    ~MemoryTelemetryTestScope() {
        ResetTelemetry();
        LowMemorySessionTracker::Bindings() = {};
        MemoryTelemetryLog::SetWarningSink(nullptr);
    }
    // A copy would leave the bindings pointing at the first object, so copying is ruled out.
    MemoryTelemetryTestScope(const MemoryTelemetryTestScope&) = delete;
    MemoryTelemetryTestScope& operator=(const MemoryTelemetryTestScope&) = delete;

    // The crash key's last value ("" when never set).
    std::string Key(const std::string& key) const {
        // Searches from the newest entry back: after a=1, b=2, a=3, the key a gives "3". A key
        // last set to "" looks the same as one never set.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            if (it->first == key) return it->second;
        return {};
    }
    // Copies the matching events in the order they were sent, so the result stays valid while more
    // arrive.
    std::vector<Sent> Named(const std::string& name) const {
        std::vector<Sent> out;
        for (const auto& s : sent)
            if (s.name == name) out.push_back(s);
        return out;
    }
    // Back to the real snapshot reader.
    void UseRealSnapshots() { LowMemorySessionTracker::Bindings().readSnapshot = nullptr; }

    Engine::Android::AndroidTestScope android;
    Engine::Component* host = Engine::GameObject::Create("host")->AddComponent<Engine::Component>();
    LowMemoryTrackerConfiguration config;
    MemorySnapshot snapshot{812, 455, 500, false};
    // Unix milliseconds that stand still until a test changes them, which makes elapsed times
    // exact.
    int64_t nowMs = 1'700'000'000'000;
    std::vector<Sent> sent;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<std::string> warnings;

private:
    // Clears static state that would otherwise carry over from one test to the next; it runs at
    // both ends of the scope.
    static void ResetTelemetry() {
        LowMemorySessionTracker::Internal::Reset();
        ProcessExitReporter::Internal::Reset();
        AdMemoryContext::Internal::Reset();
        MemorySnapshotReader::Internal::Reset();
        AndroidActivityManager::Internal::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
