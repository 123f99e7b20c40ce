/*
 * Exercises the event session, its ring of recent events and the study slot, mostly by making
 * calls and then reading back what was kept. The session and the study slot are process-wide, so
 * their fixtures reset them before and after each test, while the buffer tests build their own
 * instances. Two tests run several threads and join them before checking counts and order. The
 * study tests install a module that writes down each call, so that both the arguments and their
 * order can be compared.
 */
#include <gtest/gtest.h>

#include <any>
#include <locale>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"
#include "sdk/replay/core/EventBuffer.h"
#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/OstrimStudies.h"

namespace {

using namespace OstrimCore;

constexpr const char* kKey =
    "ostdev_0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef.s";

class OstrimSessionTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps a test free of what ran earlier and leaves nothing for the
    // next one. ResetShared clears the same object in place, so the `session` reference stays
    // valid throughout.
    OstrimSessionTest() { OstrimSession::ResetShared(); }
    ~OstrimSessionTest() override { OstrimSession::ResetShared(); }
    OstrimSession& session = OstrimSession::Shared();

    std::vector<BufferedEvent> Events() const {
        // Before an accepted configuration there is no buffer; an empty list then lets a test
        // check its event count without a null check.
        auto buffer = session.Buffer();
        return buffer ? buffer->Events() : std::vector<BufferedEvent>{};
    }
};

TEST_F(OstrimSessionTest, OnlyTheIosKindWithANonBlankKeyConfigures) {
    struct Case {
        OstrimPlatformKind platform;
        std::string key;
    };
    // The first three rows fail on the platform, the next two on the key and the last on both.
    // Nothing is reset between rows, so a configuration wrongly accepted in one row also fails the
    // rows after it.
    const std::vector<Case> ignored = {
        {OstrimPlatformKind::Android, kKey}, {OstrimPlatformKind::Editor, kKey},
        {OstrimPlatformKind::Other, kKey},   {OstrimPlatformKind::Ios, ""},
        {OstrimPlatformKind::Ios, " \t\n"},  {OstrimPlatformKind::Android, "  "},
    };
    for (const auto& c : ignored) {
        session.Configure(c.key, {}, c.platform);
        // Logging while unconfigured must be harmless and must not create a buffer.
        session.Log("game_launch", nullptr);
        EXPECT_FALSE(session.IsConfigured())
            << static_cast<int>(c.platform) << " '" << c.key << "'";
        EXPECT_FALSE(session.IsEnabled());
        EXPECT_EQ(session.Buffer(), nullptr);
    }

    // Both values need correcting, which shows that the session stores the clamped copy: 99
    // becomes 30, and the odd 241 becomes 240.
    OstrimOptions options;
    options.Fps = 99;
    options.ShortSide = 241;
    session.Configure(std::string("  ") + kKey + "\n", options, OstrimPlatformKind::Ios);
    EXPECT_TRUE(session.IsConfigured());
    EXPECT_TRUE(session.IsEnabled());
    EXPECT_EQ(session.ApiKey(), kKey);
    EXPECT_EQ(session.Options().Fps, 30);
    EXPECT_EQ(session.Options().ShortSide, 240);
    ASSERT_NE(session.Buffer(), nullptr);
    EXPECT_EQ(session.Buffer()->MemoryCapacity(), 256);
}

TEST_F(OstrimSessionTest, ALaterConfigurationReplacesKeyAndOptionsButKeepsBufferAndFlag) {
    session.Configure("key-1", {}, OstrimPlatformKind::Ios);
    session.Log("first", nullptr);
    // Keeps the pointer so that the test can later tell the same buffer from a new one with equal
    // contents.
    const auto buffer = session.Buffer();
    session.Disable();
    EXPECT_TRUE(session.IsConfigured());
    EXPECT_FALSE(session.IsEnabled());

    // This second configuration arrives after Disable: it must replace the key and options yet
    // leave the session off.
    OstrimOptions options;
    options.MaxDiskMb = 5;
    session.Configure("key-2", options, OstrimPlatformKind::Ios);
    EXPECT_EQ(session.ApiKey(), "key-2");
    EXPECT_EQ(session.Options().MaxDiskMb, 5);
    EXPECT_EQ(session.Buffer(), buffer);
    EXPECT_FALSE(session.IsEnabled()) << "disabling is final";
    // The session is configured but disabled, so this event is dropped and "first" remains the
    // only one.
    session.Log("after", nullptr);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].Name, "first");
}

TEST_F(OstrimSessionTest, TheUserIdNeedsAConfigurationAndAnEmptyOneClearsIt) {
    // The session isn't configured yet, so this id is ignored, not held back for later.
    session.SetUserId("early");
    session.Configure(kKey, {}, OstrimPlatformKind::Ios);
    EXPECT_EQ(session.UserId(), std::nullopt) << "set before the configuration, it is lost";
    session.Log("anonymous", nullptr);

    session.SetUserId("user-7");
    session.Log("known", nullptr);
    session.SetUserId("");
    EXPECT_EQ(session.UserId(), std::nullopt);
    session.Log("cleared", nullptr);

    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    // An event stores the id that was current when it was logged; later changes don't reach back.
    // Having no id is stored as an empty string.
    EXPECT_EQ(events[0].UserId, "");
    EXPECT_EQ(events[1].UserId, "user-7");
    EXPECT_EQ(events[2].UserId, "");
    EXPECT_EQ(events[0].Sequence, 1);
    EXPECT_EQ(events[2].Sequence, 3);
}

TEST_F(OstrimSessionTest, PropertiesAreCopiedAsInvariantTextWhateverTheDeviceLocale) {
    const Engine::CultureInfo& before = Engine::CultureInfo::CurrentCulture();
    const Engine::CultureInfo* french = Engine::CultureInfo::Find("fr-FR");
    ASSERT_NE(french, nullptr);
    // French writes a decimal comma, so formatting that followed the current culture would give
    // "1,5" where the test wants "1.5".
    Engine::CultureInfo::SetCurrentCulture(*french);
    // A default-constructed std::locale is a copy of the current global one. If the line in the
    // try block throws, restoring it later is therefore still correct.
    std::locale oldLocale;
    try {
        oldLocale = std::locale::global(std::locale("fr_FR.UTF-8"));
    } catch (const std::runtime_error&) {
        // Not installed here; the engine's culture is what formatting could read.
    }

    struct Opaque {};
    session.Configure(kKey, {}, OstrimPlatformKind::Ios);
    // Ten entries go in and eight come out: the Opaque value has no text form, and the last entry
    // has an empty key. The empty std::any stays, as "".
    const OstrimProperties properties = {
        {"rate", 1.5},
        {"big", 1234567.25},
        {"count", 3},
        {"on", true},
        {"off", false},
        {"name", std::string("lane 3")},
        {"literal", "plain"},
        {"nothing", std::any()},
        {"opaque", Opaque{}},  // no text form: dropped on its own
        {"", std::string("no key")},
    };
    // Properties become text during this call, while the French settings are still active; doing
    // it after the restore would test nothing.
    session.Log("scored", &properties);

    // Both settings affect the whole process, so they are put back before the first ASSERT, which
    // would leave the function on failure.
    std::locale::global(oldLocale);
    Engine::CultureInfo::SetCurrentCulture(before);

    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    const BufferedEvent::PropertyMap want = {
        {"rate", "1.5"},  {"big", "1234567.25"}, {"count", "3"},       {"on", "true"},
        {"off", "false"}, {"name", "lane 3"},    {"literal", "plain"}, {"nothing", ""},
    };
    EXPECT_EQ(*events[0].Properties, want);
}

TEST_F(OstrimSessionTest, EventsWithoutPropertiesShareTheEmptyMapAndBlankNamesAreDropped) {
    session.Configure(kKey, {}, OstrimPlatformKind::Ios);
    // An empty map and a null pointer are different inputs that must end the same way.
    const OstrimProperties none;
    session.Log("a", nullptr);
    session.Log("b", &none);
    session.Log("   ", nullptr);
    session.Log("", nullptr);
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Properties, BufferedEvent::EmptyProperties());
    EXPECT_EQ(events[1].Properties, BufferedEvent::EmptyProperties());
    EXPECT_EQ(events[1].Sequence, 2);
    // Comparing shared pointers compares addresses, so this asks for the very same map, not just
    // another empty one.
    EXPECT_EQ(OstrimSession::CopyProperties(nullptr), OstrimSession::NoProperties());
    EXPECT_EQ(OstrimSession::CopyProperties(&none), OstrimSession::NoProperties());
}

TEST(EventBufferTest, The257thEventEvictsTheOldestAndSequencesKeepRising) {
    EventBuffer buffer(256);
    // Fills the buffer exactly to capacity, so nothing has been evicted yet.
    for (int i = 1; i <= 256; ++i) ASSERT_TRUE(buffer.Append("e" + std::to_string(i), "", nullptr));
    EXPECT_EQ(buffer.EvictedCount(), 0);
    ASSERT_TRUE(buffer.Append("e257", "u", nullptr));
    const auto events = buffer.Events();
    ASSERT_EQ(events.size(), 256u);
    // With 257 events appended and 256 kept, number 1 is gone and the list runs from 2 to 257.
    EXPECT_EQ(events.front().Sequence, 2);
    EXPECT_EQ(events.front().Name, "e2");
    EXPECT_EQ(events.back().Sequence, 257);
    EXPECT_EQ(events.back().UserId, "u");
    EXPECT_EQ(buffer.EvictedCount(), 1);

    // The refusal is reported as false, and the newest event must still be number 257.
    EXPECT_FALSE(buffer.Append(" ", "", nullptr));
    EXPECT_EQ(buffer.Events().back().Sequence, 257) << "a refused event takes no number";
}

TEST(EventBufferTest, ACapacityOfZeroOrLessIsRefused) {
    for (int capacity : {0, -1}) {
        try {
            EventBuffer buffer(capacity);
            // Reached only when the constructor accepts the capacity. The failure then names the
            // value, as both go through the same loop body.
            ADD_FAILURE() << capacity;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("memoryCapacity"), std::string::npos);
        }
    }
}

// Four threads append 2000 events each, 8000 in all, to a buffer of 64. That leaves 7936 evicted
// and numbers 7937 to 8000 in the buffer.
TEST(EventBufferTest, ConcurrentAppendsLoseNoNumberAndCountEveryEviction) {
    EventBuffer buffer(64);
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&buffer, t] {
            for (int i = 0; i < kEach; ++i) buffer.Append("t" + std::to_string(t), "", nullptr);
        });
    // The threads hold a reference to the local buffer, so they must finish before it is read and
    // before it goes out of scope.
    for (auto& t : threads) t.join();
    const auto events = buffer.Events();
    ASSERT_EQ(events.size(), 64u);
    EXPECT_EQ(buffer.EvictedCount(), kThreads * kEach - 64);
    EXPECT_EQ(events.back().Sequence, kThreads * kEach);
    // A step of exactly one between neighbours rules out duplicate, missing and misplaced numbers
    // among the events kept.
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_EQ(events[i].Sequence, events[i - 1].Sequence + 1);
}

TEST_F(OstrimSessionTest, LoggingFromManyThreadsWhileTheUserIdChanges) {
    // Configured before any thread starts, so none of the 1500 events can be turned away as too
    // early.
    session.Configure(kKey, {}, OstrimPlatformKind::Ios);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 500; ++i) session.Log("tick", nullptr);
        });
    // Even rounds clear the id and odd rounds set it, while the other threads log. Each event must
    // carry one of these two values whole, never a mix.
    for (int i = 0; i < 200; ++i) session.SetUserId(i % 2 ? "odd" : "");
    for (auto& t : threads) t.join();
    const std::set<std::string> allowed = {"", "odd"};
    for (const auto& e : Events()) EXPECT_TRUE(allowed.count(e.UserId)) << e.UserId;
    // Log swallows exceptions, so a lost event would show only in this count: 3 times 500 is 1500,
    // less the 256 kept, makes 1244 evicted.
    EXPECT_EQ(session.Buffer()->EvictedCount(), 1500 - 256);
}

// A module that records what the study slot hands it.
class RecordingStudies : public IOstrimStudiesModule {
public:
    void Configure(const std::string& apiKey) override { calls.push_back("Configure " + apiKey); }
    void SetUserId(const std::string& userId) override { calls.push_back("SetUserId " + userId); }
    void Log(const std::string& eventName, const OstrimProperties* properties) override {
        // Records only whether a properties pointer was passed, as a trailing " +"; the contents
        // aren't kept.
        calls.push_back("Log " + eventName + (properties ? " +" : ""));
    }
    void RegisterTrigger(const std::string& trigger, bool oncePerUser) override {
        calls.push_back("RegisterTrigger " + trigger + (oncePerUser ? " once" : ""));
    }
    // Written without a lock, so the module suits only tests that call it from one thread.
    std::vector<std::string> calls;
};

class OstrimStudiesTest : public ::testing::Test {
protected:
    // The slot is reached through static calls, so a module, key or flag left by one test would
    // otherwise show up in the next.
    OstrimStudiesTest() { OstrimStudies::Reset(); }
    ~OstrimStudiesTest() override { OstrimStudies::Reset(); }
    std::shared_ptr<RecordingStudies> module = std::make_shared<RecordingStudies>();
};

TEST_F(OstrimStudiesTest, WithoutAModuleOnlyTheUserIdAndTheFlagAreKept) {
    OstrimStudies::Configure("key", std::string("u"));
    OstrimStudies::SetUserId("user-1");
    OstrimStudies::SetEnabled(false);
    OstrimStudies::Log("game_launch", nullptr);
    EXPECT_FALSE(OstrimStudies::IsConfigured());
    EXPECT_TRUE(OstrimStudies::IsDisabled());
    EXPECT_EQ(OstrimStudies::RememberedUserId(), "user-1");
    // With no module in place, the key isn't held as pending, and enabling later has nothing to
    // start from.
    EXPECT_EQ(OstrimStudies::PendingKey(), std::nullopt);
}

TEST_F(OstrimStudiesTest, AKeyGivenWhileDisabledWaitsAndStartsOnEnabling) {
    OstrimStudies::SetModule(module);
    // Triggers are put straight into the pending list before the slot is configured; the second
    // flag is what the module receives as oncePerUser.
    OstrimStudies::PendingTriggers().push_back({"opened_shop", true});
    OstrimStudies::PendingTriggers().push_back({"won", false});
    OstrimStudies::SetEnabled(false);
    // A blank key comes first, then a padded one. Only the second may be left waiting, trimmed,
    // with the module not called at all.
    OstrimStudies::Configure("   ", std::string("u"));
    OstrimStudies::Configure("  study-key ", std::string("user-9"));
    EXPECT_EQ(OstrimStudies::PendingKey(), "study-key");
    EXPECT_TRUE(module->calls.empty());
    OstrimStudies::Log("ignored", nullptr);

    OstrimStudies::SetEnabled(true);
    // The order counts: the key goes first, then the user id, then the triggers as they were
    // queued. The "ignored" event from the disabled time isn't replayed.
    const std::vector<std::string> started = {"Configure study-key", "SetUserId user-9",
                                              "RegisterTrigger opened_shop once",
                                              "RegisterTrigger won"};
    EXPECT_EQ(module->calls, started);
    EXPECT_TRUE(OstrimStudies::IsConfigured());
    EXPECT_EQ(OstrimStudies::PendingKey(), std::nullopt);
    EXPECT_TRUE(OstrimStudies::PendingTriggers().empty());

    const OstrimProperties props = {{"k", 1}};
    OstrimStudies::Log("scored", &props);
    OstrimStudies::Log(" ", nullptr);
    OstrimStudies::SetUserId("user-10");
    OstrimStudies::SetEnabled(false);
    OstrimStudies::Log("while off", nullptr);
    // Skips the four startup calls checked above. Of the later calls, the blank event name and the
    // event logged while off must leave no entry, while the new user id is passed on at once.
    EXPECT_EQ(std::vector<std::string>(module->calls.begin() + 4, module->calls.end()),
              (std::vector<std::string>{"Log scored +", "SetUserId user-10"}));
}

}  // namespace
