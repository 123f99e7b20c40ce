/*
 * Answers the Java calls and field reads of Android's activity manager from C++ state.
 * Constructors register a handler for each Java member name, and arguments are checked inside the
 * handlers. Memory queries fill an object the caller passes in; history queries wrap matching exit
 * records in objects of their own and return them in a list. State summaries go the other way,
 * into the exit log that the history is read from.
 */
#include "engine/android/ActivityManagerObject.h"

#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidProcess.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/MachineFacts.h"
#include "engine/core/Application.h"

namespace Engine::Android {

MemoryInfoObject::MemoryInfoObject() : JavaObject("android.app.ActivityManager$MemoryInfo") {
    DefineField("availMem", [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return JavaValue(availMem_);
    });
    DefineField("totalMem", [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return JavaValue(totalMem_);
    });
    DefineField("threshold", [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return JavaValue(threshold_);
    });
    DefineField("lowMemory", [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        return JavaValue(lowMemory_);
    });
}

// Sets the four values under one lock, the same one the field readers take, so a reader on another
// thread cannot catch a value while it is being written.
void MemoryInfoObject::Fill(int64_t availMem, int64_t totalMem, int64_t threshold, bool lowMemory) {
    std::lock_guard<std::mutex> lock(mutex_);
    availMem_ = availMem;
    totalMem_ = totalMem;
    threshold_ = threshold;
    lowMemory_ = lowMemory;
}

JavaListObject::JavaListObject(std::vector<JavaValue> items)
    : JavaObject("java.util.ArrayList"), items_(std::move(items)) {
    DefineMethod("size", [this](const JavaArgs& a) {
        a.Expect(0);
        return JavaValue(static_cast<int32_t>(items_.size()));
    });
    DefineMethod("get", [this](const JavaArgs& a) {
        a.Expect(1);
        const int32_t i = a.Int(0);
        // The check comes before the cast to size_t, which would turn -1 into a huge index. With
        // two items, 0 and 1 are valid, and 2 throws "Index: 2, Size: 2".
        if (i < 0 || i >= static_cast<int32_t>(items_.size()))
            ThrowJava(JavaExceptions::IndexOutOfBounds,
                      "Index: " + std::to_string(i) + ", Size: " + std::to_string(items_.size()));
        return items_[static_cast<size_t>(i)];
    });
}

ApplicationExitInfoObject::ApplicationExitInfoObject(ProcessExitRecord record)
    : JavaObject("android.app.ApplicationExitInfo"), record_(std::move(record)) {
    // `read` is copied into the handler because the handler outlives this constructor. Each reader
    // keeps its own return type, so the type of the record's field decides which JavaValue is
    // made.
    auto getter = [this](const char* name, auto read) {
        DefineMethod(name, [this, read](const JavaArgs& a) {
            a.Expect(0);
            return JavaValue(read(record_));
        });
    };
    getter("getTimestamp", [](const ProcessExitRecord& r) { return r.timestampMs; });
    getter("getReason", [](const ProcessExitRecord& r) { return r.reason; });
    getter("getStatus", [](const ProcessExitRecord& r) { return r.status; });
    getter("getImportance", [](const ProcessExitRecord& r) { return r.importance; });
    getter("getPss", [](const ProcessExitRecord& r) { return r.pssKb; });
    getter("getRss", [](const ProcessExitRecord& r) { return r.rssKb; });
    getter("getPid", [](const ProcessExitRecord& r) { return r.pid; });
    DefineMethod("getProcessStateSummary", [this](const JavaArgs& a) {
        a.Expect(0);
        // A record without a summary gives a default JavaValue, not an empty array.
        if (record_.stateSummary.empty()) return JavaValue();
        return JavaValue(record_.stateSummary);
    });
}

namespace {
// Runs before the argument count is checked, so below the required level a call with wrong
// arguments is also reported as a missing method. Level 30 passes; 29 throws, with the signature
// built from the arguments actually given.
void RequireSdk(const std::string& method, const JavaArgs& a, const char* returns) {
    if (AndroidSettings::SdkInt() >= ActivityManagerObject::kExitInfoSdk) return;
    ThrowJava(JavaExceptions::NoSuchMethod,
              "no non-static method \"Landroid/app/ActivityManager;." + method + a.Descriptor() +
                  returns + "\"");
}

int32_t CurrentImportance() {
    return Engine::Application::isPaused() ? ProcessExitLog::IMPORTANCE_CACHED
                                           : ProcessExitLog::IMPORTANCE_FOREGROUND;
}
}  // namespace

// The process is held weakly and locked anew in each call that needs it, so this object does not
// keep it alive.
ActivityManagerObject::ActivityManagerObject(std::weak_ptr<AndroidProcess> process)
    : JavaObject("android.app.ActivityManager"), process_(std::move(process)) {
    DefineMethod("getMemoryInfo", [](const JavaArgs& a) {
        a.Expect(1);
        auto info = a.ObjectAs<MemoryInfoObject>(0);
        const MemoryFacts m = MachineFacts::Memory();
        // The platform's threshold comes from its low-memory killer settings; a sixteenth
        // of the memory is of the same order on phones.
        const int64_t threshold = m.totalBytes / 16;
        // With 8192 MB in total the threshold is 512 MB, and exactly 512 MB available already
        // counts as low. The `known` test keeps unknown facts from being reported as low memory:
        // were both figures zero, 0 <= 0 would hold.
        info->Fill(m.availableBytes, m.totalBytes, threshold,
                   m.known && m.availableBytes <= threshold);
        return JavaValue();
    });
    DefineMethod("getHistoricalProcessExitReasons", [this](const JavaArgs& a) {
        RequireSdk("getHistoricalProcessExitReasons", a, "Ljava/util/List;");
        a.Expect(3);
        const auto package = a.NullableString(0);
        const int32_t pid = a.Int(1);
        const int32_t maxNum = a.Int(2);
        // Zero is allowed and means no restriction: pid 0 matches any process, and maxNum 0 sets
        // no limit. A null package likewise matches every package.
        if (pid < 0 || maxNum < 0)
            ThrowJava(JavaExceptions::IllegalArgument, "pid and maxNum must not be negative");
        std::vector<JavaValue> items;
        auto process = process_.lock();
        if (process && process->exitLog) {
            for (auto& r : process->exitLog->History()) {
                if (package && r.packageName != *package) continue;
                if (pid != 0 && r.pid != pid) continue;
                // Tested after the filters, so only matches count towards the limit. For pid 7 and
                // maxNum 2, records with pids 7, 9, 7 give both sevens.
                if (maxNum != 0 && static_cast<int32_t>(items.size()) >= maxNum) break;
                items.emplace_back(std::make_shared<ApplicationExitInfoObject>(std::move(r)));
            }
        }
        // When the process is gone or has no exit log, the caller gets an empty list and not an
        // exception.
        return JavaValue(std::make_shared<JavaListObject>(std::move(items)));
    });
    DefineMethod("setProcessStateSummary", [this](const JavaArgs& a) {
        RequireSdk("setProcessStateSummary", a, "V");
        a.Expect(1);
        std::vector<uint8_t> bytes = a.Bytes(0);
        // A summary of exactly the limit is accepted. The size is checked before the process is
        // looked up, so a larger one throws even when there is no log to store it in.
        if (bytes.size() > ProcessExitLog::kMaxSummaryBytes)
            ThrowJava(JavaExceptions::IllegalArgument,
                      "State summary size " + std::to_string(bytes.size()) +
                          " exceeds the limit of " +
                          std::to_string(ProcessExitLog::kMaxSummaryBytes));
        auto process = process_.lock();
        // Without a process or log the summary is dropped and the call still returns normally.
        if (process && process->exitLog)
            process->exitLog->SetStateSummary(std::move(bytes), CurrentImportance());
        return JavaValue();
    });
}

}  // namespace Engine::Android
