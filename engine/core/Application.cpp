/*
 * Keeps the process-wide state behind Application's static functions in one object reached through
 * A(). A log line enters at NotifyLogMessage, which calls the threaded listener at once on the
 * writing thread but raises logMessageReceived only on the main thread; lines from other threads
 * wait in a queue until FlushQueuedLogMessages. The data path and the log queue with its listener
 * each have a mutex, while the remaining fields are accessed without one. Quit only records a
 * request and a code, which stay readable until ResetQuit clears them.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

int QualitySettings::vSyncCount = 1;
bool Application::runInBackground = false;

namespace {
struct AppState {
    std::string identifier = "com.zantry.bowling";
    std::string version = "1.0.0";
    std::string productName = "Bowling";
    std::string companyName = "Zantry";
    std::mutex dataPathMutex;  // the lazy default may be asked for from any thread
    std::string persistentDataPath;
    int targetFrameRate = -1;
    bool focused = true;
    bool paused = false;
    bool playing = false;
    bool quitRequested = false;
    int exitCode = 0;
    std::optional<NetworkReachability> reachabilityOverride;
    Event<> quitting;
    Event<bool> focusChanged;
    Event<> lowMemory;
    Event<const std::string&, const std::string&, LogType> logMessageReceived;
    std::function<void(const std::string&, const std::string&, LogType)> threaded;
    std::mutex logMutex;
    // Lines from threads other than the main one, in arrival order. Guarded by logMutex, as is the
    // threaded listener.
    std::vector<std::tuple<std::string, std::string, LogType>> queuedLogs;
    // True while logMessageReceived is being raised; read and written on the main thread only, so
    // it needs no lock.
    bool inLogRaise = false;
};
// Never destroyed: pool threads still draining at exit log through it.
AppState& A() {
    static AppState* s = new AppState;
    return *s;
}

// Set during static initialisation, which runs on the thread that starts the program;
// the frame loop marks it again explicitly. Read from any thread.
std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};

std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An unset or empty XDG_DATA_HOME falls back to HOME, and a missing HOME to /tmp. With
    // HOME=/home/me the base is /home/me/.local/share, and the company and product names are
    // appended as two nested folders.
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : "/tmp") / ".local/share";
    return (base / A().companyName / A().productName).string();
}
}  // namespace

bool Application::isPlaying() {
    return A().playing;
}
std::string Application::identifier() {
    return A().identifier;
}
std::string Application::version() {
    return A().version;
}
std::string Application::productName() {
    return A().productName;
}
std::string Application::companyName() {
    return A().companyName;
}

// The default data path is built from the company and product names and then cached, so call this
// before the first persistentDataPath(); a later call leaves the cached folder as it was.
void Application::SetIdentity(const std::string& identifier, const std::string& version,
                              const std::string& productName, const std::string& companyName) {
    A().identifier = identifier;
    A().version = version;
    A().productName = productName;
    A().companyName = companyName;
}

std::string Application::persistentDataPath() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(A().dataPathMutex);
        // An empty string means no path has been chosen yet. The test and the fill share one lock,
        // so threads asking together cannot write the string at the same time.
        if (A().persistentDataPath.empty()) A().persistentDataPath = DefaultDataPath();
        path = A().persistentDataPath;
    }
    std::error_code ec;
    // Runs on the local copy, outside the lock, at every call, so a folder deleted meanwhile is
    // made again. An existing folder is no error, and a failure lands in ec instead of throwing;
    // the path is returned either way.
    fs::create_directories(path, ec);
    return path;
}

void Application::SetPersistentDataPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(A().dataPathMutex);
    // An empty path makes the next persistentDataPath() work out the default again.
    A().persistentDataPath = path;
}

std::string Application::temporaryCachePath() {
    fs::path p = fs::path(persistentDataPath()) / "cache";
    std::error_code ec;
    fs::create_directories(p, ec);
    return p.string();
}

int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}
bool Application::isFocused() {
    return A().focused;
}
bool Application::isPaused() {
    return A().paused;
}

NetworkReachability Application::internetReachability() {
    if (A().reachabilityOverride) return *A().reachabilityOverride;
    // Any interface other than loopback that is up counts; modem-style names count as
    // carrier data.
    std::error_code ec;
    NetworkReachability best = NetworkReachability::NotReachable;
    // With ec passed, a folder that cannot be opened gives an empty range instead of an exception,
    // and the result stays NotReachable.
    for (const auto& entry : fs::directory_iterator("/sys/class/net", ec)) {
        std::string name = entry.path().filename().string();
        if (name == "lo") continue;
        std::ifstream in(entry.path() / "operstate");
        std::string state;
        in >> state;
        if (state != "up" && state != "unknown") continue;
        // Some interfaces never report a definite operstate, so for "unknown" the carrier file
        // decides: only a readable 1 counts as connected.
        if (state == "unknown") {
            std::ifstream carrier(entry.path() / "carrier");
            int c = 0;
            if (!(carrier >> c) || c != 1) continue;
        }
        if (name.rfind("wwan", 0) == 0 || name.rfind("rmnet", 0) == 0 ||
            name.rfind("ppp", 0) == 0) {
            // Carrier data never replaces a result already found, while the other branch
            // overwrites it, so directory order does not matter: wwan0 and wlan0 both up give
            // ReachableViaLocalAreaNetwork in either order.
            if (best == NetworkReachability::NotReachable)
                best = NetworkReachability::ReachableViaCarrierDataNetwork;
        } else {
            best = NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    }
    return best;
}

void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> value) {
    A().reachabilityOverride = value;
}

void Application::Quit(int exitCode) {
    A().quitRequested = true;
    A().exitCode = exitCode;
}
bool Application::quitRequested() {
    return A().quitRequested;
}
int Application::exitCode() {
    return A().exitCode;
}
void Application::ResetQuit() {
    A().quitRequested = false;
    A().exitCode = 0;
}

void Application::OpenURL(const std::string& url) {
    Debug::Log("Application.OpenURL: " + url);
}

Event<>& Application::quitting() {
    return A().quitting;
}
Event<bool>& Application::focusChanged() {
    return A().focusChanged;
}
Event<>& Application::lowMemory() {
    return A().lowMemory;
}
void Application::NotifyLowMemory() {
    A().lowMemory.InvokeGuarded();
}
Event<const std::string&, const std::string&, LogType>& Application::logMessageReceived() {
    return A().logMessageReceived;
}

void Application::SetThreadedLogListener(
    std::function<void(const std::string&, const std::string&, LogType)> listener) {
    std::lock_guard<std::mutex> lock(A().logMutex);
    A().threaded = std::move(listener);
}

void Application::NotifyLogMessage(const std::string& message, const std::string& stackTrace,
                                   LogType type) {
    AppState& a = A();
    {
        // The listener is copied under the lock and called after its release, so it may call
        // SetThreadedLogListener without deadlocking on logMutex.
        std::function<void(const std::string&, const std::string&, LogType)> threaded;
        {
            std::lock_guard<std::mutex> lock(a.logMutex);
            threaded = a.threaded;
            if (!IsMainThread()) a.queuedLogs.emplace_back(message, stackTrace, type);
        }
        if (threaded) threaded(message, stackTrace, type);
    }
    // A worker's line stops here, having been queued above. A line logged by a logMessageReceived
    // subscriber has still reached the threaded listener, but raising the event again could
    // recurse without end.
    if (!IsMainThread() || a.inLogRaise) return;  // a line logged by a listener is not re-raised
    a.inLogRaise = true;
    // The empty reporter swallows subscriber exceptions, since logging one would send a new line
    // back into this function.
    a.logMessageReceived.InvokeGuardedWith([](const std::exception*) {}, message, stackTrace, type);
    a.inLogRaise = false;
}

void Application::FlushQueuedLogMessages() {
    AppState& a = A();
    std::vector<std::tuple<std::string, std::string, LogType>> lines;
    {
        std::lock_guard<std::mutex> lock(a.logMutex);
        // The swap empties the queue in one short locked step, so other threads can keep logging
        // during the raise. Lines they add meanwhile wait for the next flush.
        lines.swap(a.queuedLogs);
    }
    // Stops a main-thread line logged by a subscriber from being raised in the middle of this
    // batch.
    a.inLogRaise = true;
    for (auto& [m, s, t] : lines)
        a.logMessageReceived.InvokeGuardedWith([](const std::exception*) {}, m, s, t);
    a.inLogRaise = false;
}

void Application::MarkMainThread() {
    mainThread.store(std::this_thread::get_id());
}
bool Application::IsMainThread() {
    return std::this_thread::get_id() == mainThread.load();
}
void Application::SetPlaying(bool playing) {
    A().playing = playing;
}

void Application::SetFocusState(bool focused) {
    A().focused = focused;
}
void Application::SetPauseState(bool paused) {
    A().paused = paused;
}

}  // namespace Engine
