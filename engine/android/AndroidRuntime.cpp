#include "engine/android/AndroidRuntime.h"

#include <unistd.h>

#include <chrono>
#include <mutex>

#include "engine/android/ActivityManagerObject.h"
#include "engine/android/AndroidProcess.h"
#include "engine/android/BackgroundWriter.h"
#include "engine/android/ContentResolverObject.h"
#include "engine/android/ContextObject.h"
#include "engine/android/PlatformClasses.h"
#include "engine/android/SharedPreferencesFile.h"
#include "engine/core/Application.h"

namespace Engine::Android {

namespace fs = std::filesystem;

namespace {
std::mutex& ProcessMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<AndroidProcess>& CurrentProcess() {
    static std::shared_ptr<AndroidProcess> p;
    return p;
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

fs::path CurrentDataFolder() {
    return fs::path(Engine::Application::persistentDataPath()) / "android";
}

std::shared_ptr<AndroidProcess> MakeProcess() {
    auto p = std::make_shared<AndroidProcess>();
    p->dataFolder = CurrentDataFolder();
    p->application = std::make_shared<ContextObject>(AndroidRuntime::ApplicationClassName, p);
    p->activity = std::make_shared<ContextObject>(AndroidRuntime::PlayerActivityClassName, p);
    p->contentResolver = std::make_shared<ContentResolverObject>();
    p->activityManager = std::make_shared<ActivityManagerObject>(p);
    p->exitLog = std::make_shared<ProcessExitLog>(p->dataFolder / "process_exits",
                                                  Engine::Application::identifier());
    return p;
}

// The program's own way out: the record gets its exit reason and the queued writes are
// flushed, as the platform does when an app stops.
void OnQuit() {
    if (auto p = AndroidProcess::Existing()) {
        const int32_t importance = Engine::Application::isPaused()
                                       ? ProcessExitLog::IMPORTANCE_CACHED
                                       : ProcessExitLog::IMPORTANCE_FOREGROUND;
        p->exitLog->EndRun(ProcessExitLog::REASON_EXIT_SELF, Engine::Application::exitCode(),
                           importance, NowMs());
    }
    BackgroundWriter::WaitIdle();
}

const int quitHookKey = 0;
}  // namespace

std::shared_ptr<AndroidProcess> AndroidProcess::Existing() {
    std::lock_guard<std::mutex> lock(ProcessMutex());
    return CurrentProcess();
}

std::shared_ptr<AndroidProcess> AndroidProcess::Current() {
    if (auto p = Existing()) return p;
    return Start();
}

std::shared_ptr<AndroidProcess> AndroidProcess::Start() {
    // Reading the earlier records must see everything already queued for them.
    BackgroundWriter::WaitIdle();
    auto p = MakeProcess();
    p->exitLog->BeginRun(static_cast<int32_t>(::getpid()), NowMs());
    std::lock_guard<std::mutex> lock(ProcessMutex());
    CurrentProcess() = p;
    return p;
}

void AndroidRuntime::Register() {
    RegisterPlatformClasses();
    RegisterPlayServicesClasses();
    auto existing = AndroidProcess::Existing();
    if (!existing || existing->dataFolder != CurrentDataFolder()) AndroidProcess::Start();
    Engine::Application::quitting().AddOnce(
        Engine::Delegate<void()>::Keyed(static_cast<const void*>(&quitHookKey), [] { OnQuit(); }));
}

void AndroidRuntime::SimulateRestart() {
    BackgroundWriter::WaitIdle();
    SharedPreferencesFile::ForgetOpenFiles();
    AndroidProcess::Start();
}

void AndroidRuntime::WaitForPendingWrites() {
    BackgroundWriter::WaitIdle();
}

int AndroidRuntime::BackupRequestCount() {
    auto p = AndroidProcess::Existing();
    return p ? p->backupRequests.load() : 0;
}

fs::path AndroidRuntime::DataFolder() {
    return AndroidProcess::Current()->dataFolder;
}

fs::path AndroidRuntime::SharedPreferencesPath(const std::string& name) {
    return DataFolder() / "shared_prefs" / (name + ".prefs");
}

void RegisterAndroidRuntime() {
    AndroidRuntime::Register();
}

}  // namespace Engine::Android
