// The built app with memory telemetry switched on by its configuration (a copy of the
// build-time configuration, served by a loopback configuration service): a run killed with
// SIGKILL is reported by the next run's "android_process_exit" event, once, in the event
// files the app keeps on the device.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using nlohmann::json;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MemoryTelemetryEndToEndTest : public ::testing::Test {
protected:
    MemoryTelemetryEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path configPath = resources / "ZantryOrvel" / "config.json";
        json config = json::parse(ReadText(configPath));
        config["Zantry.Moxel.Internal.Analytics.LowMemoryTrackerConfiguration"] =
            json::array({{{"enabled", true}}});
        std::ofstream(configPath) << config.dump(2);
        const fs::path settingsPath = resources / "ZantrySettings.json";
        json settings = json::parse(ReadText(settingsPath));
        settings["zantryOrvelServiceAddress"] = service.Url("");
        std::ofstream(settingsPath) << settings.dump(2);
        service.On("*", LoopbackServer::Reply::Text(ReadText(configPath)));
    }

    std::vector<std::string> Arguments(int frames) const {
        return {"--headless", "--autoplay", "--fast",    "--frames",    std::to_string(frames),
                "--data-dir", data.path(),  "--content", content.path()};
    }
    // Every whole record in the app's event files.
    std::vector<json> Records() const { return EventRecordsOnDisk(data.path()); }
    std::vector<json> Named(const std::string& name) const {
        std::vector<json> out;
        for (const json& r : Records())
            if (r.value("name", "") == name) out.push_back(r);
        return out;
    }
    // A run of 900 frames (15 s of game time) that ends by itself; its log.
    std::string RunToTheEnd(const std::string& logName) {
        AppRun run(BOWLING_APP_PATH, Arguments(900), logs.path() + "/" + logName);
        EXPECT_TRUE(run.started());
        EXPECT_TRUE(run.WaitFor([&run](const std::string&) { return !run.Running(); },
                                std::chrono::seconds(180)));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        return run.Log();
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer service;
};

TEST_F(MemoryTelemetryEndToEndTest, AKilledRunIsReportedByTheNextRunOnce) {
    {
        AppRun first(BOWLING_APP_PATH, Arguments(60 * 60 * 10), logs.path() + "/first.log");
        ASSERT_TRUE(first.started());
        // The SDK host has started the tracker by the time its start-up ends.
        ASSERT_TRUE(first.WaitFor(
            [this](const std::string& log) {
                return log.find("SDK init finished") != std::string::npos;
            },
            std::chrono::seconds(120)))
            << first.Log();
        first.Kill();
    }
    EXPECT_TRUE(Named("android_process_exit").empty()) << "a first install has no history";

    // The next run reads the history 5 s after start and records the kill.
    const std::string second = RunToTheEnd("second.log");
    const std::vector<json> reports = Named("android_process_exit");
    ASSERT_EQ(reports.size(), 1u) << second;
    const json& context = reports[0]["context"];
    EXPECT_EQ(context.value("exits_total", 0), 1) << context.dump();
    EXPECT_EQ(context.value("last_fg_reason", 0), 2) << context.dump();
    EXPECT_EQ(context.value("last_fg_status", 0), 9) << context.dump();
    EXPECT_EQ(context.value("reason_hist", ""), "2:1") << context.dump();
    EXPECT_FALSE(Named("memory_status").empty()) << "tracking was on";

    // A third run reports at most the second run's own ordinary end, never the kill again.
    RunToTheEnd("third.log");
    int killsReported = 0;
    for (const json& r : Named("android_process_exit"))
        killsReported += r["context"].value("last_fg_reason", 0) == 2 ? 1 : 0;
    EXPECT_EQ(killsReported, 1);
}

}  // namespace
}  // namespace E2E
