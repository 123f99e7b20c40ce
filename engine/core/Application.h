#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8, LinuxEditor = 16 };

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Facts about the running program and its process-level notifications.
class Application {
public:
    // This build runs as the Android player; its Android runtime lives in engine/android.
    static RuntimePlatform platform() { return RuntimePlatform::Android; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return true; }
    static bool isPlaying();

    static std::string identifier();
    static std::string version();
    static std::string productName();
    static std::string companyName();
    static std::string engineVersion() { return "1.0.0"; }
    static void SetIdentity(const std::string& identifier, const std::string& version,
                            const std::string& productName, const std::string& companyName);

    // The folder for saved data; a command-line setting, by default under the user's data
    // folder. Created on first use.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    static std::string temporaryCachePath();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground;

    static bool isFocused();
    static bool isPaused();

    static NetworkReachability internetReachability();
    // Tests and the debugger pin the value; nullopt goes back to reading the machine.
    static void SetInternetReachabilityOverride(std::optional<NetworkReachability> value);

    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // Opening URLs is not possible here: logged, so a button that opens one is visible.
    static void OpenURL(const std::string& url);

    // Raised once while the application quits, after the components' quit callbacks.
    static Event<>& quitting();
    static Event<bool>& focusChanged();
    // Raised on the main thread when the system runs low on memory (LowMemoryMonitor).
    static Event<>& lowMemory();
    // Every log line, on the main thread (lines from other threads arrive at the next frame).
    static Event<const std::string&, const std::string&, LogType>& logMessageReceived();
    // Every log line on the thread that wrote it. Subscribers must be thread-safe.
    static void SetThreadedLogListener(
        std::function<void(const std::string&, const std::string&, LogType)> listener);

    // Engine internals.
    static void NotifyLogMessage(const std::string& message, const std::string& stackTrace,
                                 LogType type);
    static void FlushQueuedLogMessages();
    static void MarkMainThread();
    static bool IsMainThread();
    // Raises lowMemory (main thread).
    static void NotifyLowMemory();
    static void SetFocusState(bool focused);
    static void SetPauseState(bool paused);
    static void SetPlaying(bool playing);
    static void ResetQuit();
};

class QualitySettings {
public:
    static int vSyncCount;
};

}  // namespace Engine
