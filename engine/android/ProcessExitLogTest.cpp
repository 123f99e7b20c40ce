/*
 * Plays several process lifetimes against one temporary folder and checks what each later run
 * reads about the earlier ones. The Run helper makes a new log for every lifetime, so history can
 * pass between them only through the files. The last test checks the text format by itself,
 * without a folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/android/AndroidRuntime.h"
#include "engine/android/ProcessExitLog.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Android {
namespace {

namespace fs = std::filesystem;

class ProcessExitLogTest : public ::testing::Test {
protected:
    // One process lifetime: begin, then end cleanly or not at all.
    std::vector<ProcessExitRecord> Run(int32_t pid, int64_t start,
                                       std::optional<int32_t> exitStatus,
                                       std::vector<uint8_t> summary = {}) {
        ProcessExitLog log(dir.path(), "com.example.game");
        log.BeginRun(pid, start);
        if (!summary.empty()) log.SetStateSummary(summary, ProcessExitLog::IMPORTANCE_FOREGROUND);
        if (exitStatus)
            log.EndRun(ProcessExitLog::REASON_EXIT_SELF, *exitStatus,
                       ProcessExitLog::IMPORTANCE_CACHED, start + 1000);
        // The next Run reads the folder straight away, so the queued writes have to land first.
        AndroidRuntime::WaitForPendingWrites();
        // Holds only the runs before this one, as read by BeginRun.
        return log.History();
    }
    Engine::Testing::TempDir dir;
};

TEST_F(ProcessExitLogTest, RunsEndEitherWithTheirReasonOrAsKilled) {
    EXPECT_TRUE(Run(100, 1000, 0).empty());
    // No exit status, so EndRun is not called and the record of pid 101 stays open on disk.
    auto h = Run(101, 5000, std::nullopt, {'a', 'd'});
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].pid, 100);
    EXPECT_EQ(h[0].reason, ProcessExitLog::REASON_EXIT_SELF);
    EXPECT_EQ(h[0].importance, ProcessExitLog::IMPORTANCE_CACHED);
    // Run ends each closed run 1000 ms after its start: 1000 + 1000.
    EXPECT_EQ(h[0].timestampMs, 2000);
    EXPECT_EQ(h[0].packageName, "com.example.game");

    h = Run(102, 9000, 0);
    ASSERT_EQ(h.size(), 2u);
    // The killed run ends when it was last seen: when its file was written (now, while
    // these runs use made-up early times).
    EXPECT_EQ(h[0].pid, 101);
    EXPECT_EQ(h[0].reason, ProcessExitLog::REASON_SIGNALED);
    EXPECT_EQ(h[0].status, ProcessExitLog::SIGKILL_STATUS);
    EXPECT_EQ(h[0].stateSummary, (std::vector<uint8_t>{'a', 'd'}));
    EXPECT_GT(h[0].timestampMs, 1600000000000);
    EXPECT_EQ(h[1].pid, 100);

    h = Run(103, 10000, 0);
    // The order follows the end times: 101 at the present time, 102 at 10000, 100 at 2000.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].pid, 101);

    EXPECT_EQ(h[1].pid, 102);
    EXPECT_EQ(h[2].pid, 100);

    // Once closed, a killed run keeps its reading.
    h = Run(104, 12000, 0);
    ASSERT_EQ(h.size(), 4u);
    // If the end time were taken from the file again, or the reason lost in the rewrite, this run
    // would read differently now.
    EXPECT_EQ(h[0].pid, 101);
    EXPECT_EQ(h[0].reason, ProcessExitLog::REASON_SIGNALED);
}

TEST_F(ProcessExitLogTest, KeepsTheNewestRecordsAndSkipsDamagedFiles) {
    // Pids 200 to 219 end at 2000 to 21000. From the eighteenth run on, each BeginRun finds 17
    // records and removes the oldest, so the run below drops 203 and keeps 204 to 219.
    for (int i = 0; i < 20; ++i) Run(200 + i, 1000 * (i + 1), 0);
    // Has the right extension but no pid line, so Parse refuses it and it takes none of the 16
    // places.
    std::ofstream(fs::path(dir.path()) / "junk.exit") << "no record here";
    auto h = Run(300, 100000, 0);
    ASSERT_EQ(h.size(), ProcessExitLog::kMaxRecords);
    EXPECT_EQ(h.front().pid, 219);
    EXPECT_EQ(h.back().pid, 204);
}

TEST(ProcessExitRecordFormat, RoundTrips) {
    ProcessExitRecord r;
    r.packageName = "p";
    r.pid = 7;
    r.timestampMs = 123456789012;
    r.reason = 3;
    r.status = 0;
    r.importance = 125;
    r.pssKb = 1000;
    r.rssKb = 2000;
    // Written as "00ff78": covers a leading zero, a byte above 127 and a printable one.
    r.stateSummary = {0x00, 0xff, 'x'};
    auto parsed = ProcessExitLog::Parse(ProcessExitLog::Serialize(r, true));
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->second);
    EXPECT_EQ(parsed->first.timestampMs, r.timestampMs);
    EXPECT_EQ(parsed->first.reason, 3);
    EXPECT_EQ(parsed->first.importance, 125);
    EXPECT_EQ(parsed->first.stateSummary, r.stateSummary);
    // The same record written as open carries no reason line, although r.reason is set.
    auto open = ProcessExitLog::Parse(ProcessExitLog::Serialize(r, false));
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->second);
    // The number conversion throws, and Parse turns that into an empty result.
    EXPECT_FALSE(ProcessExitLog::Parse("pid=x\n"));
}

}  // namespace
}  // namespace Engine::Android
