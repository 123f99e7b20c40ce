#include "sdk/analytics/qel/Tracker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"
#include "engine/sys/FileWriter.h"
#include "engine/sys/Timer.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/qel/AnalyticsApi.h"
#include "sdk/analytics/qel/IConfig.h"
#include "sdk/analytics/qel/PersistableAnalyticsEvent.h"
#include "sdk/analytics/qel/QelEvent.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/analytics/qel/QelRejectedEventFileHandler.h"
#include "sdk/analytics/qel/ZantryAnalyticsConfig.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

using ::Zantry::Moxel::Internal::Utils::EngineThreadExecutor;
namespace fs = std::filesystem;

constexpr int64_t kMillisecondsPerDay = 86'400'000;

struct Overrides {
    std::mutex mutex;
    std::optional<std::chrono::milliseconds> timerPeriod;
};

Overrides& O() {
    static Overrides overrides;
    return overrides;
}

int64_t NowMs() {
    return AnalyticsClock::NowUnixMilliseconds();
}

// Reports a failure of file or pool work on the main thread: file-system errors are logged
// under the tracker's tag, anything else goes to crash reporting.
void ReportOnMainThread(std::exception_ptr failure) {
    EngineThreadExecutor::Execute([failure] {
        try {
            std::rethrow_exception(failure);
        } catch (const ::Engine::IOException& e) {
            QelLog::Exception(Tracker::kTag, e);
        } catch (const std::exception& e) {
            QelLog::Report(e);
        }
    });
}

void ReportHere(const std::exception& e) {
    if (dynamic_cast<const ::Engine::IOException*>(&e))
        QelLog::Exception(Tracker::kTag, e);
    else
        QelLog::Report(e);
}

struct TrackerState : std::enable_shared_from_this<TrackerState> {
    // Configuration, written by Initialise and read by writers and ticks.
    std::mutex configMutex;
    std::shared_ptr<const IConfig> config;
    std::vector<std::string> enabledEvents;
    std::string bundleId;
    std::string folder;
    std::string gatewayUrl;
    bool initialised = false;

    // CurrentFileLock and what it guards.
    std::mutex fileLock;
    std::unique_ptr<::Engine::FileWriter> writer;
    std::string currentFilePath;
    int64_t currentFileTimeStamp = 0;
    int currentFileEventCount = 0;
    int unflushedEventCount = 0;
    int64_t fileSequence = 0;

    std::mutex queueMutex;
    std::deque<std::string> eventFilesToSend;

    std::mutex timerMutex;
    std::unique_ptr<::Engine::Timer> sendEventsTimer;

    std::atomic<int> suspendSending{0};
    std::atomic<int> currentSendingCount{0};

    std::mutex uploadMutex;
    std::condition_variable uploadsIdle;
    int uploadsRunning = 0;

    std::shared_ptr<const IConfig> Config() {
        std::lock_guard<std::mutex> lock(configMutex);
        return config;
    }

    void Enqueue(std::string path) {
        std::lock_guard<std::mutex> lock(queueMutex);
        eventFilesToSend.push_back(std::move(path));
    }

    std::deque<std::string> TakeQueue() {
        std::lock_guard<std::mutex> lock(queueMutex);
        return std::exchange(eventFilesToSend, {});
    }

    // A file is queued only once its writer is closed, so a send never reads a file still
    // being written.
    void FinishFile(std::unique_ptr<::Engine::FileWriter> closing, const std::string& path) {
        try {
            closing->Close();
        } catch (const std::exception& e) {
            ReportHere(e);
        }
        closing.reset();
        Enqueue(path);
    }

    // With the file lock held.
    void CloseCurrentFile() {
        if (!writer) return;
        auto closing = std::move(writer);
        FinishFile(std::move(closing), std::exchange(currentFilePath, {}));
    }

    // Takes the current file under the lock and closes it after: the flush and close do not
    // hold up a record being written meanwhile, which opens the next file.
    void CloseCurrentFileUnlocked() {
        std::unique_ptr<::Engine::FileWriter> closing;
        std::string path;
        {
            std::lock_guard<std::mutex> lock(fileLock);
            closing = std::move(writer);
            path = std::exchange(currentFilePath, {});
        }
        if (closing) FinishFile(std::move(closing), path);
    }

    // With the file lock held. The name is claimed exclusively: a file left by an earlier
    // run under the same name (a clock set back) is never truncated; the sequence moves on.
    void OpenNewFile(int64_t nowMs) {
        std::string path;
        for (int attempt = 0;; ++attempt) {
            ++fileSequence;
            path = folder + "events_" + std::to_string(nowMs) + "_" + std::to_string(fileSequence) +
                   ".json";
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                ::close(fd);
                break;
            }
            if (errno != EEXIST || attempt >= 1000)
                throw ::Engine::IOException("Create failed for '" + path +
                                            "': " + std::strerror(errno));
        }
        writer = std::make_unique<::Engine::FileWriter>(path, ::Engine::FileWriter::Mode::Append,
                                                        Tracker::kWriterBufferSize);
        currentFilePath = path;
        currentFileTimeStamp = nowMs / 1000;
        currentFileEventCount = 0;
        unflushedEventCount = 0;
    }

    void Write(const std::string& name, const std::function<std::string()>& serialize);
    void Tick();
    void SendEvents();
    void SendFile(const std::string& path);
    void UploadFinished();
    void IncreaseBackOff();
};

std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<TrackerState>& StateSlot() {
    static std::shared_ptr<TrackerState> state = std::make_shared<TrackerState>();
    return state;
}

std::shared_ptr<TrackerState> State() {
    std::lock_guard<std::mutex> lock(StateMutex());
    return StateSlot();
}

void TrackerState::Write(const std::string& name, const std::function<std::string()>& serialize) {
    std::shared_ptr<const IConfig> cfg;
    bool ignored = false;
    {
        std::lock_guard<std::mutex> lock(configMutex);
        cfg = config;
        ignored =
            cfg && !enabledEvents.empty() &&
            std::find(enabledEvents.begin(), enabledEvents.end(), name) == enabledEvents.end();
    }
    if (ignored) {
        QelLog::Debug(Tracker::kTag, "Event ignored: " + name);
        return;
    }
    if (!cfg) {
        QelLog::Error(Tracker::kTag,
                      "Can't track event: " + name + " because the Tracker is not initialised");
        return;
    }

    // Serialised before the lock is taken: the lock only covers the file.
    std::string line;
    try {
        line = serialize();
    } catch (const std::exception& e) {
        QelLog::Report(e);
        return;
    }
    // Our writers escape line feeds, so the line almost never holds one.
    if (line.find('\n') != std::string::npos)
        line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
    if (line.empty()) return;
    const bool longLine = line.size() > 65535;
    line.push_back('\n');

    std::lock_guard<std::mutex> lock(fileLock);
    const int64_t nowMs = NowMs();
    if (writer && (currentFileEventCount >= cfg->GetMaxNumberOfEventsPerFile() ||
                   currentFileTimeStamp + cfg->GetFileIntervalInSeconds() < nowMs / 1000))
        CloseCurrentFile();
    if (!writer) {
        try {
            OpenNewFile(nowMs);
        } catch (const std::exception& e) {
            ReportHere(e);
            writer.reset();
            currentFilePath.clear();
            return;
        }
    }
    try {
        writer->Write(line);
        if (longLine) {
            writer->Flush();
            unflushedEventCount = 0;
        } else if (++unflushedEventCount >= Tracker::kFlushEveryEvents) {
            writer->Flush();
            unflushedEventCount = 0;
        }
        ++currentFileEventCount;
    } catch (const std::exception& e) {
        ReportHere(e);
        // A failed write may leave part of a line on disk: that file ends here, so the cut
        // is its last line, and the next event starts a new file.
        CloseCurrentFile();
    }
}

void TrackerState::IncreaseBackOff() {
    int current = suspendSending.load();
    while (true) {
        const int next = current == 0 ? 2 : std::min(current * 2, Tracker::kMaxSuspendTicks);
        if (suspendSending.compare_exchange_weak(current, next)) return;
    }
}

void TrackerState::Tick() {
    try {
        const int count = currentSendingCount.fetch_add(1) + 1;
        if (count >= suspendSending.load()) {
            SendEvents();
            currentSendingCount.store(0);
        }
    } catch (...) {
        ReportOnMainThread(std::current_exception());
    }
}

void TrackerState::SendEvents() {
    std::shared_ptr<const IConfig> cfg;
    std::string gateway;
    {
        std::lock_guard<std::mutex> lock(configMutex);
        cfg = config;
        gateway = gatewayUrl;
    }
    if (!cfg) return;
    // Without a gateway the open file keeps filling: closing it every tick would only make
    // more, smaller files to send later.
    if (!gateway.empty()) CloseCurrentFileUnlocked();
    const auto paths = TakeQueue();
    const int64_t now = NowMs();
    const int64_t lifetimeMs =
        static_cast<int64_t>(cfg->GetEventLifeTimeInDays()) * kMillisecondsPerDay;
    for (const auto& path : paths) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) continue;  // gone: nothing left to send
        const int64_t lastWriteMs =
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
        if (lastWriteMs + lifetimeMs < now) {
            try {
                ::Engine::File::Delete(path);
            } catch (...) {
                ReportOnMainThread(std::current_exception());
            }
            continue;
        }
        if (gateway.empty()) {
            Enqueue(path);
            continue;
        }
        SendFile(path);
    }
}

void TrackerState::SendFile(const std::string& path) {
    std::string text;
    try {
        text = ::Engine::File::ReadAllText(path);
    } catch (...) {
        // Stays on disk and is not queued again in this run.
        ReportOnMainThread(std::current_exception());
        return;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    // Every record is written with its line feed, so a last line without one was cut short
    // by the end of the process. Sending it would have the gateway refuse the whole file;
    // it is dropped unless it still is a whole record.
    if (!text.empty() && text.back() != '\n' && !lines.empty()) {
        const std::string& tail = lines.back();
        if (tail.front() != '{' || !nlohmann::json::accept(tail)) {
            lines.pop_back();
            const std::string name = fs::path(path).filename().string();
            EngineThreadExecutor::Execute([name] {
                QelLog::Error(Tracker::kTag, "Dropped the incomplete last line of " + name);
            });
        }
    }
    if (lines.empty()) return;  // left for the lifetime purge

    std::string bundle;
    {
        std::lock_guard<std::mutex> lock(configMutex);
        bundle = bundleId;
    }
    {
        std::lock_guard<std::mutex> lock(uploadMutex);
        ++uploadsRunning;
    }
    auto self = shared_from_this();
    auto sent = std::make_shared<const std::vector<std::string>>(lines);
    AnalyticsApi::SendEvents(std::move(lines), bundle,
                             [self, path, sent](bool succeeded, std::optional<int> status) {
                                 try {
                                     if (succeeded) {
                                         self->suspendSending.store(0);
                                         try {
                                             ::Engine::File::Delete(path);
                                         } catch (...) {
                                             ReportOnMainThread(std::current_exception());
                                         }
                                     } else if (status == 400) {
                                         QelRejectedEventFileHandler::HandleBadRequest(path, *sent);
                                     } else {
                                         self->IncreaseBackOff();
                                         self->Enqueue(path);
                                     }
                                 } catch (...) {
                                     ReportOnMainThread(std::current_exception());
                                 }
                                 self->UploadFinished();
                             });
}

void TrackerState::UploadFinished() {
    std::lock_guard<std::mutex> lock(uploadMutex);
    if (--uploadsRunning == 0) uploadsIdle.notify_all();
}

struct Leftover {
    std::string path;
    int64_t createdNs;
};

int64_t CreationTimeNs(const std::string& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        const auto& t = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
        return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    return 0;
}

// The files an earlier run left, oldest first (names break ties: they carry the opening
// time and sequence).
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<Leftover> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string path = it->path().string();
        found.push_back({path, CreationTimeNs(path)});
    }
    std::sort(found.begin(), found.end(), [](const Leftover& a, const Leftover& b) {
        return a.createdNs != b.createdNs ? a.createdNs < b.createdNs : a.path < b.path;
    });
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(std::move(f.path));
    return paths;
}

}  // namespace

std::string Tracker::SaveFolder() {
    return ::Engine::Application::persistentDataPath() + "/" + kFolderName + "/";
}

void Tracker::Initialise(std::shared_ptr<const IConfig> config, const std::string& proxyServer,
                         const std::string& gatewayUrl) {
    EngineThreadExecutor::Initialize();
    auto s = State();
    const std::string folder = SaveFolder();
    {
        std::lock_guard<std::mutex> lock(s->configMutex);
        s->enabledEvents = config ? config->EnabledEvents() : std::vector<std::string>{};
        s->config = config;
        s->bundleId = ::Engine::Application::identifier();
        s->gatewayUrl = gatewayUrl;
        s->folder = folder;
    }
    AnalyticsApi::SetAnalyticsGatewayUrl(gatewayUrl);
    AnalyticsApi::SetProxyServer(proxyServer);
    s->suspendSending.store(0);
    s->currentSendingCount.store(0);

    bool first = false;
    {
        std::lock_guard<std::mutex> lock(s->configMutex);
        first = !s->initialised;
        s->initialised = true;
    }
    std::unique_ptr<::Engine::Timer> previous;
    if (first) {
        try {
            ::Engine::Directory::CreateDirectory(folder);
        } catch (const std::exception& e) {
            ReportHere(e);
        }
        for (auto& path : Leftovers(folder)) s->Enqueue(std::move(path));
    } else {
        std::lock_guard<std::mutex> lock(s->timerMutex);
        previous = std::move(s->sendEventsTimer);
    }
    if (previous) previous->Dispose();
    if (gatewayUrl.empty())
        QelLog::Error(kTag, std::string("No analytics gateway address: the setting ") +
                                ZantryAnalyticsConfig::kGatewaySetting +
                                " is empty, so event files are kept and not sent");

    std::chrono::milliseconds period;
    {
        std::lock_guard<std::mutex> lock(O().mutex);
        const int seconds = config ? config->GetSenderWaitIntervalSeconds() : 5;
        period = O().timerPeriod.value_or(std::chrono::milliseconds(1000LL * std::max(1, seconds)));
    }
    std::weak_ptr<TrackerState> weak = s;
    auto timer = std::make_unique<::Engine::Timer>(
        [weak] {
            if (auto state = weak.lock()) state->Tick();
        },
        period, period);
    std::lock_guard<std::mutex> lock(s->timerMutex);
    s->sendEventsTimer = std::move(timer);
}

void Tracker::TrackEvent(const QelEvent& qelEvent) {
    State()->Write(qelEvent.name(), [&qelEvent] { return qelEvent.ToJson(); });
}

void Tracker::TrackEventOptimized(const PersistableAnalyticsEvent& persistableAnalyticsEvent) {
    State()->Write(persistableAnalyticsEvent.Name(),
                   [&persistableAnalyticsEvent] { return persistableAnalyticsEvent.ToJson(); });
}

void Tracker::FlushPendingEvents() {
    auto s = State();
    std::lock_guard<std::mutex> lock(s->fileLock);
    if (!s->writer || s->unflushedEventCount == 0) return;
    try {
        s->writer->Flush();
        s->unflushedEventCount = 0;
    } catch (const std::exception& e) {
        ReportHere(e);
        s->CloseCurrentFile();
    }
}

void Tracker::Start() {
    auto s = State();
    std::chrono::milliseconds period{5000};
    if (auto cfg = s->Config())
        period =
            std::chrono::milliseconds(1000LL * std::max(1, cfg->GetSenderWaitIntervalSeconds()));
    {
        std::lock_guard<std::mutex> lock(O().mutex);
        if (O().timerPeriod) period = *O().timerPeriod;
    }
    std::lock_guard<std::mutex> lock(s->timerMutex);
    if (s->sendEventsTimer) s->sendEventsTimer->Change(period, period);
}

void Tracker::Stop() {
    auto s = State();
    std::lock_guard<std::mutex> lock(s->timerMutex);
    if (s->sendEventsTimer)
        s->sendEventsTimer->Change(::Engine::Timer::Infinite, ::Engine::Timer::Infinite);
}

bool Tracker::IsInitialised() {
    auto s = State();
    std::lock_guard<std::mutex> lock(s->configMutex);
    return s->initialised;
}

void Tracker::Internal::Reset() {
    std::shared_ptr<TrackerState> old;
    {
        std::lock_guard<std::mutex> lock(StateMutex());
        old = std::exchange(StateSlot(), std::make_shared<TrackerState>());
    }
    std::unique_ptr<::Engine::Timer> timer;
    {
        std::lock_guard<std::mutex> lock(old->timerMutex);
        timer = std::move(old->sendEventsTimer);
    }
    if (timer) timer->Dispose();
    {
        std::unique_lock<std::mutex> lock(old->uploadMutex);
        old->uploadsIdle.wait_for(lock, std::chrono::seconds(30),
                                  [&] { return old->uploadsRunning == 0; });
    }
    std::lock_guard<std::mutex> lock(old->fileLock);
    if (old->writer) {
        try {
            old->writer->Close();
        } catch (const std::exception&) {
        }
        old->writer.reset();
    }
}

void Tracker::Internal::DisposeTimer() {
    auto s = State();
    std::unique_ptr<::Engine::Timer> timer;
    {
        std::lock_guard<std::mutex> lock(s->timerMutex);
        timer = std::move(s->sendEventsTimer);
    }
    if (timer) timer->Dispose();
}

void Tracker::Internal::RunTick() {
    State()->Tick();
}

void Tracker::Internal::SetTimerPeriod(std::optional<std::chrono::milliseconds> period) {
    std::lock_guard<std::mutex> lock(O().mutex);
    O().timerPeriod = period;
}

bool Tracker::Internal::WaitForUploads(std::chrono::milliseconds timeout) {
    auto s = State();
    std::unique_lock<std::mutex> lock(s->uploadMutex);
    return s->uploadsIdle.wait_for(lock, timeout, [&] { return s->uploadsRunning == 0; });
}

int Tracker::Internal::SuspendSending() {
    return State()->suspendSending.load();
}

std::vector<std::string> Tracker::Internal::QueuedFiles() {
    auto s = State();
    std::lock_guard<std::mutex> lock(s->queueMutex);
    return {s->eventFilesToSend.begin(), s->eventFilesToSend.end()};
}

std::string Tracker::Internal::CurrentFilePath() {
    auto s = State();
    std::lock_guard<std::mutex> lock(s->fileLock);
    return s->currentFilePath;
}

}  // namespace Zantry::Moxel::Internal::Analytics
