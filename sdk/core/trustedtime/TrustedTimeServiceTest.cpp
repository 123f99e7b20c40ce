/*
 * Runs the real clock service against a scripted provider and a fake connectivity service,
 * stepping frames by hand. A test fills the script or the stored preferences first, then calls
 * Create, because the constructor reads the preferences and the first frame with time takes the
 * first answer. The provider records each request, and the fixture records each synced event
 * together with the timestamp seen inside it. Comparisons with the device clock allow a second or
 * two, since real time passes between two readings; comparisons with the scripted server date are
 * exact.
 */
#include "sdk/core/trustedtime/TrustedTimeService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/lifecycle/EngineLifecycleService.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::TrustedTime {
namespace {

using ::Engine::DateTime;
using ::Engine::DateTimeKind;
using ::Engine::LogType;
using ::Engine::PlayerPrefs;
using ::Engine::TimeSpan;
using Net::NetworkState;

int64_t DeviceSeconds() {
    return DateTime::UtcNow().ToUnixTimeSeconds();
}

// A provider that answers from a script, a few frames after it was asked.
class ScriptedProvider final : public ITrustedTimeProvider {
public:
    // One scripted reply. The default is silence: the routine waits its frames and ends without
    // calling back.
    struct Answer {
        enum Kind { Date, Seconds, Error, Nothing } kind = Nothing;
        DateTime date;
        int64_t seconds = 0;
        std::string error;
        // Frames waited between the request and the callback.
        int frames = 2;
    };
    // These factories fill Answer by position, so they depend on the order of its fields.
    static Answer DateIs(DateTime d) { return {Answer::Date, d}; }
    static Answer SecondsAre(int64_t s) { return {Answer::Seconds, {}, s}; }
    static Answer Fails(std::string e) { return {Answer::Error, {}, 0, std::move(e)}; }
    static Answer Silent() { return {}; }

    ::Engine::Routine GetTimeFromUrl(std::string url, DateCallback onSuccess,
                                     ErrorCallback onError) override {
        // Recorded before the wait, so a test sees the request in the frame that made it.
        calls.push_back("date " + url);
        const Answer a = Next();
        for (int i = 0; i < a.frames; ++i) co_await ::Engine::NextFrame{};
        // An answer of a kind this source does not give, such as Seconds, calls neither callback
        // and acts like silence.
        if (a.kind == Answer::Date) onSuccess(a.date);
        if (a.kind == Answer::Error) onError(a.error);
    }
    ::Engine::Routine GetZantryTime(std::string url, SecondsCallback onSuccess,
                                    ErrorCallback onError) override {
        calls.push_back("zantry " + url);
        const Answer a = Next();
        for (int i = 0; i < a.frames; ++i) co_await ::Engine::NextFrame{};
        if (a.kind == Answer::Seconds) onSuccess(a.seconds);
        if (a.kind == Answer::Error) onError(a.error);
    }

    std::deque<Answer> script;
    std::vector<std::string> calls;

private:
    // A request beyond the end of the script gets silence, so a test need only list the answers it
    // cares about.
    Answer Next() {
        if (script.empty()) return Silent();
        Answer a = script.front();
        script.pop_front();
        return a;
    }
};

class FakeConnectivity final : public Net::IConnectivityService {
public:
    ChangedEvent& OnConnectivityChanged() override { return changed; }
    // The service acts on the change event and does not ask for this state, so a fixed value is
    // enough.
    NetworkState CurrentState() const override { return NetworkState::Connected; }
    void StartMonitoring() override {}
    void StopMonitoring() override {}
    void Dispose() override {}
    void Raise(NetworkState state) { changed.Snapshot().Invoke(state); }
    ChangedEvent changed;
};

// Has no milliseconds, so its conversion to whole seconds loses nothing and results can be
// compared exactly.
const DateTime kServerDate(2031, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc);
const int64_t kServerSeconds = kServerDate.ToUnixTimeSeconds();

class TrustedTimeServiceTest : public ::testing::Test {
protected:
    // Preferences outlive a fixture, so they are cleared on both sides of each test to keep stored
    // offsets from reaching the next one.
    TrustedTimeServiceTest() { PlayerPrefs::DeleteAll(); }
    ~TrustedTimeServiceTest() override {
        // The synced handler writes to members declared after service, which would be destroyed
        // before it. Ending the service here keeps them alive for as long as it can raise the
        // event.
        service.reset();
        PlayerPrefs::DeleteAll();
    }

    // The short endpoint names turn up again in the recorded calls: a, b and c in the order the
    // service should ask them.
    void Create() {
        service = std::make_unique<TrustedTimeService>(lifecycle, connectivity, provider,
                                                       TrustedTimeEndpoints{"a", "b", "c"});
        service->OnServerTimeSynced().Add([this](int64_t s) {
            synced.push_back(s);
            // Read inside the handler to show that the new anchor is already in place when the
            // event fires.
            timestampAtSync = service->Timestamp();
        });
    }
    // Runs frames until the provider has no routine left to answer.
    void Settle() { world.Step(8, 0.25f); }
    // Counts log lines of one type that contain the given part.
    size_t Lines(LogType type, const std::string& part) const {
        size_t n = 0;
        for (const auto& l : env.engineLog->Lines())
            if (l.type == type && l.text.find(part) != std::string::npos) ++n;
        return n;
    }

    ::Engine::Testing::TestWorld world;
    Testing::SdkCoreTestEnvironment env;
    // The real lifecycle service, so frames and focus changes reach the clock through its own
    // subscriptions.
    std::shared_ptr<Engine::EngineLifecycleService> lifecycle =
        std::make_shared<Engine::EngineLifecycleService>();
    std::shared_ptr<FakeConnectivity> connectivity = std::make_shared<FakeConnectivity>();
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    std::unique_ptr<TrustedTimeService> service;
    std::vector<int64_t> synced;
    int64_t timestampAtSync = 0;
};

TEST_F(TrustedTimeServiceTest, TheFirstFrameWithTimeSynchronisesAndTheClockCountsMeanwhile) {
    provider->script = {ScriptedProvider::DateIs(kServerDate)};
    // A long wait leaves room to look at the clock while the request is still out.
    provider->script.front().frames = 8;
    const int64_t start = DeviceSeconds();
    Create();
    EXPECT_FALSE(service->Trusted());
    EXPECT_NEAR(static_cast<double>(service->Timestamp()), static_cast<double>(start), 1.0);

    // The counter stands at exactly 14400 after construction, and zero deltas do not carry it past
    // the limit.
    world.Step(3, 0.0f);  // no time counted yet
    EXPECT_TRUE(provider->calls.empty());
    world.Step(1, 0.25f);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"date a"}));
    world.Step(6, 0.25f);  // still waiting: the device time plus what was counted
    EXPECT_FALSE(service->Trusted());
    // Six frames of 0.25 s make 1.5 s, of which Timestamp shows the whole second.
    EXPECT_NEAR(static_cast<double>(service->Timestamp()), static_cast<double>(start + 1), 1.5);

    // The answer falls due on the second of these four frames.
    world.Step(4, 0.25f);
    ASSERT_TRUE(service->Trusted());
    EXPECT_EQ(synced, (std::vector<int64_t>{kServerSeconds}));
    // Answered eight frames of 0.25 s after the request: those 2 s stay on top of the anchor.
    EXPECT_EQ(timestampAtSync, kServerSeconds + 2);
    // Ten frames have now passed since the request, 2.5 s, which still cuts down to 2.
    EXPECT_EQ(service->Timestamp(), kServerSeconds + 2);
    EXPECT_EQ(provider->calls.size(), 1u);
}

TEST_F(TrustedTimeServiceTest, SourcesAreAskedInOrderUntilOneIsTrusted) {
    using P = ScriptedProvider;
    // One row of the table: the answers to give, then the requests, events and log lines expected
    // from them.
    struct Case {
        const char* name;
        std::deque<P::Answer> script;
        std::vector<std::string> calls;
        bool trusted;
        std::vector<int64_t> synced;
        size_t warnings;
        size_t errors;
    };
    // Failures of the date sources say "down" and count as warnings; the failure of the last
    // source says "broken" and counts as an error. Silence logs neither, yet the next source is
    // still asked because the clock is not trusted.
    const Case cases[] = {
        {"the first answers", {P::DateIs(kServerDate)}, {"date a"}, true, {kServerSeconds}, 0, 0},
        {"the second answers",
         {P::Fails("down"), P::DateIs(kServerDate)},
         {"date a", "date b"},
         true,
         {kServerSeconds},
         1,
         0},
        {"the service answers",
         {P::Fails("down"), P::Fails("down"), P::SecondsAre(1900000000)},
         {"date a", "date b", "zantry c"},
         true,
         {1900000000},
         2,
         0},
        {"all fail",
         {P::Fails("down"), P::Fails("down"), P::Fails("broken")},
         {"date a", "date b", "zantry c"},
         false,
         {},
         2,
         1},
        {"no source calls back", {}, {"date a", "date b", "zantry c"}, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.engineLog->Clear();
        synced.clear();
        provider->calls.clear();
        provider->script = c.script;
        // A new service for each row starts untrusted and with its counter at the limit.
        Create();
        world.Step(1, 0.25f);
        // Three sources of two frames each fit in these eight frames.
        Settle();
        EXPECT_EQ(provider->calls, c.calls);
        EXPECT_EQ(service->Trusted(), c.trusted);
        EXPECT_EQ(synced, c.synced);
        EXPECT_EQ(Lines(LogType::Warning, "[TrustedTime] down. Falling back."), c.warnings);
        EXPECT_EQ(Lines(LogType::Error, "[TrustedTime] broken"), c.errors);
        // Ends this row's service before the next row clears the records and refills the script.
        service.reset();
    }
}

TEST_F(TrustedTimeServiceTest, CountedTimeIsGameTimeAndResynchronisesAfterFourHours) {
    // One answer for the start and one for the refresh.
    provider->script = {ScriptedProvider::DateIs(kServerDate),
                        ScriptedProvider::DateIs(kServerDate)};
    Create();
    world.Step(1, 0.25f);
    Settle();
    ASSERT_TRUE(service->Trusted());
    // The counter holds 2 s here, from the eight frames after the first fold.
    const int64_t anchored = service->Timestamp();

    ::Engine::Time::SetTimeScale(0.0f);
    // At time scale 0 the delta is zero, so 200 frames add nothing to the clock.
    world.Step(200, 1.0f);
    EXPECT_EQ(service->Timestamp(), anchored);
    ::Engine::Time::SetTimeScale(1.0f);

    ::Engine::Time::SetMaximumDeltaTime(20000.0f);
    // The counter reaches 2 + 14000 = 14002 s, still under the limit, so no new request goes out.
    world.Step(1, 14000.0f);
    EXPECT_EQ(provider->calls.size(), 1u);
    EXPECT_EQ(service->Timestamp(), anchored + 14000);
    // Now 14502 s are counted; they are folded into the anchor and the second request starts in
    // the same frame.
    world.Step(1, 500.0f);  // past 14400 s counted since the fold
    EXPECT_EQ(provider->calls.size(), 2u);
    Settle();
    EXPECT_EQ(synced.size(), 2u);
}

TEST_F(TrustedTimeServiceTest, ConnectivityComingBackResetsToTheDeviceClockAndSynchronises) {
    // The second request stays silent, so the clock is not anchored again after the reset.
    provider->script = {ScriptedProvider::DateIs(kServerDate), ScriptedProvider::Silent()};
    Create();
    world.Step(1, 0.25f);
    Settle();
    ASSERT_TRUE(service->Trusted());

    // Losing the connection changes nothing; only the return to Connected resets the clock.
    connectivity->Raise(NetworkState::Disconnected);
    EXPECT_TRUE(service->Trusted());
    connectivity->Raise(NetworkState::Connected);
    EXPECT_FALSE(service->Trusted());
    EXPECT_NEAR(static_cast<double>(service->Timestamp()), static_cast<double>(DeviceSeconds()),
                1.0);
    // The reset itself asks for nothing. It only sets the counter to its limit, and the next frame
    // sends the request.
    EXPECT_EQ(provider->calls.size(), 1u);
    world.Step(1, 0.25f);
    EXPECT_EQ(provider->calls.size(), 2u);
}

TEST_F(TrustedTimeServiceTest, TimestampArithmeticAndFormatting) {
    Create();
    // No frame runs in this test, so the timestamp stands still and the sums below can be exact.
    const int64_t now = service->Timestamp();
    // The boundary: the current second is not expired, the one before it is.
    EXPECT_FALSE(service->IsExpired(now));
    EXPECT_TRUE(service->IsExpired(now - 1));
    // A time in the past is held at zero instead of wrapping back to the day before the epoch.
    EXPECT_EQ(service->GetRemainingTimeFormatted(now - 100, "HH:mm:ss"), "00:00:00");
    // 3725 s are one hour, two minutes and five seconds.
    EXPECT_EQ(service->GetRemainingTimeFormatted(now + 3725, "HH:mm:ss"), "01:02:05");
    EXPECT_EQ(service->ToString(86400 + 61, "yyyy-MM-dd HH:mm:ss"), "1970-01-02 00:01:01");
    EXPECT_EQ(service->TimestampFromNow(int64_t{60}), now + 60);
    // The fraction is cut towards zero, so 90.9 and -90.9 give 90 and -90, not 91 and -91.
    EXPECT_EQ(service->TimestampFromNow(TimeSpan::FromSeconds(90.9)), now + 90);
    EXPECT_EQ(service->TimestampFromNow(TimeSpan::FromSeconds(-90.9)), now - 90);

    EXPECT_FALSE(service->DebugUsed());
    service->DEBUG_addHours(2.0f);
    EXPECT_EQ(service->Timestamp(), now + 7200);
    // One day, added on top of the two hours already there.
    service->DEBUG_addTime(TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(service->Timestamp(), now + 7200 + 86400);
    EXPECT_TRUE(service->DebugUsed());
    service->SetSyncedTime(kServerSeconds);
    EXPECT_TRUE(service->Trusted());
    // Trust is lost and the shifts are gone, but the record that debug time was used remains.
    service->DEBUG_resetTime();
    EXPECT_FALSE(service->Trusted());
    EXPECT_TRUE(service->DebugUsed());
    EXPECT_NEAR(static_cast<double>(service->Timestamp()), static_cast<double>(DeviceSeconds()),
                1.0);
}

TEST_F(TrustedTimeServiceTest, TheDebugOffsetIsStoredAndShiftsOnlyUtcNow) {
    // Stored before Create, since the constructor is what reads both keys.
    PlayerPrefs::SetInt(TrustedTimeService::OVERRIDE_DATETIME_PP_KEY, 1);
    PlayerPrefs::SetString(TrustedTimeService::OFFSET_PP_KEY, "3600");
    Create();
    EXPECT_TRUE(service->DebugOverrideDateTime());
    EXPECT_EQ(service->Offset(), TimeSpan::FromHours(1));
    EXPECT_NEAR((service->UtcNow() - DateTime::UtcNow()).TotalSeconds(), 3600.0, 2.0);
    // The stored hour shifts UtcNow but leaves Timestamp on the device time.
    EXPECT_NEAR(static_cast<double>(service->Timestamp()), static_cast<double>(DeviceSeconds()),
                1.0);

    service->SetDebugOverrideDateTime(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(TrustedTimeService::OVERRIDE_DATETIME_PP_KEY, -1), 0);
    EXPECT_NEAR((service->UtcNow() - DateTime::UtcNow()).TotalSeconds(), 0.0, 2.0);

    service->ResetOffset();
    // Resetting sets a zero offset, which removes the key instead of storing 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(TrustedTimeService::OFFSET_PP_KEY));
    service->IncreaseOffset(TimeSpan::FromSeconds(90.5));
    service->IncreaseOffset(TimeSpan::FromSeconds(90.5));
    // Each call adds to the offset in force and stores the sum, written without needless decimals.
    EXPECT_EQ(PlayerPrefs::GetString(TrustedTimeService::OFFSET_PP_KEY), "181");
    service->IncreaseOffset(TimeSpan::FromSeconds(-0.25));
    EXPECT_EQ(PlayerPrefs::GetString(TrustedTimeService::OFFSET_PP_KEY), "180.75");

    // Past ten years the offset is dropped in memory; the stored value stays.
    service->SetOffset(TimeSpan::FromDays(3651));
    // The override has to be on, or UtcNow would match the device clock whether or not the offset
    // had been dropped.
    service->SetDebugOverrideDateTime(true);
    EXPECT_NEAR((service->UtcNow() - DateTime::UtcNow()).TotalSeconds(), 0.0, 2.0);
    // Only the first UtcNow call logs, because it also clears the offset. The text stops at 10
    // since 3651 / 365 is slightly more than ten.
    EXPECT_EQ(Lines(LogType::Error, "[TrustedTime] Time debug offset is too large (10"), 1u);
    EXPECT_EQ(Lines(LogType::Error, " years). Resetting to 0."), 1u);
    EXPECT_EQ(service->Offset(), TimeSpan::Zero());
    // 3651 days of 86400 s.
    EXPECT_EQ(PlayerPrefs::GetString(TrustedTimeService::OFFSET_PP_KEY), "315446400");
}

TEST_F(TrustedTimeServiceTest, AStoredOffsetThatIsNoNumberIsIgnored) {
    // Neither value is one the constructor accepts: the flag must be 1 and the offset must be a
    // number.
    PlayerPrefs::SetInt(TrustedTimeService::OVERRIDE_DATETIME_PP_KEY, 2);
    PlayerPrefs::SetString(TrustedTimeService::OFFSET_PP_KEY, "soon");
    Create();
    EXPECT_FALSE(service->DebugOverrideDateTime());
    EXPECT_EQ(service->Offset(), TimeSpan::Zero());
}

// Local time two hours ahead of UTC for the length of a test, as a player abroad would have.
class LocalZone {
public:
    // Changes the zone of the whole process; the destructor puts the old one back.
    explicit LocalZone(const char* tz) {
        // Copied into a string first, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    ~LocalZone() {
        if (previous_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous_.c_str(), 1);
        tzset();
    }

private:
    std::string previous_;
};

TEST_F(TrustedTimeServiceTest, LocalConversionsUseTheZoneTakenAtStartAndAtFocus) {
    // POSIX counts the offset westwards, so XYZ-2 is two hours ahead of UTC. It is set before
    // Create because the constructor caches the offset.
    LocalZone zone("XYZ-2");
    Create();
    const DateTime utc(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = service->UTCToLocal(utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 14);
    // Without the early return for Local values, the offset would be added a second time.
    EXPECT_EQ(service->UTCToLocal(local), local);  // already local
    const DateTime back = service->LocalToUTC(local);
    EXPECT_EQ(back, utc);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(service->LocalToUTC(utc), utc);  // already UTC, even out of range
    // Unspecified passes the early return of both conversions, so this date and the next reach the
    // range check: one is a day before the lower bound, the other a day after the upper.
    const DateTime early(1999, 12, 31, 0, 0, 0, 0, DateTimeKind::Unspecified);
    const DateTime late(2200, 1, 2, 0, 0, 0, 0, DateTimeKind::Unspecified);
    EXPECT_EQ(service->UTCToLocal(early), TrustedTimeService::EmptyDateTime().ToLocalTime());
    EXPECT_EQ(service->UTCToLocal(late), TrustedTimeService::EmptyDateTime().ToLocalTime());
    EXPECT_EQ(service->LocalToUTC(early), TrustedTimeService::EmptyDateTime());
    EXPECT_EQ(service->LocalToUTC(late), TrustedTimeService::EmptyDateTime());

    // The zone changed while in the background: taken again when focus comes back.
    LocalZone moved("XYZ+5");
    // The process is now five hours behind UTC, yet the cached offset of two hours ahead still
    // applies.
    EXPECT_EQ(service->UTCToLocal(utc).Hour(), 14);
    ::Engine::Player::SetFocus(false);
    // Losing focus does not renew the offset.
    EXPECT_EQ(service->UTCToLocal(utc).Hour(), 14);
    ::Engine::Player::SetFocus(true);
    // 12:00 less five hours.
    EXPECT_EQ(service->UTCToLocal(utc).Hour(), 7);
}

TEST_F(TrustedTimeServiceTest, DisposeRemovesItsThreeSubscriptions) {
    // The counts are taken before Create, so the checks hold whatever else has subscribed.
    const size_t updates = lifecycle->OnUpdate().Count();
    const size_t focus = lifecycle->OnApplicationFocusEvent().Count();
    Create();
    EXPECT_EQ(lifecycle->OnUpdate().Count(), updates + 1);
    EXPECT_EQ(lifecycle->OnApplicationFocusEvent().Count(), focus + 1);
    EXPECT_EQ(connectivity->changed.Count(), 1u);
    service->Dispose();
    // The second call must find nothing left to do.
    service->Dispose();
    EXPECT_EQ(lifecycle->OnUpdate().Count(), updates);
    EXPECT_EQ(lifecycle->OnApplicationFocusEvent().Count(), focus);
    EXPECT_EQ(connectivity->changed.Count(), 0u);
    // Without the frame handler no time is counted, so even the first request is not made.
    world.Step(3, 0.25f);
    EXPECT_TRUE(provider->calls.empty());
}

TEST_F(TrustedTimeServiceTest, ASynchronisationStillRunningEndsWithTheService) {
    provider->script = {ScriptedProvider::DateIs(kServerDate)};
    // Long enough that the answer is still pending when the service is destroyed.
    provider->script.front().frames = 50;
    Create();
    world.Step(1, 0.25f);
    ASSERT_EQ(provider->calls.size(), 1u);
    service.reset();
    // Sixty frames go past the fifty the answer was waiting for, so a routine left running would
    // have called back by now.
    world.Step(60, 0.25f);  // the routine is gone: nothing calls into the destroyed service
    EXPECT_TRUE(synced.empty());
}

}  // namespace
}  // namespace Zantry::Moxel::Core::TrustedTime
