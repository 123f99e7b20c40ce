#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Android {

// How one earlier process of the app ended, as ApplicationExitInfo reports it.
struct ProcessExitRecord {
    std::string packageName;
    int32_t pid = 0;
    int64_t timestampMs = 0;  // when it ended, Unix ms
    int32_t reason = 0;
    int32_t status = 0;
    int32_t importance = 0;
    int64_t pssKb = 0;
    int64_t rssKb = 0;
    std::vector<uint8_t> stateSummary;  // empty: none
};

// The exit history the activity manager hands back. Each run of the process keeps a
// record file in `folder`: opened when the run begins, rewritten when the process state
// summary changes, and closed with the exit reason when the program quits. A record that
// was never closed belongs to a process that was killed (by a signal, the out-of-memory
// killer, a crash): the next run reads it as REASON_SIGNALED. Writes go through the
// background writer; reading happens when the run begins.
class ProcessExitLog {
public:
    static constexpr int32_t REASON_UNKNOWN = 0;
    static constexpr int32_t REASON_EXIT_SELF = 1;
    static constexpr int32_t REASON_SIGNALED = 2;
    static constexpr int32_t REASON_LOW_MEMORY = 3;
    static constexpr int32_t REASON_CRASH = 4;
    static constexpr int32_t REASON_ANR = 6;
    static constexpr int32_t IMPORTANCE_FOREGROUND = 100;
    static constexpr int32_t IMPORTANCE_CACHED = 400;
    static constexpr int32_t SIGKILL_STATUS = 9;
    static constexpr size_t kMaxRecords = 16;  // earlier runs kept
    static constexpr size_t kMaxSummaryBytes = 128;

    ProcessExitLog(std::filesystem::path folder, std::string packageName);

    // Reads the earlier runs and opens this run's record.
    void BeginRun(int32_t pid, int64_t nowMs);
    void SetStateSummary(std::vector<uint8_t> summary, int32_t importance);
    void EndRun(int32_t reason, int32_t status, int32_t importance, int64_t nowMs);
    bool HasEnded() const;

    // Earlier runs, newest first.
    std::vector<ProcessExitRecord> History() const;
    const std::filesystem::path& folder() const { return folder_; }

    static std::string Serialize(const ProcessExitRecord& record, bool ended);
    // The record, and whether it was closed; none for a file that is not a record.
    static std::optional<std::pair<ProcessExitRecord, bool>> Parse(const std::string& text);

private:
    void WriteCurrent();

    std::filesystem::path folder_;
    std::string packageName_;
    mutable std::mutex mutex_;
    std::vector<ProcessExitRecord> history_;
    ProcessExitRecord current_;
    std::filesystem::path currentFile_;
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace Engine::Android
