#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Analytics {

class IConfig;
class QelEvent;
class PersistableAnalyticsEvent;

// The QEL event store and send scheduler, shared by both paths. Records are appended as
// lines to the current event file under one lock; a pool timer closes the file and uploads
// every closed file, deleting it once the gateway took it or refused it as malformed and
// keeping it, with back-off, otherwise. Files outlive the process: a later run sends them.
class Tracker {
public:
    static constexpr const char* kTag = "Tracker";
    static constexpr const char* kFolderName = "ZantryAnalyticsSDK";
    static constexpr size_t kWriterBufferSize = 65536;
    static constexpr int kFlushEveryEvents = 10;
    static constexpr int kMaxSuspendTicks = 16;

    // The persistent data folder + "/ZantryAnalyticsSDK/".
    static std::string SaveFolder();

    // Main thread. The first call creates the folder and queues the files left in it,
    // oldest first; every call (re)starts the send timer. An empty gateway address keeps
    // the files and sends nothing.
    static void Initialise(std::shared_ptr<const IConfig> config, const std::string& proxyServer,
                           const std::string& gatewayUrl);
    // Append one record, on the caller's thread.
    static void TrackEvent(const QelEvent& qelEvent);
    static void TrackEventOptimized(const PersistableAnalyticsEvent& persistableAnalyticsEvent);
    // Hands the buffered lines to the system (at pause).
    static void FlushPendingEvents();
    static void Start();
    static void Stop();
    static bool IsInitialised();

    // Seams for tests.
    struct Internal {
        // Stops the timer, waits for running uploads, closes the current file and forgets
        // everything; the folder's files stay.
        static void Reset();
        // Disposes the send timer, waiting for a tick that is running.
        static void DisposeTimer();
        // One timer tick, run on the calling thread.
        static void RunTick();
        // Period used by the next Initialise instead of the configured seconds.
        static void SetTimerPeriod(std::optional<std::chrono::milliseconds> period);
        // Waits until no upload is running; false on time-out.
        static bool WaitForUploads(std::chrono::milliseconds timeout);
        static int SuspendSending();
        static std::vector<std::string> QueuedFiles();
        static std::string CurrentFilePath();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
