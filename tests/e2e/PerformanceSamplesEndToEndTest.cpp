// A headless autoplay run leaves a performance sample per 30 s of counted frames in the
// event files the app keeps on the device, with finite frame rates and the thermal state.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The object of a record that holds `key`, searched depth first.
const json* Holder(const json& node, const std::string& key) {
    // An object is tested before its children, so the outermost holder on a path wins. The result
    // points into `node` and is valid only as long as that record lives.
    if (node.is_object()) {
        if (node.contains(key)) return &node;
        for (const auto& [name, child] : node.items())
            if (const json* found = Holder(child, key)) return found;
    } else if (node.is_array()) {
        for (const auto& child : node)
            if (const json* found = Holder(child, key)) return found;
    }
    return nullptr;
}

// Records of other names, and performance records without a measurement_type, are left out without
// an error; the test's count of samples is what notices a missing one.
std::vector<json> PerformanceData(const std::string& dataDir) {
    std::vector<json> out;
    for (const json& record : EventRecordsOnDisk(dataDir)) {
        if (record.value("name", "") != "performance_metrics") continue;
        // Copied, because Holder's pointer leads into the record of this loop pass.
        if (const json* data = Holder(record, "measurement_type")) out.push_back(*data);
    }
    return out;
}

bool MachineHasThermalZones() {
    // With an error code, a missing directory ends the loop instead of throwing, and the answer is
    // false.
    std::error_code ec;
    for (fs::directory_iterator it("/sys/class/thermal", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename().string().rfind("thermal_zone", 0) == 0) return true;
    return false;
}

TEST(PerformanceSamplesEndToEndTest, AnAutoplayMatchLeavesIntervalSamplesInTheEventFiles) {
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));  // straight into a league match
    // 4000 frames of 1/60 s: two whole 30-second intervals.
    AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), 4000), logs.path() + "/run.log");
    ASSERT_TRUE(run.started());
    // The log is ignored here: the wait is for the app to end by itself at its frame cap.
    ASSERT_TRUE(run.WaitFor([&run](const std::string&) { return !run.Running(); },
                            std::chrono::seconds(300)));
    ASSERT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();

    const auto samples = PerformanceData(data.path());
    // 4000 / 60 is about 66.7 s, so samples fall due at 30 s and 60 s, and the remaining 6.7 s
    // must not leave a third.
    ASSERT_EQ(samples.size(), 2u) << run.Log();
    for (const json& s : samples) {
        EXPECT_EQ(s.value("measurement_type", ""), "IntervalBased") << s.dump();
        EXPECT_EQ(s.value("measurement_context", ""), "30 seconds");
        EXPECT_EQ(s.value("measurement_duration", -1), 30);
        // These are assertions because reading a missing key of a const json with [] is undefined.
        for (const char* key : {"min_fps", "max_fps", "average_fps", "variance_fps"})
            ASSERT_TRUE(s.contains(key) && s[key].is_number()) << key << " " << s.dump();
        EXPECT_GT(s["average_fps"].get<double>(), 0);
        EXPECT_LE(s["min_fps"].get<double>(), s["max_fps"].get<double>());
        ASSERT_TRUE(s.contains("thermal_state")) << s.dump();
        // -2 is accepted on every machine, 0 to 6 only where thermal zones exist, and -1 nowhere.
        const int thermal = s["thermal_state"].get<int>();
        if (MachineHasThermalZones())
            EXPECT_TRUE(thermal == -2 || (thermal >= 0 && thermal <= 6)) << thermal;
        else
            EXPECT_EQ(thermal, -2);
        // Despite its name the value is a fraction: 0.45 passes and 45 fails. A missing key
        // becomes -1 and fails the lower bound.
        const double share = s.value("sys_mem_usage_percentage", -1.0);
        EXPECT_GE(share, 0.0);
        EXPECT_LE(share, 1.0);
    }
}

}  // namespace
}  // namespace E2E
