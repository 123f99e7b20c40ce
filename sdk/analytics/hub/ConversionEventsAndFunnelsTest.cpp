/*
 * Tests two lookups driven by the analytics settings: ad-count milestones that yield an event
 * token, and funnel steps that yield a declared position. The milestone tests build settings from
 * declaration texts, hand them to the shared manager with an install date, and move the scope's
 * clock to probe the time window. The funnel tests listen on the hub's event and count log lines
 * for what was refused. Each test that touches shared managers opens an AnalyticsTestScope first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/ConversionEventsManager.h"
#include "sdk/analytics/hub/ZantryFunnelsManager.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/analytics/hub/testing/SettingsOverride.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// Settings that are switched on, with a seven-day window unless the test gives another; the day
// count is passed as text because Build parses it.
ConversionEventsSettings Declared(const std::vector<std::string>& events, int days = 7) {
    return ConversionEventsSettings::Build(true, std::to_string(days), events);
}

// Turns an empty answer into "none", so hits and misses compare as plain text; no declaration here
// may use "none" as its token.
std::string Token(const std::optional<ConversionEventInfo>& info) {
    return info ? info->AdjustEventToken : "none";
}

TEST(ConversionEvents, DeclarationsParseNamesIgnoringCaseAndFlagInvalidOrDuplicated) {
    const auto settings = ConversionEventsSettings::Build(
        true, " 1 4 ", {"rv/3/a", "FS/x/b", "Fs/2/", "Push/1/c", "rv/3/a"});
    // The blanks around and between the digits are dropped, so " 1 4 " reads as 14.
    EXPECT_EQ(settings.DaysUntilExpiration, 14);
    // Five declarations give four ad events: both copies of "rv/3/a", plus the two FS entries
    // despite their faults. Only "Push/1/c" has an unknown name and goes to the other list.
    ASSERT_EQ(settings.AdEvents.size(), 4u);
    EXPECT_EQ(settings.AdEvents[0].Name, ConversionEventName::RV);
    EXPECT_EQ(settings.AdEvents[0].TargetNumberAdsWatched, 3);
    EXPECT_EQ(settings.AdEvents[1].TargetNumberAdsWatched, 0);  // not a number
    ASSERT_EQ(settings.UnknownEvents.size(), 1u);
    EXPECT_EQ(settings.UnknownEvents[0].AdjustEventToken, "c");
    // One entry for each way to be invalid: a count that is not a number, an empty token, an
    // unknown name. The original spelling is reported.
    EXPECT_EQ(settings.GetInvalidEventsData(),
              (std::vector<std::string>{"FS/x/b", "Fs/2/", "Push/1/c"}));
    EXPECT_EQ(settings.GetDuplicatedEventsData(), (std::vector<std::string>{"rv/3/a"}));
    // Text without a number gives 0 days instead of throwing, and a span of 0 makes lookups answer
    // none.
    EXPECT_EQ(ConversionEventsSettings::Build(true, "seven", {}).DaysUntilExpiration, 0);
}

TEST(ConversionEvents, LookupsMatchNameAndCountUntilMidnightUtcOfTheLastDay) {
    Testing::AnalyticsTestScope scope;
    auto& manager = ConversionEventsManager::Instance();
    // Installed late on 10 March (UTC): the window closes at 00:00 UTC on 17 March.
    const DateTime install(2024, 3, 10, 23, 50, 0, 0, DateTimeKind::Utc);
    // The two RV/3 entries share name and count but differ in token, which shows that declaration
    // order decides between them.
    manager.Initialize(Declared({"FS/3/fs3", "RV/3/rv3", "RV/3/rv3-late", "RV/6/rv6"}), install);
    ASSERT_TRUE(manager.ExpirationDateTime());
    // Days are added to the install's UTC date, not its time: 10 March plus 7 is 17 March at
    // 00:00, so an install at 23:50 loses most of its first day.
    EXPECT_EQ(*manager.ExpirationDateTime(), DateTime(2024, 3, 17, 0, 0, 0, 0, DateTimeKind::Utc));

    struct Row {
        DateTime now;
        int32_t watched;
        bool rewarded;
        std::string token;
    };
    // A count must equal a target: 4 lies between the RV targets 3 and 6 and gets none. FS with 6
    // gets none too, since 6 is declared for RV only. The last two rows show that the closing
    // instant is already outside the window.
    const Row rows[] = {
        {DateTime(2024, 3, 11, 8, 0, 0, 0, DateTimeKind::Utc), 3, true, "rv3"},  // first declared
        {DateTime(2024, 3, 11, 8, 0, 0, 0, DateTimeKind::Utc), 3, false, "fs3"},
        {DateTime(2024, 3, 11, 8, 0, 0, 0, DateTimeKind::Utc), 6, false, "none"},
        {DateTime(2024, 3, 11, 8, 0, 0, 0, DateTimeKind::Utc), 4, true, "none"},
        {DateTime(2024, 3, 16, 23, 59, 59, 0, DateTimeKind::Utc), 6, true, "rv6"},
        {DateTime(2024, 3, 17, 0, 0, 0, 0, DateTimeKind::Utc), 6, true, "none"},
    };
    // The manager is initialized once and the clock moves between lookups, so expiry has to be
    // checked at lookup time: 6 rewarded videos give "rv6" at 23:59:59 and nothing one second
    // later.
    for (const auto& row : rows) {
        scope.clock->SetWallClock(row.now);
        const auto answer = row.rewarded ? manager.GetRewardedVideoConversionEvent(row.watched)
                                         : manager.GetInterstitialConversionEvent(row.watched);
        EXPECT_EQ(Token(answer), row.token) << row.watched << (row.rewarded ? " RV" : " FS");
    }
}

TEST(ConversionEvents, OffDisabledOrWithoutInstallDateAnswersNone) {
    Testing::AnalyticsTestScope scope;
    auto& manager = ConversionEventsManager::Instance();
    const DateTime install(2024, 3, 14, 0, 0, 0, 0, DateTimeKind::Utc);
    auto off = Declared({"RV/1/rv1"});
    off.UseConversionEvents = false;
    // Each case takes away one precondition: the settings, the switch, a span above 0, any
    // declaration, the install date.
    const std::vector<std::pair<std::optional<ConversionEventsSettings>, std::optional<DateTime>>>
        cases = {{std::nullopt, install},
                 {off, install},
                 {Declared({"RV/1/rv1"}, 0), install},
                 {Declared({}), install},
                 {Declared({"RV/1/rv1"}), std::nullopt}};
    for (const auto& [settings, date] : cases) {
        manager.Initialize(settings, date);
        EXPECT_EQ(Token(manager.GetRewardedVideoConversionEvent(1)), "none");
    }
}

TEST(ConversionEvents, TheHubInitializesTheShippedDeclarationsWithTheStoredInstallDate) {
    Testing::AnalyticsTestScope scope;
    // Must precede Instantiate, which hands the stored date to the conversion manager; without a
    // date the lookup would answer none.
    AnalyticsStorageHelper::Instance().SaveFirstAppLaunchDate();
    AnalyticsManager::Instantiate("MaxAds");
    EXPECT_EQ(Token(ConversionEventsManager::Instance().GetRewardedVideoConversionEvent(3)),
              "rv3m7q");
    EXPECT_EQ(Token(ConversionEventsManager::Instance().GetInterstitialConversionEvent(3)), "none");
}

TEST(Funnels, StepsGoOutWithTheirDeclaredPositionAndUnknownOnesAreErrors) {
    Testing::AnalyticsTestScope scope;
    Testing::SettingsOverride settings(scope.world.dataPath() + "/resources",
                                       R"("zantryFunnels": {"funnels": [
            {"name": "onboarding", "steps": [{"stepName": "open", "stepPosition": 1},
                                             {"stepName": "tutorial", "stepPosition": 2},
                                             {"stepName": "first_game", "stepPosition": 3}]}]})");
    std::vector<std::string> sent;
    AnalyticsManager::OnTrackZantryFunnelEvent().Add(
        [&sent](const std::string& funnel, const std::string& step, int32_t position,
                const EventContextProperties* context) {
            // Flattens each event into one string, such as "onboarding/open/1", with a suffix when
            // a context pointer arrived.
            sent.push_back(funnel + "/" + step + "/" + std::to_string(position) +
                           (context ? "+context" : ""));
        });
    EventContextProperties context;
    context.Set("k", std::string("v"));
    // The last step is sent first on purpose: it still goes out with position 3, so the position
    // comes from the declaration and not from call order.
    ZantryFunnelsManager::TrackFunnel("onboarding", "first_game", &context);
    ZantryFunnelsManager::TrackFunnel("onboarding", "open", nullptr);
    ZantryFunnelsManager::TrackFunnel("onboarding", "shop", nullptr);
    ZantryFunnelsManager::TrackFunnel("retention", "open", nullptr);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"onboarding/first_game/3+context", "onboarding/open/1"}));
    // "shop" fails within a known funnel and logs the step error. "retention" logs the funnel
    // error, although "open" is a step of another funnel. Neither reaches the listener.
    EXPECT_EQ(scope.log().Count("[ZANTRY_FUNNELS] The Funnel Step you are attempting to track "
                                "was not set in your AnalyticsSettings"),
              1u);
    EXPECT_EQ(scope.log().Count("[ZANTRY_FUNNELS] The Funnel you are attempting to track was "
                                "not set in your AnalyticsSettings"),
              1u);
}

// No settings override here, so the lookup runs against settings that declare no funnels, and the
// funnel error is expected rather than the step error.
TEST(Funnels, WithoutDeclaredFunnelsEveryStepIsAnError) {
    Testing::AnalyticsTestScope scope;
    ZantryFunnelsManager::TrackFunnel("onboarding", "open", nullptr);
    EXPECT_EQ(scope.log().Count("[ZANTRY_FUNNELS] The Funnel you are attempting"), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
