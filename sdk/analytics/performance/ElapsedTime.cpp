/*
 * Asks a Java support class for start and pause times, passing each request through Call, which
 * turns an exception into a report and -1.
 */
#include "sdk/analytics/performance/ElapsedTime.h"

#include <utility>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Debug.h"

namespace Zantry::Moxel::Internal::Analytics {

ElapsedTime::ElapsedTime(ExceptionReporter reportException)
    : reportException_(std::move(reportException)) {}

// Defined here because unique_ptr needs the full AndroidJavaClass, which the header only
// forward-declares.
ElapsedTime::~ElapsedTime() = default;

bool ElapsedTime::IsAvailable() {
    return Engine::Android::JavaRuntime::IsClassRegistered(ClassName);
}

int64_t ElapsedTime::Call(const std::string& method) {
    try {
        // Created on first use; if the constructor throws, the pointer stays empty and the next
        // call tries again.
        if (!tracker_) tracker_ = std::make_unique<Engine::Android::AndroidJavaClass>(ClassName);
        return tracker_->CallStatic<int64_t>(method);
    } catch (const std::exception& e) {
        if (reportException_)
            reportException_(e);
        else
            Engine::Debug::LogException(e);
        return -1;
    }
}

int64_t ElapsedTime::GetStartTimestamp() {
    const int64_t activityStart = Call("getActivityStartTimestamp");
    // 0 counts as an answer. A failed first call also falls through, so one query can report
    // twice.
    if (activityStart >= 0) return activityStart;
    return Call("getStartTimestamp");
}

int64_t ElapsedTime::GetTotalNativePauseTime() {
    return Call("getTotalNativePauseTime");
}

}  // namespace Zantry::Moxel::Internal::Analytics
