// The app on the worker-thread QEL path: a copy of the content whose remote configuration
// (served by a loopback configuration service of the test) switches the path on and whose
// settings point the analytics gateway at a loopback server of the test. What is checked is what
// the gateway received and how the run ended.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PrefsStore.h"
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

class WorkerPathEndToEndTest : public ::testing::Test {
protected:
    WorkerPathEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path settingsPath = resources / "ZantrySettings.json";
        json settings = json::parse(ReadText(settingsPath));
        settings["qelGatewayUrlPattern"] = gateway.Url("/push/{0}");
        settings["zantryOrvelServiceAddress"] = configService.Url("");
        std::ofstream(settingsPath) << settings.dump(2);
        const fs::path configPath = resources / "ZantryOrvel" / "config.json";
        json config = json::parse(ReadText(configPath));
        config["Zantry.Moxel.Internal.Analytics.AnalyticsRefactorRemoteConfig"] =
            json::array({json{{"useRefactoredModule", true}}});
        std::ofstream(configPath) << config.dump(2);
        configService.On("*", LoopbackServer::Reply::Text(config.dump()));

        gateway.On("*", [this](const LoopbackServer::Seen& seen) {
            std::lock_guard<std::mutex> lock(mutex);
            for (const json& record : json::parse(seen.body)) received.push_back(record);
            return LoopbackServer::Reply::Text("ok");
        });
    }

    std::vector<json> Received() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }
    bool ReceivedAll(std::initializer_list<const char*> names) {
        const auto records = Received();
        for (const char* name : names) {
            bool seen = false;
            for (const json& r : records) seen |= r.value("name", "") == name;
            if (!seen) return false;
        }
        return true;
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer configService;
    LoopbackServer gateway;
    std::mutex mutex;
    std::vector<json> received;
};

// A league match on the worker path: its records reach the gateway with the SDK version
// and the path's own context entry, and the run ends cleanly on SIGTERM.
TEST_F(WorkerPathEndToEndTest, AMatchIsUploadedFromTheWorkerWithTheInjectedFields) {
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--autoplay", "--fast", "--frames", std::to_string(60 * 60 * 12),
                "--data-dir", data.path(), "--content", content.path()},
               logs.path() + "/bowling.log");
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        std::chrono::seconds(600)))
        << Report(run.Log(), steps);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ReceivedAll({"game_start", "game_finish"}) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);

    const auto records = Received();
    int matchRecords = 0;
    for (const json& r : records) {
        const std::string name = r.value("name", "");
        if (name != "game_start" && name != "game_finish") continue;
        ++matchRecords;
        EXPECT_FALSE(r.value("zm_version", "").empty()) << r.dump();
        ASSERT_TRUE(r.contains("context")) << r.dump();
        EXPECT_EQ(r["context"].value("analytics_system_version", 0), 2) << r.dump();
        EXPECT_TRUE(r.contains("data")) << r.dump();
    }
    EXPECT_GE(matchRecords, 2) << "the gateway received " << records.size() << " records";
}

}  // namespace
}  // namespace E2E
