/*
 * Keeps one shared session manager and decides when a new analytics session begins. Init starts
 * the length timer and opens a session; OnNewEvent measures the gap since the previous event and
 * calls ResetSession when it exceeds the renewal interval. The session count is kept in
 * PlayerPrefs, so numbering carries on from one launch to the next. The slot and the manager each
 * have their own mutex, and ResetSession is called with the manager's mutex released.
 */
#include "sdk/analytics/hub/AnalyticsSessionManager.h"

#include <chrono>

#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/Timer.h"
#include "engine/sys/TimerQueue.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsRecordTypes.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
std::unique_ptr<AnalyticsSessionManager>& Slot() {
    // The timer queue is made first so that it outlives the session timer at exit.
    Engine::TimerQueue::Shared();
    static std::unique_ptr<AnalyticsSessionManager> instance;
    return instance;
}
std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

AnalyticsSessionManager& AnalyticsSessionManager::Instance() {
    std::lock_guard<std::mutex> lock(SlotMutex());
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AnalyticsSessionManager>();
    return *slot;
}

void AnalyticsSessionManager::ResetInstance() {
    // The old manager is only moved out under the lock. It is destroyed when this variable leaves
    // scope, after the slot is unlocked, so disposing its timer never happens with SlotMutex held.
    std::unique_ptr<AnalyticsSessionManager> dropped;
    {
        std::lock_guard<std::mutex> lock(SlotMutex());
        dropped = std::move(Slot());
    }
}

AnalyticsSessionManager::AnalyticsSessionManager()
    : lastEventCreationDate_(AnalyticsClock::UtcNow()),
      sessionInfo_(std::make_shared<SessionInfo>()) {}

AnalyticsSessionManager::~AnalyticsSessionManager() {
    if (sessionLengthTimer_) sessionLengthTimer_->Dispose();
}

int AnalyticsSessionManager::SessionIdRenewalIntervalInSeconds() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessionIdRenewalIntervalInSeconds_;
}

void AnalyticsSessionManager::Init() {
    RegisterAnalyticsRecordTypes();
    const auto& read = AnalyticsBindings::Get().readAnalyticsConfig;
    const AnalyticsConfig config = read ? read() : AnalyticsConfig{};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sessionIdRenewalIntervalInSeconds_ = config.sessionIdRenewalIntervalInSeconds;
        // A repeated Init keeps the running timer; a second one would add two seconds to the
        // length every second.
        if (!sessionLengthTimer_) {
            // The tick holds the session itself, so it never reaches a destroyed manager.
            std::shared_ptr<SessionInfo> info = sessionInfo_;
            sessionLengthTimer_ = std::make_unique<Engine::Timer>([info] { info->AddSecond(); },
                                                                  std::chrono::milliseconds(1000),
                                                                  std::chrono::milliseconds(1000));
        }
    }
    // ResetSession adds one, so the seed is one below the launch count: 1 launch stores 0 and
    // opens session 1, 7 launches store 6 and open session 7.
    if (!Engine::PlayerPrefs::HasKey(LocalPrefSessionCountKey))
        Engine::PlayerPrefs::SetInt(LocalPrefSessionCountKey,
                                    AnalyticsStorageHelper::Instance().GetAppLaunchCount() - 1);
    ResetSession();
    std::lock_guard<std::mutex> lock(mutex_);
    // Restarts the pause measurement, so time between construction and Init cannot make the first
    // event renew the session just opened.
    lastEventCreationDate_ = AnalyticsClock::UtcNow();
}

void AnalyticsSessionManager::ResetSession() {
    sessionInfo_->Reset();
    const int count = Engine::PlayerPrefs::GetInt(LocalPrefSessionCountKey, 1) + 1;
    Engine::PlayerPrefs::SetInt(LocalPrefSessionCountKey, count);
    sessionInfo_->SetCount(count);
    AnalyticsLogger::Main().InfoTag(TAG, sessionInfo_->ToString());
}

void AnalyticsSessionManager::OnNewEvent() {
    const Engine::DateTime now = AnalyticsClock::UtcNow();
    bool renew = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The comparison is strict: with an interval of 300, a gap of exactly 300 seconds keeps
        // the session and 301 renews it.
        renew = lastEventCreationDate_.AddSeconds(sessionIdRenewalIntervalInSeconds_) < now;
        lastEventCreationDate_ = now;
    }
    // The date was already moved on under the lock, so another thread's event arriving now sees a
    // short gap and does not renew a second time.
    if (renew) ResetSession();
}

}  // namespace Zantry::Moxel::Internal::Analytics
