#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/JavaRuntime.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Android {

// For tests: a headless world with its own data folder, the Android runtime registered
// with default settings, and no scripted failures. Pending background writes finish
// before the folder goes away. Header-only, for test executables (needs engine_testing).
class AndroidTestScope {
public:
    AndroidTestScope() {
        AndroidSettings::Reset();
        JavaRuntime::ClearFailures();
        JavaRuntime::ResetCounters();
        AndroidRuntime::Register();
    }
    ~AndroidTestScope() {
        AndroidRuntime::WaitForPendingWrites();
        JavaRuntime::ClearFailures();
        AndroidSettings::Reset();
    }
    AndroidTestScope(const AndroidTestScope&) = delete;
    AndroidTestScope& operator=(const AndroidTestScope&) = delete;

    Engine::Testing::TestWorld& world() { return world_; }
    const std::string& dataPath() const { return world_.dataPath(); }

    // Writes a fake machine file below a private system root and points the settings at
    // it: WriteSystemFile("/proc/meminfo", "...").
    void WriteSystemFile(const std::string& absolutePath, const std::string& content) {
        const std::filesystem::path file =
            systemRoot_.path() / std::filesystem::path(absolutePath).relative_path();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        AndroidSettings::SetSystemRoot(systemRoot_.path());
    }
    // Uses the private (maybe empty) system root.
    void UseFakeSystem() { AndroidSettings::SetSystemRoot(systemRoot_.path()); }
    const std::string& systemRoot() const { return systemRoot_.path(); }

private:
    Engine::Testing::TestWorld world_;
    Engine::Testing::TempDir systemRoot_;
};

}  // namespace Engine::Android
