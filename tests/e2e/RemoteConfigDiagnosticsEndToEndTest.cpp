// The remote-configuration diagnostics page in the built app: opened from the debugger's
// home menu, its "Trigger Refresh" sends a second request to the configuration service and
// the refresh's event lands in the event files.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using json = nlohmann::json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RemoteConfigDiagnosticsEndToEndTest : public ::testing::Test {
protected:
    RemoteConfigDiagnosticsEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path settingsPath = resources / "ZantrySettings.json";
        json settings = json::parse(ReadFile(settingsPath));
        settings["zantryOrvelServiceAddress"] = service.Url("");
        std::ofstream(settingsPath) << settings.dump(2);
        service.On(
            "*", LoopbackServer::Reply::Text(ReadFile(resources / "ZantryOrvel" / "config.json")));
    }

    std::vector<json> Named(const std::string& name) const {
        std::vector<json> out;
        for (json& record : EventRecordsOnDisk(data.path()))
            if (record.value("name", "") == name) out.push_back(std::move(record));
        return out;
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer service;
};

TEST_F(RemoteConfigDiagnosticsEndToEndTest, TriggerRefreshAsksTheServiceAgainAndRecordsIt) {
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetString("Autoplay_Taps",
                        "label:Remote Config|label:Init Request|label:Current configuration|"
                        "label:Config Transport|label:Trigger Refresh");
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> args = {"--headless",   "--autoplay",     "--fast",    "--frames",
                                     "36000",        "--data-dir",     data.path(), "--content",
                                     content.path(), "--open-debugger"};
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    // The start-up request and the refresh's: the same configuration request twice.
    auto configRequests = [this] {
        std::vector<LoopbackServer::Seen> out;
        for (const auto& r : service.Requests())
            if (r.path == "/api/settings") out.push_back(r);
        return out;
    };
    const bool refreshed =
        run.WaitFor([&](const std::string&) { return configRequests().size() >= 2; },
                    std::chrono::seconds(240));
    // The refresh's event is recorded once its answer is read, after the request arrived:
    // the app is given that time before it is stopped.
    if (refreshed)
        run.WaitFor([&](const std::string&) { return !Named("rs_config_refresh").empty(); },
                    std::chrono::seconds(30));
    // The event files are complete once the app has stopped.
    const int exitCode = run.Stop(std::chrono::seconds(60));
    const std::string log = run.Log();
    EXPECT_EQ(exitCode, 0) << log;
    ASSERT_TRUE(refreshed) << log;

    EXPECT_EQ(CountIn(log, "tap target never pressable"), 0u) << log;
    EXPECT_NE(log.find("ZantryOrvelHomeDebugScreen(Clone)/HomeRoot/Rows/DebugButtonWithInputField"),
              std::string::npos)
        << "the refresh came from the page's button";
    const auto events = Named("rs_config_refresh");
    ASSERT_EQ(events.size(), 1u) << log;
    // Without admin credentials in this build the page says so and asks nothing of them.
    EXPECT_NE(log.find("LoadDebugConfigurations API error"), std::string::npos);
    for (const auto& r : service.Requests()) EXPECT_FALSE(r.Header("X-API-KEY")) << r.target;
}

}  // namespace
}  // namespace E2E
