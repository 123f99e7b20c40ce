#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "sdk/analytics/performance/IElapsedTime.h"
#include "sdk/analytics/performance/LoadingTimer.h"

namespace Zantry::Moxel::Internal::Analytics {

// The loading stopwatches of one run: the global loading time (from the app's start until
// the game is interactable), the SDK's start-up, the engine's start, the privacy flow and
// the prompts shown during it. Every result is in milliseconds; a timer that does not exist
// answers 0 for a time stamp and -1 for a duration. Main thread only.
class LoadingTimerManager {
public:
    struct Sources {
        // The wall clock in Unix milliseconds (the system clock when empty).
        LoadingTimer::Clock now;
        // The engine's real time since start-up in seconds (the engine's when empty).
        std::function<double()> realtimeSinceStartup;
        // The platform's start moment (the platform's own when empty).
        std::shared_ptr<IElapsedTime> startClock;
        // Where the platform clock reports a failed call (the engine log when empty).
        std::function<void(const std::exception&)> reportException;
    };

    LoadingTimerManager();
    explicit LoadingTimerManager(Sources sources);

    // The support class on Android when it is packaged, else the engine-start estimate.
    static std::shared_ptr<IElapsedTime> CreatePlatformStartClock(const Sources& sources);

    int64_t GetSessionId() const;

    int64_t GetGlobalLoadingTimeStartTimestamp() const;
    int64_t GetGlobalLoadingTimeEndTimestamp() const;
    int64_t GetGlobalLoadingTimeDuration() const;
    // Without the pause before the engine ran and without the prompts.
    int64_t GetRealGlobalLoadingTimeDuration() const;
    void StopGlobalLoadingTimer();
    bool IsGlobalLoadingTimerStopped() const;

    void StartZantryMoxelSDKLoadingTimer();
    void StopZantryMoxelSDKLoadingTimer();
    int64_t GetZantryMoxelSDKLoadingTimeStartTimestamp() const;
    int64_t GetZantryMoxelSDKLoadingTimeEndTimestamp() const;
    int64_t GetZantryMoxelSDKLoadingTimeDuration() const;
    int64_t GetZantryMoxelSDKRealLoadingTimeDuration() const;

    int64_t GetEngineLoadingTimeStartTimestamp() const;
    int64_t GetEngineLoadingTimeEndTimestamp() const;
    int64_t GetEngineLoadingTimeDuration() const;
    // Ends the engine timer at the moment the engine started.
    void StopEngineLoadingTimer();

    void StartPrivacyScreenDisplayingTimer();
    void StopPrivacyScreenDisplayingTimer();
    int64_t GetPrivacyScreenDisplayingTimeStartTimestamp() const;
    int64_t GetPrivacyScreenDisplayingTimeEndTimestamp() const;
    int64_t GetPrivacyScreenDisplayingTimeDuration() const;

    void StartPrivacyFlowTimer();
    void StopPrivacyFlowTimer();
    int64_t GetPrivacyFlowLoadingTimeStartTimestamp() const;
    int64_t GetPrivacyFlowLoadingTimeEndTimestamp() const;
    // Without the prompts.
    int64_t GetPrivacyFlowLoadingTime() const;

    void StartAttDisplayingTimer();
    void StopAttDisplayingTimer();
    int64_t GetAttDisplayingTimeStartTimestamp() const;
    int64_t GetAttDisplayingTimeEndTimestamp() const;
    int64_t GetAttDisplayingTimeDuration() const;

    // Every timer but the engine's, whose end lies before any pause seen here.
    void Pause();
    void Unpause();

private:
    using OptionalTimer = std::optional<LoadingTimer>;

    static int64_t StartOf(const OptionalTimer& t) { return t ? t->GetStartTimestamp() : 0; }
    static int64_t EndOf(const OptionalTimer& t) { return t ? t->GetEndTimestamp() : 0; }
    static int64_t DurationOf(const OptionalTimer& t) { return t ? t->GetDuration() : -1; }
    void Start(OptionalTimer& t);
    static void Stop(OptionalTimer& t);
    // The measured duration less each prompt that lies wholly inside the measured span.
    int64_t WithoutPrompts(int64_t duration, const LoadingTimer& measured) const;

    Sources sources_;
    std::optional<LoadingTimer> globalTimer_;
    int64_t totalPauseTimeBeforeEngineInit_ = 0;
    bool nativeStartTimestampValid_ = false;
    OptionalTimer zantryMoxelSDKTimer_;
    std::optional<LoadingTimer> engineTimer_;
    OptionalTimer privacyScreenTimer_;
    OptionalTimer privacyFlowTimer_;
    OptionalTimer attTimer_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
