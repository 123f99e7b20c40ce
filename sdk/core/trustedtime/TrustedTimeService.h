/*
 * Declares the clock and the state it runs on. Timestamp is the sum of epochSecs_ and localSecs_,
 * so code that changes one has to account for the other. Events drive the rest: frames count time
 * and start requests, focus renews the zone offset, and a regained connection resets the anchor.
 * Provider callbacks capture the object, which is why started routines are held in running_ until
 * they finish or the object is destroyed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/core/lifecycle/IEngineLifecycleService.h"
#include "sdk/core/net/IConnectivityService.h"
#include "sdk/core/trustedtime/ITrustedTimeProvider.h"
#include "sdk/core/trustedtime/ITrustedTimeService.h"
#include "sdk/core/trustedtime/TrustedTimeEndpoints.h"

namespace Zantry::Moxel::Core::TrustedTime {

// Counts frame time (scaled: it stands still at time scale 0) on top of the last anchor,
// and asks for a new anchor on the first frame, every ServerRefreshInSec of counted time
// and whenever connectivity comes back.
class TrustedTimeService final : public ITrustedTimeService {
public:
    // Four hours. This is both the refresh interval and the value a reset gives the counter, which
    // is what makes the next frame ask.
    static constexpr float ServerRefreshInSec = 14400.0f;
    static constexpr const char* OVERRIDE_DATETIME_PP_KEY = "TrustedTime_overrideDateTime";
    static constexpr const char* OFFSET_PP_KEY = "TrustedTime_offset";
    // Ten years of 365 days.
    static constexpr int kMaxDebugOffsetDays = 3650;
    static ::Engine::DateTime UnixEpoch() { return ::Engine::DateTime::UnixEpoch(); }
    static ::Engine::DateTime MinDateTime();
    static ::Engine::DateTime MaxDateTime();
    static ::Engine::DateTime EmptyDateTime();

    // The connectivity service may be null. Main thread only.
    TrustedTimeService(std::shared_ptr<Engine::IEngineLifecycleService> lifecycle,
                       std::shared_ptr<Net::IConnectivityService> connectivityService,
                       std::shared_ptr<ITrustedTimeProvider> provider,
                       TrustedTimeEndpoints endpoints = {});
    // Stops a synchronisation still running.
    ~TrustedTimeService() override;
    // Handlers and callbacks are bound to this one address, so a copy would share none of them.
    TrustedTimeService(const TrustedTimeService&) = delete;
    TrustedTimeService& operator=(const TrustedTimeService&) = delete;

    ::Engine::Event<int64_t>& OnServerTimeSynced() override { return onServerTimeSynced_; }
    // False from a reset or a failed date source until the next answer.
    bool Trusted() const override { return trusted_; }
    // Goes true with the first DEBUG_ call and stays true; the debug offset does not touch it.
    bool DebugUsed() const override { return debugUsed_; }
    int64_t Timestamp() const override;
    ::Engine::DateTime UtcNow() override;
    ::Engine::DateTime LocalNow() override;
    ::Engine::TimeSpan Offset() const override { return debugCheatOffset_; }
    void SetOffset(::Engine::TimeSpan offset);
    bool DebugOverrideDateTime() const override { return debugOverrideDateTime_; }
    void SetDebugOverrideDateTime(bool value) override;
    void IncreaseOffset(::Engine::TimeSpan span) override;
    void ResetOffset() override;
    ::Engine::DateTime UTCToLocal(::Engine::DateTime dateTime) const override;
    ::Engine::DateTime LocalToUTC(::Engine::DateTime dateTime) const override;
    int64_t TimestampFromNow(int64_t seconds) const override;
    int64_t TimestampFromNow(::Engine::TimeSpan span) const override;
    std::string ToString(int64_t timestamp, const std::string& format) const override;
    std::string GetRemainingTimeFormatted(int64_t futureTime,
                                          const std::string& format) const override;
    bool IsExpired(int64_t futureTimestamp) const override;
    void DEBUG_addTime(::Engine::TimeSpan span) override;
    void DEBUG_addHours(float hours) override;
    void DEBUG_resetTime() override;
    // Removes the frame, focus and connectivity subscriptions.
    void Dispose() override;

    // The source callbacks end here. It is public, so a caller can also anchor the clock without a
    // request.
    void SetSyncedTime(int64_t epochSecs);
    // Back to the device time, untrusted; the next frame synchronises.
    void ResetTime();

    const TrustedTimeEndpoints& Endpoints() const { return endpoints_; }

private:
    void OnUpdate();
    void OnApplicationFocus(bool hasFocus);
    void OnConnectivityChanged(Net::NetworkState state);
    ::Engine::Routine Synchronize();
    ::Engine::Routine AskDateSource(std::string url, const char* setting);
    ::Engine::Routine AskZantrySource();
    void OnDateSourceFailed(const std::string& error);
    void RefreshLocalUtcOffset();

    // Held for the life of the object, since the destructor needs it to unsubscribe and to stop
    // routines.
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle_;
    std::shared_ptr<Net::IConnectivityService> connectivityService_;
    std::shared_ptr<ITrustedTimeProvider> provider_;
    TrustedTimeEndpoints endpoints_;
    // Anchor in Unix seconds; it lags the current time by what localSecs_ holds.
    int64_t epochSecs_ = 0;
    // Seconds counted since the last fold; between frames at most ServerRefreshInSec.
    float localSecs_ = 0;
    bool trusted_ = false;
    bool debugUsed_ = false;
    // While false, the offset is kept and stored but UtcNow ignores it.
    bool debugOverrideDateTime_ = false;
    ::Engine::TimeSpan debugCheatOffset_;
    ::Engine::TimeSpan localUtcOffset_;
    ::Engine::Event<int64_t> onServerTimeSynced_;
    bool subscribed_ = false;
    // May still hold finished routines, which the next refresh removes.
    std::vector<std::shared_ptr<::Engine::Coroutine>> running_;
};

}  // namespace Zantry::Moxel::Core::TrustedTime
