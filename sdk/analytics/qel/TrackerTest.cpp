#include "sdk/analytics/qel/Tracker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/Application.h"
#include "engine/sys/File.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/analytics/qel/PersistableAnalyticsEvent.h"
#include "sdk/analytics/qel/QelConfig.h"
#include "sdk/analytics/qel/QelEvent.h"
#include "sdk/analytics/qel/QelTestSupport.h"

extern char** environ;

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using namespace std::chrono_literals;
using ::Engine::Testing::LoopbackServer;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::shared_ptr<const IConfig> Config(int maxPerFile = 50, std::string enabled = "") {
    AnalyticsConfig record;
    record.maxNumberOfEventsPerFile = maxPerFile;
    record.enabledEvents = std::move(enabled);
    return std::make_shared<QelConfig>(record);
}

PersistableAnalyticsEvent Event(int n, const std::string& name = "game_start") {
    AnalyticsDictionary values;
    values.Set("id", "e" + std::to_string(n));
    values.Set("name", name);
    values.Set("n", int32_t(n));
    return PersistableAnalyticsEvent(name, "e" + std::to_string(n), values);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines of every upload. Uploads of one tick run at once, so they are sorted.
std::vector<std::vector<std::string>> Uploads(const LoopbackServer& server) {
    std::vector<std::vector<std::string>> uploads;
    for (const auto& seen : server.Requests()) {
        std::vector<std::string> lines;
        for (const auto& item : Json::parse(seen.body)) lines.push_back(item.dump());
        uploads.push_back(lines);
    }
    std::sort(uploads.begin(), uploads.end());
    return uploads;
}

class TrackerTest : public Testing::QelTest {
protected:
    TrackerTest() {
        // File ages are compared with the files' real modification times.
        AnalyticsClock::Set(nullptr);
        ::Engine::Application::SetIdentity("com.example.bowling", "1.2.3", "Bowling", "Example");
        // Ticks are run by hand unless a test asks for the real timer.
        Tracker::Internal::SetTimerPeriod(1h);
        server.On("/push-analytics-v2", [this](const LoopbackServer::Seen&) {
            return LoopbackServer::Reply::Text("", status.load());
        });
    }

    std::string Url() const { return server.Url("/push-analytics-v2"); }
    void Tick() {
        Tracker::Internal::RunTick();
        ASSERT_TRUE(Tracker::Internal::WaitForUploads(20s));
        Pump();
    }
    std::string Read(const std::string& name) const {
        return ::Engine::File::ReadAllText(Folder() + name);
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        fs::create_directories(Folder());
        std::ofstream(Folder() + name, std::ios::binary) << text;
    }

    LoopbackServer server;
    std::atomic<int> status{200};
};

TEST_F(TrackerTest, FilesRotateByCountAndByAgeAndTakeTheirSequenceInTheName) {
    AnalyticsClock::Set(scope.clock);
    clock.SetWallClock(::Engine::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
    Tracker::Initialise(Config(), "", "");
    for (int i = 0; i < 51; ++i) Tracker::TrackEventOptimized(Event(i));
    clock.Advance(300);  // exactly 300 s after the second file opened: still used
    Tracker::TrackEventOptimized(Event(51));
    clock.Advance(1);
    Tracker::TrackEventOptimized(Event(52));
    Tracker::FlushPendingEvents();
    EXPECT_EQ(Files(), (std::vector<std::string>{"events_1700000000000_1.json",
                                                 "events_1700000000000_2.json",
                                                 "events_1700000301000_3.json"}));
    EXPECT_EQ(Lines(Read("events_1700000000000_1.json")).size(), 50u);
    EXPECT_EQ(Lines(Read("events_1700000000000_2.json")).size(), 2u);
    EXPECT_EQ(Lines(Read("events_1700000301000_3.json")),
              std::vector<std::string>{Event(52).ToJson()});
}

TEST_F(TrackerTest, WritesAreBufferedUntilTenEventsOrAPauseFlush) {
    Tracker::Initialise(Config(), "", "");
    for (int i = 0; i < 3; ++i) Tracker::TrackEventOptimized(Event(i));
    const std::string name = fs::path(Tracker::Internal::CurrentFilePath()).filename().string();
    EXPECT_EQ(Read(name), "");
    Tracker::FlushPendingEvents();
    EXPECT_EQ(Lines(Read(name)).size(), 3u);
    for (int i = 3; i < 12; ++i) Tracker::TrackEventOptimized(Event(i));
    EXPECT_EQ(Lines(Read(name)).size(), 3u);
    Tracker::TrackEventOptimized(Event(12));  // the tenth unflushed event
    EXPECT_EQ(Lines(Read(name)).size(), 13u);
}

TEST_F(TrackerTest, RefusesEventsBeforeInitialiseAndOutsideTheEnabledList) {
    Tracker::TrackEventOptimized(Event(0));
    EXPECT_EQ(env.engineLog->Count(
                  "Can't track event: game_start because the Tracker is not initialised"),
              1u);
    Tracker::Initialise(Config(50, "game_start|game_finish"), "", "");
    Tracker::TrackEventOptimized(Event(1, "game_start"));
    Tracker::TrackEventOptimized(Event(2, "fs_shown"));
    Tracker::TrackEventOptimized(Event(3, "game_finish"));
    Tracker::FlushPendingEvents();
    const auto files = Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Lines(Read(files[0])),
              (std::vector<std::string>{Event(1).ToJson(), Event(3, "game_finish").ToJson()}));
    EXPECT_EQ(env.engineLog->Count("AnalyticsLog/Tracker: Event ignored: fs_shown"), 1u);
}

TEST_F(TrackerTest, FiftyEventsMakeOneFileAndOnePostOfItsLines) {
    Tracker::Initialise(Config(), "", Url());
    for (int i = 0; i < 50; ++i) Tracker::TrackEventOptimized(Event(i));
    Tick();
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto seen = server.Requests()[0];
    EXPECT_EQ(seen.method, "POST");
    std::string expected = "[";
    for (int i = 0; i < 50; ++i) expected += (i ? "," : "") + Event(i).ToJson();
    EXPECT_EQ(seen.body, expected + "]");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    EXPECT_EQ(seen.Header("Charset"), "UTF-8");
    EXPECT_EQ(seen.Header("X-Zantry-App"), "com.example.bowling");
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(env.engineLog->Count("Successfully pushed 50 events"), 1u);
}

TEST_F(TrackerTest, TheTimerShipsEventsOnItsOwnAndATickClosesTheOpenFile) {
    Tracker::Internal::SetTimerPeriod(20ms);
    Tracker::Initialise(Config(), "", Url());
    Tracker::TrackEventOptimized(Event(0));
    const std::string first = Tracker::Internal::CurrentFilePath();
    for (int i = 0; i < 500 && server.RequestCount() == 0; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server.RequestCount(), 1u);
    ASSERT_TRUE(Tracker::Internal::WaitForUploads(20s));
    Tracker::TrackEventOptimized(Event(1));
    EXPECT_NE(Tracker::Internal::CurrentFilePath(), first);
    EXPECT_FALSE(fs::exists(first));
}

TEST_F(TrackerTest, AServerErrorKeepsTheFileAndTheBackOffSpacesTheRetries) {
    status = 500;
    Tracker::Initialise(Config(), "", Url());
    Tracker::TrackEventOptimized(Event(0));
    std::vector<int> sentAtTick;
    for (int tick = 1; tick <= 48; ++tick) {
        const size_t before = server.RequestCount();
        Tick();
        if (server.RequestCount() > before) sentAtTick.push_back(tick);
    }
    // 0 -> 2 -> 4 -> 8 -> 16, capped: 5 s, then 10, 20, 40, 80 and 80 s apart.
    EXPECT_EQ(sentAtTick, (std::vector<int>{1, 3, 7, 15, 31, 47}));
    EXPECT_EQ(Tracker::Internal::SuspendSending(), 16);
    EXPECT_EQ(Files().size(), 1u);
    for (const auto& upload : Uploads(server))
        EXPECT_EQ(upload, std::vector<std::string>{Event(0).ToJson()});
    EXPECT_GE(env.engineLog->Count("Error when sending events: InternalServerError"), 1u);

    status = 204;
    for (int tick = 0; tick < 16; ++tick) Tick();
    EXPECT_EQ(Tracker::Internal::SuspendSending(), 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(TrackerTest, EachFailedFileOfARoundRaisesTheBackOffAndOneSuccessResetsIt) {
    status = 503;
    Tracker::Initialise(Config(1), "", Url());
    for (int i = 0; i < 3; ++i) Tracker::TrackEventOptimized(Event(i));
    Tick();  // two full files and the open one: three failures
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(Tracker::Internal::SuspendSending(), 8);
    EXPECT_EQ(Files().size(), 3u);
    status = 200;
    for (int tick = 0; tick < 8; ++tick) Tick();
    EXPECT_EQ(server.RequestCount(), 6u);
    EXPECT_EQ(Tracker::Internal::SuspendSending(), 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(TrackerTest, NoAnswerKeepsTheFileForALaterRun) {
    std::string deadUrl;
    {
        LoopbackServer gone;
        deadUrl = gone.Url("/push-analytics-v2");
    }
    Tracker::Initialise(Config(), "", deadUrl);
    Tracker::TrackEventOptimized(Event(0));
    Tick();
    EXPECT_EQ(Tracker::Internal::SuspendSending(), 2);
    EXPECT_EQ(Tracker::Internal::QueuedFiles().size(), 1u);
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(TrackerTest, ARejectedFileIsLoggedAndDeleted) {
    status = 400;
    WriteFile("events_1_1.json", "{\"a\":1}\n{\"b\":2}\n");
    WriteFile("events_2_1.json", "{\"a\":1}\n{\"b\":2\n\n");
    Tracker::Initialise(Config(), "", Url());
    Tick();
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Tracker::Internal::SuspendSending(), 0);
    EXPECT_EQ(env.engineLog->Count("QEL rejected the event file (total=2 truncation_likely=False). "
                                   "Please check the events console for more information."),
              1u);
    EXPECT_EQ(env.engineLog->Count("QEL rejected the event file (total=2 truncation_likely=True)"),
              1u);
}

TEST_F(TrackerTest, FilesOfAnEarlierRunAreSentOldestFirstAtTheNextStart) {
    // Creation order: 8, 7, 5, 3, then the two that are never sent. File times are coarse:
    // the pauses make them differ.
    WriteFile("events_8_1.json", "{\"old\":1}\n");
    fs::last_write_time(Folder() + "events_8_1.json",
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 7) - 1s);
    std::this_thread::sleep_for(20ms);
    WriteFile("events_7_1.json", "{\"young\":1}\n");
    fs::last_write_time(Folder() + "events_7_1.json",
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 7) + 1min);
    std::this_thread::sleep_for(20ms);
    WriteFile("events_5_1.json", "{\"file\":1}\n");
    std::this_thread::sleep_for(20ms);
    WriteFile("events_3_1.json", "{\"file\":2}\n{\"file\":3}\n");
    WriteFile(".hidden", "{\"file\":0}\n");
    WriteFile("events_9_1.json", "\n\n");

    Tracker::Initialise(Config(), "", Url());
    std::vector<std::string> queued;
    for (const auto& path : Tracker::Internal::QueuedFiles())
        queued.push_back(fs::path(path).filename().string());
    EXPECT_EQ(queued,
              (std::vector<std::string>{"events_8_1.json", "events_7_1.json", "events_5_1.json",
                                        "events_3_1.json", "events_9_1.json"}));
    Tick();
    EXPECT_EQ(Uploads(server),
              (std::vector<std::vector<std::string>>{
                  {"{\"file\":1}"}, {"{\"file\":2}", "{\"file\":3}"}, {"{\"young\":1}"}}));
    // The hidden file is never queued; the one of only line feeds is never sent and waits
    // for the lifetime purge; the one past the lifetime was deleted unsent.
    EXPECT_EQ(Files(), (std::vector<std::string>{".hidden", "events_9_1.json"}));
}

TEST_F(TrackerTest, ALastLineCutShortIsDroppedAndTheRestOfTheFileSent) {
    WriteFile("events_1_1.json", "{\"a\":1}\n{\"b\":2}\n{\"c\":");
    WriteFile("events_2_1.json", "{\"a\":1}\n{\"whole\":true}");
    Tracker::Initialise(Config(), "", Url());
    Tick();
    EXPECT_EQ(Uploads(server), (std::vector<std::vector<std::string>>{
                                   {"{\"a\":1}", "{\"b\":2}"}, {"{\"a\":1}", "{\"whole\":true}"}}));
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(env.engineLog->Count("Dropped the incomplete last line of events_1_1.json"), 1u);
}

TEST_F(TrackerTest, ANewFileNeverTruncatesOneOfTheSameName) {
    AnalyticsClock::Set(scope.clock);
    clock.SetWallClock(::Engine::DateTime::FromUnixTimeMilliseconds(42));
    WriteFile("events_42_1.json", "{\"left\":1}\n");
    Tracker::Initialise(Config(), "", "");
    Tracker::TrackEventOptimized(Event(0));
    Tracker::FlushPendingEvents();
    EXPECT_EQ(Read("events_42_1.json"), "{\"left\":1}\n");
    EXPECT_EQ(Lines(Read("events_42_2.json")), std::vector<std::string>{Event(0).ToJson()});
}

TEST_F(TrackerTest, WithoutAGatewayFilesAreKeptAndNothingIsSent) {
    Tracker::Initialise(Config(), "", "");
    Tracker::TrackEventOptimized(Event(0));
    Tick();
    Tick();
    Tracker::FlushPendingEvents();
    EXPECT_EQ(server.RequestCount(), 0u);
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(Lines(Read(Files()[0])).size(), 1u);
}

TEST_F(TrackerTest, DefaultPathRecordsAreWrittenAsOneLineEach) {
    Tracker::Initialise(Config(), "", "");
    ZantryAnalyticsEventParameters parameters(Testing::FixedSources());
    QelEvent::Create("game_start", parameters, std::string("{\"text\":\"two\\nlines\"}"),
                     std::nullopt, std::nullopt, &Tracker::TrackEvent, std::nullopt,
                     QelSessionInfo{"s", 1, 1});
    QelEvent::Create("game_start", parameters, std::string("{broken"), std::nullopt, std::nullopt,
                     &Tracker::TrackEvent, std::nullopt, QelSessionInfo{"s", 1, 1});
    Tracker::FlushPendingEvents();
    const auto lines = Lines(Read(Files().at(0)));
    ASSERT_EQ(lines.size(), 1u);  // the record that cannot be serialised is dropped
    EXPECT_EQ(Json::parse(lines[0])["data"]["text"], "two\nlines");
}

// Writers on other threads, overlapping timer ticks, uploads completing on the pool and
// pause flushes on this thread: every event arrives exactly once.
TEST_F(TrackerTest, ConcurrentWritersTicksAndFlushesLoseAndRepeatNothing) {
    Tracker::Internal::SetTimerPeriod(5ms);
    Tracker::Initialise(Config(7), "", Url());
    constexpr int kThreads = 4;
    constexpr int kPerThread = 300;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) Tracker::TrackEventOptimized(Event(t * 10000 + i));
        });
    for (int i = 0; i < 50; ++i) {
        Tracker::FlushPendingEvents();
        Tracker::Internal::RunTick();
        Pump();
    }
    for (auto& w : writers) w.join();
    Tracker::Internal::DisposeTimer();
    ASSERT_TRUE(Tracker::Internal::WaitForUploads(20s));
    Tick();
    std::multiset<std::string> received;
    for (const auto& upload : Uploads(server))
        for (const auto& line : upload) received.insert(line);
    std::multiset<std::string> expected;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kPerThread; ++i)
            expected.insert(Json::parse(Event(t * 10000 + i).ToJson()).dump());
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(Files().empty());
}

// A writer process killed mid-run: whatever it had written whole reaches the gateway after
// the restart, once.
constexpr const char* kChildDirVariable = "QEL_KILL_CHILD_DIR";

TEST(QelKillChild, WritesUntilKilled) {
    const char* dir = std::getenv(kChildDirVariable);
    if (!dir) GTEST_SKIP() << "runs only as the child of KilledWriterLosesNoWholeLine";
    ::Engine::Testing::TestWorld world;
    ::Engine::Application::SetPersistentDataPath(dir);
    Utils::EngineThreadExecutor::Initialize();
    Tracker::Internal::SetTimerPeriod(1h);
    Tracker::Initialise(Config(), "", "");
    std::string padding(300, 'x');
    for (int i = 0;; ++i) {
        AnalyticsDictionary values;
        values.Set("n", int32_t(i));
        values.Set("padding", padding);
        Tracker::TrackEventOptimized(PersistableAnalyticsEvent("game_start", "", values));
        if (i % 7 == 0) Tracker::FlushPendingEvents();
    }
}

TEST_F(TrackerTest, KilledWriterLosesNoWholeLine) {
    const std::string dataDir = world.dataPath() + "/child";
    fs::create_directories(dataDir);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    envStrings.push_back(std::string(kChildDirVariable) + "=" + dataDir);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=QelKillChild.WritesUntilKilled";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    const std::string childFolder = dataDir + "/ZantryAnalyticsSDK/";
    const auto bytesWritten = [&] {
        uintmax_t total = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(childFolder, ec)) total += e.file_size(ec);
        return total;
    };
    for (int i = 0; i < 3000 && bytesWritten() < 400'000; ++i) std::this_thread::sleep_for(5ms);
    ::kill(child, SIGKILL);
    int wstatus = 0;
    ::waitpid(child, &wstatus, 0);
    ASSERT_TRUE(WIFSIGNALED(wstatus));
    ASSERT_GE(bytesWritten(), 400'000u);

    std::multiset<std::string> whole;
    for (const auto& e : fs::directory_iterator(childFolder)) {
        const std::string text = ::Engine::File::ReadAllText(e.path().string());
        auto lines = Lines(text);
        if (!text.empty() && text.back() != '\n' && !lines.empty()) lines.pop_back();
        for (const auto& line : lines) whole.insert(Json::parse(line).dump());
    }
    ASSERT_GT(whole.size(), 1000u);

    ::Engine::Application::SetPersistentDataPath(dataDir);
    Tracker::Initialise(Config(), "", Url());
    Tick();
    std::multiset<std::string> received;
    for (const auto& upload : Uploads(server))
        for (const auto& line : upload) received.insert(line);
    EXPECT_EQ(received, whole);
    ::Engine::Application::SetPersistentDataPath(world.dataPath());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
