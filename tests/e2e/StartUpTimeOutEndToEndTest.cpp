// The SDK host's wait for the configuration service: the service takes the start's request and
// never answers; the built app releases its start once the shipped 3000 ms wait is over, the
// request still open, and its records say so.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;

TEST(StartUpTimeOutEndToEndTest, AServiceThatNeverAnswersHoldsTheStartForTheThreeSecondWaitOnly) {
    Engine::Testing::TempDir data, logs, content;
    LoopbackServer config;
    LoopbackServer::Reply hang;
    hang.hang = true;
    config.On("*", hang);
    CopyResources(content.path());
    const std::string settings =
        (fs::path(content.path()) / "resources" / "ZantrySettings.json").string();
    EditJson(settings, [&config](nlohmann::json& s) {
        // The shipped wait, and a service at the test's own address.
        ASSERT_EQ(s.value("zantryOrvelInitTimeoutInMillisecondsWithoutCache", 0), 3000);
        s["zantryOrvelServiceAddress"] = config.Url("");
    });
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    std::string log;
    {
        // On the real clock: the wait is measured in real time.
        AppRun run(BOWLING_APP_PATH,
                   {"--headless", "--frames", "600", "--data-dir", data.path(), "--content",
                    content.path()},
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        // The game goes on while the request is still open; only then does the service let
        // the request go (unanswered), so the start records how its fetch ended.
        const bool released = run.WaitFor(
            [](const std::string& l) {
                return l.find("GameManager: init finished") != std::string::npos;
            },
            std::chrono::seconds(60));
        EXPECT_TRUE(released) << run.Log();
        config.ReleaseAll();
        run.WaitFor([](const std::string&) { return false; }, std::chrono::seconds(120));
        EXPECT_FALSE(run.Running()) << "still running at the wall-time limit";
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        log = run.Log();
    }
    EXPECT_NE(log.find("GameManager: init finished"), std::string::npos) << log;
    size_t asked = 0;
    for (const auto& r : config.Requests()) asked += r.path == "/api/settings";
    EXPECT_EQ(asked, 1u);

    // The start's record of the fetch: the wait set and given up, and the SDK's start
    // released once it was over, while the request was still unanswered.
    std::vector<nlohmann::json> applied, status;
    for (const auto& record : EventRecordsOnDisk(data.path())) {
        if (!record.contains("data") || !record["data"].is_object()) continue;
        const std::string step = record["data"].value("step", "");
        if (step == "apply_config") applied.push_back(record["data"]);
        if (step == "status") status.push_back(record["data"]);
    }
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].value("has_timeout", false), true);
    ASSERT_EQ(status.size(), 1u);
    const nlohmann::json& s = status[0];
    EXPECT_EQ(s.value("has_timeout", false), true) << s.dump();
    EXPECT_EQ(s.value("timeout_time_set", 0), 3000) << s.dump();
    EXPECT_GE(s.value("ms_until_init_callback", 0.0), 3000.0) << s.dump();
    EXPECT_LT(s.value("ms_until_init_callback", 0.0), s.value("download_time", 0.0)) << s.dump();
    EXPECT_NE(s.value("http_response", ""), "200") << s.dump();
}

}  // namespace
}  // namespace E2E
