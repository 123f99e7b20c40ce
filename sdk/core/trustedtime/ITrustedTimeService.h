#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/TimeSpan.h"
#include "sdk/core/IDisposable.h"

namespace Zantry::Moxel::Core::TrustedTime {

// A clock in Unix seconds anchored to a server's time rather than the device clock, so a
// changed phone date moves no game timer. Main thread only.
class ITrustedTimeService : public IDisposable {
public:
    // Raised with the new anchor, in Unix seconds.
    virtual ::Engine::Event<int64_t>& OnServerTimeSynced() = 0;
    virtual bool Trusted() const = 0;
    virtual bool DebugUsed() const = 0;
    virtual int64_t Timestamp() const = 0;
    // The device's UTC time (shifted by the debug offset when the override is on); not
    // anchored to the server.
    virtual ::Engine::DateTime UtcNow() = 0;
    virtual ::Engine::DateTime LocalNow() = 0;
    virtual ::Engine::TimeSpan Offset() const = 0;
    virtual bool DebugOverrideDateTime() const = 0;
    virtual void SetDebugOverrideDateTime(bool value) = 0;
    virtual void IncreaseOffset(::Engine::TimeSpan span) = 0;
    virtual void ResetOffset() = 0;
    virtual ::Engine::DateTime UTCToLocal(::Engine::DateTime dateTime) const = 0;
    virtual ::Engine::DateTime LocalToUTC(::Engine::DateTime dateTime) const = 0;
    virtual int64_t TimestampFromNow(int64_t seconds) const = 0;
    virtual int64_t TimestampFromNow(::Engine::TimeSpan span) const = 0;
    virtual std::string ToString(int64_t timestamp, const std::string& format) const = 0;
    virtual std::string GetRemainingTimeFormatted(int64_t futureTime,
                                                  const std::string& format) const = 0;
    virtual bool IsExpired(int64_t futureTimestamp) const = 0;
    virtual void DEBUG_addTime(::Engine::TimeSpan span) = 0;
    virtual void DEBUG_addHours(float hours) = 0;
    virtual void DEBUG_resetTime() = 0;
};

}  // namespace Zantry::Moxel::Core::TrustedTime
