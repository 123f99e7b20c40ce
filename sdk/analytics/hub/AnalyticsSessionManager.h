#pragma once

#include <memory>
#include <mutex>

#include "engine/storage/DateTime.h"
#include "sdk/analytics/hub/SessionInfo.h"

namespace Engine {
class Timer;
}

namespace Zantry::Moxel::Internal::Analytics {

// The analytics session: a new one at each start of the SDK (numbered from the stored
// session count) and after a pause in events longer than the renewal interval. Its length
// grows once a second on the session timer's thread. Safe from any thread.
class AnalyticsSessionManager {
public:
    static constexpr const char* TAG = "Analytics - SessionHelper";
    static constexpr const char* LocalPrefSessionCountKey = "ZANTRY_ANALYTICS_SESSION_COUNT";

    static AnalyticsSessionManager& Instance();
    // Stops the timer and starts over (tests).
    static void ResetInstance();

    AnalyticsSessionManager();
    ~AnalyticsSessionManager();

    // Reads the renewal interval, starts the one-second timer once, seeds the stored
    // session count on its first use and opens a new session.
    void Init();
    void ResetSession();
    // A new event: a new session when the previous event is older than the interval.
    void OnNewEvent();

    SessionInfo& GetSessionInfo() { return *sessionInfo_; }
    int SessionIdRenewalIntervalInSeconds() const;

private:
    mutable std::mutex mutex_;
    Engine::DateTime lastEventCreationDate_;
    std::unique_ptr<Engine::Timer> sessionLengthTimer_;
    int sessionIdRenewalIntervalInSeconds_ = 300;
    std::shared_ptr<SessionInfo> sessionInfo_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
