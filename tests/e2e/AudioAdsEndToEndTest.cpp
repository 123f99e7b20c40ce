// Audio ads in a league match of the built app, headless and played by its autoplay. The run
// gets a copy of the content whose remote configuration (served by a loopback configuration
// service of the test) asks for an audio ad at every game start with no grace period, whose
// AudioMob stand-in plays ads far longer than a match, and whose privacy service is a
// loopback one answering for a player outside every privacy law. What is checked is what the
// device keeps: the QEL event files and the saved count.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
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
using nlohmann::json;

constexpr int kFrameCap = 60 * 60 * 12;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

json ReadJson(const fs::path& path) {
    return json::parse(ReadText(path));
}

// Every named record of the event files on the device, in file order.
std::vector<json> RecordsOnDisk(const std::string& dataDir) {
    std::vector<json> records;
    for (json& record : EventRecordsOnDisk(dataDir))
        if (record.contains("name")) records.push_back(std::move(record));
    return records;
}

// The event's own values, wherever the record keeps them.
json DataOf(const json& record) {
    for (const char* key : {"data", "parameters", "params"})
        if (record.contains(key) && record[key].is_object()) return record[key];
    return record;
}

class AudioAdsEndToEndTest : public ::testing::Test {
protected:
    AudioAdsEndToEndTest() {
        CopyResources(content.path());
        const fs::path resources = fs::path(content.path()) / "resources";
        EditJson((resources / "ZantrySettings.json").string(), [this](json& settings) {
            settings["zantryOrvelServiceAddress"] = configService.Url("");
            settings["privacyServiceAddress"] = privacy.Url("/api/");
            settings["privacyServiceDevAddress"] = privacy.Url("/dev/");
        });

        const fs::path configPath = resources / "ZantryOrvel" / "config.json";
        json config = ReadJson(configPath);
        config["Zantry.Moxel.Internal.Ads.AudioAdConfig"] =
            json::array({json{{"adNetwork", "audiomob"},
                              {"gameStartTriggerFrequency", 1},
                              {"coolDownBetweenAudioAds", 0},
                              {"killWhenFsOrRvStarts", false},
                              {"killWhenGameFinishes", true},
                              {"firstAudioAdGracePeriod", 0},
                              {"nextAudioAdGracePeriod", 0}}});
        std::ofstream(configPath) << config.dump(4);
        configService.On("*", LoopbackServer::Reply::Text(config.dump()));

        std::ofstream(resources / "AudioMobPluginSettings.json")
            << json{{"fill", true}, {"durationSeconds", 36000}, {"ecpm", 2.5}}.dump();

        privacy.On("/api/need_consent", LoopbackServer::Reply::Text(json{
                                            {"is_gdpr", false},
                                            {"is_ccpa", false},
                                            {"country_code", "US"},
                                            {"embargoed_country", false},
                                            {"privacy_version", "3"},
                                            {"ads_enforcement", false},
                                            {"adjust_enforcement", false},
                                            {"texts", "{}"}}.dump()));
        privacy.On("/api/consent_insights", LoopbackServer::Reply::Text("ok"));
    }

    Engine::Testing::TempDir data;
    Engine::Testing::TempDir logs;
    Engine::Testing::TempDir content;
    LoopbackServer configService;
    LoopbackServer privacy;
};

// The match's game start plays an audio ad; its events share one impression, the game end
// stops it (it would play for hours), and the saved count is the number of ads shown.
TEST_F(AudioAdsEndToEndTest, AMatchPlaysAnAudioAdStoppedAtTheGameEnd) {
    {
        Engine::PrefsStore prefs(data.path());
        prefs.SetInt("SavedLevelId", 1);
        prefs.SetInt("ZantryLogLevel2", 3);
        ASSERT_TRUE(prefs.Save());
    }
    std::vector<Step> steps{{"autoplay is on", "Autoplay: on"}};
    for (const Step& s : LeagueMatch()) steps.push_back(s);
    AppRun run(BOWLING_APP_PATH,
               {"--headless", "--autoplay", "--fast", "--frames", std::to_string(kFrameCap),
                "--data-dir", data.path(), "--content", content.path()},
               logs.path() + "/bowling.log");
    ASSERT_TRUE(fs::exists(BOWLING_APP_PATH) && run.started()) << BOWLING_APP_PATH;
    const bool done = run.WaitFor(
        [&steps](const std::string& log) { return Follow(log, steps).reached == steps.size(); },
        std::chrono::seconds(600));
    const int code = run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    ASSERT_TRUE(done) << Report(log, steps);
    EXPECT_EQ(code, 0) << Report(log, steps);
    EXPECT_EQ(CountIn(log, "Remote AudioAdConfig is absent"), 0u);
    EXPECT_EQ(CountIn(log, "AudioMobPrefab is missing"), 0u);

    const std::vector<json> records = RecordsOnDisk(data.path());
    // Per impression id, the audio events in file order.
    std::map<std::string, std::vector<std::string>> byImpression;
    std::map<std::string, json> revenue;
    std::set<std::string> shown;
    size_t lastGameFinish = 0, lastWatched = 0, index = 0;
    for (const json& record : records) {
        ++index;
        const std::string name = record.value("name", "");
        if (name == "game_finish") lastGameFinish = index;
        const json values = DataOf(record);
        if (!values.contains("impression_id") || !values.contains("audio_ads_type")) continue;
        const std::string id = values.value("impression_id", "");
        byImpression[id].push_back(name);
        if (name == "ad_revenue") revenue[id] = values;
        if (name == "audio_ad_shown") shown.insert(id);
        if (name == "audio_ad_watched") lastWatched = index;
        EXPECT_NE(name, "audio_ad_failed") << values.dump();
    }
    ASSERT_FALSE(shown.empty()) << "no audio ad was shown; " << records.size()
                                << " records on disk\n"
                                << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    const std::string id = *shown.begin();
    const std::vector<std::string>& events = byImpression[id];
    const std::vector<std::string> expected{"audio_ad_trigger", "audio_ad_shown", "ad_revenue",
                                            "audio_ad_watched"};
    for (const std::string& name : expected)
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end())
            << name << " is missing for impression " << id;
    ASSERT_TRUE(revenue.count(id));
    EXPECT_EQ(revenue[id].value("adunit_format", ""), "Logo");
    EXPECT_NEAR(revenue[id].value("publisher_revenue", 0.0), 0.0025, 1e-9);
    EXPECT_FALSE(revenue[id].contains("game_count"));
    // Watched only because the game's end stopped it: the ad lasts ten hours.
    EXPECT_GT(lastWatched, lastGameFinish) << "the ad ended after the game";
    EXPECT_GT(lastGameFinish, 0u);

    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("Audio_Ad_Count", -1), static_cast<int>(shown.size()));
    EXPECT_EQ(prefs.GetInt("AM_GDPR_Consent", -1), 1) << "consent by default outside privacy laws";
    EXPECT_EQ(prefs.GetInt("FirstGracePeriodEnded", 0), 1);
    std::string sequence;
    for (const std::string& name : events) sequence += " " + name;
    std::cout << "[ note ] " << shown.size() << " audio ad(s) shown, " << records.size()
              << " records on disk; impression " << id << ":" << sequence << "\n";
}

}  // namespace
}  // namespace E2E
