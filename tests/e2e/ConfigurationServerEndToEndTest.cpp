// The configuration service as the built app reaches it across two starts: the debugger's
// server choice decides where the next start fetches, and a player whose data deletion is
// honoured at start no longer runs on the configuration cached for them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/blackboard/Blackboard.h"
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

size_t ConfigRequests(const LoopbackServer& server) {
    size_t n = 0;
    for (const auto& r : server.Requests()) n += r.path == "/api/settings" ? 1 : 0;
    return n;
}

class ConfigurationServerEndToEndTest : public ::testing::Test {
protected:
    ConfigurationServerEndToEndTest() {
        resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        document = ReadFile(resources / "ZantryOrvel" / "config.json");
    }

    void PointSettings(const std::function<void(json&)>& edit) {
        EditJson((resources / "ZantrySettings.json").string(), edit);
    }
    void SetPrefs(const std::function<void(Engine::PrefsStore&)>& edit) {
        Engine::PrefsStore prefs(data.path());
        edit(prefs);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<std::string> Args(long long frames) {
        std::vector<std::string> args = AutoplayArguments(data.path(), frames);
        args.push_back("--content");
        args.push_back(content.path());
        return args;
    }
    // Reads a persisted Blackboard value the way the next start would.
    template <class T>
    T Persisted(const std::string& key, T fallback) {
        Engine::Testing::TestWorld own;
        Engine::Application::SetPersistentDataPath(data.path());
        Zantry::Moxel::Common::Blackboard::ResetForTests();
        Zantry::Moxel::Common::Blackboard::Bootstrap();
        T value = Zantry::Moxel::Common::Blackboard::Get<T>(key, fallback);
        Zantry::Moxel::Common::Blackboard::ResetForTests();
        Engine::PlayerPrefs::Close();
        Engine::Application::SetPersistentDataPath(own.dataPath());
        return value;
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    fs::path resources;
    std::string document;
};

TEST_F(ConfigurationServerEndToEndTest, TheStagingServerChosenInTheDebuggerServesTheNextStart) {
    LoopbackServer tech;
    LoopbackServer staging;
    tech.On("*", LoopbackServer::Reply::Text(document));
    staging.On("*", LoopbackServer::Reply::Text(document));
    PointSettings([&](json& s) {
        s["zantryOrvelServiceAddress"] = tech.Url("");
        s["zantryOrvelStagingServiceAddress"] = staging.Url("");
    });
    SetPrefs([](Engine::PrefsStore& prefs) {
        prefs.SetString("Autoplay_Taps",
                        "label:Environment|ZantryOrvelServer_staging/Toggle|label:OK");
    });

    // First start: production serves; the tester picks staging on the environment page.
    {
        std::vector<std::string> args = Args(36000);
        args.push_back("--open-debugger");
        AppRun run(BOWLING_APP_PATH, args, logs.path() + "/first.log");
        ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
        const bool chosen = run.WaitFor(
            [](const std::string& log) { return CountIn(log, "Autoplay: scripted tap ") >= 3; },
            std::chrono::seconds(240));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        ASSERT_TRUE(chosen) << run.Log();
        EXPECT_EQ(CountIn(run.Log(), "tap target never pressable"), 0u);
    }
    EXPECT_GE(ConfigRequests(tech), 1u);
    EXPECT_EQ(staging.RequestCount(), 0u) << "the choice waits for the next start";
    ASSERT_EQ(Persisted<int32_t>("RemoteConfigServer", -1), 1);

    // Second start: the staging address serves it, and production hears nothing at all
    // (neither the warm-up nor the configuration request).
    const size_t techBefore = tech.RequestCount();
    SetPrefs([](Engine::PrefsStore& prefs) { prefs.SetString("Autoplay_Taps", ""); });
    AppRun run(BOWLING_APP_PATH, Args(36000), logs.path() + "/second.log");
    ASSERT_TRUE(run.started());
    const bool fetched = run.WaitFor(
        [&](const std::string& log) {
            return ConfigRequests(staging) >= 1 &&
                   log.find("SDK init finished") != std::string::npos;
        },
        std::chrono::seconds(180));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
    ASSERT_TRUE(fetched) << run.Log();
    EXPECT_EQ(tech.RequestCount(), techBefore);
    for (const auto& r : staging.Requests()) {
        if (r.path == "/api/settings") {
            EXPECT_NE(r.target.find("bundle_id="), std::string::npos);
        }
    }
}

// The backend transport decisions that the start-up status events of `records` report,
// from record `from` on.
std::vector<std::string> TransportDecisions(const std::vector<json>& records, size_t from) {
    std::vector<std::string> decisions;
    for (size_t i = from; i < records.size(); ++i) {
        if (records[i].value("name", "") != "rs_config_status") continue;
        const json data = records[i].value("data", json::object());
        if (data.is_object() && data.value("step", "") == "status")
            decisions.push_back(data.value("hurlic_decision", "<none>"));
    }
    return decisions;
}

TEST_F(ConfigurationServerEndToEndTest, ADeletionHonouredAtStartLeavesTheCachedConfiguration) {
    // The player's configuration switches the backend transport on (it then finds no
    // connection); the defaults, the build-time document, leave it off.
    json served = json::parse(document);
    served["Zantry.Moxel.Internal.RemoteConfig.HurlicTransportConfiguration"] =
        json::array({json{{"enabled", true}}});
    std::mutex mutex;
    LoopbackServer::Reply reply = LoopbackServer::Reply::Text(served.dump());
    LoopbackServer service;
    service.On("*", [&](const LoopbackServer::Seen&) {
        std::lock_guard lock(mutex);
        return reply;
    });
    PointSettings([&](json& s) { s["zantryOrvelServiceAddress"] = service.Url(""); });

    {
        AppRun run(BOWLING_APP_PATH, Args(36000), logs.path() + "/first.log");
        ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
        const bool started = run.WaitFor(
            [&](const std::string&) {
                return !TransportDecisions(EventRecordsOnDisk(data.path()), 0).empty();
            },
            std::chrono::seconds(180));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        ASSERT_TRUE(started) << run.Log();
    }
    ASSERT_NE(Persisted<std::string>("ConfigLocalPrefsConfigLocalPrefs", "")
                  .find("HurlicTransportConfiguration"),
              std::string::npos)
        << "the first start cached the player's configuration";
    const size_t recordsBefore = EventRecordsOnDisk(data.path()).size();

    // The player asked for their data to be deleted; the next start honours it. Its
    // configuration request goes out and is answered only after the start went on.
    SetPrefs([](Engine::PrefsStore& prefs) {
        prefs.SetInt("Zantry.Moxel.Privacy.UserRequestedToBeForgotten", 1);
    });
    {
        std::lock_guard lock(mutex);
        reply.delay = std::chrono::milliseconds(6000);
    }
    const size_t requestsBefore = ConfigRequests(service);
    AppRun run(BOWLING_APP_PATH, Args(36000), logs.path() + "/second.log");
    ASSERT_TRUE(run.started());
    std::vector<std::string> decisions;
    const bool reported = run.WaitFor(
        [&](const std::string&) {
            decisions = TransportDecisions(EventRecordsOnDisk(data.path()), recordsBefore);
            return !decisions.empty();
        },
        std::chrono::seconds(240));
    const std::string log = run.Log();
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << log;
    ASSERT_TRUE(reported) << log;
    EXPECT_GT(ConfigRequests(service), requestsBefore);

    // The request was built on the defaults, not on the deleted player's configuration.
    EXPECT_EQ(decisions, std::vector<std::string>{"disabled"});
    EXPECT_EQ(Persisted<std::string>("ZantryOrvelErasureHonoured", ""), "1");
}

}  // namespace
}  // namespace E2E
