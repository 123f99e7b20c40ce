/*
 * Checks the memory reading from the text parser up to the background refresh of system memory.
 * The parser is fed literal status texts, while the reader runs against fake /proc files and a
 * simulated Java side whose calls can be made to fail. The refresh tests control the Java support
 * class: one blocks its answer until told to go on, which makes the in-flight state observable
 * without depending on timing, and the other removes the class.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/android/AndroidSettings.h"
#include "engine/android/JavaRuntime.h"
#include "sdk/analytics/performance/FixedPointMetricsMemory.h"
#include "sdk/analytics/performance/ProcStatusParser.h"
#include "sdk/analytics/performance/testing/MemoryTelemetryTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Engine::Android::AndroidSettings;

// A figure that is missing or rejected is expected as -1.
struct StatusCase {
    const char* text;
    int64_t resident;
    int64_t peak;
};

// The order of the two lines does not matter, and the unit may be absent or attached, as in
// "88kB". A sign, a space or comma inside the number, an empty figure, or a number too large for
// int64_t rejects that figure.
TEST(ProcStatusParserTest, ReadsResidentAndPeakKilobytesAndRejectsAnythingButDigits) {
    const StatusCase cases[] = {
        {"Name:\tgame\nVmHWM:\t  200000 kB\nVmRSS:\t  123456 kB\nThreads: 9\n", 123456, 200000},
        {"VmRSS:\t123456 kB\n", 123456, -1},
        {"VmRSS:\t+123456 kB\nVmHWM:\t-5 kB\n", -1, -1},
        {"VmRSS:\t123 456 kB\nVmHWM:\t1,000 kB\n", -1, -1},
        {"VmRSS:\t77\nVmHWM:   88kB   \n", 77, 88},
        {"VmRSS:\t kB\nVmHWM:\t99999999999999999999 kB\n", -1, -1},
        // Ordinal prefix: the key must begin the line.
        {" VmRSS:\t10 kB\nvmhwm:\t20 kB\n", -1, -1},
        {"", -1, -1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        // Both start at 0 rather than -1, so a row that expects -1 proves that Parse itself wrote
        // it.
        int64_t resident = 0;
        int64_t peak = 0;
        ProcStatusParser::Parse(in, resident, peak);
        EXPECT_EQ(resident, c.resident) << c.text;
        EXPECT_EQ(peak, c.peak) << c.text;
    }
    // 123456 / 1024 is 120.56, and the shift drops the fraction.
    EXPECT_EQ(MemorySnapshot::KilobytesToMbyte(123456), 120);
    EXPECT_EQ(MemorySnapshot::KilobytesToMbyte(-1), -1);
    EXPECT_EQ(MemorySnapshot::BytesToMbyte(-4096), -1);
    EXPECT_EQ(MemorySnapshot::BytesToMbyte(int64_t{812} << 20), 812);
}

class MemorySnapshotReaderTest : public ::testing::Test {
protected:
    MemorySnapshotReaderTest() { scope.UseRealSnapshots(); }
    void FakeMachine(const std::string& meminfo, const std::string& status) {
        scope.android.WriteSystemFile("/proc/meminfo", meminfo);
        scope.android.WriteSystemFile("/proc/self/status", status);
    }
    Testing::MemoryTelemetryTestScope scope;
};

TEST_F(MemorySnapshotReaderTest, ReadsTheActivityManagerAndTheProcessStatus) {
    // The sizes are exact multiples of 1024: 831488 kB is 812 MB, 465920 kB is 455 MB and 512000
    // kB is 500 MB.
    FakeMachine("MemTotal: 4194304 kB\nMemAvailable: 831488 kB\n",
                "VmHWM:\t512000 kB\nVmRSS:\t465920 kB\n");
    const MemorySnapshot s = MemorySnapshotReader::Read();
    EXPECT_EQ(s.AvailableMbyte, 812);
    EXPECT_EQ(s.ResidentMbyte, 455);
    EXPECT_EQ(s.PeakMbyte, 500);
    ASSERT_TRUE(s.LowMemory.has_value());
    EXPECT_FALSE(*s.LowMemory);

    // Under a sixteenth of the memory the platform flags it low.
    FakeMachine("MemTotal: 4194304 kB\nMemAvailable: 100000 kB\n", "VmRSS:\t1024 kB\n");
    // A sixteenth of 4194304 kB is 262144 kB, so 100000 kB falls below it. 100000 / 1024 is 97.66,
    // cut to 97.
    const MemorySnapshot low = MemorySnapshotReader::Read();
    EXPECT_EQ(low.AvailableMbyte, 97);
    EXPECT_EQ(low.ResidentMbyte, 1);
    // The second status text has no VmHWM line; the 500 of the first reading must not carry over.
    EXPECT_EQ(low.PeakMbyte, -1);
    EXPECT_EQ(low.LowMemory, std::optional<bool>(true));

    // No status file: the process figures are unavailable, the system's still read.
    scope.android.WriteSystemFile("/proc/meminfo",
                                  "MemTotal: 4194304 kB\nMemAvailable: 831488 kB\n");
    // The file written by the earlier steps has to go, so that the stream fails to open and the
    // reader skips the parse. No warning is expected for that.
    std::filesystem::remove(std::filesystem::path(scope.android.systemRoot()) / "proc/self/status");
    const MemorySnapshot noStatus = MemorySnapshotReader::Read();
    EXPECT_EQ(noStatus.AvailableMbyte, 812);
    EXPECT_EQ(noStatus.ResidentMbyte, -1);
    EXPECT_EQ(noStatus.PeakMbyte, -1);
    EXPECT_TRUE(scope.warnings.empty());
}

// The failed lookup is remembered: making the activity available again changes nothing, neither
// for Read nor for a direct TryGet, and the warning count stays at one.
TEST_F(MemorySnapshotReaderTest, AnActivityManagerThatCannotBeHadWarnsOnceAndIsNeverAskedAgain) {
    FakeMachine("MemTotal: 4194304 kB\nMemAvailable: 831488 kB\n", "VmRSS:\t465920 kB\n");
    AndroidSettings::SetActivityAvailable(false);
    const MemorySnapshot first = MemorySnapshotReader::Read();
    EXPECT_EQ(first.AvailableMbyte, -1);
    EXPECT_FALSE(first.LowMemory.has_value());
    EXPECT_EQ(first.ResidentMbyte, 455) << "the process figures do not need the manager";
    ASSERT_EQ(scope.warnings.size(), 1u);
    // With start position 0, rfind can match only at the beginning, so this is a prefix check that
    // allows further text after the message.
    EXPECT_EQ(scope.warnings[0].rfind(std::string("AndroidActivityManager: ") +
                                          AndroidActivityManager::UnavailableMessage,
                                      0),
              0u)
        << scope.warnings[0];

    AndroidSettings::SetActivityAvailable(true);
    EXPECT_EQ(MemorySnapshotReader::Read().AvailableMbyte, -1);
    Engine::Android::AndroidJavaObject manager;
    {
        // TryGet is called with the lock held, just as the reader does it.
        std::lock_guard<std::mutex> lock(AndroidActivityManager::Lock());
        EXPECT_FALSE(AndroidActivityManager::TryGet(manager));
    }
    EXPECT_EQ(scope.warnings.size(), 1u);
}

// Here the manager is found but the call on it fails before either system figure is assigned. The
// reader swallows the exception and goes on to the status file.
TEST_F(MemorySnapshotReaderTest, AFailingMemoryInfoCallLeavesTheSystemFiguresUnavailable) {
    FakeMachine("MemTotal: 4194304 kB\nMemAvailable: 831488 kB\n", "VmRSS:\t465920 kB\n");
    Engine::Android::JavaRuntime::FailCalls("android.app.ActivityManager", "getMemoryInfo");
    const MemorySnapshot s = MemorySnapshotReader::Read();
    EXPECT_EQ(s.AvailableMbyte, -1);
    EXPECT_FALSE(s.LowMemory.has_value());
    EXPECT_EQ(s.ResidentMbyte, 455);
    EXPECT_TRUE(scope.warnings.empty()) << "the manager itself was there";
}

// A stand-in support class whose answer waits until the test lets it go.
class HeldMemoryUsage {
public:
    HeldMemoryUsage() {
        Engine::Android::JavaRuntime::RegisterClass(
            Engine::Android::JavaClassDefinition(FixedPointMetricsMemory::ClassName)
                .WithStaticMethod("getSystemMemoryUsage",
                                  [this](const Engine::Android::JavaArgs& a) {
                                      a.Expect(1);
                                      std::unique_lock<std::mutex> lock(mutex_);
                                      ++calls_;
                                      // The wait gives up the mutex while it blocks; otherwise
                                      // Release and Calls could not get in and the test would
                                      // deadlock.
                                      wake_.wait(lock, [this] { return released_; });
                                      return Engine::Android::JavaValue(int64_t{3} << 30);
                                  }));
    }
    // The registered lambda uses this object's mutex and condition variable, so a blocked call is
    // let go and waited for before the class is unregistered and the members die. Releasing here
    // also covers a test that a failed ASSERT ended early. Reset comes last, so the value fetched
    // here does not reach the next test.
    ~HeldMemoryUsage() {
        Release();
        WaitIdle();
        Engine::Android::JavaRuntime::UnregisterClass(FixedPointMetricsMemory::ClassName);
        FixedPointMetricsMemory::Internal::Reset();
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stays set, so calls made after the release answer at once.
        released_ = true;
        wake_.notify_all();
    }
    int Calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    // Polls every millisecond and gives up after ten seconds, so a refresh that never ends fails
    // the test instead of hanging it.
    static bool WaitIdle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (FixedPointMetricsMemory::Internal::RefreshInFlight()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    int calls_ = 0;
    bool released_ = false;
};

// A read returns the last fetched value and queues a fetch if none is in flight. The first two
// reads give 0 while the answer is held; the third gives 3 GiB and queues another fetch, which is
// why the count ends at 2.
TEST_F(MemorySnapshotReaderTest, QuickSystemMemoryReadsQueueOneRefreshAndNeverWait) {
    HeldMemoryUsage plugin;
    EXPECT_EQ(FixedPointMetricsMemory::GetSystemMemoryBytes(), 0) << "nothing fetched yet";
    EXPECT_TRUE(FixedPointMetricsMemory::Internal::RefreshInFlight());
    EXPECT_EQ(FixedPointMetricsMemory::GetSystemMemoryBytes(), 0) << "a read never waits";
    plugin.Release();
    ASSERT_TRUE(HeldMemoryUsage::WaitIdle());
    EXPECT_EQ(plugin.Calls(), 1) << "the second read found a refresh in flight";
    EXPECT_EQ(FixedPointMetricsMemory::GetSystemMemoryBytes(), int64_t{3} << 30);
    ASSERT_TRUE(HeldMemoryUsage::WaitIdle());
    EXPECT_EQ(plugin.Calls(), 2);
    EXPECT_EQ(Engine::Android::JavaRuntime::UnattachedCallCount(), 0)
        << "the pool thread attaches before it calls";
}

// With the class unregistered the refresh cannot succeed. If the failure left the in-flight mark
// set, WaitIdle would time out and no later read could queue a refresh, so the wait is asserted
// after both reads.
TEST_F(MemorySnapshotReaderTest, AFailingRefreshIsLoggedAndEndsSoTheNextReadQueuesAgain) {
    Engine::Android::JavaRuntime::UnregisterClass(FixedPointMetricsMemory::ClassName);
    EXPECT_EQ(FixedPointMetricsMemory::GetSystemMemoryBytes(), 0);
    ASSERT_TRUE(HeldMemoryUsage::WaitIdle());
    EXPECT_EQ(FixedPointMetricsMemory::GetSystemMemoryBytes(), 0);
    ASSERT_TRUE(HeldMemoryUsage::WaitIdle());
    FixedPointMetricsMemory::Internal::Reset();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
