#include "sdk/replay/core/PendingReplayLog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/storage/Guid.h"
#include "engine/sys/File.h"
#include "engine/testing/TestWorld.h"
#include "sdk/replay/core/ReplayWireText.h"

namespace OstrimCore {
namespace {

Engine::Guid G(const char* text) {
    return *Engine::Guid::TryParse(text);
}

PendingReplay Row(int n) {
    PendingReplay row;
    row.LocalId =
        Engine::Guid::TryParse("0a0b0c0d-0000-4000-8000-00000000000" + std::to_string(n % 10))
            .value();
    row.VideoUploadId = G("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");
    row.Bytes = 1024 * n;
    row.Duration = 12.5;
    row.Finalized = n % 2 == 1;
    row.CreatedUtcTicks = 638'000'000'000'000'000 + n;
    row.UserId = "user";
    row.Os = "iOS";
    row.Device = "Pixel\t7";
    row.SdkVersion = "0.3.0";
    row.Interactions = {{ReplayGesture::Tap, 1.25, 0.1, 0.5, 0.5, 0.5, 0.5}};
    row.StartedEvents = {{"11111111-2222-4333-8444-555555555555", "level start;1", 0}};
    return row;
}

TEST(ReplayWireTextTest, NumbersAndLists) {
    EXPECT_EQ(ReplayWireText::Num(1.25), "1.25");
    EXPECT_EQ(ReplayWireText::Num(0.123456789), "0.12345679");
    EXPECT_EQ(ReplayWireText::Num(1e20), "100000000000000000000");
    EXPECT_EQ(ReplayWireText::Num(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(ReplayWireText::Num(std::nan("")), "0");
    EXPECT_DOUBLE_EQ(ReplayWireText::Num(" -1.5e2 "), -150);
    EXPECT_EQ(ReplayWireText::Num("abc"), 0);

    const std::vector<ReplayInteraction> taps = {
        {ReplayGesture::Tap, 1.25, 0.1, 0.5, 0.5, 0.5, 0.5}};
    EXPECT_EQ(ReplayWireText::Interactions(taps), "tap,1.25,0.1,0.5,0.5,0.5,0.5");
    EXPECT_EQ(ReplayWireText::Interactions({}), "");
    const auto parsed = ReplayWireText::ParseInteractions(
        "swipe,1,2,0,0,1,1;tap,1,2;press,0,0,0.25,0.25,0.25,0.25");
    ASSERT_EQ(parsed.size(), 2u);  // three pieces are skipped
    EXPECT_EQ(parsed[0].Type, ReplayGesture::Swipe);
    EXPECT_EQ(parsed[1].Type, ReplayGesture::Tap);  // an unknown kind reads as a tap
    EXPECT_EQ(parsed[1].X, 0.25);

    const std::vector<ReplayStartedEvent> events = {
        {"11111111-2222-4333-8444-555555555555", "a b;c,d~é", 2.5}};
    const std::string text = ReplayWireText::StartedEvents(events);
    EXPECT_EQ(text, "11111111-2222-4333-8444-555555555555,a%20b%3Bc%2Cd~%C3%A9,2.5");
    EXPECT_EQ(ReplayWireText::ParseStartedEvents(text), events);
    const auto mixed = ReplayWireText::ParseStartedEvents(
        "not-a-guid,x,1;{11111111-2222-4333-8444-55555555555A},y%2,3;a,b");
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].ConfigId, "11111111-2222-4333-8444-55555555555a");
    EXPECT_EQ(mixed[0].StartEvent, "y%2");
}

TEST(ReplayStartedEventTest, FirstHitPerTriggerWithGuidIds) {
    using Engine::TimeSpan;
    const std::vector<ReplayTriggerHit> hits = {
        {"11111111-2222-4333-8444-555555555555", "start", TimeSpan()},
        {"custom", "other", TimeSpan::FromSeconds(1)},
        {"11111111-2222-4333-8444-555555555555", "start", TimeSpan::FromSeconds(2)},
        {"{AAAAAAAA-2222-4333-8444-555555555555}", "bonus", TimeSpan::FromSeconds(3.5)}};
    const auto events = ReplayStartedEvent::From(hits);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (ReplayStartedEvent{"11111111-2222-4333-8444-555555555555", "start", 0}));
    EXPECT_EQ(events[1],
              (ReplayStartedEvent{"aaaaaaaa-2222-4333-8444-555555555555", "bonus", 3.5}));
}

TEST(PendingReplayLogTest, SavesAndLoadsRows) {
    Engine::Testing::TempDir dir;
    const std::string folder = dir.path() + "/replays";
    PendingReplay first = Row(1);
    PendingReplay second = Row(2);
    second.StartedEvents.clear();
    PendingReplayLog::Save(folder, {first, second});

    const std::string text = Engine::File::ReadAllText(PendingReplayLog::PathIn(folder));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.back(), '\n');
    const auto lines = ReplayWireText::Split(text, '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ReplayWireText::Split(lines[0], '\t').size(), 17u);
    EXPECT_EQ(lines[0].substr(0, 2), "1\t");

    const auto rows = PendingReplayLog::Load(folder);
    ASSERT_EQ(rows.size(), 2u);
    first.Device = "Pixel 7";  // a tab is saved as a space
    second.Device = "Pixel 7";
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1], second);
    EXPECT_EQ(rows[0].StartedEvents[0].StartEvent, "level start;1");
    EXPECT_EQ(rows[0].VideoUploadId.ToString(), "aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");

    PendingReplayLog::Save(folder, {});
    EXPECT_FALSE(Engine::File::Exists(PendingReplayLog::PathIn(folder)));
    EXPECT_TRUE(PendingReplayLog::Load(folder).empty());
    EXPECT_TRUE(PendingReplayLog::Load(dir.path() + "/missing").empty());
}

TEST(PendingReplayLogTest, ReadsEveryLineBreakAndDropsBadLines) {
    const std::string good = PendingReplayLog::Format(Row(3));
    auto fields = ReplayWireText::Split(good, '\t');
    const auto join = [](std::vector<std::string_view> f) {
        std::string line;
        for (size_t i = 0; i < f.size(); ++i) line += (i ? "\t" : "") + std::string(f[i]);
        return line;
    };
    auto sixteen = fields;
    sixteen.pop_back();
    const auto with = [&](size_t index, std::string_view value) {
        auto f = fields;
        f[index] = value;
        return join(f);
    };
    struct LineCase {
        std::string line;
        bool accepted;
    };
    const LineCase cases[] = {
        {good, true},
        {join(sixteen), true},
        {"", false},
        {join({fields.begin(), fields.begin() + 15}), false},
        {with(0, "2"), false},
        {with(1, "00000000-0000-0000-0000-000000000000"), false},
        {with(1, "nope"), false},
        {with(4, "12kb"), false},
        {with(4, " +12 "), true},
        {with(7, "1.5"), false},
        {with(5, "x"), false},
        {with(2, "garbage"), true},
    };
    for (const LineCase& c : cases) {
        PendingReplay row;
        EXPECT_EQ(PendingReplayLog::TryParse(c.line, row), c.accepted) << c.line;
    }
    PendingReplay row;
    ASSERT_TRUE(PendingReplayLog::TryParse(join(sixteen), row));
    EXPECT_TRUE(row.StartedEvents.empty());
    ASSERT_TRUE(PendingReplayLog::TryParse(with(2, "garbage"), row));
    EXPECT_EQ(row.VideoUploadId, Engine::Guid::Empty());
    EXPECT_EQ(PendingReplayLog::Clean("a\tb\nc\rd"), "a b c d");

    Engine::Testing::TempDir dir;
    Engine::File::WriteAllText(PendingReplayLog::PathIn(dir.path()),
                               good + "\r\n" + with(0, "9") + "\r" + good + "\n\n" + good);
    EXPECT_EQ(PendingReplayLog::Load(dir.path()).size(), 3u);
    // A folder where the file should be reads as empty and a save into it is silent.
    Engine::Testing::TempDir other;
    std::filesystem::create_directory(PendingReplayLog::PathIn(other.path()));
    EXPECT_TRUE(PendingReplayLog::Load(other.path()).empty());
    EXPECT_NO_THROW(PendingReplayLog::Save(other.path(), {Row(1)}));
}

// A child rewrites the log with changing rows until it is killed; every reload must be
// the complete row list of one save.
TEST(PendingReplayLogTest, SurvivesBeingKilledMidSave) {
    Engine::Testing::TempDir dir;
    const std::string folder = dir.path();
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 1;; ++n) {
                std::vector<PendingReplay> rows;
                for (int i = 0; i < 1 + n % 5; ++i) {
                    PendingReplay row = Row(i);
                    row.Bytes = n;
                    rows.push_back(row);
                }
                PendingReplayLog::Save(folder, rows);
            }
        }
        // The first kill waits for a first save, so every reload below has a log to read.
        for (int wait = 0; round == 0 && wait < 5000; ++wait) {
            if (Engine::File::Exists(PendingReplayLog::PathIn(folder))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round % 7));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        ASSERT_TRUE(Engine::File::Exists(PendingReplayLog::PathIn(folder))) << "round " << round;
        const auto rows = PendingReplayLog::Load(folder);
        ASSERT_FALSE(rows.empty()) << "round " << round;
        const int64_t n = rows[0].Bytes;
        EXPECT_EQ(rows.size(), static_cast<size_t>(1 + n % 5)) << "round " << round;
        for (const PendingReplay& row : rows) EXPECT_EQ(row.Bytes, n);
    }
}

}  // namespace
}  // namespace OstrimCore
