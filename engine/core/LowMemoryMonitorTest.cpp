/*
 * Exercises the meminfo parser on strings and the running monitor on a temporary file that the
 * tests rewrite. The fixture counts notifications and steps the world in real time, because the
 * watching thread only sets a flag and a frame delivers it.
 */
#include "engine/core/LowMemoryMonitor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;

TEST(LowMemoryMonitorTest, ReadsTotalAndAvailableFromMeminfo) {
    std::istringstream full(
        "MemTotal:       4194304 kB\nMemFree: 1 kB\nMemAvailable:  831488 kB\n");
    int64_t total = 0;
    int64_t available = 0;
    ASSERT_TRUE(LowMemoryMonitor::ParseMeminfo(full, total, available));
    EXPECT_EQ(total, int64_t{4194304} * 1024);
    EXPECT_EQ(available, int64_t{831488} * 1024);
    // The available figure is no number, so that line is skipped and counts as missing.
    std::istringstream partial("MemTotal: 4194304 kB\nMemAvailable: lots\n");
    EXPECT_FALSE(LowMemoryMonitor::ParseMeminfo(partial, total, available));
}

class LowMemoryMonitorRun : public ::testing::Test {
protected:
    LowMemoryMonitorRun() {
        Application::lowMemory().Add(Delegate<void()>::Keyed(this, [this] {
            EXPECT_TRUE(Application::IsMainThread());
            ++raised;
        }));
    }
    ~LowMemoryMonitorRun() override {
        // The thread is joined while the file and world still exist, and the handler goes before
        // the counter it captures.
        LowMemoryMonitor::Stop();
        Application::lowMemory().Clear();
    }
    void Available(int64_t kb) {
        // The temporary stream closes at the end of the statement, so the text is written out at
        // once. A look at the truncated file in between finds no figures and changes nothing.
        std::ofstream(file) << "MemTotal: 1600000 kB\nMemAvailable: " << kb << " kB\n";
    }
    // Frames in real time, so the watching thread gets its turns.
    void Run(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    Testing::TestWorld world;
    // Must stay ahead of file, whose initial value uses the directory; members are initialized in
    // declaration order.
    Testing::TempDir dir;
    std::string file = (std::filesystem::path(dir.path()) / "meminfo").string();
    int raised = 0;
};

TEST_F(LowMemoryMonitorRun, RaisesOnceEachTimeAvailableMemoryFallsBelowTheThreshold) {
    Available(500000);
    LowMemoryMonitor::Settings settings;
    settings.meminfoPath = file;
    // Short against the spans below, so each span leaves room for many readings.
    settings.interval = std::chrono::milliseconds(2);
    LowMemoryMonitor::Start(settings);
    Run(std::chrono::milliseconds(60));
    EXPECT_EQ(raised, 0);
    Available(50000);  // below a sixteenth of 1600000 kB
    Run(std::chrono::milliseconds(100));
    EXPECT_EQ(raised, 1) << "raised once while it stays low";
    // Back above the limit of 100000 kB, which arms the monitor for the second drop once the
    // thread has seen it.
    Available(500000);
    Run(std::chrono::milliseconds(60));
    Available(50000);
    Run(std::chrono::milliseconds(100));
    EXPECT_EQ(raised, 2);

    LowMemoryMonitor::Stop();
    EXPECT_FALSE(PlayerLoop::HasSystem("Engine.LowMemory"));
    LowMemoryMonitor::Simulate();
    world.Step();
    EXPECT_EQ(raised, 2) << "nothing is delivered while stopped";
    LowMemoryMonitor::Start(settings);
    LowMemoryMonitor::Stop();
}

TEST_F(LowMemoryMonitorRun, ASimulatedNotificationArrivesAtTheNextFrame) {
    LowMemoryMonitor::Settings settings;
    settings.meminfoPath = file;  // no file: the thread learns nothing
    LowMemoryMonitor::Start(settings);
    // Joined before the check, so the flag is already set and a count of 0 shows that only a frame
    // delivers it.
    std::thread([] { LowMemoryMonitor::Simulate(); }).join();
    EXPECT_EQ(raised, 0);
    world.Step();
    EXPECT_EQ(raised, 1);
    world.Step();
    EXPECT_EQ(raised, 1);
}

}  // namespace
