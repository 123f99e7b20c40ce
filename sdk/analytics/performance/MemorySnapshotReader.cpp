/*
 * Builds one memory reading from two independent sources, so that a failure in one leaves the
 * other's figures intact. The Java activity manager is asked first, under its own lock, for
 * available memory and the low-memory flag; the lock is released before the status file is parsed.
 * Each half catches its own standard exceptions, and what was not read stays unavailable.
 */
#include "sdk/analytics/performance/MemorySnapshotReader.h"

#include <exception>
#include <fstream>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/AndroidSettings.h"
#include "sdk/analytics/performance/AndroidActivityManager.h"
#include "sdk/analytics/performance/ProcStatusParser.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Engine::Android::AndroidJavaObject;

// Made on first use and reused; used only under the activity-manager lock.
AndroidJavaObject& MemoryInfo() {
    // Never deleted, so no destructor touches the Java handle at process exit.
    static AndroidJavaObject* info = new AndroidJavaObject();
    return *info;
}
}  // namespace

MemorySnapshot MemorySnapshotReader::Read() {
    MemorySnapshot snapshot;
    {
        std::lock_guard<std::mutex> lock(AndroidActivityManager::Lock());
        AndroidJavaObject manager;
        if (AndroidActivityManager::TryGet(manager)) {
            try {
                AndroidJavaObject& info = MemoryInfo();
                // Empty on first use and again after Reset. Creation sits inside the try because
                // it can fail like the calls below.
                if (!info) info = AndroidJavaObject("android.app.ActivityManager$MemoryInfo");
                manager.Call("getMemoryInfo", info);
                snapshot.AvailableMbyte =
                    MemorySnapshot::BytesToMbyte(info.Get<int64_t>("availMem"));
                snapshot.LowMemory = info.Get<bool>("lowMemory");
            } catch (const std::exception&) {
                // What was read so far stands.
            }
        }
    }
    try {
        std::ifstream status(Engine::Android::AndroidSettings::SystemPath("/proc/self/status"));
        if (status) {
            // A figure left at -1 becomes Unavailable in the conversion below.
            int64_t residentKb = -1;
            int64_t peakKb = -1;
            ProcStatusParser::Parse(status, residentKb, peakKb);
            snapshot.ResidentMbyte = MemorySnapshot::KilobytesToMbyte(residentKb);
            snapshot.PeakMbyte = MemorySnapshot::KilobytesToMbyte(peakKb);
        }
    } catch (const std::exception&) {
        snapshot.ResidentMbyte = MemorySnapshot::Unavailable;
        snapshot.PeakMbyte = MemorySnapshot::Unavailable;
    }
    return snapshot;
}

void MemorySnapshotReader::Internal::Reset() {
    std::lock_guard<std::mutex> lock(AndroidActivityManager::Lock());
    // Assigns an empty object instead of deleting, which keeps the static pointer valid.
    MemoryInfo() = AndroidJavaObject();
}

}  // namespace Zantry::Moxel::Internal::Analytics
