#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"

namespace Vendor::GameAnalytics {

// Custom fields of an event, each value in its text form.
using GAFields = std::vector<std::pair<std::string, std::string>>;

// The SDK's settings asset: one entry per platform in Platforms, the build name of that
// platform at the same index of Build.
struct GameAnalyticsSettings {
    std::vector<Engine::RuntimePlatform> Platforms{Engine::RuntimePlatform::Android};
    std::vector<std::string> Build{"0.1"};
    bool InfoLogBuild = true;
    bool InfoLogEditor = true;
};

// Stand-in for the GameAnalytics SDK: the calls our bridge makes. Every call is recorded
// (GameAnalyticsStandIn). Main thread.
class GameAnalytics {
public:
    static constexpr const char* kSceneObjectName = "GameAnalytics";

    static GameAnalyticsSettings& SettingsGA();
    // The SDK's scene object, made when the scene has none.
    static void SetupSceneObject();
    // Throws std::runtime_error when the stand-in is scripted to fail its start.
    static void Initialize();
    // status outside 0..3 throws std::invalid_argument.
    static void NewProgressionEvent(int32_t status, const std::string& progression01);
    static void NewProgressionEvent(int32_t status, const std::string& progression01,
                                    int32_t score);
    static void NewProgressionEvent(int32_t status, const std::string& progression01,
                                    const GAFields& fields);
    static void NewProgressionEvent(int32_t status, const std::string& progression01, int32_t score,
                                    const GAFields& fields);
    static void NewDesignEvent(const std::string& eventName);
    static void NewDesignEvent(const std::string& eventName, const GAFields& fields);
};

// One call the stand-in received: `call` is the operation ("SetupSceneObject", "Initialize",
// "Ready", "NewProgressionEvent", "NewDesignEvent", "InfoLog"), `value` its arguments as text.
struct GameAnalyticsRecord {
    std::string call;
    std::string value;
    bool operator==(const GameAnalyticsRecord&) const = default;
};

// Scripting and record of the GameAnalytics stand-in. Each record is also appended as one
// JSON line to RecordFilePath() under the persistent data folder, in order, on a pool
// thread. Thread-safe.
class GameAnalyticsStandIn {
public:
    static constexpr const char* kRecordFileName = "gameanalytics-standin.jsonl";

    // A fresh process: default settings, no scripting, no records in memory (the file
    // stays). Waits for pending writes first.
    static void Reset();
    // Initialize throws this message (none: it starts).
    static void SetStartFailure(std::optional<std::string> message);
    // How long after Initialize the SDK reports itself ready (a "Ready" record).
    static void SetLatency(std::chrono::milliseconds latency);
    // The named call ("NewProgressionEvent", "NewDesignEvent") throws once recorded.
    static void SetThrowingCall(std::optional<std::string> call);

    static std::vector<GameAnalyticsRecord> Records();
    static std::vector<GameAnalyticsRecord> RecordsOf(const std::string& call);
    static std::string RecordFilePath();
    static std::vector<GameAnalyticsRecord> ReadRecordFile();
    static void Flush();
};

}  // namespace Vendor::GameAnalytics
