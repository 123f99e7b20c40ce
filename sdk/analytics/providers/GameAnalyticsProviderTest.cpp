#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/providers/GameAnalyticsProvider.h"
#include "sdk/analytics/providers/testing/ProvidersTestScope.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using Testing::ProvidersTestScope;
using Vendor::GameAnalytics::GameAnalyticsStandIn;
using M = AnalyticsManager;

std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const auto& r : GameAnalyticsStandIn::Records())
        if (r.call != "Ready") out.push_back(r.call + ": " + r.value);
    return out;
}

GameAnalyticsWrapper::Sources CohortSources(std::string cohort) {
    GameAnalyticsWrapper::Sources s;
    s.playerCohortName = [cohort] { return cohort; };
    return s;
}

void PlayGame(const std::string& level, bool won, float score) {
    GameStartedParameters start;
    start.level = level;
    start.eventContextProperties.Set("mode", std::string("league"));
    M::TrackGameStarted(start);
    GameFinishedParameters finish;
    finish.level = level;
    finish.status = won;
    finish.score = score;
    M::TrackGameFinished(finish);
}

AnalyticsProviderInfo Info(bool analyticsConsent) {
    AnalyticsProviderInfo info;
    info.Consent = ProvidersTestScope::Consent(analyticsConsent);
    return info;
}

TEST(GameAnalyticsProviderTest, EventsBeforeConsentGoOutInOrderOnceItIsGivenAndLaterOnesDirectly) {
    ProvidersTestScope scope;
    Engine::Application::SetIdentity("com.zantry.bowling", "1.4.2", "Bowling", "Zantry");
    auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources("control"));
    PlayGame("3", true, 120.9f);
    PlayGame("", false, 7.2f);
    M::TrackCustomEvent("shop_open", std::nullopt,
                        std::vector<AnalyticsProvider>{AnalyticsProvider::GameAnalytics});
    EXPECT_TRUE(Calls().empty()) << "no SDK call before consent";
    EXPECT_EQ(GameAnalyticsWrapper::QueuedCount(), 5u);

    provider->Initialize(Info(true));
    EXPECT_TRUE(provider->IsInitialized());
    PlayGame("4", false, 0);
    const std::vector<std::string> expected = {
        "SetupSceneObject: GameAnalytics",
        "InfoLog: build=on editor=on",
        "Initialize: 1.4.2 control",
        "NewProgressionEvent: 1 3 mode=league",
        "NewProgressionEvent: 2 3 score=120",
        "NewProgressionEvent: 1 0 mode=league",
        "NewProgressionEvent: 3 0 score=7",
        "NewDesignEvent: shop_open",
        "NewProgressionEvent: 1 4 mode=league",
        "NewProgressionEvent: 3 4 score=0",
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(
        scope.ads.analytics.log().Count("GameAnalytics initialized, tracking pending events: 5"),
        1u);

    // A second consent callback starts nothing again.
    provider->Initialize(Info(true));
    EXPECT_EQ(GameAnalyticsStandIn::RecordsOf("Initialize").size(), 1u);
}

TEST(GameAnalyticsProviderTest, RefusedConsentDropsTheQueueAndEveryLaterEvent) {
    ProvidersTestScope scope;
    auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources("c"));
    PlayGame("1", true, 10);
    provider->Initialize(Info(false));
    EXPECT_FALSE(provider->IsInitialized());
    EXPECT_TRUE(GameAnalyticsWrapper::IsDisabled());
    EXPECT_EQ(GameAnalyticsWrapper::QueuedCount(), 0u);
    PlayGame("2", true, 10);
    GameAnalyticsWrapper::TrackDesignEvent("late", nullptr);
    // Disabled is final, also for a later consent.
    provider->Initialize(Info(true));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(GameAnalyticsWrapper::QueuedCount(), 0u);
}

TEST(GameAnalyticsProviderTest, OnlyCustomEventsNamingGameAnalyticsBecomeDesignEvents) {
    ProvidersTestScope scope;
    auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources("c"));
    provider->Initialize(Info(true));
    EventContextProperties context{{"coins", int32_t(40)}};
    M::TrackCustomEvent("qel_only", std::nullopt,
                        std::vector<AnalyticsProvider>{AnalyticsProvider::ZantryAnalytics},
                        &context);
    M::TrackCustomEvent("both", std::nullopt,
                        std::vector<AnalyticsProvider>{AnalyticsProvider::ZantryAnalytics,
                                                       AnalyticsProvider::GameAnalytics},
                        &context);
    const auto design = GameAnalyticsStandIn::RecordsOf("NewDesignEvent");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0].value, "both coins=40");
}

TEST(GameAnalyticsProviderTest, TheBuildNameIsCutTo32CharactersWithAWarning) {
    struct Case {
        std::string cohort;
        std::string sent;
        bool warned;
    };
    // "1.0 " + cohort: 4 + 28 = 32 stays whole, 33 is cut.
    const std::string c28(28, 'a');
    const std::vector<Case> cases = {
        {c28, "1.0 " + c28, false}, {c28 + "b", "1.0 " + c28, true}, {"", "1.0 ", false}};
    for (const auto& c : cases) {
        ProvidersTestScope scope;
        Engine::Application::SetIdentity("com.zantry.bowling", "1.0", "Bowling", "Zantry");
        auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources(c.cohort));
        provider->Initialize(Info(true));
        const auto init = GameAnalyticsStandIn::RecordsOf("Initialize");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0].value, c.sent) << c.cohort;
        EXPECT_EQ(scope.ads.analytics.log().Count(
                      "The GameAnalytics build name exceeds 32 characters and has been "
                      "shortened to \"" +
                      c.sent + "\""),
                  c.warned ? 1u : 0u);
    }
}

TEST(GameAnalyticsProviderTest, WithoutAPlatformEntryTheConfiguredBuildStays) {
    ProvidersTestScope scope;
    auto& settings = Vendor::GameAnalytics::GameAnalytics::SettingsGA();
    settings.Platforms = {Engine::RuntimePlatform::IPhonePlayer};
    settings.Build = {"configured"};
    GameAnalyticsWrapper::SetBuildVersion("new build");
    EXPECT_EQ(settings.Build, std::vector<std::string>{"configured"});
}

TEST(GameAnalyticsProviderTest, SilencedOutsideLogsTurnTheVerboseSwitchesOff) {
    ProvidersTestScope scope;
    auto sources = CohortSources("c");
    sources.silenceOutsideSdkLogs = [] { return true; };
    GameAnalyticsWrapper::Initialize(ProvidersTestScope::Consent(true), sources);
    const auto log = GameAnalyticsStandIn::RecordsOf("InfoLog");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, "build=off editor=off");
}

TEST(GameAnalyticsProviderTest, AFailedStartOrAFailingSendGoesNoFurther) {
    {
        ProvidersTestScope scope;
        GameAnalyticsStandIn::SetStartFailure("bad game key");
        auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources("c"));
        PlayGame("1", true, 1);
        provider->Initialize(Info(true));
        EXPECT_FALSE(provider->IsInitialized());
        EXPECT_EQ(GameAnalyticsWrapper::QueuedCount(), 0u) << "nothing waits for a dead SDK";
        EXPECT_TRUE(GameAnalyticsStandIn::RecordsOf("NewProgressionEvent").empty());
    }
    {
        ProvidersTestScope scope;
        GameAnalyticsStandIn::SetThrowingCall("NewProgressionEvent");
        auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources("c"));
        provider->Initialize(Info(true));
        EXPECT_NO_THROW(PlayGame("1", true, 1));
        GameAnalyticsWrapper::TrackDesignEvent("after", nullptr);
        EXPECT_EQ(GameAnalyticsStandIn::RecordsOf("NewDesignEvent").size(), 1u);
    }
}

TEST(GameAnalyticsProviderTest, TheBridgeRefusesAStatusOutsideTheFourValues) {
    ProvidersTestScope scope;
    EXPECT_THROW(GameAnalyticsBridge::NewProgressionEvent(static_cast<GAProgressionStatus>(4), "1",
                                                          std::nullopt, nullptr),
                 std::invalid_argument);
    EXPECT_NO_THROW(GameAnalyticsBridge::NewProgressionEvent(GAProgressionStatus::Undefined, "1",
                                                             std::nullopt, nullptr));
}

TEST(GameAnalyticsProviderTest, TheRecordFileKeepsEveryCallInOrder) {
    ProvidersTestScope scope;
    auto provider = std::make_shared<GameAnalyticsProvider>(true, CohortSources("c"));
    provider->Initialize(Info(true));
    GameAnalyticsWrapper::TrackDesignEvent("a", nullptr);
    GameAnalyticsWrapper::TrackDesignEvent("b", nullptr);
    GameAnalyticsStandIn::Flush();
    ASSERT_TRUE(scope.StepUntil([] {
        GameAnalyticsStandIn::Flush();
        return GameAnalyticsStandIn::ReadRecordFile().size() ==
               GameAnalyticsStandIn::Records().size();
    }));
    EXPECT_EQ(GameAnalyticsStandIn::ReadRecordFile(), GameAnalyticsStandIn::Records());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
