#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/android/JavaObject.h"
#include "engine/android/ProcessExitLog.h"

namespace Engine::Android {

struct AndroidProcess;

// android.app.ActivityManager$MemoryInfo: availMem, totalMem, threshold, lowMemory,
// filled by ActivityManager.getMemoryInfo.
class MemoryInfoObject : public JavaObject {
public:
    MemoryInfoObject();
    void Fill(int64_t availMem, int64_t totalMem, int64_t threshold, bool lowMemory);

private:
    std::mutex mutex_;
    int64_t availMem_ = 0;
    int64_t totalMem_ = 0;
    int64_t threshold_ = 0;
    bool lowMemory_ = false;
};

// java.util.ArrayList: size and get.
class JavaListObject : public JavaObject {
public:
    explicit JavaListObject(std::vector<JavaValue> items);

private:
    std::vector<JavaValue> items_;
};

// android.app.ApplicationExitInfo over one record of the exit history.
class ApplicationExitInfoObject : public JavaObject {
public:
    explicit ApplicationExitInfoObject(ProcessExitRecord record);

private:
    ProcessExitRecord record_;
};

// The activity manager: memory information from /proc/meminfo, the exit history of the
// app's earlier processes and this process's state summary. The last two exist from
// SDK level 30; below it they are missing methods, as on older devices.
class ActivityManagerObject : public JavaObject {
public:
    static constexpr int32_t kExitInfoSdk = 30;
    explicit ActivityManagerObject(std::weak_ptr<AndroidProcess> process);

private:
    std::weak_ptr<AndroidProcess> process_;
};

}  // namespace Engine::Android
