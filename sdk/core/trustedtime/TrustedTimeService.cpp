/*
 * Keeps a server-anchored clock in whole Unix seconds, and beside it a UtcNow that reads the
 * device clock and can be shifted for debugging. Each frame adds its delta to the counted seconds;
 * once they pass the limit, they are folded into the anchor and a routine asks the sources in turn
 * until the clock is trusted. An answer replaces the anchor and raises the synced event. A reset
 * puts the counter exactly at its limit, so the next frame with time starts a request. The debug
 * offset moves UtcNow and LocalNow but not Timestamp.
 */
#include "sdk/core/trustedtime/TrustedTimeService.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/NumberFormat.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StringFormat.h"

namespace Zantry::Moxel::Core::TrustedTime {

namespace {
using ::Engine::DateTime;
using ::Engine::DateTimeKind;
using ::Engine::TimeSpan;
using ConnectivityHandler = Net::IConnectivityService::ChangedEvent::Handler;

int64_t WholeSecondsSinceEpoch(DateTime utc) {
    // Integer division drops the part of a second: 1.9 s after the epoch gives 1.
    return (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}
int64_t WholeSeconds(TimeSpan span) {
    // Rounds towards zero on both sides: 90.9 s gives 90 and -90.9 s gives -90.
    return span.Ticks() / TimeSpan::TicksPerSecond;
}
DateTime FromUnixSeconds(int64_t seconds) {
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond,
                    DateTimeKind::Utc);
}
}  // namespace

// Lower bound of the dates the zone conversions accept; the bound itself is still accepted.
DateTime TrustedTimeService::MinDateTime() {
    return DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
}
DateTime TrustedTimeService::MaxDateTime() {
    return DateTime(2200, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
}
// Tick zero lies outside the accepted range and is the result of converting a date that is
// refused.
DateTime TrustedTimeService::EmptyDateTime() {
    return DateTime(0, DateTimeKind::Utc);
}

TrustedTimeService::TrustedTimeService(
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle,
    std::shared_ptr<Net::IConnectivityService> connectivityService,
    std::shared_ptr<ITrustedTimeProvider> provider, TrustedTimeEndpoints endpoints)
    : lifecycle_(std::move(lifecycle)),
      connectivityService_(std::move(connectivityService)),
      provider_(std::move(provider)),
      endpoints_(std::move(endpoints)) {
    // Only a stored 1 turns the override on; a stored 2 leaves it off.
    if (::Engine::PlayerPrefs::HasKey(OVERRIDE_DATETIME_PP_KEY) &&
        ::Engine::PlayerPrefs::GetInt(OVERRIDE_DATETIME_PP_KEY) == 1)
        debugOverrideDateTime_ = true;
    if (::Engine::PlayerPrefs::HasKey(OFFSET_PP_KEY)) {
        // Text that is no number leaves the offset at its default.
        if (auto seconds = ::Engine::NumberFormat::ParseDouble(
                ::Engine::PlayerPrefs::GetString(OFFSET_PP_KEY)))
            debugCheatOffset_ = TimeSpan::FromSeconds(*seconds);
    }
    // Has to follow the two stored settings above, because it reads UtcNow, which applies them.
    RefreshLocalUtcOffset();
    ResetTime();
    if (lifecycle_) {
        lifecycle_->OnUpdate().Add(
            ::Engine::Delegate<void()>::Bind(this, &TrustedTimeService::OnUpdate));
        lifecycle_->OnApplicationFocusEvent().Add(
            ::Engine::Delegate<void(bool)>::Bind(this, &TrustedTimeService::OnApplicationFocus));
    }
    if (connectivityService_)
        connectivityService_->OnConnectivityChanged().Add(
            ConnectivityHandler::Bind(this, &TrustedTimeService::OnConnectivityChanged));
    // Lets Dispose remove the handlers once and return at once on a second call.
    subscribed_ = true;
}

TrustedTimeService::~TrustedTimeService() {
    Dispose();
    // A routine still waiting for an answer calls back into this object: end it now.
    if (lifecycle_)
        for (const auto& routine : running_) lifecycle_->StopCoroutine(routine);
}

// Only the subscriptions go here; a request already under way can still set the time until the
// destructor stops it.
void TrustedTimeService::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (lifecycle_) {
        lifecycle_->OnUpdate().Remove(
            ::Engine::Delegate<void()>::Bind(this, &TrustedTimeService::OnUpdate));
        lifecycle_->OnApplicationFocusEvent().Remove(
            ::Engine::Delegate<void(bool)>::Bind(this, &TrustedTimeService::OnApplicationFocus));
    }
    if (connectivityService_)
        connectivityService_->OnConnectivityChanged().Remove(
            ConnectivityHandler::Bind(this, &TrustedTimeService::OnConnectivityChanged));
}

// Both parts are needed: right after a reset the anchor alone is 14400 s behind the device time.
int64_t TrustedTimeService::Timestamp() const {
    return epochSecs_ + static_cast<int64_t>(localSecs_);
}

void TrustedTimeService::ResetTime() {
    trusted_ = false;
    // The limit is taken off the anchor and put on the counter, so their sum is still the device
    // time. At device second 1000000 this stores 985600 and 14400.
    epochSecs_ =
        WholeSecondsSinceEpoch(DateTime::UtcNow()) - static_cast<int64_t>(ServerRefreshInSec);
    localSecs_ = ServerRefreshInSec;
}

// The counted seconds are kept, so time spent waiting for the answer stays on top of the new
// anchor. Both fields are set before the event, whose handlers may read Timestamp and Trusted.
void TrustedTimeService::SetSyncedTime(int64_t epochSecs) {
    epochSecs_ = epochSecs;
    trusted_ = true;
    onServerTimeSynced_.Invoke(epochSecs);
}

void TrustedTimeService::OnUpdate() {
    localSecs_ += ::Engine::Time::deltaTime();
    // A frame with zero delta leaves a fresh reset at exactly 14400, which does not pass the
    // limit; 14400.25 does.
    if (localSecs_ <= ServerRefreshInSec) return;
    // Folded before the routine starts: a source that answers at once must land on the
    // new anchor, not have the counted time added on top of it.
    epochSecs_ += static_cast<int64_t>(localSecs_);
    localSecs_ = 0;
    // Dropping finished routines keeps the list from growing with each refresh.
    std::erase_if(running_, [](const auto& r) { return !r || r->IsFinished(); });
    if (lifecycle_) running_.push_back(lifecycle_->StartCoroutine(Synchronize()));
}

::Engine::Routine TrustedTimeService::Synchronize() {
    co_await AskDateSource(endpoints_.cloudflareEndpoint, "TrustedTimeDateSourceUrl");
    // The flag tells whether the source answered. At a refresh it is still true from the last
    // round, so the failure handler has to clear it, or the next source would not be asked.
    if (trusted_) co_return;
    co_await AskDateSource(endpoints_.googleEndpoint, "TrustedTimeFallbackDateSourceUrl");
    if (trusted_) co_return;
    co_await AskZantrySource();
}

::Engine::Routine TrustedTimeService::AskDateSource(std::string url, const char* setting) {
    if (url.empty()) {
        // No address set for this deployment: nothing is looked up or sent.
        OnDateSourceFailed(
            std::string("ERROR in Trusted Time: no address is set in CoreSettings.") + setting);
        co_return;
    }
    co_await provider_->GetTimeFromUrl(
        url, [this](DateTime date) { SetSyncedTime(WholeSecondsSinceEpoch(date)); },
        [this](const std::string& error) { OnDateSourceFailed(error); });
}

::Engine::Routine TrustedTimeService::AskZantrySource() {
    // The last source has nothing to fall back to, so its failures are logged as errors and leave
    // trusted_ as it is.
    if (endpoints_.zantryEndpoint.empty()) {
        ::Engine::Debug::LogError(
            "[TrustedTime] ERROR in Zantry Trusted Time: no address is set in "
            "CoreSettings.TrustedTimeServiceAddress");
        co_return;
    }
    co_await provider_->GetZantryTime(
        endpoints_.zantryEndpoint, [this](int64_t seconds) { SetSyncedTime(seconds); },
        [](const std::string& error) { ::Engine::Debug::LogError("[TrustedTime] " + error); });
}

void TrustedTimeService::OnDateSourceFailed(const std::string& error) {
    trusted_ = false;
    ::Engine::Debug::LogWarning("[TrustedTime] " + error + ". Falling back.");
}

void TrustedTimeService::RefreshLocalUtcOffset() {
    // The offset is cached here and used by both conversions, whatever date they are given.
    localUtcOffset_ = DateTime::LocalUtcOffset(UtcNow());
}

void TrustedTimeService::OnApplicationFocus(bool hasFocus) {
    // The zone may have changed while the game was in the background.
    if (hasFocus) RefreshLocalUtcOffset();
}

void TrustedTimeService::OnConnectivityChanged(Net::NetworkState state) {
    // Going offline keeps the anchor and the trust; coming back drops both.
    if (state == Net::NetworkState::Connected) ResetTime();
}

DateTime TrustedTimeService::UtcNow() {
    // Checked even while the override is off. An offset of 3650 days passes, one of 3651 does not.
    if (debugCheatOffset_.TotalDays() > kMaxDebugOffsetDays) {
        ::Engine::Debug::LogError(::Engine::Format(
            "[TrustedTime] Time debug offset is too large ({0} years). Resetting to 0.",
            debugCheatOffset_.TotalDays() / 365.0));
        debugCheatOffset_ = TimeSpan::Zero();
    }
    const DateTime now = DateTime::UtcNow();
    return debugOverrideDateTime_ ? now + debugCheatOffset_ : now;
}

DateTime TrustedTimeService::LocalNow() {
    return UTCToLocal(UtcNow());
}

void TrustedTimeService::SetOffset(TimeSpan offset) {
    debugCheatOffset_ = offset;
    // A zero offset is stored as no key at all, which the constructor reads as no offset.
    if (offset.TotalSeconds() == 0) {
        ::Engine::PlayerPrefs::DeleteKey(OFFSET_PP_KEY);
        return;
    }
    ::Engine::PlayerPrefs::SetString(
        OFFSET_PP_KEY, ::Engine::NumberFormat::ToString(offset.TotalSeconds(), "R",
                                                        ::Engine::CultureInfo::InvariantCulture()));
}

void TrustedTimeService::SetDebugOverrideDateTime(bool value) {
    debugOverrideDateTime_ = value;
    ::Engine::PlayerPrefs::SetInt(OVERRIDE_DATETIME_PP_KEY, value ? 1 : 0);
}

// Goes through SetOffset, so the sum is stored as well: 90.5 s added twice stores 181.
void TrustedTimeService::IncreaseOffset(TimeSpan span) {
    SetOffset(Offset() + span);
}

void TrustedTimeService::ResetOffset() {
    SetOffset(TimeSpan::Zero());
}

DateTime TrustedTimeService::UTCToLocal(DateTime dateTime) const {
    // A Local value comes back unchanged and skips the range check; an Unspecified one is taken as
    // UTC. In a zone two hours ahead, 12:00 gives 14:00.
    if (dateTime.Kind() == DateTimeKind::Local) return dateTime;
    if (dateTime < MinDateTime() || dateTime > MaxDateTime()) return EmptyDateTime().ToLocalTime();
    return DateTime::SpecifyKind(dateTime + localUtcOffset_, DateTimeKind::Local);
}

DateTime TrustedTimeService::LocalToUTC(DateTime dateTime) const {
    // The same rules the other way round: Utc comes back unchanged, and Unspecified is taken as
    // local time.
    if (dateTime.Kind() == DateTimeKind::Utc) return dateTime;
    if (dateTime < MinDateTime() || dateTime > MaxDateTime()) return EmptyDateTime();
    return DateTime::SpecifyKind(dateTime - localUtcOffset_, DateTimeKind::Utc);
}

int64_t TrustedTimeService::TimestampFromNow(int64_t seconds) const {
    return Timestamp() + seconds;
}

int64_t TrustedTimeService::TimestampFromNow(TimeSpan span) const {
    return Timestamp() + WholeSeconds(span);
}

std::string TrustedTimeService::ToString(int64_t timestamp, const std::string& format) const {
    return FromUnixSeconds(timestamp).ToString(format);
}

std::string TrustedTimeService::GetRemainingTimeFormatted(int64_t futureTime,
                                                          const std::string& format) const {
    // The remaining seconds are formatted as a moment counted from the epoch, so 3725 s reads
    // 01:02:05 with HH:mm:ss. A time already past is held at zero.
    return FromUnixSeconds(std::max<int64_t>(0, futureTime - Timestamp())).ToString(format);
}

bool TrustedTimeService::IsExpired(int64_t futureTimestamp) const {
    // A timestamp equal to the current second has not expired yet.
    return futureTimestamp < Timestamp();
}

void TrustedTimeService::DEBUG_addTime(TimeSpan span) {
    debugUsed_ = true;
    // Moves the anchor itself, so the next answer or reset undoes the shift, while debugUsed_
    // stays set.
    epochSecs_ += WholeSeconds(span);
}

void TrustedTimeService::DEBUG_addHours(float hours) {
    debugUsed_ = true;
    // Parts of an hour count: 1.5 adds 5400 s.
    epochSecs_ += static_cast<int64_t>(static_cast<double>(hours) * 3600.0);
}

void TrustedTimeService::DEBUG_resetTime() {
    ResetTime();
    debugUsed_ = true;
}

}  // namespace Zantry::Moxel::Core::TrustedTime
