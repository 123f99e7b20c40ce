/*
 * Keeps a record of the GameAnalytics calls in memory and as JSON lines in a file. Event calls
 * turn their arguments into text with Progression or Design and pass it to Record, which stores it
 * and chains a file write behind the previous one on the task pool. One State guarded by a mutex
 * holds the records, the settings and the scripted behaviour. Scripted failures are thrown only
 * after the call has been recorded. Call Flush before ReadRecordFile, or writes still under way
 * may be missing from the result.
 */
#include "vendor/gameanalytics/GameAnalytics.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/JsonUtility.h"
#include "engine/sys/File.h"
#include "engine/sys/Tasks.h"

namespace Vendor::GameAnalytics {

namespace {
struct State {
    std::mutex mutex;
    GameAnalyticsSettings settings;
    std::optional<std::string> startFailure;
    // Compared for equality with the name given to Record, so it must match exactly.
    std::optional<std::string> throwingCall;
    std::chrono::milliseconds latency{0};
    std::vector<GameAnalyticsRecord> records;
    // Appends run one after the other, in record order.
    Engine::Task<void> lastWrite;
};
// Allocated once and not deleted, so a pool task that still runs while the process exits doesn't
// meet a destroyed State.
State& S() {
    static auto* s = new State;
    return *s;
}

// Runs on a pool thread. A failed write ends in a warning, so the task completes normally and the
// writes chained behind it still run; the record in memory is unaffected.
void Append(const std::string& path, const std::string& line) {
    try {
        Engine::File::AppendAllText(path, line);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("GameAnalytics stand-in: cannot write its record: ") +
                                  e.what());
    }
}

// The path is worked out at the time of the call and captured by value, so a later change of the
// data folder doesn't redirect a queued write. Record("Ready", "") writes
// {"call":"Ready","value":""} and a newline.
void Record(const std::string& call, const std::string& value) {
    const std::string path = GameAnalyticsStandIn::RecordFilePath();
    // An indent of -1 keeps the object on one line, as ReadRecordFile needs. The replace handler
    // substitutes bytes that aren't valid UTF-8, where the default handler would throw.
    const std::string line = nlohmann::json{{"call", call}, {"value", value}}.dump(
                                 -1, ' ', false, nlohmann::json::error_handler_t::replace) +
                             "\n";
    State& s = S();
    std::optional<std::string> throwing;
    {
        // Storing the record and chaining its write happen under one lock; otherwise two threads
        // could put their lines in the file in another order than in memory.
        std::lock_guard<std::mutex> lock(s.mutex);
        s.records.push_back({call, value});
        if (s.lastWrite.IsValid())
            s.lastWrite =
                s.lastWrite.Then([path, line](const Engine::Task<void>&) { Append(path, line); });
        else
            s.lastWrite = Engine::Tasks::Run([path, line] { Append(path, line); });
        throwing = s.throwingCall;
    }
    // Thrown outside the lock, when the record is stored and its write queued, so a failing call
    // still shows up in both places.
    if (throwing && *throwing == call)
        throw std::runtime_error("GameAnalytics: " + call + " failed");
}

// Status 2, "level_3", score 150 and the field mode=hard give "2 level_3 score=150 mode=hard". A
// bad status throws while the arguments of Record are being evaluated, so a rejected event leaves
// no record.
std::string Progression(int32_t status, const std::string& progression,
                        std::optional<int32_t> score, const GAFields* fields) {
    if (status < 0 || status > 3)
        throw std::invalid_argument("GameAnalytics: progression status out of range: " +
                                    std::to_string(status));
    std::string text = std::to_string(status) + " " + progression;
    if (score) text += " score=" + std::to_string(*score);
    if (fields)
        for (const auto& [k, v] : *fields) text += " " + k + "=" + v;
    return text;
}

// Fields follow the name in the order given: "shop:open" with slot=1 becomes "shop:open slot=1".
std::string Design(const std::string& name, const GAFields* fields) {
    std::string text = name;
    if (fields)
        for (const auto& [k, v] : *fields) text += " " + k + "=" + v;
    return text;
}
}  // namespace

GameAnalyticsSettings& GameAnalytics::SettingsGA() {
    return S().settings;
}

// A repeated call finds the existing object and makes no second one, but is recorded all the same.
void GameAnalytics::SetupSceneObject() {
    if (!Engine::GameObject::Find(kSceneObjectName)) {
        auto* object = Engine::GameObject::Create(kSceneObjectName);
        Engine::DontDestroyOnLoad(object);
    }
    Record("SetupSceneObject", kSceneObjectName);
}

// Copies what it needs and releases the lock before the first Record, which locks the same
// non-recursive mutex.
void GameAnalytics::Initialize() {
    State& s = S();
    std::optional<std::string> failure;
    std::chrono::milliseconds latency{0};
    std::string build;
    bool logBuild = false, logEditor = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        failure = s.startFailure;
        latency = s.latency;
        // Stops at the shorter of the two lists. If a platform is listed twice the later entry
        // wins; if it isn't listed, the build stays empty and is recorded that way.
        for (size_t i = 0; i < s.settings.Platforms.size() && i < s.settings.Build.size(); ++i)
            if (s.settings.Platforms[i] == Engine::Application::platform())
                build = s.settings.Build[i];
        logBuild = s.settings.InfoLogBuild;
        logEditor = s.settings.InfoLogEditor;
    }
    Record("InfoLog", std::string(logBuild ? "build=on" : "build=off") +
                          (logEditor ? " editor=on" : " editor=off"));
    Record("Initialize", build);
    // A failed start therefore leaves the "InfoLog" and "Initialize" records, but no "Ready".
    if (failure) throw std::runtime_error(*failure);
    // The latency was copied above, so a later SetLatency affects only later starts.
    Engine::Tasks::Run([latency] {
        if (latency.count() > 0) std::this_thread::sleep_for(latency);
        Record("Ready", "");
    });
}

void GameAnalytics::NewProgressionEvent(int32_t status, const std::string& progression01) {
    Record("NewProgressionEvent", Progression(status, progression01, std::nullopt, nullptr));
}
void GameAnalytics::NewProgressionEvent(int32_t status, const std::string& progression01,
                                        int32_t score) {
    Record("NewProgressionEvent", Progression(status, progression01, score, nullptr));
}
void GameAnalytics::NewProgressionEvent(int32_t status, const std::string& progression01,
                                        const GAFields& fields) {
    Record("NewProgressionEvent", Progression(status, progression01, std::nullopt, &fields));
}
void GameAnalytics::NewProgressionEvent(int32_t status, const std::string& progression01,
                                        int32_t score, const GAFields& fields) {
    Record("NewProgressionEvent", Progression(status, progression01, score, &fields));
}
void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    Record("NewDesignEvent", Design(eventName, nullptr));
}
void GameAnalytics::NewDesignEvent(const std::string& eventName, const GAFields& fields) {
    Record("NewDesignEvent", Design(eventName, &fields));
}

// Flush locks the mutex itself, so it must come before the lock here. The write chain isn't reset,
// so new writes still queue behind the old ones.
void GameAnalyticsStandIn::Reset() {
    Flush();
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings = {};
    s.startFailure.reset();
    s.throwingCall.reset();
    s.latency = std::chrono::milliseconds(0);
    s.records.clear();
}

void GameAnalyticsStandIn::SetStartFailure(std::optional<std::string> message) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().startFailure = std::move(message);
}

void GameAnalyticsStandIn::SetLatency(std::chrono::milliseconds latency) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().latency = latency;
}

void GameAnalyticsStandIn::SetThrowingCall(std::optional<std::string> call) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().throwingCall = std::move(call);
}

std::vector<GameAnalyticsRecord> GameAnalyticsStandIn::Records() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().records;
}

std::vector<GameAnalyticsRecord> GameAnalyticsStandIn::RecordsOf(const std::string& call) {
    std::vector<GameAnalyticsRecord> out;
    // Records() returns a copy, so its elements can be moved from without touching the stored
    // ones.
    for (auto& r : Records())
        if (r.call == call) out.push_back(std::move(r));
    return out;
}

std::string GameAnalyticsStandIn::RecordFilePath() {
    return Engine::Application::persistentDataPath() + "/" + kRecordFileName;
}

// A file that can't be opened gives an empty list, since the first getline fails.
std::vector<GameAnalyticsRecord> GameAnalyticsStandIn::ReadRecordFile() {
    std::vector<GameAnalyticsRecord> out;
    std::ifstream in(RecordFilePath());
    std::string line;
    while (std::getline(in, line)) {
        const auto j = Engine::JsonUtility::ParseOrDiscard<nlohmann::json>(line);
        if (!j.is_object()) continue;  // a line cut short by a killed process
        // A key that is missing from the object reads as an empty string.
        out.push_back({j.value("call", ""), j.value("value", "")});
    }
    return out;
}

// Waits outside the lock, so other threads can go on recording meanwhile. It covers the writes
// queued up to this moment and returns at once if there has been none.
void GameAnalyticsStandIn::Flush() {
    Engine::Task<void> last;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        last = S().lastWrite;
    }
    if (last.IsValid()) last.Wait();
}

}  // namespace Vendor::GameAnalytics
