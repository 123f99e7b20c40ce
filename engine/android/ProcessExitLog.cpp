/*
 * Records how each run of the process ended, in one small text file per run. BeginRun reads the
 * files of earlier runs into history_, closes those left open, drops the oldest and then opens a
 * file for the new run. SetStateSummary and EndRun change current_ and rewrite that file through
 * WriteCurrent, so both need a BeginRun first. mutex_ guards the history and the current record,
 * while writes and removals of record files are queued on the background writer with copies of
 * what they need.
 */
#include "engine/android/ProcessExitLog.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sstream>

#include "engine/android/AtomicFile.h"
#include "engine/android/BackgroundWriter.h"
#include "engine/android/MachineFacts.h"
#include "engine/core/Debug.h"

namespace Engine::Android {

namespace fs = std::filesystem;

namespace {
constexpr const char* kExtension = ".exit";
// Part of the record's file name, so two runs begun in one process with the same pid and time
// still get separate files.
std::atomic<unsigned> runSequence{0};

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// Undoes Hex. An odd length cannot be whole bytes and is refused. An empty string gives an empty
// vector, which is how a record without a summary reads back.
std::optional<std::vector<uint8_t>> Unhex(const std::string& s) {
    if (s.size() % 2) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < s.size(); i += 2) {
        unsigned v = 0;
        if (std::sscanf(s.c_str() + i, "%2x", &v) != 1) return std::nullopt;
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

// Modification time in Unix ms, or 0 when the file cannot be examined, which sorts that run as the
// oldest.
int64_t FileTimeMs(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return 0;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// Runs on the background writer, where no caller waits for a result, so a failure is only logged.
void WriteFile(const fs::path& file, const std::string& text) {
    std::string error;
    if (!AtomicFile::Write(file, text, &error))
        Engine::Debug::LogWarning("Process exit record not written: " + error);
}
}  // namespace

ProcessExitLog::ProcessExitLog(fs::path folder, std::string packageName)
    : folder_(std::move(folder)), packageName_(std::move(packageName)) {}

// Earlier files are read before this run's own file is named and queued, so a run does not list
// itself in its history. If the folder cannot be opened, ec takes the error and the history is
// empty.
void ProcessExitLog::BeginRun(int32_t pid, int64_t nowMs) {
    std::vector<std::pair<ProcessExitRecord, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (entry.path().extension() != kExtension) continue;
        auto text = AtomicFile::Read(entry.path());
        auto parsed = text ? Parse(*text) : std::nullopt;
        // A damaged file is passed over and left in place; it does not count towards kMaxRecords.
        if (!parsed) {
            Engine::Debug::LogWarning("Process exit record unreadable, skipped: " +
                                      entry.path().string());
            continue;
        }
        auto [record, ended] = *parsed;
        // No reason line means the run never reached EndRun. Its file time must be read here,
        // before the rewrite below gives the file a new one. Storing that time in the closed
        // record makes later runs report the same end.
        if (!ended) {
            record.reason = REASON_SIGNALED;
            record.status = SIGKILL_STATUS;
            // The last moment the run was seen alive.
            record.timestampMs = FileTimeMs(entry.path());
            // The text is built now, because record is moved into found just below while the job
            // runs later.
            BackgroundWriter::Post(
                [file = entry.path(), text = Serialize(record, true)] { WriteFile(file, text); });
        }
        found.emplace_back(std::move(record), entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.timestampMs != b.first.timestampMs)
            return a.first.timestampMs > b.first.timestampMs;
        // Equal end times fall back to the path. Names begin with the start time padded to 20
        // digits, so comparing them as text puts the later start first.
        return a.second > b.second;
    });
    // The list is sorted newest first, so the back is the oldest: with 17 earlier runs one file
    // goes and 16 stay.
    while (found.size() > kMaxRecords) {
        BackgroundWriter::Post([file = found.back().second] {
            std::error_code e;
            fs::remove(file, e);
        });
        found.pop_back();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    history_.clear();
    for (auto& f : found) history_.push_back(std::move(f.first));
    current_ = ProcessExitRecord();
    current_.packageName = packageName_;
    current_.pid = pid;
    current_.timestampMs = nowMs;
    current_.importance = IMPORTANCE_FOREGROUND;
    // At most 20 + 1 + 11 + 1 + 10 characters for ordinary times, which fits. Time 1000, pid 100
    // and sequence 0 give "00000000000000001000-100-0".
    char name[64];
    std::snprintf(name, sizeof(name), "%020lld-%d-%u", static_cast<long long>(nowMs), pid,
                  runSequence++);
    currentFile_ = folder_ / (std::string(name) + kExtension);
    begun_ = true;
    ended_ = false;
    // The open record is queued at once, so a run that is killed later has a file for the next run
    // to find.
    WriteCurrent();
}

// Ignored before BeginRun, when there is no file to write, and after EndRun, so a closed record
// does not change.
void ProcessExitLog::SetStateSummary(std::vector<uint8_t> summary, int32_t importance) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!begun_ || ended_) return;
    current_.stateSummary = std::move(summary);
    current_.importance = importance;
    WriteCurrent();
}

// The first call wins; later ones return without touching the stored reason. ended_ has to be set
// before WriteCurrent, which copies it to decide whether the reason is written.
void ProcessExitLog::EndRun(int32_t reason, int32_t status, int32_t importance, int64_t nowMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!begun_ || ended_) return;
    ended_ = true;
    current_.reason = reason;
    current_.status = status;
    current_.importance = importance;
    current_.timestampMs = nowMs;
    WriteCurrent();
}

bool ProcessExitLog::HasEnded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
}

std::vector<ProcessExitRecord> ProcessExitLog::History() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return history_;
}

// Callers hold mutex_. The job owns copies of the path, the record and the flag, so it needs
// neither the lock nor this object when it runs.
void ProcessExitLog::WriteCurrent() {
    // The memory figures are the last known ones, taken when the record is written.
    BackgroundWriter::Post([file = currentFile_, record = current_, ended = ended_]() mutable {
        record.rssKb = MachineFacts::ProcessRssKb();
        record.pssKb = MachineFacts::ProcessPssKb();
        WriteFile(file, Serialize(record, ended));
    });
}

std::string ProcessExitLog::Serialize(const ProcessExitRecord& r, bool ended) {
    std::ostringstream s;
    s << "package=" << r.packageName << "\n"
      << "pid=" << r.pid << "\n"
      << "timestamp=" << r.timestampMs << "\n"
      << "importance=" << r.importance << "\n"
      << "pss=" << r.pssKb << "\n"
      << "rss=" << r.rssKb << "\n"
      << "summary=" << Hex(r.stateSummary) << "\n";
    // The reason line is what marks a record as closed. An open record leaves it out instead of
    // writing 0, which is itself a valid reason.
    if (ended)
        s << "reason=" << r.reason << "\n"
          << "status=" << r.status << "\n";
    return s.str();
}

// Each line is split at its first '='. Lines without one and unknown keys are ignored, but a bad
// number or a bad summary rejects the whole record.
std::optional<std::pair<ProcessExitRecord, bool>> ProcessExitLog::Parse(const std::string& text) {
    ProcessExitRecord r;
    bool ended = false;
    bool hasPid = false;
    std::istringstream in(text);
    std::string line;
    try {
        while (std::getline(in, line)) {
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq);
            const std::string value = line.substr(eq + 1);
            if (key == "package") {
                r.packageName = value;
            } else if (key == "pid") {
                r.pid = std::stoi(value);
                hasPid = true;
            } else if (key == "timestamp") {
                r.timestampMs = std::stoll(value);
            } else if (key == "importance") {
                r.importance = std::stoi(value);
            } else if (key == "pss") {
                r.pssKb = std::stoll(value);
            } else if (key == "rss") {
                r.rssKb = std::stoll(value);
            } else if (key == "summary") {
                auto bytes = Unhex(value);
                if (!bytes) return std::nullopt;
                r.stateSummary = *bytes;
            } else if (key == "reason") {
                r.reason = std::stoi(value);
                ended = true;
            } else if (key == "status") {
                r.status = std::stoi(value);
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Without this check, a text with no known key would pass as a record full of defaults.
    if (!hasPid) return std::nullopt;
    return std::make_pair(r, ended);
}

}  // namespace Engine::Android
