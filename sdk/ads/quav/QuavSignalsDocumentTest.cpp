// The publisher-signal document, compared byte for byte.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/storage/CultureInfo.h"
#include "sdk/ads/quav/QuavAdData.h"
#include "sdk/ads/quav/QuavSignalsTestSupport.h"

namespace {
using namespace Zantry::QUAV;
using Internal::QuavSignalsMap;
using Internal::QuavSignalsUtils;
using Testing::SignalsFixture;

class QuavSignalsDocumentTest : public SignalsFixture {};

const std::string kFreshInstall =
    R"({"plugin_version":"3.1.0","engine_version":"1.0.0","zmoxel_version":"7.2.0",)"
    R"("session_id":"sess-4","install_date":"2024-04-30T08:00:00.000Z",)"
    R"("session_start_date":"2024-05-01T13:45:12.345Z","app_open_count_since_install":3,)"
    R"("session_count_since_install":5,"qel_user_id":"user-1","mmp_id":"mmp-9",)"
    R"("game_count_since_install":10,"game_count":0,)"
    R"("perf_metrics":{"bad_frames":0,"terrible_frames":0},"game_count_success":0,)"
    R"("play_time":0,"total_time":0,"appstore_id":"123456","attribution":{},)"
    R"("fs_load_index":1,"rv_load_index":1,"fs_count_since_install":2,)"
    R"("rv_count_since_install":1,"fs_click_count_since_install":0,)"
    R"("rv_click_count_since_install":0,"rev_gen":{"fs":0.0,"rv":0.0},)"
    R"("rev_gen_since_install":{"fs":0.0,"rv":0.0},"count_req":0,)"
    R"("has_last_click":{"fs":0,"rv":0},"last_x_session_desc":[],"prev_x_session_desc":[],)"
    R"("first_x_session_desc":[],"has_skip_prior_rv":0,"contextsdk_signals":{}})";

TEST_F(QuavSignalsDocumentTest, AFreshInstallWithConsentSendsTheGoldenDocument) {
    InitWithConsent();
    EXPECT_EQ(Last(), kFreshInstall);
    EXPECT_EQ(QuavSignalsMap::parse(Last()).size(), 33u);  // no previous run, no impression ids yet
}

TEST_F(QuavSignalsDocumentTest, TheDocumentIsTheSameWhateverTheDevicesLanguage) {
    const Engine::CultureInfo& before = Engine::CultureInfo::CurrentCulture();
    for (const char* name : {"de-DE", "ja-JP", "tr-TR"}) {
        SCOPED_TRACE(name);
        ResetStatics();
        Engine::PlayerPrefs::DeleteAll();
        Engine::CultureInfo::SetCurrentCulture(*Engine::CultureInfo::Find(name));
        InitWithConsent();
        EXPECT_EQ(Last(), kFreshInstall);
    }
    Engine::CultureInfo::SetCurrentCulture(before);
}

TEST_F(QuavSignalsDocumentTest, ARunWithAdsClicksRevenueAndAttributionSendsEveryMember) {
    InitWithConsent();
    QuavPublisherSignals::OnAttributionChangedEvent(
        QuavAttributionData{"adnet", "spring", "cpi", 0.25, std::nullopt});
    QuavPublisherSignals::OnGameFinishedEvent({95, true});
    QuavPublisherSignals::OnGameFinishedEvent({30, false});
    QuavPublisherSignals::OnTrackPerformanceMetricsEvent(QuavPerfMetrics{3, 1});
    provider->gameCount = 12;

    QuavPublisherSignals::OnAdLoadRequestEvent(QuavAdFormat::Interstitial, "imp-1");
    QuavPublisherSignals::OnAdLoadedEvent(QuavAdFormat::Interstitial,
                                          {"imp-1", "quav", 0.002, "cr-1"});
    QuavPublisherSignals::OnAdShowEvent(QuavAdFormat::Interstitial, "imp-1");
    QuavPublisherSignals::OnAdRevenuePaidEvent(QuavAdFormat::Interstitial, "imp-1", 0.0025);
    QuavPublisherSignals::OnAdReviewCreativeIdGeneratedEvent(QuavAdFormat::Interstitial, "imp-1",
                                                             "rev-1");
    QuavPublisherSignals::OnAdPromotedAppDetectedEvent(QuavAdFormat::Interstitial, "imp-1",
                                                       "com.example.app");
    for (int i = 0; i < 3; ++i)
        QuavPublisherSignals::OnAdClickedEvent(QuavAdFormat::Interstitial, "imp-1");
    now = now.AddSeconds(30);
    QuavPublisherSignals::OnAdHiddenEvent(QuavAdFormat::Interstitial,
                                          {"imp-1", "quav", std::nullopt, "cr-1", 30, std::nullopt});
    now = now.AddMilliseconds(1500);
    QuavPublisherSignals::OnAdLoadRequestEvent(QuavAdFormat::RewardedVideo, "imp-2");

    const std::string ad =
        R"({"placement":"fs","crea_id":"cr-1","review_crea_id":"rev-1","ad_network":"quav",)"
        R"("cpm":0.002,"date":"2024-05-01T13:45:42.345Z","duration":30,"is_shown":1,)"
        R"("is_clicked":1,"is_skipped":0,"promoted_app_id":"com.example.app"})";
    const std::string expected =
        R"({"plugin_version":"3.1.0","engine_version":"1.0.0","zmoxel_version":"7.2.0",)"
        R"("session_id":"sess-4","install_date":"2024-04-30T08:00:00.000Z",)"
        R"("session_start_date":"2024-05-01T13:45:12.345Z","app_open_count_since_install":3,)"
        R"("session_count_since_install":5,"qel_user_id":"user-1","mmp_id":"mmp-9",)"
        R"("game_count_since_install":12,"game_count":2,)"
        R"("perf_metrics":{"bad_frames":3,"terrible_frames":1},"game_count_success":1,)"
        R"("play_time":125,"total_time":31,"appstore_id":"123456",)"
        R"("attribution":{"network":"adnet","campaign":"spring","cost_type":"cpi",)"
        R"("cost_amount":0.25},)"
        R"("fs_load_index":2,"rv_load_index":1,"fs_count_since_install":2,)"
        R"("rv_count_since_install":1,"fs_click_count_since_install":3,)"
        R"("rv_click_count_since_install":0,"rev_gen":{"fs":0.0025,"rv":0.0},)"
        R"("rev_gen_since_install":{"fs":0.0025,"rv":0.0},"qel_impression_id":"imp-2",)"
        R"("qel_fs_impression_id":"imp-1","qel_rv_impression_id":"imp-2","count_req":2,)"
        R"("has_last_click":{"fs":1,"rv":0},"last_x_session_desc":[)" +
        ad + R"(],"prev_x_session_desc":[],"first_x_session_desc":[)" + ad +
        R"(],"has_skip_prior_rv":0,"contextsdk_signals":{}})";
    EXPECT_EQ(Last(), expected);
}

TEST_F(QuavSignalsDocumentTest, WithoutConsentOnlyThreeMembersAreSentAndANullHostVersionIsNull) {
    struct Case {
        std::optional<std::string> hostVersion;
        std::string withoutConsent;
        std::string zmoxelWithConsent;  // empty: left out
    } cases[] = {
        {"7.2.0", R"({"plugin_version":"3.1.0","engine_version":"1.0.0","zmoxel_version":"7.2.0"})",
         R"("zmoxel_version":"7.2.0")"},
        {std::nullopt,
         R"({"plugin_version":"3.1.0","engine_version":"1.0.0","zmoxel_version":null})", ""},
        {"", R"({"plugin_version":"3.1.0","engine_version":"1.0.0","zmoxel_version":""})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withoutConsent);
        provider->hostVersion = c.hostVersion;
        NextRun();
        InitWithConsent(false);
        EXPECT_EQ(Last(), c.withoutConsent);

        NextRun();
        InitWithConsent(true);
        if (c.zmoxelWithConsent.empty())
            EXPECT_EQ(Last().find("zmoxel_version"), std::string::npos);
        else
            EXPECT_NE(Last().find(c.zmoxelWithConsent), std::string::npos);
    }
}

TEST_F(QuavSignalsDocumentTest, WithoutAProviderTheHostMembersAreLeftOut) {
    const auto config = Config();
    QuavPublisherSignals::Initialize(true, nullptr, &config);
    const QuavSignalsMap doc = QuavSignalsMap::parse(Last());
    for (const char* key : {"zmoxel_version", "session_id", "install_date",
                            "app_open_count_since_install", "session_count_since_install",
                            "qel_user_id", "mmp_id", "game_count_since_install", "game_count",
                            "appstore_id", "fs_count_since_install", "rv_count_since_install"})
        EXPECT_FALSE(doc.contains(key)) << key;
    EXPECT_EQ(doc.size(), 21u);
}

TEST_F(QuavSignalsDocumentTest, WithoutConsentAndWithoutAProviderNothingIsSent) {
    auto log = Testing::RecordingQuavLogger::Install();
    const auto config = Config();
    QuavPublisherSignals::Initialize(false, nullptr, &config);
    EXPECT_FALSE(QuavPublisherSignals::GetLastCollectedSignals().has_value());
    EXPECT_EQ(log->Count(QuavLogLevel::Error, "Send Publisher Signals error: "), 1u);
    Internal::QuavLogger::SetCustomLogger(nullptr);
}

TEST_F(QuavSignalsDocumentTest, ALoadedAdNotYetClosedHasNoDurationClickOrSkip) {
    InitWithConsent();
    QuavPublisherSignals::OnAdLoadedEvent(QuavAdFormat::RewardedVideo,
                                          {"imp-7", std::nullopt, std::nullopt, ""});
    const QuavSignalsMap doc = QuavSignalsMap::parse(Last());
    EXPECT_EQ(QuavSignalsUtils::ToJson(doc["last_x_session_desc"]),
              R"([{"placement":"rv","date":"2024-05-01T13:45:12.345Z","is_shown":0}])");
}

TEST(QuavSignalsUtilsTest, NumbersTextsAndDatesAreWrittenByTheDocumentsRules) {
    struct Case {
        QuavSignalsMap value;
        std::string json;
    } cases[] = {
        {0.0, "0.0"},
        {12.0, "12.0"},
        {-3.0, "-3.0"},
        {0.1, "0.1"},
        {0.001, "0.001"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {42, "42"},
        {true, "true"},
        {"a\"b\\c\n\x01", R"("a\"b\\c\n\u0001")"},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {QuavSignalsMap::parse(R"({"z":1,"a":[1,{"b":null}]})"), R"({"z":1,"a":[1,{"b":null}]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuavSignalsUtils::ToJson(c.value), c.json);

    const Engine::DateTime date(2023, 1, 2, 3, 4, 5, 6, Engine::DateTimeKind::Utc);
    EXPECT_EQ(QuavSignalsUtils::ToIsoFormat(date), "2023-01-02T03:04:05.006Z");
    EXPECT_EQ(QuavSignalsUtils::ToInt(std::optional<bool>()), std::nullopt);
    EXPECT_EQ(QuavSignalsUtils::ToInt(std::optional<bool>(true)), 1);
}

}  // namespace
