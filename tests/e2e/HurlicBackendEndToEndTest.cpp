// The built app's start-up with the game backend's configuration transport switched on: an
// untrusted backend gets no request and the direct service serves; a sign-out hold kept from
// an earlier launch sends the next start direct, and the event on the device says why.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::LoopbackServer;
using json = nlohmann::json;

constexpr const char* kServerKey = "e2e-hurlic-key-4Rw9";
constexpr const char* kHoldKey = "ZantryOrvelAwaitingCredentialAfterSignOut";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SwitchOnDocument() {
    return json{{"Zantry.Moxel.Internal.RemoteConfig.HurlicTransportConfiguration",
                 json::array({{{"enabled", true}}})},
                {"Zantry.Moxel.Internal.RemoteConfig.RemoteConfigConfiguration",
                 json::array({{{"initTimeoutInMillisecondsWithCache", 10000}}})}}
        .dump();
}

class HurlicBackendEndToEndTest : public ::testing::Test {
protected:
    HurlicBackendEndToEndTest() {
        const fs::path resources = fs::path(content.path()) / "resources";
        fs::copy(fs::path(BOWLING_CONTENT_PATH) / "resources", resources,
                 fs::copy_options::recursive);
        const fs::path settingsPath = resources / "ZantrySettings.json";
        json settings = json::parse(ReadText(settingsPath));
        settings["zantryOrvelServiceAddress"] = direct.Url("");
        settings["zantryOrvelInitTimeoutInMillisecondsWithoutCache"] = 10000;
        std::ofstream(settingsPath) << settings.dump(2);
        std::ofstream(resources / "ZantryOrvel" / "config.json") << SwitchOnDocument();
        // The backend speaks TLS with a certificate the app does not trust.
        json hurlic = {{"_sandbox", {{"endpoint", ""}, {"serverKey", ""}}},
                       {"_production", {{"endpoint", backend.Url("")}, {"serverKey", kServerKey}}}};
        std::ofstream(resources / "HurlicTransportSettings.json") << hurlic.dump(2);
        direct.On("*", LoopbackServer::Reply::Text(SwitchOnDocument()));
        backend.On("*", LoopbackServer::Reply::Text(R"({"remote_config_json":"{}"})"));
    }

    // The start-up status events recorded on the device, as their text.
    std::string StatusEventsOnDisk() const {
        std::string found;
        const fs::path folder = fs::path(data.path()) / "ZantryAnalyticsSDK";
        if (!fs::exists(folder)) return found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::istringstream lines(ReadText(entry.path()));
            for (std::string line; std::getline(lines, line);)
                if (line.find("hurlic_decision") != std::string::npos) found += line + "\n";
        }
        return found;
    }
    size_t DirectFetches() const {
        size_t n = 0;
        for (const auto& r : direct.Requests()) n += r.path == "/api/settings";
        return n;
    }

    // One headless run until its start-up status event is on the device.
    std::string Run(const std::string& name, const std::string& expectedDecision) {
        AppRun app(BOWLING_APP_PATH,
                   {"--headless", "--autoplay", "--fast", "--frames", "3600", "--data-dir",
                    data.path(), "--content", content.path()},
                   (fs::path(logs.path()) / (name + ".log")).string());
        EXPECT_TRUE(app.started());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (StatusEventsOnDisk().find(expectedDecision) == std::string::npos && app.Running() &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        app.Stop(std::chrono::seconds(60));
        return app.Log();
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer direct;
    LoopbackServer backend{LoopbackServer::TlsCertificate::SelfSigned()};
};

TEST_F(HurlicBackendEndToEndTest,
       AnUntrustedBackendFallsBackAndASignOutHoldSendsTheNextStartDirect) {
    const std::string first = Run("first", "\"selected\"");
    const std::string firstEvents = StatusEventsOnDisk();
    EXPECT_NE(firstEvents.find("\"selected\""), std::string::npos) << first;
    EXPECT_NE(firstEvents.find("\"no_response\""), std::string::npos) << firstEvents;
    EXPECT_EQ(backend.RequestCount(), 0u);  // the handshake failed: nothing was sent
    EXPECT_EQ(DirectFetches(), 1u);
    EXPECT_EQ(first.find(kServerKey), std::string::npos);

    // What a sign-out in that run leaves on the device: the hold in the persisted values.
    const fs::path blackboard = fs::path(data.path()) / "blackboardData.json";
    json table = fs::exists(blackboard) ? json::parse(ReadText(blackboard)) : json::object();
    table[kHoldKey] = json("1").dump();
    std::ofstream(blackboard) << table.dump();

    const std::string second = Run("second", "awaiting_credential_after_sign_out");
    EXPECT_NE(StatusEventsOnDisk().find("\"awaiting_credential_after_sign_out\""),
              std::string::npos)
        << second;
    EXPECT_EQ(DirectFetches(), 2u);
    EXPECT_EQ(backend.RequestCount(), 0u);
    EXPECT_EQ(second.find(kServerKey), std::string::npos);
}

}  // namespace
}  // namespace E2E
