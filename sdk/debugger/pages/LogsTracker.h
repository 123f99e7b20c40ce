#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace Zantry::Moxel::Debugger {

struct LogMessage {
    Engine::LogType logType = Engine::LogType::Log;
    std::string time;  // local short date
    std::string message;
    std::string stacktrace;
};

// Every line the SDK's diagnostics service reports from the first scene on, for the log
// console. The queue is a ring of the newest lines so a long run's memory stays bounded;
// a lock keeps it whole whoever writes.
class LogsTracker {
public:
    static constexpr size_t Capacity = 5000;
    using LogReceived = Engine::Event<const LogMessage&>;

    // Load-time hook, after the first scene has loaded.
    static void Initialize();
    static void RegisterOnLoad();
    // One reported line: stamped, queued and raised.
    static void Receive(const std::string& message, const std::string& stacktrace,
                        Engine::LogType type);
    static std::vector<LogMessage> Issues();
    static bool HasQueue();
    static size_t Count();
    static size_t CountFor(Engine::LogType type);
    static void Clear();
    static LogReceived& OnLogReceived();

    struct Internal {
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Debugger

namespace Zantry::Moxel::Internal::DebugScreen {

// Which issue types the log console lists, as a bit mask in the key-value store.
class DebugLogTypes {
public:
    static constexpr const char* DEBUG_LOG_TYPES_KEY = "Zantry_DebuggerLogTypes";
    static constexpr int DefaultMask = 7;

    static bool IsEnabled(Engine::LogType type);
    static void Update(Engine::LogType type, bool flag);
    static void Reset();
    static void Load();
    static void Save();

    struct Internal {
        static void Forget();
    };
};

}  // namespace Zantry::Moxel::Internal::DebugScreen
