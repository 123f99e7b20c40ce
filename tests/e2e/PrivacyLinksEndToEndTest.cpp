// The partners' privacy entries in the built app, with the privacy service on a loopback
// server of the test: under privacy law the consent platform's accepted message stores every
// partner's privacy-policy address with the consent; elsewhere the SDK's own privacy settings,
// opened from the game's settings, name the analytics and ad partners and show their addresses
// (read back from the screen's labels). A deployment that sets the publisher's own address
// adds the QEL network's entry. The addresses are only shown and stored: the run asks nothing
// of them. Then a headless start with the shipped content: the segmentation records default
// quietly and GameAnalytics is built; and a settings fault the GameAnalytics check flags.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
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
using nlohmann::json;

constexpr long long kFrameCap = 60 * 60 * 10;
constexpr std::chrono::seconds kWallLimit{300};

// The analytics partners, in the order the hub builds them, then the ad networks of the
// privacy-data assets (a network named by two mediations once), as the shipped content has them.
const std::vector<std::string> kAnalyticsNames = {"GameAnalytics", "Firebase", "Adjust", "TikTok"};
const std::vector<std::string> kAdsNames = {"Google AdMob", "AppLovin", "Meta Audience Network"};
const std::vector<std::string> kAddresses = {
    "https://gameanalytics.com/privacy",
    "https://firebase.google.com/support/privacy",
    "https://www.adjust.com/terms/privacy-policy/",
    "https://www.tiktok.com/legal/page/global/privacy-policy/en",
    "https://policies.google.com/privacy",
    "https://www.applovin.com/privacy/",
    "https://www.facebook.com/about/privacy/",
};
// A deployment's own address, only ever shown and stored.
constexpr const char* kPublisherAddress = "https://privacy.publisher.invalid/policy";

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (const auto& part : parts) out += (out.empty() ? "" : separator) + part;
    return out;
}

std::string Tail(const std::string& log) {
    return log.substr(log.size() > 6000 ? log.size() - 6000 : 0);
}

// The texts the privacy service sends: the settings screen's intro names the partners.
std::string NeedConsentAnswer(bool gdpr) {
    const json texts = {{"data_sharing", "Data sharing"},
                        {"intro3", "We share data with:@ANALYTICS_SDK_LIST<br>and:@ADS_SDK_LIST"},
                        {"advertising", "Advertising"},
                        {"analytics", "Analytics"},
                        {"privacy_policy", "Privacy policy"},
                        {"access_data", "Access my data"},
                        {"delete_data", "Delete my data"},
                        {"confirm", "Save"},
                        {"close", "Close"}};
    return json{{"is_gdpr", gdpr},
                {"is_ccpa", false},
                {"country_code", gdpr ? "FR" : "US"},
                {"embargoed_country", false},
                {"privacy_version", "3"},
                {"ads_enforcement", false},
                {"adjust_enforcement", false},
                {"texts", texts.dump()}}
        .dump();
}

class PrivacyLinksEndToEndTest : public ::testing::Test {
protected:
    void UseLoopbackPrivacyService(bool gdpr) {
        CopyResources(content.path());
        EditJson(Settings("ZantrySettings.json"), [this](json& settings) {
            settings["privacyServiceAddress"] = privacy.Url("/api/");
            settings["privacyServiceDevAddress"] = privacy.Url("/dev/");
        });
        privacy.On("/api/need_consent", LoopbackServer::Reply::Text(NeedConsentAnswer(gdpr)));
        privacy.On("/api/consent_insights", LoopbackServer::Reply::Text("ok"));
    }
    std::string Settings(const std::string& name) const {
        return (fs::path(content.path()) / "resources" / name).string();
    }
    std::string AnalyticsSettings() const {
        return Settings("ZMSettings/AnalyticsSettings_android_worldwide.json");
    }
    void ScriptTaps(const std::string& taps) {
        Engine::PrefsStore prefs(data.path());
        prefs.SetString("Autoplay_Taps", taps);
        ASSERT_TRUE(prefs.Save());
    }
    // One run of the app on the content copy until `needle` is in its log.
    std::string RunUntil(const std::string& needle, const std::string& logName) {
        std::vector<std::string> args = AutoplayArguments(data.path(), kFrameCap);
        for (size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--content") args[i + 1] = content.path();
        args.push_back("--log-screen-texts");
        AppRun run(BOWLING_APP_PATH, args, logs.path() + "/" + logName);
        EXPECT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&needle](const std::string& log) { return log.find(needle) != std::string::npos; },
            kWallLimit);
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        const std::string log = run.Log();
        EXPECT_TRUE(done) << "never logged \"" << needle << "\"\n" << Tail(log);
        return log;
    }
    std::string StoredList() const {
        Engine::PrefsStore prefs(data.path());
        return prefs.GetString("Zantry.Moxel.Privacy.List", "");
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer privacy;
};

TEST_F(PrivacyLinksEndToEndTest, AcceptedConsentUnderPrivacyLawStoresEveryPartnersAddress) {
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH));
    UseLoopbackPrivacyService(true);
    ScriptTaps("label:Accept all");
    const std::string log = RunUntil("SDK init finished: AdsConsentGranted=True", "gdpr.log");
    EXPECT_EQ(CountIn(log, "Autoplay: scripted tap ConsentPlatformMessage"), 1u) << Tail(log);
    // The analytics partners' addresses, then the ad networks'; the QEL network has none in
    // the shipped content, so it is not among them.
    EXPECT_EQ(StoredList(), Joined(kAddresses, ","));
}

TEST_F(PrivacyLinksEndToEndTest, ThePrivacySettingsNameThePartnersAndShowTheirAddresses) {
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH));
    UseLoopbackPrivacyService(false);
    ASSERT_TRUE(SaveCompletedGames(data.path(), 3));
    ScriptTaps("GameCanvas/SafeArea/Menu/Home/SettingsButton|label:PRIVACY");
    const std::string intro = "We share data with:\\n" + Joined(kAnalyticsNames, ", ") +
                              "\\nand:\\n" + Joined(kAdsNames, ", ");
    {
        const std::string log = RunUntil(intro, "settings.log");
        for (const std::string& address : kAddresses)
            EXPECT_EQ(CountIn(log, ": " + address + "\n"), 1u) << address << "\n" << Tail(log);
        EXPECT_EQ(CountIn(log, kPublisherAddress), 0u);
        // Shown, never opened.
        EXPECT_EQ(CountIn(log, "Application.OpenURL"), 0u);
        // Outside privacy law nothing is stored with the consent.
        EXPECT_EQ(StoredList(), "");
    }

    // A deployment that sets the publisher's address: the QEL network joins the analytics
    // partners, last.
    EditJson(AnalyticsSettings(), [](json& s) { s["zantryPrivacyPolicyUrl"] = kPublisherAddress; });
    const std::string withPublisher = "We share data with:\\n" + Joined(kAnalyticsNames, ", ") +
                                      ", Zantry\\nand:\\n" + Joined(kAdsNames, ", ");
    const std::string log = RunUntil(withPublisher, "settings-2.log");
    EXPECT_EQ(CountIn(log, std::string(": ") + kPublisherAddress + "\n"), 1u) << Tail(log);
}

TEST(PrivacyLinksShippedContentTest, ACleanStartDefaultsTheSegmentationAndBuildsGameAnalytics) {
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs;
    AppRun run(BOWLING_APP_PATH, AutoplayArguments(data.path(), 60 * 60),
               logs.path() + "/shipped.log");
    ASSERT_TRUE(run.started());
    // The first tap of the autoplay comes after the SDK host's whole start.
    const bool done = run.WaitFor(
        [](const std::string& log) { return log.find("Autoplay: tap ") != std::string::npos; },
        kWallLimit);
    EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
    const std::string log = run.Log();
    ASSERT_TRUE(done) << Tail(log);
    EXPECT_EQ(CountIn(log, "No campaign segmentation config found"), 0u);
    EXPECT_EQ(CountIn(log, "No ads campaign segmentation config found"), 0u);
    EXPECT_EQ(CountIn(log, "Analytics providers built: GameAnalyticsProvider, "), 1u) << Tail(log);
    EXPECT_EQ(CountIn(log, "were not built"), 0u);
    // The shipped settings pass every integration check.
    EXPECT_EQ(CountIn(log, "ZantryMoxelLogger.IntegrationCheck"), 0u);
}

TEST(PrivacyLinksShippedContentTest, HalfSetGameAnalyticsKeysAreFlaggedAtStart) {
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs, content;
    CopyResources(content.path());
    EditJson(
        (fs::path(content.path()) / "resources/ZMSettings/AnalyticsSettings_android_worldwide.json")
            .string(),
        [](json& s) { s["gameAnalyticsGameKey"] = "e2e-game-key"; });
    std::vector<std::string> args = AutoplayArguments(data.path(), 60 * 60);
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--content") args[i + 1] = content.path();
    AppRun run(BOWLING_APP_PATH, args, logs.path() + "/half-keys.log");
    ASSERT_TRUE(run.started());
    const std::string flagged = "ZantryMoxel Settings needs both Android game and secret keys!";
    const bool done = run.WaitFor(
        [&](const std::string& log) { return log.find(flagged) != std::string::npos; }, kWallLimit);
    run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    EXPECT_TRUE(done) << Tail(log);
    EXPECT_EQ(CountIn(log, flagged), 1u);
    EXPECT_EQ(CountIn(log, "Analytics providers built: GameAnalyticsProvider, "), 1u);
}

}  // namespace
}  // namespace E2E
