#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/android/ProcessExitLog.h"

namespace Engine::Android {

class ActivityManagerObject;
class ContentResolverObject;
class ContextObject;

// The state of the (simulated) Android process: its contexts, system services and run
// record. One at a time; a restart replaces it. Built-in objects hold it weakly.
struct AndroidProcess {
    std::filesystem::path dataFolder;  // <persistent data>/android
    std::shared_ptr<ContextObject> application;
    std::shared_ptr<ContextObject> activity;
    std::shared_ptr<ContentResolverObject> contentResolver;
    std::shared_ptr<ActivityManagerObject> activityManager;
    std::shared_ptr<ProcessExitLog> exitLog;
    std::atomic<int> backupRequests{0};

    // The current process, started in the current data folder when there is none.
    static std::shared_ptr<AndroidProcess> Current();
    // The current one if there is one.
    static std::shared_ptr<AndroidProcess> Existing();
    // Starts a new process in the current data folder and begins its run record.
    static std::shared_ptr<AndroidProcess> Start();
};

}  // namespace Engine::Android
