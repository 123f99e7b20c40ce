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

TEST_F(ConfigurationServerEndToEndTest, ADeletionHonouredAtStartLeavesTheCachedConfiguration) {
    // The player's cached configuration puts analytics on the worker path; the build-time
    // document (the defaults) does not.
    json served = json::parse(document);
    served["Zantry.Moxel.Internal.Analytics.AnalyticsRefactorRemoteConfig"] =
        json::array({json{{"useRefactoredModule", true}}});
    std::mutex mutex;
    bool answer = true;
    LoopbackServer service;
    service.On("*", [&](const LoopbackServer::Seen&) {
        std::lock_guard lock(mutex);
        if (answer) return LoopbackServer::Reply::Text(served.dump());
        LoopbackServer::Reply hang;
        hang.hang = true;
        return hang;
    });
    PointSettings([&](json& s) { s["zantryOrvelServiceAddress"] = service.Url(""); });

    {
        AppRun run(BOWLING_APP_PATH, Args(36000), logs.path() + "/first.log");
        ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
        const bool started = run.WaitFor(
            [](const std::string& log) {
                return log.find("SDK init finished") != std::string::npos;
            },
            std::chrono::seconds(180));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << run.Log();
        ASSERT_TRUE(started) << run.Log();
    }
    ASSERT_NE(
        Persisted<std::string>("ConfigLocalPrefsConfigLocalPrefs", "").find("useRefactoredModule"),
        std::string::npos)
        << "the first start cached the player's configuration";
    const size_t recordsBefore = EventRecordsOnDisk(data.path()).size();

    // The player asked for their data to be deleted; the next start honours it. Its
    // configuration request goes out and is never answered.
    SetPrefs([](Engine::PrefsStore& prefs) {
        prefs.SetInt("Zantry.Moxel.Privacy.UserRequestedToBeForgotten", 1);
    });
    {
        std::lock_guard lock(mutex);
        answer = false;
    }
    const size_t requestsBefore = ConfigRequests(service);
    AppRun run(BOWLING_APP_PATH, Args(36000), logs.path() + "/second.log");
    ASSERT_TRUE(run.started());
    const bool played = run.WaitFor(
        [&](const std::string& log) {
            return ConfigRequests(service) > requestsBefore &&
                   log.find("SDK init finished") != std::string::npos &&
                   EventRecordsOnDisk(data.path()).size() > recordsBefore + 3;
        },
        std::chrono::seconds(240));
    const std::string log = run.Log();
    service.ReleaseAll();
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0) << log;
    ASSERT_TRUE(played) << log;

    // Until an answer comes, the start runs on the defaults: the default analytics path.
    const auto records = EventRecordsOnDisk(data.path());
    size_t defaultPath = 0;
    for (size_t i = recordsBefore; i < records.size(); ++i) {
        const json& context = records[i].value("context", json::object());
        EXPECT_NE(context.value("analytics_system_version", 0), 2) << records[i].dump();
        defaultPath += context.value("analytics_system_version", 0) == 1 ? 1 : 0;
    }
    EXPECT_GT(defaultPath, 0u);
    EXPECT_EQ(Persisted<std::string>("ConfigLocalPrefsConfigLocalPrefs", ""), "");
    EXPECT_EQ(Persisted<std::string>("ZantryOrvelErasureHonoured", ""), "1");
}

}  // namespace
}  // namespace E2E
