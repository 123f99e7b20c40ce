/*
 * Keeps the loading timers of a run and works out what each one reports. The constructor fills
 * empty sources, asks the start clock when the app started and creates the global and engine
 * timers from that moment; the other timers come into being on their first start. Raw durations
 * come straight from a timer, while the "real" ones also lose the prompts shown inside their span.
 * A span has to be stopped before it has a duration, and a prompt counts only if it was stopped
 * too.
 */
#include "sdk/analytics/performance/LoadingTimerManager.h"

#include <chrono>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "sdk/analytics/performance/ElapsedTime.h"
#include "sdk/analytics/performance/ElapsedTimeFallback.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
int64_t SystemNowUnixMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The start clock comes last because it is built from the two sources filled above it. A source
// the caller supplied is left as it is.
LoadingTimerManager::Sources WithDefaults(LoadingTimerManager::Sources s) {
    if (!s.now) s.now = SystemNowUnixMs;
    if (!s.realtimeSinceStartup)
        s.realtimeSinceStartup = [] { return Engine::Time::realtimeSinceStartupAsDouble(); };
    if (!s.startClock) s.startClock = LoadingTimerManager::CreatePlatformStartClock(s);
    return s;
}
}  // namespace

// Public, so it may get sources that were never completed: an empty wall clock is replaced here,
// while the real-time source is passed on as it stands.
std::shared_ptr<IElapsedTime> LoadingTimerManager::CreatePlatformStartClock(const Sources& s) {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android &&
        ElapsedTime::IsAvailable())
        return std::make_shared<ElapsedTime>(s.reportException);
    return std::make_shared<ElapsedTimeFallback>(s.now ? s.now : SystemNowUnixMs,
                                                 s.realtimeSinceStartup);
}

LoadingTimerManager::LoadingTimerManager() : LoadingTimerManager(Sources{}) {}

LoadingTimerManager::LoadingTimerManager(Sources sources)
    : sources_(WithDefaults(std::move(sources))) {
    int64_t start = sources_.startClock->GetStartTimestamp();
    // A start clock that cannot tell answers -1, and then the moment of creation becomes the
    // start. The flag remembers this, because a pause from before the engine ran lies outside a
    // span that starts here and must not be subtracted from it.
    nativeStartTimestampValid_ = start > 0;
    if (!nativeStartTimestampValid_) start = sources_.now();
    globalTimer_.emplace(sources_.now, start);
    // Both timers share one start, so the engine's time is the first part of the global time.
    engineTimer_.emplace(sources_.now, start);
    totalPauseTimeBeforeEngineInit_ = sources_.startClock->GetTotalNativePauseTime();
}

// An existing timer is left alone even when it has stopped, so each optional timer measures one
// span per manager and a repeated start keeps the first moment.
void LoadingTimerManager::Start(OptionalTimer& t) {
    if (!t) t.emplace(sources_.now);
}

void LoadingTimerManager::Stop(OptionalTimer& t) {
    if (t) t->Stop();
}

// Expects a stopped span: until then its end reads 0 and no prompt would fit inside. With a span
// from 0 to 400 and a prompt from 10 to 310, the result is 400 - 300 = 100. A prompt that only
// overlaps the span is not subtracted, not even in part.
int64_t LoadingTimerManager::WithoutPrompts(int64_t duration, const LoadingTimer& measured) const {
    for (const OptionalTimer* prompt : {&privacyScreenTimer_, &attTimer_}) {
        if (!*prompt) continue;
        const LoadingTimer& p = **prompt;
        const int64_t d = p.GetDuration();
        // A running prompt has a duration of -1 and fails the first test, so it can never lengthen
        // the result.
        if (d >= 1 && p.GetStartTimestamp() >= measured.GetStartTimestamp() &&
            p.GetEndTimestamp() <= measured.GetEndTimestamp())
            duration -= d;
    }
    return duration;
}

int64_t LoadingTimerManager::GetSessionId() const {
    return globalTimer_->GetStartTimestamp();
}

int64_t LoadingTimerManager::GetGlobalLoadingTimeStartTimestamp() const {
    return globalTimer_->GetStartTimestamp();
}
int64_t LoadingTimerManager::GetGlobalLoadingTimeEndTimestamp() const {
    return globalTimer_->GetEndTimestamp();
}
int64_t LoadingTimerManager::GetGlobalLoadingTimeDuration() const {
    return globalTimer_->GetDuration();
}

// For a raw time of 6000 with 300 paused before the engine ran and a prompt of 1200 inside, the
// answer is 6000 - 300 - 1200 = 4500.
int64_t LoadingTimerManager::GetRealGlobalLoadingTimeDuration() const {
    int64_t d = globalTimer_->GetDuration();
    if (d < 0) return -1;
    if (nativeStartTimestampValid_ && totalPauseTimeBeforeEngineInit_ > 0)
        d -= totalPauseTimeBeforeEngineInit_;
    return WithoutPrompts(d, *globalTimer_);
}

void LoadingTimerManager::StopGlobalLoadingTimer() {
    globalTimer_->Stop();
}
bool LoadingTimerManager::IsGlobalLoadingTimerStopped() const {
    return globalTimer_->IsStopped();
}

void LoadingTimerManager::StartZantryMoxelSDKLoadingTimer() {
    Start(zantryMoxelSDKTimer_);
}
void LoadingTimerManager::StopZantryMoxelSDKLoadingTimer() {
    Stop(zantryMoxelSDKTimer_);
}
int64_t LoadingTimerManager::GetZantryMoxelSDKLoadingTimeStartTimestamp() const {
    return StartOf(zantryMoxelSDKTimer_);
}
int64_t LoadingTimerManager::GetZantryMoxelSDKLoadingTimeEndTimestamp() const {
    return EndOf(zantryMoxelSDKTimer_);
}
int64_t LoadingTimerManager::GetZantryMoxelSDKLoadingTimeDuration() const {
    return DurationOf(zantryMoxelSDKTimer_);
}
int64_t LoadingTimerManager::GetZantryMoxelSDKRealLoadingTimeDuration() const {
    const int64_t d = DurationOf(zantryMoxelSDKTimer_);
    // Covers a missing timer as well as a running one, since both give -1; without this return the
    // line below would dereference an empty optional.
    if (d < 0) return -1;
    return WithoutPrompts(d, *zantryMoxelSDKTimer_);
}

int64_t LoadingTimerManager::GetEngineLoadingTimeStartTimestamp() const {
    return engineTimer_->GetStartTimestamp();
}
int64_t LoadingTimerManager::GetEngineLoadingTimeEndTimestamp() const {
    return engineTimer_->GetEndTimestamp();
}
int64_t LoadingTimerManager::GetEngineLoadingTimeDuration() const {
    return engineTimer_->GetDuration();
}
// May be called well after the engine started, because the end is computed backwards: at 4000 ms
// with 1.5 s of real time since start-up, the end is 4000 - 1500 = 2500. Only the first call sets
// it.
void LoadingTimerManager::StopEngineLoadingTimer() {
    const double sinceEngineStartMs = sources_.realtimeSinceStartup() * 1000.0;
    engineTimer_->SetEnd(sources_.now() - static_cast<int64_t>(sinceEngineStartMs));
}

void LoadingTimerManager::StartPrivacyScreenDisplayingTimer() {
    Start(privacyScreenTimer_);
}
void LoadingTimerManager::StopPrivacyScreenDisplayingTimer() {
    Stop(privacyScreenTimer_);
}
int64_t LoadingTimerManager::GetPrivacyScreenDisplayingTimeStartTimestamp() const {
    return StartOf(privacyScreenTimer_);
}
int64_t LoadingTimerManager::GetPrivacyScreenDisplayingTimeEndTimestamp() const {
    return EndOf(privacyScreenTimer_);
}
int64_t LoadingTimerManager::GetPrivacyScreenDisplayingTimeDuration() const {
    return DurationOf(privacyScreenTimer_);
}

void LoadingTimerManager::StartPrivacyFlowTimer() {
    Start(privacyFlowTimer_);
}
void LoadingTimerManager::StopPrivacyFlowTimer() {
    Stop(privacyFlowTimer_);
}
int64_t LoadingTimerManager::GetPrivacyFlowLoadingTimeStartTimestamp() const {
    return StartOf(privacyFlowTimer_);
}
int64_t LoadingTimerManager::GetPrivacyFlowLoadingTimeEndTimestamp() const {
    return EndOf(privacyFlowTimer_);
}
int64_t LoadingTimerManager::GetPrivacyFlowLoadingTime() const {
    const int64_t d = DurationOf(privacyFlowTimer_);
    // The same guard as for the SDK time: past this point the timer is known to exist.
    if (d < 0) return -1;
    return WithoutPrompts(d, *privacyFlowTimer_);
}

void LoadingTimerManager::StartAttDisplayingTimer() {
    Start(attTimer_);
}
void LoadingTimerManager::StopAttDisplayingTimer() {
    Stop(attTimer_);
}
int64_t LoadingTimerManager::GetAttDisplayingTimeStartTimestamp() const {
    return StartOf(attTimer_);
}
int64_t LoadingTimerManager::GetAttDisplayingTimeEndTimestamp() const {
    return EndOf(attTimer_);
}
int64_t LoadingTimerManager::GetAttDisplayingTimeDuration() const {
    return DurationOf(attTimer_);
}

// Timers that do not exist yet are skipped, and stopped ones ignore the call. A timer first
// started between this call and Unpause runs on, as nothing has paused it.
void LoadingTimerManager::Pause() {
    globalTimer_->Pause();
    for (OptionalTimer* t :
         {&zantryMoxelSDKTimer_, &privacyScreenTimer_, &privacyFlowTimer_, &attTimer_})
        if (*t) (*t)->Pause();
}

void LoadingTimerManager::Unpause() {
    globalTimer_->Unpause();
    for (OptionalTimer* t :
         {&zantryMoxelSDKTimer_, &privacyScreenTimer_, &privacyFlowTimer_, &attTimer_})
        if (*t) (*t)->Unpause();
}

}  // namespace Zantry::Moxel::Internal::Analytics
