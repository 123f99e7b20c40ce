/*
 * Collects the lines reported by the diagnostics service into a bounded queue and passes each one
 * on to listeners, and separately remembers which issue types the console lists. Initialize hooks
 * a plain function to the service; every line then goes through Receive, which stamps it, stores
 * it under the lock and raises the event. The per-type counts are updated in the same locked step
 * as the queue, so they agree with it. The type switches load from PlayerPrefs on first use and
 * are written back on each update.
 */
#include "sdk/debugger/pages/LogsTracker.h"

#include <memory>

#include "engine/core/LoadStages.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/diagnostics/IDiagnosticsService.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"

namespace Zantry::Moxel::Debugger {

namespace {
// The mutex keeps ring and counts in step: for each type, counts holds how many lines of that type
// are in the ring now, not how many ever arrived.
struct TrackerState {
    std::mutex mutex;
    std::deque<LogMessage> ring;
    std::map<Engine::LogType, size_t> counts;
    bool initialized = false;
    std::shared_ptr<Core::Diagnostics::IDiagnosticsService> service;
};
// Lives for the process: lines can still arrive during static destruction.
TrackerState& State() {
    static auto* state = new TrackerState();
    return *state;
}
LogsTracker::LogReceived& Received() {
    static auto* event = new LogsTracker::LogReceived();
    return *event;
}
void OnServiceLine(const std::string& message, const std::string& stacktrace,
                   Engine::LogType type) {
    LogsTracker::Receive(message, stacktrace, type);
}
}  // namespace

// May run more than once: the handler is taken off the earlier service before it is added again,
// so a line is not delivered twice. Without a service it logs an error and still initializes the
// log categories.
void LogsTracker::Initialize() {
    using Core::Diagnostics::IDiagnosticsService;
    TrackerState& state = State();
    std::shared_ptr<IDiagnosticsService> service;
    if (Core::ZantryMoxelServices::TryGet<IDiagnosticsService>(service) && service) {
        // The main-thread event: the ring, the console and the counters see main-thread calls.
        if (state.service) state.service->OnLogReceivedEvent().Remove(&OnServiceLine);
        service->OnLogReceivedEvent().Add(&OnServiceLine);
        state.service = service;
        state.initialized = true;
    } else {
        Core::ZantryMoxelLogger::Main().Error(
            "Cannot initialize LogsTracker properly because diagnostics service is not available");
    }
    ::Zantry::Moxel::Internal::LoggerSettingsManager::InitializeLogCategories();
}

void LogsTracker::RegisterOnLoad() {
    Engine::LoadStages::Register(Engine::LoadStage::AfterFirstScene,
                                 "ZantryMoxel.Debugger.LogsTracker", &LogsTracker::Initialize);
}

void LogsTracker::Receive(const std::string& message, const std::string& stacktrace,
                          Engine::LogType type) {
    // Built before the lock is taken, so the critical section covers only the queue and its
    // counts.
    LogMessage line{type, Engine::DateTime::Now().ToString("d"), message, stacktrace};
    {
        TrackerState& state = State();
        std::lock_guard lock(state.mutex);
        // At 5000 lines the oldest one leaves before the new one enters, so the size stays at
        // 5000. Its count is lowered first, while front() still refers to it.
        if (state.ring.size() >= Capacity) {
            --state.counts[state.ring.front().logType];
            state.ring.pop_front();
        }
        state.ring.push_back(line);
        ++state.counts[type];
    }
    // Raised after the lock is released, because a listener that calls Issues or Count would
    // otherwise deadlock on the non-recursive mutex.
    Received().Invoke(line);
}

// Returns a copy in order from oldest to newest, so callers can walk it while new lines arrive.
std::vector<LogMessage> LogsTracker::Issues() {
    TrackerState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.ring.begin(), state.ring.end()};
}

bool LogsTracker::HasQueue() {
    return true;
}

size_t LogsTracker::Count() {
    TrackerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.ring.size();
}

size_t LogsTracker::CountFor(Engine::LogType type) {
    TrackerState& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.counts.find(type);
    return it == state.counts.end() ? 0 : it->second;
}

void LogsTracker::Clear() {
    TrackerState& state = State();
    std::lock_guard lock(state.mutex);
    state.ring.clear();
    state.counts.clear();
}

LogsTracker::LogReceived& LogsTracker::OnLogReceived() {
    return Received();
}

// Takes no lock itself, since Clear locks the same mutex. Listeners are dropped too and must
// subscribe again.
void LogsTracker::Internal::Reset() {
    TrackerState& state = State();
    if (state.service) state.service->OnLogReceivedEvent().Remove(&OnServiceLine);
    state.service.reset();
    state.initialized = false;
    Clear();
    Received().Clear();
}

}  // namespace Zantry::Moxel::Debugger

namespace Zantry::Moxel::Internal::DebugScreen {

namespace {
using Engine::LogType;
struct TypeFlags {
    bool exception = true, error = true, warning = true;
    bool initialized = false;
};
TypeFlags& Flags() {
    static TypeFlags flags;
    return flags;
}
// Null marks a type without a switch: IsEnabled then answers false, and Update changes no flag.
bool* Flag(LogType type) {
    switch (type) {
        case LogType::Exception: return &Flags().exception;
        case LogType::Error: return &Flags().error;
        case LogType::Warning: return &Flags().warning;
        default: return nullptr;
    }
}
}  // namespace

bool DebugLogTypes::IsEnabled(LogType type) {
    Load();
    const bool* flag = Flag(type);
    return flag && *flag;
}

void DebugLogTypes::Update(LogType type, bool flag) {
    Load();
    if (bool* f = Flag(type)) *f = flag;
    Save();
}

// Changes the flags in memory only; the stored mask keeps its value until Save runs.
void DebugLogTypes::Reset() {
    Flags().exception = Flags().error = Flags().warning = true;
}

void DebugLogTypes::Load() {
    TypeFlags& flags = Flags();
    if (flags.initialized) return;
    // Marks the store as read, so later calls keep the flags in memory until Forget clears the
    // mark.
    flags.initialized = true;
    int mask = Engine::PlayerPrefs::GetInt(DEBUG_LOG_TYPES_KEY, DefaultMask);
    flags.exception = (mask & 1) != 0;
    flags.error = (mask & 2) != 0;
    flags.warning = (mask & 4) != 0;
}

void DebugLogTypes::Save() {
    const TypeFlags& flags = Flags();
    // Must use the same bits as Load. With exceptions and warnings on and errors off the mask is 1
    // + 4 = 5, and Load finds 5 & 2 == 0 for errors.
    int mask = (flags.exception ? 1 : 0) + (flags.error ? 2 : 0) + (flags.warning ? 4 : 0);
    Engine::PlayerPrefs::SetInt(DEBUG_LOG_TYPES_KEY, mask);
    Engine::PlayerPrefs::Save();
}

void DebugLogTypes::Internal::Forget() {
    Flags() = TypeFlags{};
}

}  // namespace Zantry::Moxel::Internal::DebugScreen
