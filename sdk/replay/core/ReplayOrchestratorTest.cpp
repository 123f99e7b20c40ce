/*
 * Drives a ReplayOrchestrator against a scriptable native module, a clock held in `now` and a
 * temporary directory, then checks the native calls, the rows left in the pending log and the log
 * lines. A test usually sets `now`, sends an event or a tick, and pumps the main thread's queue
 * until the asynchronous work has settled. Scripted outcomes make a chosen call refuse, throw or
 * take longer, which is how the failure and timing cases are built. Two plain tests cover the
 * static size and byte calculations without the fixture.
 */
#include "sdk/replay/core/ReplayOrchestrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/core/PendingReplayLog.h"
#include "sdk/replay/core/ReplayDefaults.h"
#include "vendor/ostrim-native/ScriptableNativeReplay.h"

namespace OstrimCore {
namespace {

using Op = OstrimNative::ScriptableNativeReplay::Op;
using Outcome = OstrimNative::ScriptableNativeReplay::Outcome;
using Capture = ReplayOrchestrator::Capture;
using Engine::TimeSpan;

constexpr const char* kTriggerId = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";

// The trigger has no end event and a sampling rate of 1.0, so a recording made with it lasts
// `seconds` unless something else stops it.
ReplayConfig Config(int seconds = 12) {
    ReplayConfig config = ReplayDefaults::Config(
        {ReplayTrigger{kTriggerId, "game_launch", std::nullopt, seconds, 1.0}});
    return config;
}

// Runs the main thread's queue until `done` holds (or 10 s pass).
template <class Pred>
bool Pump(Pred done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        Engine::MainThreadContext::Drain();
        // The short sleep gives work on other threads time to finish and queue its continuation
        // here.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Runs whatever was queued after the last check. The predicate is then asked again, so the
    // result describes the state after this drain, and a timeout shows up as false.
    Engine::MainThreadContext::Drain();
    return done();
}

class ReplayOrchestratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::MarkMainThread();
        // The queue is shared by the whole process, so work left over from an earlier test must
        // not run in this one.
        Engine::MainThreadContext::Clear();
    }
    void TearDown() override {
        if (orchestrator) {
            // The result is ignored: teardown goes on even when the wait times out. Waiting first
            // lets the metadata calls finish while the orchestrator and the module still exist.
            Pump([&] { return orchestrator->MetadataIdle(); });
            orchestrator.reset();
        }
        // Empties the queue before the fixture goes away, since queued work could still reach the
        // clock and log callbacks that point into it.
        Pump([] { return Engine::MainThreadContext::PendingCount() == 0; });
    }

    // Without an argument this takes the module `native` holds at the time of the call, so a test
    // that replaces `native` must do it first.
    std::shared_ptr<ReplayOrchestrator> Make(std::shared_ptr<INativeReplay> module = {}) {
        ReplayOrchestrator::Settings settings;
        settings.native = module ? module : native;
        settings.directory = dir.path();
        settings.apiKey = "key";
        // Both this callback and the log callback capture the fixture, so the orchestrator must
        // not outlive it.
        settings.clock = [this] { return now; };
        // A fixed roll takes chance out of the sampling decision.
        settings.roll = [] { return 0.0; };
        settings.log = [this](const std::string& line) { logs.push_back(line); };
        auto made = ReplayOrchestrator::Create(std::move(settings));
        made->SetFrameSize(1080, 1920);
        return made;
    }

    // Applies the configuration and waits for the module to be prepared and told the policy.
    void Start(const ReplayConfig& config, bool onWifi = true) {
        orchestrator = Make();
        orchestrator->Apply(&config, onWifi, false);
        // The policy has a value only after a successful preparation, which makes it the signal to
        // wait for. An ASSERT inside a helper returns from the helper only, so the calling test
        // goes on after a failure here.
        ASSERT_TRUE(Pump([&] { return native->UploadsAllowed().has_value(); }));
    }

    // Inside the fixture this name hides the state type of the same name, which is why the tests
    // have to write OstrimCore::Idle for the state.
    void Idle() { ASSERT_TRUE(Pump([&] { return orchestrator->MetadataIdle(); })); }

    // The calls of the upload sequence, without device reads and policy.
    std::vector<Op> Sequence() const {
        // Works on a copy, so filtering leaves the module's own record complete for later checks.
        std::vector<Op> calls = native->Calls();
        std::erase_if(calls, [](Op op) {
            return op == Op::TryReadDevice || op == Op::SetUploadsAllowed || op == Op::Prepare;
        });
        return calls;
    }

    // Does not move the clock: `now` has to be set before the call.
    void Tick(bool onWifi = true, bool inBackground = false) {
        orchestrator->Tick(nullptr, onWifi, inBackground);
    }

    // Logs the start event and ticks the recording in.
    void BeginRecording() {
        orchestrator->OnEvent("game_launch");
        Tick();
        // The engine is already recording when the tick returns, without a pump. The capture
        // begins later, after the create and start calls, so tests that need it wait for
        // IsCapturing.
        ASSERT_TRUE(orchestrator->Engine().State()->As<Recording>());
    }

    Engine::Testing::TempDir dir;
    // Shared with the orchestrator built by Make. Loop tests replace it for each case, and
    // Sequence reads the current one.
    std::shared_ptr<OstrimNative::ScriptableNativeReplay> native =
        std::make_shared<OstrimNative::ScriptableNativeReplay>();
    // Read through the clock callback. It starts at zero and moves only when a test assigns it, so
    // recorded durations are exact.
    TimeSpan now;
    std::vector<std::string> logs;
    // Declared last so that it is destroyed first, before the log lines, clock, module and
    // directory it uses.
    std::shared_ptr<ReplayOrchestrator> orchestrator;
};

TEST_F(ReplayOrchestratorTest, HappyPathCreatesStartsCapturesUpdatesAndCompletes) {
    Start(Config());
    EXPECT_EQ(native->Calls().front(), Op::Prepare);
    EXPECT_EQ(native->UploadsAllowed(), true);
    BeginRecording();
    ASSERT_TRUE(Pump([&] { return orchestrator->IsCapturing(); }));
    // The row is in the log with both ids while the replay records.
    auto rows = PendingReplayLog::Load(dir.path());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].VideoUploadId, Engine::Guid::Empty());
    EXPECT_NE(rows[0].ReplayId, Engine::Guid::Empty());
    // The capture folder is named after the upper-case id, unlike ToString, which matters for an
    // exact comparison of paths.
    std::string upper = rows[0].LocalId.ToString();
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_EQ(native->CaptureDirectory(),
              (std::filesystem::path(dir.path()) / upper / "capture").string());

    // Just short of the 5 s step. The expected sequence holds two updates, for the ticks at 5 s
    // and 10 s, so this tick must add none.
    now = TimeSpan::FromSeconds(4.9);
    Tick();
    // Each update has to finish before the next tick, because an update still waiting when the
    // recording ends is dropped and the sequence would be shorter.
    Idle();
    now = TimeSpan::FromSeconds(5);
    Tick();
    Idle();
    now = TimeSpan::FromSeconds(10);
    Tick();
    Idle();
    now = TimeSpan::FromSeconds(12);
    Tick();
    // Idle alone is not enough, so the wait also asks that no update is owed and that the
    // completion is the last call.
    ASSERT_TRUE(Pump([&] {
        return orchestrator->MetadataIdle() && !orchestrator->NeedsUpdate() &&
               !Sequence().empty() && Sequence().back() == Op::CompleteReplay;
    }));
    EXPECT_EQ(Sequence(), (std::vector<Op>{Op::CreateMultipart, Op::StartReplay, Op::StartCapture,
                                           Op::UpdateReplay, Op::UpdateReplay, Op::StopCapture,
                                           Op::CompleteReplay}));
    const auto completed = native->Wires(Op::CompleteReplay);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_DOUBLE_EQ(completed[0].Duration, 12.0);
    ASSERT_EQ(completed[0].StartedEvents.size(), 1u);
    EXPECT_EQ(completed[0].StartedEvents[0].StartEvent, "game_launch");
    EXPECT_EQ(completed[0].Os, "iOS");
    // The log file itself is gone once its last row has been completed, not merely empty.
    EXPECT_FALSE(std::filesystem::exists(PendingReplayLog::PathIn(dir.path())));
    EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(logs.empty()) << logs.front();
    // Every call is kept as a JSON line, with its wire record where it has one.
    const auto lines = native->JsonLines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("\"call\":\"CompleteReplay\"") != std::string::npos &&
                                      l.find("\"startEvent\":\"game_launch\"") != std::string::npos;
                           }),
              lines.end());
}

// One scripted failure and what must follow from it. `once` limits the outcome to the first call,
// so a retry gets the module's normal answer; `rowsLeft` counts the rows still in the log after
// the recording has ended.
struct FailureCase {
    const char* name;
    Op op;
    Outcome outcome;
    bool once;
    std::vector<Op> sequence;
    size_t rowsLeft;
};

// A failed create gives the recording up and leaves no row. A failed start is tried once more at
// the end, and a failed capture start still leads to a completion. When the second start or the
// completion fails, the row stays in the log.
TEST_F(ReplayOrchestratorTest, EachFailingCallHasItsOutcome) {
    // The first flag is the call's answer, the second makes it throw, and the last field is a
    // delay.
    const Outcome no{false, false, {}};
    const Outcome throws{true, true, {}};
    const std::vector<FailureCase> cases = {
        {"create answers no", Op::CreateMultipart, no, false, {Op::CreateMultipart}, 0},
        {"create throws", Op::CreateMultipart, throws, false, {Op::CreateMultipart}, 0},
        {"start answers no, retried at the end", Op::StartReplay, no, true,
         {Op::CreateMultipart, Op::StartReplay, Op::StartReplay, Op::CompleteReplay}, 0},
        {"start throws, retried at the end", Op::StartReplay, throws, true,
         {Op::CreateMultipart, Op::StartReplay, Op::StartReplay, Op::CompleteReplay}, 0},
        {"start fails twice", Op::StartReplay, no, false,
         {Op::CreateMultipart, Op::StartReplay, Op::StartReplay}, 1},
        {"capture does not start", Op::StartCapture, no, false,
         {Op::CreateMultipart, Op::StartReplay, Op::StartCapture, Op::CompleteReplay}, 0},
        {"capture start throws", Op::StartCapture, throws, false,
         {Op::CreateMultipart, Op::StartReplay, Op::StartCapture, Op::CompleteReplay}, 0},
        {"complete answers no", Op::CompleteReplay, no, false,
         {Op::CreateMultipart, Op::StartReplay, Op::StartCapture, Op::StopCapture,
          Op::CompleteReplay},
         1},
        {"complete throws", Op::CompleteReplay, throws, false,
         {Op::CreateMultipart, Op::StartReplay, Op::StartCapture, Op::StopCapture,
          Op::CompleteReplay},
         1},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module starts with no recorded calls and no script from the case before.
        native = std::make_shared<OstrimNative::ScriptableNativeReplay>();
        // The cases share one directory, and some leave a row behind that would be counted in the
        // next case.
        std::filesystem::remove(PendingReplayLog::PathIn(dir.path()));
        now = TimeSpan();
        if (c.once)
            native->ScriptOnce(c.op, c.outcome);
        else
            native->Script(c.op, c.outcome);
        Start(Config());
        BeginRecording();
        Idle();
        if (c.op == Op::CreateMultipart) {
            // The recording is given up: no row, the engine idle, nothing captured.
            EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
        }
        // The end of the 12 s window. After a failed create this tick must add no call, so the
        // sequence stays at the single CreateMultipart.
        now = TimeSpan::FromSeconds(12);
        Tick();
        Idle();
        EXPECT_EQ(Sequence(), c.sequence);
        EXPECT_EQ(PendingReplayLog::Load(dir.path()).size(), c.rowsLeft);
        // Released while idle, before the next case replaces the module and deletes the log.
        orchestrator.reset();
    }
}

TEST_F(ReplayOrchestratorTest, AHeldEventMeetsTheFirstRulesOnlyOnceThePlayerIsPrepared) {
    // The configuration comes back before the module is prepared (a cached one, or a fast
    // answer): the event held until then still starts its replay.
    orchestrator = Make();
    // Start is not used here because it waits for the preparation, and the event has to arrive
    // before that.
    orchestrator->OnEvent("game_launch");
    const ReplayConfig config = Config();
    orchestrator->Apply(&config, true, false);
    // Nothing has been pumped yet, so having the rules is not enough to start the replay; it takes
    // the tick after the preparation.
    EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
    ASSERT_TRUE(Pump([&] { return native->UploadsAllowed().has_value(); }));
    Tick();
    EXPECT_TRUE(orchestrator->Engine().State()->As<Recording>());
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ReplayOrchestratorTest, PrepareFailureSkipsEveryReplay) {
    native->Script(Op::Prepare, Outcome{true, true, {}});
    orchestrator = Make();
    const ReplayConfig config = Config();
    orchestrator->Apply(&config, true, false);
    // Start would time out here: it waits for the upload policy, which is never set when the
    // preparation throws.
    Idle();
    orchestrator->OnEvent("game_launch");
    Tick();
    EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Ostrim: replay skipped (the native player is not ready)");
    EXPECT_TRUE(Sequence().empty());
    EXPECT_FALSE(native->UploadsAllowed().has_value());
}

TEST_F(ReplayOrchestratorTest, WifiOnlyOnCellularRecordsWithoutUploadAndResumesNothing) {
    PendingReplay pending;
    pending.LocalId = Engine::Guid::NewGuid();
    pending.VideoUploadId = Engine::Guid::NewGuid();
    pending.ReplayId = Engine::Guid::NewGuid();
    pending.CreatedUtcTicks = 1;
    // The row must be on disk before Resume is called, so that an untouched log proves that
    // nothing was resumed.
    PendingReplayLog::Save(dir.path(), {pending});

    ReplayConfig config = Config();
    config.Upload.WifiOnly = true;
    Start(config, /*onWifi=*/false);
    EXPECT_EQ(native->UploadsAllowed(), false);
    orchestrator->Resume(false, false);
    orchestrator->OnEvent("game_launch");
    orchestrator->Tick(nullptr, false, false);
    // The engine still follows the recording through its states, while the empty sequence below
    // shows that neither an upload nor a capture call reaches the module.
    EXPECT_TRUE(orchestrator->Engine().State()->As<Recording>());
    Idle();
    now = TimeSpan::FromSeconds(12);
    orchestrator->Tick(nullptr, false, false);
    Idle();
    EXPECT_TRUE(Sequence().empty());
    // Comparing the whole log checks two things: the old row is unchanged, and the new recording
    // added none of its own.
    EXPECT_EQ(PendingReplayLog::Load(dir.path()), std::vector<PendingReplay>{pending});
}

TEST_F(ReplayOrchestratorTest, BackgroundStopsTheCaptureAtOnceAndCompletesOnlyWhenAllowed) {
    for (const bool allowBackground : {true, false}) {
        SCOPED_TRACE(allowBackground ? "background uploads allowed" : "not allowed");
        native = std::make_shared<OstrimNative::ScriptableNativeReplay>();
        std::filesystem::remove(PendingReplayLog::PathIn(dir.path()));
        now = TimeSpan();
        // With a window of 60 s, only the move to the background can end the recording at 3 s.
        ReplayConfig config = Config(60);
        config.Upload.AllowBackground = allowBackground;
        Start(config);
        BeginRecording();
        ASSERT_TRUE(Pump([&] { return orchestrator->IsCapturing(); }));
        now = TimeSpan::FromSeconds(3);
        orchestrator->Background(true, true);
        // Stopped on this thread, before any queue ran.
        EXPECT_EQ(orchestrator->CaptureState(), Capture::Off);
        EXPECT_FALSE(native->Capturing());
        EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
        Idle();
        const auto rows = PendingReplayLog::Load(dir.path());
        // With background uploads allowed, the completion follows and removes the row. Otherwise
        // the sequence ends at StopCapture and the row stays, marked as finalized with the 3 s
        // recorded so far.
        if (allowBackground) {
            EXPECT_EQ(Sequence().back(), Op::CompleteReplay);
            EXPECT_TRUE(rows.empty());
        } else {
            EXPECT_EQ(Sequence().back(), Op::StopCapture);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_TRUE(rows[0].Finalized);
            EXPECT_DOUBLE_EQ(rows[0].Duration, 3.0);
            EXPECT_EQ(native->UploadsAllowed(), false);
        }
        orchestrator.reset();
    }
}

TEST_F(ReplayOrchestratorTest, FivePendingRowsOverALimitOfThree) {
    std::vector<PendingReplay> rows;
    for (int i = 0; i < 5; ++i) {
        PendingReplay row;
        row.LocalId = Engine::Guid::NewGuid();
        row.VideoUploadId = Engine::Guid::NewGuid();
        if (i % 2 == 0) row.ReplayId = Engine::Guid::NewGuid();  // some still need a start
        row.CreatedUtcTicks = 1000 - i;                          // the last is the oldest
        rows.push_back(row);
    }
    PendingReplayLog::Save(dir.path(), rows);
    ReplayConfig config = Config();
    // The creation ticks run from 1000 down to 996, so with room for three the two oldest, rows[4]
    // and rows[3], are abandoned. Of the remaining rows 0, 1 and 2, only rows[1] has no replay id
    // and needs a StartReplay before its completion.
    config.Storage.MaxPendingReplays = 3;
    native->SetFlushAnswer({rows[0].LocalId});
    Start(config);
    orchestrator->Resume(true, false);
    ASSERT_TRUE(Pump([&] { return orchestrator->MetadataIdle() && !orchestrator->NeedsUpdate(); }));

    const auto abandoned = native->Calls();
    EXPECT_EQ(std::count(abandoned.begin(), abandoned.end(), Op::Abandon), 2);
    EXPECT_EQ(std::count(abandoned.begin(), abandoned.end(), Op::CompleteReplay), 3);
    EXPECT_EQ(std::count(abandoned.begin(), abandoned.end(), Op::StartReplay), 1);  // rows[1]
    EXPECT_EQ(std::count(abandoned.begin(), abandoned.end(), Op::FlushUploads), 1);
    EXPECT_EQ(Sequence().back(), Op::FlushUploads);
    const auto lines = native->JsonLines();
    std::vector<std::string> abandonedIds;
    for (const auto& line : lines)
        if (line.find("\"call\":\"Abandon\"") != std::string::npos) abandonedIds.push_back(line);
    ASSERT_EQ(abandonedIds.size(), 2u);
    // The order counts too: the oldest row is abandoned first.
    EXPECT_NE(abandonedIds[0].find(rows[4].LocalId.ToString()), std::string::npos);
    EXPECT_NE(abandonedIds[1].find(rows[3].LocalId.ToString()), std::string::npos);
    EXPECT_TRUE(PendingReplayLog::Load(dir.path()).empty());
}

TEST_F(ReplayOrchestratorTest, AnUpdateWaitingAtTheEndIsDroppedForTheFinalMetadata) {
    Start(Config());
    // The delay of 200 ms keeps the first update running while the clock jumps to the end. The
    // ticks below are not separated by Idle, since that would let the second update go out.
    native->Script(Op::UpdateReplay, Outcome{true, false, std::chrono::milliseconds(200)});
    BeginRecording();
    ASSERT_TRUE(Pump([&] { return orchestrator->IsCapturing(); }));
    now = TimeSpan::FromSeconds(5);
    Tick();  // the first update goes out and holds the queue
    now = TimeSpan::FromSeconds(10);
    Tick();  // the second waits...
    now = TimeSpan::FromSeconds(12);
    Tick();  // ...and is dropped when the recording ends
    Idle();
    const auto calls = Sequence();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Op::UpdateReplay), 1);
    EXPECT_EQ(calls.back(), Op::CompleteReplay);
    // The completion carries the full 12 s, so dropping the waiting update loses no duration.
    EXPECT_DOUBLE_EQ(native->Wires(Op::CompleteReplay).at(0).Duration, 12.0);
}

TEST_F(ReplayOrchestratorTest, TheWindowEndingBeforeTheReplayIdNeverStartsTheCapture) {
    native->Script(Op::StartReplay, Outcome{true, false, std::chrono::milliseconds(100)});
    Start(Config(2));
    BeginRecording();
    // No pump runs between the start and this jump, and no tick follows it. The engine must still
    // end up idle, and the replay is completed although nothing was captured.
    now = TimeSpan::FromSeconds(3);  // past the window before StartReplay answers
    Idle();
    const auto calls = Sequence();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Op::StartCapture), 0);
    EXPECT_EQ(calls.back(), Op::CompleteReplay);
    EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
}

TEST_F(ReplayOrchestratorTest, ConstructionChecksItsArguments) {
    ReplayOrchestrator::Settings settings;
    settings.directory = dir.path();
    // The directory is valid here, so the missing module alone causes the error.
    EXPECT_THROW(ReplayOrchestrator::Create(settings), Engine::ArgumentNullException);
    settings.native = native;
    settings.directory = "  ";
    // A try block instead of EXPECT_THROW, because the message is compared as well. An exception
    // of another type is not caught here and fails the test.
    try {
        ReplayOrchestrator::Create(settings);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Directory is required. (Parameter 'directory')");
    }
}

TEST(ReplayOrchestratorFitTest, VideoSides) {
    struct Case {
        int w, h, side, ew, eh;
    };
    // The limit applies to the shorter side: 1080x2400 at 720 scales by 2/3 to 720x1600. Results
    // are even, so 1921 * 720 / 1081 = 1279.5 becomes 1278. A frame already under the limit is not
    // enlarged, as 720x1280 at 1080 shows. The 1x1 and 0x500 frames give a square made from the
    // limit, 721 rounded down to 720 and 1 raised to 2.
    for (const Case& c : std::vector<Case>{{1080, 2400, 720, 720, 1600},
                                           {1081, 1921, 720, 720, 1278},
                                           {720, 1280, 1080, 720, 1280},
                                           {1, 1, 721, 720, 720},
                                           {0, 500, 1, 2, 2},
                                           {3, 3, 720, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(ReplayOrchestrator::Fit(c.w, c.h, c.side), std::make_pair(c.ew, c.eh));
    }
}

TEST(ReplayOrchestratorBytesTest, SumsPartsThenCaptureThenSegments) {
    Engine::Testing::TempDir dir;
    const Engine::Guid id = Engine::Guid::NewGuid();
    std::string upper = id.ToString();
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    const std::filesystem::path root(dir.path());
    auto write = [](const std::filesystem::path& path, size_t bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next measurement.
        std::ofstream(path) << std::string(bytes, 'x');
    };
    // Folders that do not exist count as 0 and are no error.
    EXPECT_EQ(ReplayOrchestrator::MeasureBytes(dir.path(), id), 0);
    write(root / "segments" / id.ToString() / "a.bin", 5);
    EXPECT_EQ(ReplayOrchestrator::MeasureBytes(dir.path(), id), 5);
    write(root / upper / "capture" / "frame-000000.png", 7);
    write(root / upper / "capture" / "deep" / "frame-000001.png", 3);
    // The sources are not added together. The capture, 7 + 3 with its subfolder included, replaces
    // the 5 bytes of segments, and the 11 bytes of parts below replace both.
    EXPECT_EQ(ReplayOrchestrator::MeasureBytes(dir.path(), id), 10);
    write(root / id.ToString() / "parts" / "1", 11);
    EXPECT_EQ(ReplayOrchestrator::MeasureBytes(dir.path(), id), 11);
}

}  // namespace
}  // namespace OstrimCore

namespace OstrimCore {
namespace {

// Two orchestrators, one retiring with a replay to finish and a new one resuming rows, share
// the process-wide metadata queue: their native calls never run at the same time.
TEST_F(ReplayOrchestratorTest, ARetiringAndANewOrchestratorNeverOverlapMetadataCalls) {
    auto overlap = std::make_shared<OstrimNative::CallOverlap>();
    // A delay on each of the calls below makes two of them running at once likely enough to be
    // noticed.
    const Outcome slow{true, false, std::chrono::milliseconds(3)};
    auto second = std::make_shared<OstrimNative::ScriptableNativeReplay>();
    for (auto* module : {native.get(), second.get()}) {
        module->SetOverlap(overlap);
        for (Op op : {Op::Prepare, Op::CreateMultipart, Op::StartReplay, Op::UpdateReplay,
                      Op::CompleteReplay, Op::Abandon, Op::FlushUploads})
            module->Script(op, slow);
    }
    Start(Config(60));
    BeginRecording();
    ASSERT_TRUE(Pump([&] { return orchestrator->IsCapturing(); }));
    // Makes an update due, so the retiring orchestrator still has metadata work when the new one
    // begins.
    now = TimeSpan::FromSeconds(5);
    Tick();

    std::vector<PendingReplay> rows;
    for (int i = 0; i < 4; ++i) {
        // The rows have no replay id, so each needs both a StartReplay and a CompleteReplay, four
        // of each in total.
        PendingReplay row;
        row.LocalId = Engine::Guid::NewGuid();
        row.VideoUploadId = Engine::Guid::NewGuid();
        row.CreatedUtcTicks = i;
        rows.push_back(row);
    }
    Engine::Testing::TempDir secondDir;
    PendingReplayLog::Save(secondDir.path(), rows);

    // Not awaited here: the second orchestrator has to queue its work while this one is still
    // finishing.
    Engine::Task<void> retired = orchestrator->Retire(true, false);
    ReplayOrchestrator::Settings settings;
    settings.native = second;
    settings.directory = secondDir.path();
    settings.clock = [this] { return now; };
    auto fresh = ReplayOrchestrator::Create(std::move(settings));
    ReplayConfig config = Config();
    // Above the four saved rows, so none is abandoned and all of them reach the completion.
    config.Storage.MaxPendingReplays = 10;
    fresh->Apply(&config, true, false);
    fresh->Resume(true, false);
    ASSERT_TRUE(Pump([&] {
        return retired.IsCompleted() && fresh->MetadataIdle() && !fresh->NeedsUpdate() &&
               Engine::MainThreadContext::PendingCount() == 0;
    }));

    EXPECT_EQ(overlap->overlaps.load(), 0);
    // Back at zero, so each call that was entered has also returned.
    EXPECT_EQ(overlap->inFlight.load(), 0);
    const auto first = native->Calls();
    EXPECT_EQ(std::count(first.begin(), first.end(), Op::CompleteReplay), 1);
    const auto next = second->Calls();
    EXPECT_EQ(std::count(next.begin(), next.end(), Op::StartReplay), 4);
    EXPECT_EQ(std::count(next.begin(), next.end(), Op::CompleteReplay), 4);
    EXPECT_TRUE(PendingReplayLog::Load(secondDir.path()).empty());
}

}  // namespace
}  // namespace OstrimCore

namespace OstrimCore {
namespace {

// The device's readings gate a start and end a running recording, each with its log line;
// a start while the last replay is still being finished is refused.
TEST_F(ReplayOrchestratorTest, DeviceReadingsAndABusyUploadRefuseOrStopWithTheirReasons) {
    // Only the thermal state is out of range; the other readings are good, so the refusal can have
    // just one reason.
    DeviceSnapshot hot;
    hot.ThermalState = ReplayThermalState::Critical;
    hot.FreeDiskMb = 100000;
    hot.Network = NetworkKind::Wifi;
    hot.Tier = ReplayDeviceTier::High;
    native->SetDevice(hot);
    Start(Config(60));
    orchestrator->OnEvent("game_launch");
    Tick();
    EXPECT_TRUE(orchestrator->Engine().State()->As<OstrimCore::Idle>());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Ostrim: replay skipped (thermal state is above the maximum)");

    DeviceSnapshot fine = hot;
    fine.ThermalState = ReplayThermalState::Nominal;
    native->SetDevice(fine);
    BeginRecording();
    ASSERT_TRUE(Pump([&] { return orchestrator->IsCapturing(); }));
    DeviceSnapshot full = fine;
    full.FreeDiskMb = 10;
    native->SetDevice(full);
    now = TimeSpan::FromSeconds(2);
    // Set before the tick that stops the recording, so that the completion is slow enough for the
    // next start to meet it.
    native->Script(Op::CompleteReplay, Outcome{true, false, std::chrono::milliseconds(100)});
    Tick();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1], "Ostrim: replay stopped (free disk is below the recording floor)");

    // The disk has room again, so the refusal below can come only from the unfinished upload.
    native->SetDevice(fine);
    // Waits for the completion to be called, not for it to end; Idle would wait too long.
    ASSERT_TRUE(Pump([&] {
        const auto calls = Sequence();
        return !calls.empty() && calls.back() == Op::CompleteReplay;
    }));
    orchestrator->OnEvent("game_launch");  // the completion is still running
    Tick();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[2], "Ostrim: replay skipped (another replay is still uploading)");
    Idle();
    EXPECT_TRUE(PendingReplayLog::Load(dir.path()).empty());
}

}  // namespace
}  // namespace OstrimCore
