// The built app and the outside services it talks to: a copy of the content whose settings
// point the configuration service, the privacy service and the analytics gateway at
// loopback servers of the test, and the shipped content, whose addresses are empty. What is
// checked is what the services received (requests, uploaded event records and their
// signatures) and what the run left on the device.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using nlohmann::json;

constexpr int kFrameCap = 60 * 60 * 12;
constexpr std::chrono::seconds kWallLimit{600};

// 128 printable characters, as a deployment's key would be.
std::string TestKey() {
    std::string key;
    for (int i = 0; i < 128; ++i) key += static_cast<char>('!' + (i * 7) % 94);
    return key;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tracking id a gateway holding `key` expects for a record.
std::string ExpectedTrackingId(const json& record, const std::string& key) {
    nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
    for (const char* field : {"id", "name", "type", "session_id", "created_at", "advertising_id",
                              "bundle_id", "platform", "developer_device_id"})
        if (record.contains(field)) ordered[field] = record[field];
    const std::string encoded = Engine::Base64::Encode(ordered.dump());
    return Engine::Base64::Encode(
        Engine::Crypto::HmacSha256(Engine::Crypto::AsBytes(key), Engine::Crypto::AsBytes(encoded)));
}

// The privacy service's answer: no privacy law applies here, so the player consents to
// both by default.
std::string NeedConsentAnswer() {
    return json{{"is_gdpr", false},
                {"is_ccpa", false},
                {"country_code", "US"},
                {"embargoed_country", false},
                {"privacy_version", "3"},
                {"ads_enforcement", false},
                {"adjust_enforcement", false},
                {"texts", "{}"}}
        .dump();
}

class ServicesEndToEndTest : public ::testing::Test {
protected:
    ServicesEndToEndTest() {
        CopyResources(content.path());
        const fs::path resources = fs::path(content.path()) / "resources";
        EditJson((resources / "ZantrySettings.json").string(), [this](json& settings) {
            settings["zantryOrvelServiceAddress"] = config.Url("");
            settings["privacyServiceAddress"] = privacy.Url("/api/");
            settings["privacyServiceDevAddress"] = privacy.Url("/dev/");
            settings["qelGatewayUrlPattern"] = gateway.Url("/push/{0}");
            settings["qelTrackingKey"] = TestKey();
        });

        config.On("*",
                  LoopbackServer::Reply::Text(ReadText(resources / "ZantryOrvel" / "config.json")));
        privacy.On("/api/need_consent", LoopbackServer::Reply::Text(NeedConsentAnswer()));
        privacy.On("/api/consent_insights", LoopbackServer::Reply::Text("ok"));
        gateway.On("*", [this](const LoopbackServer::Seen& seen) {
            if (!accepting.load()) {
                ++held;
                LoopbackServer::Reply r;
                r.hang = true;
                return r;
            }
            std::lock_guard<std::mutex> lock(mutex);
            for (const json& record : json::parse(seen.body)) received.push_back(record);
            return LoopbackServer::Reply::Text("ok");
        });
    }

    std::vector<std::string> Arguments(const std::string& contentDir) const {
        return {"--headless", "--autoplay", "--fast",    "--frames", std::to_string(kFrameCap),
                "--data-dir", data.path(),  "--content", contentDir};
    }

    std::vector<json> Received() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }
    bool ReceivedEvent(const std::string& name) {
        for (const json& r : Received())
            if (r.value("name", "") == name) return true;
        return false;
    }
    // Polls `done` for up to `limit`.
    static bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return true;
    }
    // The ids of the whole records in the event files on the device.
    std::vector<std::string> IdsOnDisk() const {
        std::vector<std::string> ids;
        for (const json& record : EventRecordsOnDisk(data.path()))
            if (record.contains("id")) ids.push_back(record["id"]);
        return ids;
    }
    void StartFromOneCompletedGame() {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::string ContentCopy() const { return content.path(); }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer config;
    LoopbackServer privacy;
    LoopbackServer gateway;
    std::atomic<bool> accepting{true};
    std::atomic<int> held{0};
    std::mutex mutex;
    std::vector<json> received;
};

const char* const kMissingAddressLines[] = {
    "the setting zantryOrvelServiceAddress is empty",
    "the setting privacyServiceAddress is empty",
    "the setting qelGatewayUrlPattern is empty",
};

// A league match with every service on loopback: the configuration and privacy services
// are asked, and the gateway receives the match's records, signed with the deployment's
// key and carrying the consent the privacy service gave.
TEST_F(ServicesEndToEndTest, AMatchIsUploadedSignedAndWithTheConsentThePrivacyServiceGave) {
    StartFromOneCompletedGame();
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    AppRun run(BOWLING_APP_PATH, Arguments(ContentCopy()), logs.path() + "/bowling.log");
    ASSERT_TRUE(run.started());
    const bool played = run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        kWallLimit);
    ASSERT_TRUE(played) << Report(run.Log(), steps);
    // The upload runs on its own timer, in wall time.
    EXPECT_TRUE(Eventually(
        [this] {
            for (const char* name :
                 {"game_start", "game_finish", "fs_trigger", "fs_shown", "fs_watched"})
                if (!ReceivedEvent(name)) return false;
            return true;
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
    const std::string log = run.Log();

    for (const char* line : kMissingAddressLines) EXPECT_EQ(CountIn(log, line), 0u) << line;
    EXPECT_EQ(CountIn(log, "AnalyticsProvidersInitializedSuccessfully=True"), 1u);

    bool sawConfig = false;
    for (const auto& r : config.Requests()) sawConfig |= r.path.rfind("/api/settings", 0) == 0;
    EXPECT_TRUE(sawConfig) << "the configuration service was not asked";
    bool sawPrivacy = false;
    for (const auto& r : privacy.Requests()) sawPrivacy |= r.path == "/api/need_consent";
    EXPECT_TRUE(sawPrivacy) << "the privacy service was not asked";

    const std::vector<json> records = Received();
    std::map<std::string, int> names;
    for (const json& r : records) {
        ++names[r.value("name", "")];
        EXPECT_EQ(r.value("tracking_id", ""), ExpectedTrackingId(r, TestKey())) << r.dump();
    }
    std::string seen;
    for (const auto& [name, n] : names) seen += name + "(" + std::to_string(n) + ") ";
    std::cout << "[ note ] the gateway received " << records.size() << " records: " << seen << "\n";
    EXPECT_GE(names["game_start"], 1) << seen;
    EXPECT_GE(names["game_finish"], 1) << seen;
    // The interstitial after the match: asked for, shown and watched.
    EXPECT_GE(names["fs_trigger"], 1) << seen;
    EXPECT_GE(names["fs_shown"], 1) << seen;
    EXPECT_GE(names["fs_watched"], 1) << seen;

    // Every record made once the privacy service answered carries its consent.
    for (const json& r : records) {
        const std::string name = r.value("name", "");
        if (name != "game_start" && name != "game_finish" && name.rfind("fs_", 0) != 0) continue;
        EXPECT_TRUE(r.value("ads_consent_given", false)) << r.dump();
        EXPECT_TRUE(r.value("analytics_consent_given", false)) << r.dump();
        EXPECT_FALSE(r.value("developer_device_id", "").empty()) << r.dump();
        EXPECT_FALSE(r.value("advertising_id", "").empty()) << r.dump();
    }
}

// The process is killed while an upload is in flight; at the next start every whole line
// of the event files reaches the gateway, and each once.
TEST_F(ServicesEndToEndTest, AKillDuringAnUploadLosesNoLineAndSendsNoneTwice) {
    StartFromOneCompletedGame();
    accepting = false;
    {
        AppRun run(BOWLING_APP_PATH, Arguments(ContentCopy()), logs.path() + "/first.log");
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(Eventually([this] { return held.load() > 0; }, std::chrono::seconds(120)))
            << run.Log();
        run.Kill();
    }
    const std::vector<std::string> onDisk = IdsOnDisk();
    ASSERT_FALSE(onDisk.empty()) << "the killed run left no event on the device";

    accepting = true;
    gateway.ReleaseAll();
    AppRun run(BOWLING_APP_PATH, Arguments(ContentCopy()), logs.path() + "/second.log");
    ASSERT_TRUE(run.started());
    const std::set<std::string> expected(onDisk.begin(), onDisk.end());
    EXPECT_TRUE(Eventually(
        [&] {
            std::set<std::string> got;
            for (const json& r : Received()) got.insert(r.value("id", ""));
            for (const auto& id : expected)
                if (!got.count(id)) return false;
            return true;
        },
        std::chrono::seconds(120)));
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);

    std::map<std::string, int> times;
    for (const json& r : Received()) ++times[r.value("id", "")];
    for (const auto& id : expected) EXPECT_EQ(times[id], 1) << id;
    for (const auto& [id, n] : times) EXPECT_EQ(n, 1) << id << " arrived more than once";
}

// The shipped content names no service: the run records its events on the device, sends
// nothing and says which settings are missing.
TEST_F(ServicesEndToEndTest, WithTheShippedContentEventsStayOnTheDeviceAndNothingIsSent) {
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--autoplay", "--fast", "--frames", "1200", "--data-dir", data.path(),
                "--content", BOWLING_CONTENT_PATH},
               logs.path() + "/shipped.log");
    ASSERT_TRUE(run.started());
    EXPECT_TRUE(Eventually([&run] { return !run.Running(); }, std::chrono::seconds(120)));
    const std::string log = run.Log();
    for (const char* line : kMissingAddressLines) EXPECT_EQ(CountIn(log, line), 1u) << line << log;

    const std::vector<std::string> ids = IdsOnDisk();
    EXPECT_FALSE(ids.empty()) << "no event file was written";
    // None of the test's services was configured, and none heard anything.
    EXPECT_EQ(config.RequestCount() + privacy.RequestCount() + gateway.RequestCount(), 0u);
}

}  // namespace
}  // namespace E2E
