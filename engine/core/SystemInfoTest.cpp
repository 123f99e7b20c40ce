/*
 * The id and battery tests steer the code with real files in temporary folders. The paths they
 * change are process-wide settings, so each test puts them back before it ends. Figures that
 * depend on the machine are checked only for bounds or form.
 */
#include "engine/core/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// IsId is local to SystemInfo.cpp, so the form is checked here on its own.
bool IsHexId(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(SystemInfoTest, DeviceIdIsKeptPerInstallAndReplacedWhenDamaged) {
    Testing::TestWorld world;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // Another install has its own; coming back reads the kept one from its file.
    Testing::TempDir other;
    Application::SetPersistentDataPath(other.path());
    const std::string otherId = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(otherId));
    EXPECT_NE(otherId, id);
    // Only the last folder's id is cached, so this switch forces a read from the file.
    Application::SetPersistentDataPath(world.dataPath());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // A damaged file gives a fresh, valid id that is kept from then on.
    std::ofstream(fs::path(other.path()) / "device_unique_id") << "not an id";
    // The cache holds the first folder's id by now, so the damaged file is really read: its first
    // word, "not", has three characters, fails the check and is replaced.
    Application::SetPersistentDataPath(other.path());
    const std::string repaired = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(repaired));
    EXPECT_NE(repaired, otherId);
    Application::SetPersistentDataPath(world.dataPath());
    Application::SetPersistentDataPath(other.path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), repaired);
    Application::SetPersistentDataPath(world.dataPath());
}

TEST(SystemInfoTest, DeviceIdIsNeverEmptyWhenTheFolderCannotBeWritten) {
    Testing::TestWorld world;
    // A plain file where the folder should be: nothing can be written below it.
    const std::string blocked = world.dataPath() + "/blocked";
    std::ofstream(blocked) << "x";
    // The id file can't be opened below a plain file, so saving fails and only the cache keeps the
    // id. Without the cache the second call would make another random one.
    Application::SetPersistentDataPath(blocked);
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);  // the same for the process
    Application::SetPersistentDataPath(world.dataPath());
}

TEST(SystemInfoTest, BatteryLevelReadsTheFirstBatteryOrAnswersMinusOne) {
    Testing::TempDir dir;
    const fs::path root(dir.path());
    auto supply = [&root](const std::string& name, const std::string& type,
                          const std::string& capacity) {
        fs::create_directories(root / name);
        std::ofstream(root / name / "type") << type << "\n";
        // An empty capacity leaves the file out, as for the mains supply.
        if (!capacity.empty()) std::ofstream(root / name / "capacity") << capacity << "\n";
    };
    SystemInfo::SetPowerSupplyPath(dir.path());
    EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f);  // no supply at all

    supply("AC", "Mains", "");
    EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f);  // mains only

    // BAT1 is created first, yet BAT0 sorts ahead of it by name, so its 80 is the value expected.
    supply("BAT1", "Battery", "42");
    supply("BAT0", "Battery", "80");
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.80f);

    // The values fail in different ways: no number, above 100, below 0, trailing text. BAT1 still
    // holds a valid 42, so -1 also shows that a bad first battery isn't passed over.
    for (const char* bad : {"abc", "101", "-5", "12x"}) {
        std::ofstream(root / "BAT0" / "capacity") << bad << "\n";
        EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f) << bad;
    }
    // Opening a missing folder sets the error code, so no supplies are listed.
    SystemInfo::SetPowerSupplyPath(root.string() + "/missing");
    EXPECT_EQ(SystemInfo::batteryLevel(), -1.0f);
    // The path is static and would otherwise carry over into later tests in the same process.
    SystemInfo::SetPowerSupplyPath("/sys/class/power_supply");
}

TEST(SystemInfoTest, MemoryFiguresAreKnownOnThisMachine) {
    // 0 means unknown, so at least 1 shows that both system queries answered.
    EXPECT_GE(SystemInfo::systemMemorySize(), 1);
    EXPECT_GE(SystemInfo::allocatedHeapBytes(), 0);
}

TEST(SystemInfoTest, TheSystemAndTheModelAreNamed) {
    const std::string os = SystemInfo::operatingSystem();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(os.rfind("Linux ", 0), 0u) << os;
    EXPECT_NE(os.find(" ("), std::string::npos) << "with the machine: " << os;
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

}  // namespace
}  // namespace Engine
