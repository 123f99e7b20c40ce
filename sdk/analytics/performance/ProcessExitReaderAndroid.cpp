/*
 * Copies the activity manager's exit history into plain records through Java calls. TryRead holds
 * AndroidActivityManager's lock until it returns, and turns an exception from the Java calls into
 * a logged warning and a false result.
 */
#include "sdk/analytics/performance/ProcessExitReaderAndroid.h"

#include <exception>

#include "engine/android/AndroidJavaObject.h"
#include "sdk/analytics/performance/AndroidActivityManager.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"

namespace Zantry::Moxel::Internal::Analytics {

bool ProcessExitReaderAndroid::TryRead(const std::string& packageName,
                                       std::vector<ProcessExitRecord>& records) {
    using Engine::Android::AndroidJavaObject;
    std::lock_guard<std::mutex> lock(AndroidActivityManager::Lock());
    // The Java method called below exists only from this level on; older devices leave here
    // without a warning.
    if (AndroidActivityManager::SdkInt() < MinSdk) return false;
    AndroidJavaObject manager;
    if (!AndroidActivityManager::TryGet(manager)) return false;
    try {
        // The zeros put no restriction on the process id and no limit on the number of records.
        const AndroidJavaObject list = manager.Call<AndroidJavaObject>(
            "getHistoricalProcessExitReasons", packageName, int32_t{0}, int32_t{0});
        // A null list counts as a successful read of an empty history.
        if (!list) return true;
        const int32_t size = list.Call<int32_t>("size");
        for (int32_t i = 0; i < size; ++i) {
            const AndroidJavaObject info = list.Call<AndroidJavaObject>("get", i);
            ProcessExitRecord r;
            r.TimestampMs = info.Call<int64_t>("getTimestamp");
            r.Reason = info.Call<int32_t>("getReason");
            r.Status = info.Call<int32_t>("getStatus");
            r.Importance = info.Call<int32_t>("getImportance");
            r.PssKb = info.Call<int64_t>("getPss");
            r.RssKb = info.Call<int64_t>("getRss");
            const auto summary = info.Call<std::vector<uint8_t>>("getProcessStateSummary");
            if (!summary.empty()) r.StateSummary = std::string(summary.begin(), summary.end());
            // Added only after the calls for this entry succeeded, so an error midway leaves no
            // half-filled record.
            records.push_back(std::move(r));
        }
        return true;
    } catch (const std::exception& e) {
        MemoryTelemetryLog::Warn(TAG, std::string("Process exit history unavailable: ") + e.what());
        return false;
    }
}

}  // namespace Zantry::Moxel::Internal::Analytics
