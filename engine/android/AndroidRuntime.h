#pragma once

#include <filesystem>
#include <string>

namespace Engine::Android {

// The Android runtime of this Linux build: the classes the program reaches by name and
// the services behind them, answering from the machine's facts (AndroidSettings for what
// the machine cannot tell). Files live under the persistent data folder, in "android/".
class AndroidRuntime {
public:
    // The engine's player class (static field "currentActivity") and its activity.
    static constexpr const char* PlayerClassName = "com.engine.player.EnginePlayer";
    static constexpr const char* PlayerActivityClassName = "com.engine.player.EnginePlayerActivity";
    static constexpr const char* ApplicationClassName = "android.app.Application";

    // Registers the built-in classes (replacing any test stand-in of the same name) and
    // starts the process: its contexts and its run record in the exit history. Calling it
    // again re-registers the classes; the process is started again only when the
    // persistent data folder changed. Main thread.
    static void Register();

    // Acts as a new process of the same install: the current one ends without an exit
    // record (so it reads as killed), cached preferences are dropped and files are
    // read again. Pending background writes finish first.
    static void SimulateRestart();

    // Blocks until background writes (apply, process records) are on disk.
    static void WaitForPendingWrites();

    // BackupManager.dataChanged calls in this process.
    static int BackupRequestCount();

    // The folder of the Android files: <persistent data>/android.
    static std::filesystem::path DataFolder();
    // The file behind getSharedPreferences(name, ...).
    static std::filesystem::path SharedPreferencesPath(const std::string& name);
};

// The composition root's entry point.
void RegisterAndroidRuntime();

}  // namespace Engine::Android
