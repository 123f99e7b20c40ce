/*
 * Runs the provider, and then the whole clock on top of it, against loopback HTTP servers with
 * scripted replies. A test sets the replies, starts a routine or builds a clock, and steps the
 * engine world until the outcome shows. Callbacks store what they receive, and the checks compare
 * that with the log lines and the requests the servers recorded. The last test needs no server and
 * covers only how the service URL is built.
 */
#include "sdk/core/trustedtime/EngineTrustedTimeProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/core/lifecycle/EngineLifecycleService.h"
#include "sdk/core/testing/RealTimeStepping.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/trustedtime/TrustedTimeService.h"

namespace Zantry::Moxel::Core::TrustedTime {
namespace {

using ::Engine::DateTime;
using ::Engine::DateTimeKind;
using ::Engine::LogType;
using ::Engine::Testing::LoopbackServer;
using Testing::StepUntil;
using namespace std::chrono_literals;

constexpr const char* kHttpDate = "Tue, 15 Nov 2033 08:12:31 GMT";
// Built from calendar fields rather than by parsing kHttpDate, so a parsing mistake cannot hide in
// the expected value.
const int64_t kHttpDateSeconds =
    DateTime(2033, 11, 15, 8, 12, 31, 0, DateTimeKind::Utc).ToUnixTimeSeconds();

LoopbackServer::Reply DateReply(const std::string& date) {
    LoopbackServer::Reply r;
    r.Header("Date", date);
    return r;
}

class EngineTrustedTimeProviderTest : public ::testing::Test {
protected:
    // The body runs after the members below are built. It empties the main-thread queue and the
    // stored preferences, so nothing carries over from an earlier test.
    EngineTrustedTimeProviderTest() {
        ::Engine::RegisterSysHooks();
        ::Engine::MainThreadContext::Clear();
        ::Engine::PlayerPrefs::DeleteAll();
    }
    // Runs before the members are destroyed, so queued work that may refer to them is dropped
    // first.
    ~EngineTrustedTimeProviderTest() override { ::Engine::MainThreadContext::Clear(); }

    // What one routine reported. A field left empty means that its callback was not called.
    struct Outcome {
        std::optional<DateTime> date;
        std::optional<int64_t> seconds;
        std::optional<std::string> error;
        bool done = false;
    };
    // The callbacks write into the local Outcome, so the world is stepped until the routine has
    // finished before the Outcome is returned.
    Outcome AskDate(const std::string& url) {
        Outcome o;
        auto routine = lifecycle->StartCoroutine(provider.GetTimeFromUrl(
            url, [&](DateTime d) { o.date = d; }, [&](const std::string& e) { o.error = e; }));
        EXPECT_TRUE(StepUntil(world, [&] { return routine->IsFinished(); }));
        o.done = routine->IsFinished();
        return o;
    }
    Outcome AskService(const std::string& url) {
        Outcome o;
        auto routine = lifecycle->StartCoroutine(provider.GetZantryTime(
            url, [&](int64_t s) { o.seconds = s; }, [&](const std::string& e) { o.error = e; }));
        EXPECT_TRUE(StepUntil(world, [&] { return routine->IsFinished(); }));
        o.done = routine->IsFinished();
        return o;
    }
    // Counts lines that match in both level and whole text, so a message logged at the wrong level
    // is not found.
    size_t Lines(LogType type, const std::string& text) const {
        size_t n = 0;
        for (const auto& l : env.engineLog->Lines())
            if (l.type == type && l.text == text) ++n;
        return n;
    }

    // Declared first and so destroyed last: the provider, the lifecycle pointer, the environment
    // and the world go before the servers.
    LoopbackServer first, second, service;
    ::Engine::Testing::TestWorld world;
    Testing::SdkCoreTestEnvironment env;
    std::shared_ptr<Engine::EngineLifecycleService> lifecycle =
        std::make_shared<Engine::EngineLifecycleService>();
    EngineTrustedTimeProvider provider;
};

TEST_F(EngineTrustedTimeProviderTest, DateSourcesAnswerWithTheirDateHeader) {
    first.On("/", DateReply(kHttpDate));
    first.On("/no-date", LoopbackServer::Reply::Text("ok"));
    first.On("/bad-date", DateReply("tomorrow-ish"));
    first.On("/down", LoopbackServer::Reply::Text("", 503));

    const Outcome ok = AskDate(first.Url("/"));
    ASSERT_TRUE(ok.date.has_value());
    EXPECT_EQ(ok.date->ToUnixTimeSeconds(), kHttpDateSeconds);
    EXPECT_EQ(ok.date->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(first.Requests().back().method, "HEAD");

    // Each path with the start of its expected error. The text for 503 stops after the status
    // code, leaving the reason phrase open.
    const std::pair<std::string, std::string> failures[] = {
        {"/no-date", "ERROR parsing date header from " + first.Url("/no-date") + ": "},
        {"/bad-date",
         "ERROR parsing date header from " + first.Url("/bad-date") + ": tomorrow-ish"},
        {"/down", "ERROR in Trusted Time from " + first.Url("/down") + ": HTTP/1.1 503 "},
    };
    for (const auto& [path, error] : failures) {
        SCOPED_TRACE(path);
        const Outcome o = AskDate(first.Url(path));
        EXPECT_FALSE(o.date.has_value());
        ASSERT_TRUE(o.error.has_value());
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with"; otherwise it returns npos.
        EXPECT_EQ(o.error->rfind(error, 0), 0u) << *o.error;
    }
}

TEST_F(EngineTrustedTimeProviderTest, TheTimeServiceAnswersWithEpochSeconds) {
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
        std::optional<int64_t> seconds;
        std::string error;  // prefix
    };
    // The expected messages separate a body that cannot be read as a JSON number from one that
    // reads but gives no time above zero.
    const Case cases[] = {
        {"a time", LoopbackServer::Reply::Text(R"({"epoch_seconds": 2000000000})"), 2000000000, ""},
        {"zero", LoopbackServer::Reply::Text(R"({"epoch_seconds": 0})"), std::nullopt,
         R"(ERROR invalid epoch settings in Zantry response: {"epoch_seconds": 0})"},
        {"missing reads as zero", LoopbackServer::Reply::Text(R"({"other": 5})"), std::nullopt,
         R"(ERROR invalid epoch settings in Zantry response: {"other": 5})"},
        {"not JSON", LoopbackServer::Reply::Text("<html>"), std::nullopt,
         "ERROR parsing Zantry response: <html>. Exception: "},
        {"a text", LoopbackServer::Reply::Text(R"({"epoch_seconds": "soon"})"), std::nullopt,
         R"(ERROR parsing Zantry response: {"epoch_seconds": "soon"}. Exception: )"},
        {"an error status", LoopbackServer::Reply::Text("", 502), std::nullopt,
         "ERROR in Zantry Trusted Time: HTTP/1.1 502 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.On("/v2/server_time", c.reply);
        const Outcome o = AskService(service.Url("/v2/server_time"));
        // Compares the optionals, so a case with nullopt also proves that the success callback was
        // not called.
        EXPECT_EQ(o.seconds, c.seconds);
        if (!c.error.empty()) {
            ASSERT_TRUE(o.error.has_value());
            EXPECT_EQ(o.error->rfind(c.error, 0), 0u) << *o.error;
        }
    }
    EXPECT_EQ(service.Requests().back().method, "GET");
}

TEST_F(EngineTrustedTimeProviderTest, AStoppedRoutineCallsNeitherCallbackAndDropsItsRequest) {
    LoopbackServer::Reply hang;
    hang.hang = true;
    first.On("/", hang);
    bool called = false;
    auto routine = lifecycle->StartCoroutine(provider.GetTimeFromUrl(
        first.Url("/"), [&](DateTime) { called = true; },
        [&](const std::string&) { called = true; }));
    // Waits until the server has the request, so the stop hits a call in flight and not one still
    // to be sent.
    ASSERT_TRUE(StepUntil(world, [&] { return first.RequestCount() == 1; }));
    lifecycle->StopCoroutine(routine);
    EXPECT_TRUE(routine->WasStopped());
    // Lets go of the held reply after the stop; the steps that follow give a late answer the
    // chance to reach a callback.
    first.ReleaseAll();
    Testing::StepFor(world, 100ms);
    EXPECT_FALSE(called);
}

// The whole clock against three servers on this machine.
class TrustedTimeOverLoopbackTest : public EngineTrustedTimeProviderTest {
protected:
    std::unique_ptr<TrustedTimeService> Clock(TrustedTimeEndpoints endpoints) {
        auto clock = std::make_unique<TrustedTimeService>(
            lifecycle, nullptr, std::make_shared<EngineTrustedTimeProvider>(),
            std::move(endpoints));
        // The handler takes the raw pointer because ownership goes to the caller. It is stored in
        // the clock's own event, so the clock is alive when it raises it.
        clock->OnServerTimeSynced().Add([this, c = clock.get()](int64_t s) {
            synced.push_back(s);
            // Read inside the handler, before later frames can move the clock on.
            timestampAtSync = c->Timestamp();
            framesAtSync = frames;
        });
        return clock;
    }
    void CountFrames() {
        lifecycle->OnUpdate().Add([this] { ++frames; });
    }

    std::vector<int64_t> synced;
    int64_t timestampAtSync = 0;
    int frames = 0;
    // The frame on which the sync arrived. If it is 8, the test expects (8 - 1) * 0.25 = 1.75, cut
    // to 1 whole second, on top of the server's date.
    int framesAtSync = 0;
};

TEST_F(TrustedTimeOverLoopbackTest, TheFirstDateSourceAnswersAndNoOtherIsAsked) {
    first.On("/", DateReply(kHttpDate));
    auto clock =
        Clock({first.Url("/"), second.Url("/"), TrustedTimeEndpoints::ServiceUrl(service.Url(""))});
    CountFrames();
    // Frames last 0.25 seconds, a value that a binary float holds exactly, so the expected
    // timestamp gathers no rounding error.
    ASSERT_TRUE(StepUntil(
        world, [&] { return !synced.empty(); }, 20s, 0.25f));
    EXPECT_TRUE(clock->Trusted());
    EXPECT_EQ(synced, (std::vector<int64_t>{kHttpDateSeconds}));
    // The request went out on the first frame, where the counter was folded; what was
    // counted while it was answered stays on top of the server's date.
    EXPECT_EQ(timestampAtSync, kHttpDateSeconds + static_cast<int64_t>((framesAtSync - 1) * 0.25f));
    // Another 20 * 0.25 = 5 seconds of frames, to show that a synced clock sends no further
    // request in that time.
    world.Step(20, 0.25f);
    EXPECT_EQ(synced.size(), 1u);
    EXPECT_EQ(first.RequestCount(), 1u);
    EXPECT_EQ(first.Requests()[0].method, "HEAD");
    EXPECT_EQ(second.RequestCount(), 0u);
    EXPECT_EQ(service.RequestCount(), 0u);
}

TEST_F(TrustedTimeOverLoopbackTest, EachFailedSourceFallsBackToTheNext) {
    first.On("/", LoopbackServer::Reply::Text("", 500));
    std::string refused;
    {
        // Destroyed at the end of the block, which leaves an address where this server no longer
        // listens.
        LoopbackServer gone;
        refused = gone.Url("/");
    }
    // The last source answers with a good status but an unusable value, so it fails in the check
    // of the body and not in the request.
    service.On("/v2/server_time", LoopbackServer::Reply::Text(R"({"epoch_seconds": 0})"));
    auto clock =
        Clock({first.Url("/"), refused, TrustedTimeEndpoints::ServiceUrl(service.Url(""))});
    const std::string invalid =
        R"([TrustedTime] ERROR invalid epoch settings in Zantry response: {"epoch_seconds": 0})";
    // This error ends the chain, so both warnings from the date sources are already in the log.
    ASSERT_TRUE(StepUntil(world, [&] { return Lines(LogType::Error, invalid) == 1; }));

    EXPECT_FALSE(clock->Trusted());
    EXPECT_TRUE(synced.empty());
    std::vector<std::string> warnings;
    for (const auto& l : env.engineLog->Lines())
        if (l.type == LogType::Warning) warnings.push_back(l.text);
    // The two date sources log warnings because another source remains after each; the last one
    // logs an error.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(
        warnings[0].rfind(
            "[TrustedTime] ERROR in Trusted Time from " + first.Url("/") + ": HTTP/1.1 500 ", 0),
        0u)
        << warnings[0];
    // Can be compared whole, as no HTTP status line is part of this message.
    EXPECT_EQ(warnings[1], "[TrustedTime] ERROR in Trusted Time from " + refused +
                               ": Cannot connect to destination host. Falling back.");
    // The ending is 15 characters long. It is checked apart from the start because the reason
    // phrase between them is left open.
    EXPECT_EQ(warnings[0].substr(warnings[0].size() - 15), ". Falling back.");
    ASSERT_EQ(service.RequestCount(), 1u);
    EXPECT_EQ(service.Requests()[0].method, "GET");
    EXPECT_EQ(service.Requests()[0].path, "/v2/server_time");
}

TEST_F(TrustedTimeOverLoopbackTest, EmptyAddressesFailAtOnceNamingTheirSetting) {
    auto clock = Clock({});
    // One frame is enough: with no address set, there is no answer to wait for.
    world.Step(1, 0.25f);
    EXPECT_EQ(Lines(LogType::Warning,
                    "[TrustedTime] ERROR in Trusted Time: no address is set in "
                    "CoreSettings.TrustedTimeDateSourceUrl. Falling back."),
              1u);
    EXPECT_EQ(Lines(LogType::Warning,
                    "[TrustedTime] ERROR in Trusted Time: no address is set in "
                    "CoreSettings.TrustedTimeFallbackDateSourceUrl. Falling back."),
              1u);
    EXPECT_EQ(Lines(LogType::Error,
                    "[TrustedTime] ERROR in Zantry Trusted Time: no address is set in "
                    "CoreSettings.TrustedTimeServiceAddress"),
              1u);
    EXPECT_FALSE(clock->Trusted());
    world.Step(20, 0.25f);
    EXPECT_EQ(env.engineLog->Count("[TrustedTime]"), 3u);  // one round, no retry
}

TEST(TrustedTimeEndpointsTest, TheServiceUrlGetsItsPortAndPath) {
    // The port is added only where the address has none, and one trailing slash is dropped. Colons
    // inside the brackets of an IPv6 host do not count as a port: [::1] gets 7350, while [::1]:99
    // keeps 99. An empty address stays empty, so it can still be recognised as not set.
    const std::pair<const char*, const char*> cases[] = {
        {"https://time.example.org", "https://time.example.org:7350/v2/server_time"},
        {"https://time.example.org/", "https://time.example.org:7350/v2/server_time"},
        {"http://127.0.0.1:8123", "http://127.0.0.1:8123/v2/server_time"},
        {"https://[::1]", "https://[::1]:7350/v2/server_time"},
        {"https://[::1]:99", "https://[::1]:99/v2/server_time"},
        {"", ""},
    };
    for (const auto& [address, url] : cases)
        EXPECT_EQ(TrustedTimeEndpoints::ServiceUrl(address), url) << address;
}

}  // namespace
}  // namespace Zantry::Moxel::Core::TrustedTime
