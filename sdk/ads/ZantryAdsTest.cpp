/*
 * Checks the static ads entry with fake factories and a manager that records its calls as strings.
 * The fixture binds that manager, so each successful Initialize adds a recorder to `made`, and all
 * recorders write to one `log`. The tests fire onSdkInitialized by hand, which separates the
 * moment a manager exists from the moment the queue is replayed. Most of them clear the log before
 * the step they examine, so that the expected list holds that step alone.
 */
#include "sdk/ads/ZantryAds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/contract/IAdsManager.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "sdk/ads/testing/FakeAdsFactory.h"
#include "sdk/ads/testing/RecordingAdsManager.h"
#include "sdk/analytics/ads/BannerEvents.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::ElementsAre;
using Testing::FakeAdsFactory;
using ::testing::IsEmpty;
using Testing::RecordingAdsManager;

// Of the pairs used here only (true, false) leads to the opt-out factory; the default (false,
// true) and (true, true) lead to the default one.
std::shared_ptr<IAdsConfigurationProvider> Provider(bool adsEnforcement = false,
                                                    bool adsConsent = true) {
    Privacy::GdprConsent consent;
    consent.IsAdsEnforcement = adsEnforcement;
    consent.ExplicitConsentGivenForAds = adsConsent;
    return std::make_shared<AdsConfigurationProvider>(
        nullptr, std::make_shared<AdsPrivacyProvider>(consent, nullptr), nullptr);
}

class ZantryAdsTest : public ::testing::Test {
protected:
    // The body runs after the members have been initialised, so both lists exist when they are
    // bound.
    ZantryAdsTest() { RecordingAdsManager::Bind(log, made); }

    // Returns the factory so that a test can still change it, as with buildsNoAdapter, or read its
    // `created` count later.
    std::shared_ptr<FakeAdsFactory> Register(MediationType type, int priority) {
        auto factory = std::make_shared<FakeAdsFactory>(type, priority);
        AdsFactoryRegistry::Instance().Register(factory);
        return factory;
    }
    // Warnings are collected too, so an empty result means that neither kind was logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : env.core.engineLog->Lines())
            if (line.type == Engine::LogType::Error || line.type == Engine::LogType::Warning)
                out.push_back(line.text);
        return out;
    }

    // Declared first, so the environment is set up before the lists and torn down after them.
    Testing::AdsTestEnvironment env;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::shared_ptr<RecordingAdsManager>>> made =
        std::make_shared<std::vector<std::shared_ptr<RecordingAdsManager>>>();
};

// Every operation before a manager exists: its neutral answer, or whether it was queued.
TEST_F(ZantryAdsTest, WithoutAManagerEveryOperationHasItsNeutralAnswer) {
    struct Case {
        const char* operation;
        std::function<std::string()> call;
        std::string expected;
        // The total queue length after this row, not the row's own share. The rows use one queue
        // in table order: SetMuteAds leaves 1 and OnButtonShown, the fifth queued call, leaves 5.
        // Moving or adding a queued row changes the numbers below it.
        size_t queuedAfter;
    };
    // Brings results of different types to one text form for the table: a bool prints as "false",
    // a zero height as "0".
    auto text = [](auto value) { return ::testing::PrintToString(value); };
    std::vector<std::string> completions;
    const std::vector<Case> cases = {
        {"Interstitial.IsLoaded", [&] { return text(ZantryAds::Interstitial::IsLoaded()); },
         "false", 0},
        {"Interstitial.ReadyToShow", [&] { return text(ZantryAds::Interstitial::ReadyToShow()); },
         "false", 0},
        {"Interstitial.AreDisplayConditionsMet",
         [&] { return text(ZantryAds::Interstitial::AreDisplayConditionsMet()); }, "false", 0},
        {"Interstitial.GetState",
         [&] {
             // Compared inside the call so that the table holds a plain "true" and does not depend
             // on how the enum is printed.
             return text(ZantryAds::Interstitial::GetState() == AdLoadingState::NotInitialized);
         },
         "true", 0},
        {"Interstitial.GetBestLoadedCpm",
         [&] { return text(ZantryAds::Interstitial::GetBestLoadedCpm().has_value()); }, "false", 0},
        {"Interstitial.Load",
         [&] {
             ZantryAds::Interstitial::Load();
             return std::string("-");
         },
         "-", 0},
        {"Interstitial.Show",
         [&] {
             ZantryAds::Interstitial::Show([&](bool s) { completions.push_back(text(s)); }, true,
                                           "final_round_ad");
             // Reading back() relies on Show completing before it returns; this is the first show,
             // so the list would otherwise be empty.
             return completions.back();
         },
         "false", 0},
        {"RewardedVideo.IsAvailable", [&] { return text(ZantryAds::RewardedVideo::IsAvailable()); },
         "false", 0},
        {"RewardedVideo.GetState",
         [&] {
             return text(ZantryAds::RewardedVideo::GetState() == AdLoadingState::NotInitialized);
         },
         "true", 0},
        {"RewardedVideo.GetBestLoadedCpm",
         [&] { return text(ZantryAds::RewardedVideo::GetBestLoadedCpm().has_value()); }, "false",
         0},
        {"RewardedVideo.Load",
         [&] {
             ZantryAds::RewardedVideo::Load();
             return std::string("-");
         },
         "-", 0},
        {"RewardedVideo.Show",
         [&] {
             ZantryAds::RewardedVideo::Show([&](bool r) { completions.push_back(text(r)); },
                                            "end_game_bonus_coins_RV");
             return completions.back();
         },
         "false", 0},
        {"Banner.IsAvailable", [&] { return text(ZantryAds::Banner::IsAvailable()); }, "false", 0},
        {"Banner.GetNativeHeightInDp",
         [&] { return text(ZantryAds::Banner::GetNativeHeightInDp()); }, "0", 0},
        {"Banner.GetNativeHeightInPx",
         [&] { return text(ZantryAds::Banner::GetNativeHeightInPx()); }, "0", 0},
        {"GetImpressionId",
         [&] { return text(ZantryAds::GetImpressionId(AdFormat::Interstitial, "u").has_value()); },
         "false", 0},
        {"AdsManager", [&] { return text(ZantryAds::AdsManager() == nullptr); }, "true", 0},
        {"SetMuteAds",
         [&] {
             ZantryAds::SetMuteAds(true);
             return std::string("-");
         },
         "-", 1},
        {"IncrementGamesPlayed",
         [&] {
             ZantryAds::IncrementGamesPlayed();
             return std::string("-");
         },
         "-", 2},
        {"Banner.Show",
         [&] {
             // A null callback is queued like any other, which is why the count still goes up to
             // 3.
             ZantryAds::Banner::Show(nullptr);
             return std::string("-");
         },
         "-", 3},
        {"Banner.Hide",
         [&] {
             ZantryAds::Banner::Hide();
             return std::string("-");
         },
         "-", 4},
        {"RewardedVideo.OnButtonShown",
         [&] {
             ZantryAds::RewardedVideo::OnButtonShown("rv");
             return std::string("-");
         },
         "-", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), c.expected) << c.operation;
        EXPECT_EQ(ZantryAds::QueuedCallCount(), c.queuedAfter) << c.operation;
    }
    // One entry comes from the interstitial row and one from the rewarded row.
    EXPECT_THAT(completions, ElementsAre("false", "false")) << "each show completed once, at once";

    // A show without a callback does nothing; nothing completes later.
    ZantryAds::Interstitial::Show(nullptr);
    ZantryAds::RewardedVideo::Show(nullptr);
    // Lets the world run on, so a completion that had been put off would get its chance to arrive;
    // the count must stay 2.
    env.world.Step(3);
    EXPECT_EQ(completions.size(), 2u);
    // Asking too early is normal use, so none of the calls above may write a warning or an error.
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ZantryAdsTest, EarlyCallsReplayOnceInOrderAfterTheManagersSdkStart) {
    Register(MediationType::MaxAds, 2);
    ZantryAds::Preload();
    ZantryAds::Banner::Show([](float) {});
    ZantryAds::Banner::Hide();
    ZantryAds::SetMuteAds(true);
    ZantryAds::IncrementGamesPlayed();
    ZantryAds::RewardedVideo::OnButtonShown("end_game_bonus_coins_RV");
    ZantryAds::Interstitial::Load();  // lost

    // The recorder does not report the SDK start by itself, so after this call the manager exists
    // while the five queued calls still wait.
    ZantryAds::Initialize(Provider());
    ASSERT_EQ(made->size(), 1u);
    EXPECT_THAT(*log, ElementsAre("Initialize")) << "nothing replays before the SDK started";
    EXPECT_EQ(ZantryAds::QueuedCallCount(), 5u);

    // Calls made now reach the manager directly, ahead of the queue.
    ZantryAds::Interstitial::Show(nullptr, false, "back_to_menu");
    EXPECT_TRUE(ZantryAds::Interstitial::IsLoaded());

    // Removes "Initialize" and the direct show, leaving only the replayed calls to compare.
    log->clear();
    made->front()->onSdkInitialized();
    EXPECT_THAT(*log,
                ElementsAre("ShowBanner", "HideBanner", "SetMuteAds:1", "IncrementGamesPlayed",
                            "OnRewardedVideoButtonShown:end_game_bonus_coins_RV"));
    EXPECT_EQ(ZantryAds::QueuedCallCount(), 0u);

    // A second SDK report (a failed start calling back again) replays nothing.
    log->clear();
    made->front()->onSdkInitialized();
    // Goes straight to the manager. As it is the only entry, the earlier "SetMuteAds:1" was not
    // replayed again.
    ZantryAds::SetMuteAds(false);
    EXPECT_THAT(*log, ElementsAre("SetMuteAds:0"));
}

TEST_F(ZantryAdsTest, AThrowingReplayedCallIsLoggedAndTheNextStillRuns) {
    Register(MediationType::MaxAds, 2);
    // Queued before any factory is selected, since queueing needs neither a factory nor a manager.
    ZantryAds::SetMuteAds(true);
    ZantryAds::IncrementGamesPlayed();
    ZantryAds::Initialize(Provider());
    // Can be set only now, because the manager is created by Initialize, and has to be set before
    // the replay starts.
    made->front()->throwOnMute = true;
    log->clear();

    made->front()->onSdkInitialized();
    // The recorder notes the mute call before it throws, so both calls are listed.
    EXPECT_THAT(*log, ElementsAre("SetMuteAds:1", "IncrementGamesPlayed"));
    // The line ends with the name that was given to CallOrQueue, which is how a failing call can
    // be told apart in the log.
    EXPECT_EQ(env.core.engineLog->Count(
                  "[SafeInvoker] Exception while invoking TriggerActions on listener: SetMuteAds"),
              1u);
}

TEST_F(ZantryAdsTest, EachFailedStartNamesItsCauseAndLeavesTheQueueWaiting) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::shared_ptr<IAdsConfigurationProvider> provider;
        std::string error;
    };
    // The order matters: nothing is registered until the last row adds MaxAds, so the "no factory"
    // row has to come before it.
    const std::vector<Case> cases = {
        {"no provider", [] {}, nullptr, "Config provider is null. Ads will not be initialized."},
        {"no privacy provider", [] {},
         std::make_shared<AdsConfigurationProvider>(nullptr, nullptr, nullptr),
         "Privacy provider is null. It is required to initialize ads."},
        {"no factory", [] {}, Provider(), "No factory found. Ads will not be initialized."},
        {"no adapter", [this] { Register(MediationType::MaxAds, 2)->buildsNoAdapter = true; },
         Provider(), "Mediation adapter is null. Ads will not be initialized."},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the count of 1 below belongs to this start alone.
        env.core.engineLog->Clear();
        c.arrange();
        // Each row adds one more call and none is replayed, so the queue grows from 1 to 4 over
        // the table.
        ZantryAds::SetMuteAds(true);
        const size_t queued = ZantryAds::QueuedCallCount();
        ZantryAds::Initialize(c.provider);
        EXPECT_EQ(ZantryAds::AdsManager(), nullptr) << c.name;
        EXPECT_EQ(ZantryAds::QueuedCallCount(), queued) << c.name;
        EXPECT_EQ(env.core.engineLog->Count("[ZantryAds] " + c.error), 1u) << c.name;
        // Starts as true, so a false afterwards proves that the callback really ran.
        bool shown = true;
        ZantryAds::Interstitial::Show([&](bool s) { shown = s; });
        EXPECT_FALSE(shown) << c.name;
    }
    // The last row got past the factory selection and failed at the adapter, which does not undo
    // the selection.
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), "maxads") << "the factory is kept";
}

TEST_F(ZantryAdsTest, TheFactoryIsResolvedFakeFirstThenOptOutThenDefault) {
    // Registered with priority 2 against 0 for Quav below; with both present the default is still
    // MaxAds.
    const auto max = Register(MediationType::MaxAds, 2);

    // Opt-out without a Quav factory: warning, default mediation.
    ZantryAds::Initialize(Provider(/*adsEnforcement=*/true, /*adsConsent=*/false));
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), "maxads");
    EXPECT_EQ(env.core.engineLog->Count("[ZantryAds] Opt-out ads factory is unavailable. Falling "
                                        "back to the default mediation factory."),
              1u);

    const auto quav = Register(MediationType::Quav, 0);
    // Subscribed only now, so the first selection of "maxads" above is not in the list.
    std::vector<std::optional<std::string>> names;
    ZantryAds::OnMediationNameChanged().Add(
        [&](const std::optional<std::string>& name) { names.push_back(name); });
    ZantryAds::Initialize(Provider(true, false));
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), "quav");
    // The count shows that the adapter was really requested from the opt-out factory, not just
    // that its name was selected.
    EXPECT_EQ(quav->created, 1);

    // Consent given: back to the default.
    ZantryAds::Initialize(Provider(true, true));
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), "maxads");

    // A registered fake mediation wins even when the player refused ads under enforcement.
    const auto fake = Register(MediationType::Fake, 10);
    ZantryAds::Initialize(Provider(true, false));
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), "fake");
    EXPECT_EQ(fake->created, 1);
    // One entry for each change of factory, in the order of the three starts since subscribing.
    EXPECT_THAT(names, ElementsAre("quav", "maxads", "fake"));
    // MaxAds was used twice: as the fallback in the first start and as the default once consent
    // was given.
    EXPECT_EQ(max->created, 2);
}

TEST_F(ZantryAdsTest, ASecondStartReplacesTheManagerAndKeepsOneRegistered) {
    Register(MediationType::MaxAds, 2);
    ZantryAds::Initialize(Provider());
    ZantryAds::Initialize(Provider());
    ASSERT_EQ(made->size(), 2u);
    // Both managers write to the same log, so it shows that the old one is shut down before the
    // new one is initialised.
    EXPECT_THAT(*log, ElementsAre("Initialize", "Shutdown", "Initialize"));
    auto& relay = AdsEngineBehaviour::Instance();
    // The old manager is still held by `made`, so its absence from the relay comes from Unregister
    // and not from its destruction.
    EXPECT_FALSE(relay.IsRegistered(made->at(0).get()));
    EXPECT_TRUE(relay.IsRegistered(made->at(1).get()));
    EXPECT_EQ(relay.ListenerCount(), 1u);
    EXPECT_EQ(ZantryAds::AdsManager(), made->at(1));

    // The relay reaches the running manager.
    log->clear();
    // A single "Pause:1" is expected; if the old manager were still registered, the pause would be
    // recorded twice.
    Engine::Player::SetPause(true);
    EXPECT_THAT(*log, ElementsAre("Pause:1"));
}

TEST_F(ZantryAdsTest, WithAManagerEveryCallIsForwarded) {
    Register(MediationType::MaxAds, 2);
    ZantryAds::Initialize(Provider());
    // The queue is empty here, so this replays nothing and only puts the manager in its started
    // state.
    made->front()->onSdkInitialized();
    log->clear();

    // Both start as false and the recorder completes with true, so the values can only come from
    // the manager and not from the early answer.
    bool shown = false, rewarded = false;
    ZantryAds::Interstitial::Show([&](bool s) { shown = s; }, true, "final_round_ad");
    ZantryAds::RewardedVideo::Show([&](bool r) { rewarded = r; }, "end_game_bonus_coins_RV");
    ZantryAds::Interstitial::Load();
    ZantryAds::RewardedVideo::Load();
    ZantryAds::Banner::Show(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(rewarded);
    // The trailing ":1" is the ignoreConditions argument, passed as true above.
    EXPECT_THAT(*log, ElementsAre("ShowInterstitial:final_round_ad:1",
                                  "ShowRewardedVideo:end_game_bonus_coins_RV", "LoadInterstitial",
                                  "LoadRewardedVideo", "ShowBanner"));
    // The recorder gives the two ad kinds different states and prices, so a call forwarded to the
    // wrong kind would fail here.
    EXPECT_EQ(ZantryAds::Interstitial::GetState(), AdLoadingState::Loaded);
    EXPECT_EQ(ZantryAds::RewardedVideo::GetState(), AdLoadingState::Loading);
    EXPECT_EQ(ZantryAds::Interstitial::GetBestLoadedCpm(), 0.5);
    EXPECT_EQ(ZantryAds::RewardedVideo::GetBestLoadedCpm(), 0.25);
    EXPECT_EQ(ZantryAds::Banner::GetNativeHeightInPx(), 150.0f);
    EXPECT_EQ(ZantryAds::GetImpressionId(AdFormat::Banner, "u1"), "imp-u1");
}

TEST_F(ZantryAdsTest, TheSelectedMediationIsReportedOnlyOnceAFactoryIsSet) {
    EXPECT_EQ(ZantryAds::GetSelectedMediationName(), std::nullopt);
    EXPECT_EQ(ZantryAds::GetSelectedMediationType(), std::nullopt);
    // Two lines for two queries: the name lookup asks for the type first, and that is where the
    // error is written, once per query.
    EXPECT_EQ(
        env.core.engineLog->Count(
            "[ZantryAds] ZantryAds has not been preloaded. Preload it first before using it."),
        2u);

    std::vector<std::optional<std::string>> names;
    ZantryAds::OnMediationNameChanged().Add(
        [&](const std::optional<std::string>& name) { names.push_back(name); });
    ZantryAds::Preload();  // nothing registered: none is reported, with the error line
    Register(MediationType::AdMob, 0);
    ZantryAds::Preload();
    // Preload raises the event each time, even when the registry has no factory, so the first
    // entry is nullopt and the second is the registered one.
    EXPECT_THAT(names, ElementsAre(std::nullopt, std::optional<std::string>("admob")));
    EXPECT_EQ(ZantryAds::GetSelectedMediationType(), MediationType::AdMob);
}

TEST_F(ZantryAdsTest, BannerClicksReachTheirSubscribersThroughTheBannerHub) {
    int clicks = 0;
    // One delegate serves both calls, because unsubscribing has to find what was subscribed.
    const Engine::Delegate<void()> onClicked([&] { ++clicks; });
    ZantryAds::Banner::SubscribeOnClicked(onClicked);
    Analytics::AdEventAnalyticsInfo info;
    Analytics::BannerEvents::Instance()->Clicked(info);
    ZantryAds::Banner::UnsubscribeOnClicked(onClicked);
    // The second click comes after unsubscribing, so the counter must stay at 1.
    Analytics::BannerEvents::Instance()->Clicked(info);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ZantryAdsTest, RewardedAvailabilityGoesToTheManagersStaticWatcher) {
    std::vector<std::string> calls;
    // No manager is created in this test: the four calls have to reach these hooks directly.
    auto& binding = AdsManagerBinding::Get();
    binding.subscribeOnRewardedLoadComplete = [&](Engine::Delegate<void(bool)> d) {
        calls.push_back("sub");
        // Invoked at once, so `available` turning true shows that the caller's own delegate
        // arrived here.
        d(true);
    };
    binding.unsubscribeOnRewardedLoadComplete = [&](const Engine::Delegate<void(bool)>&) {
        calls.push_back("unsub");
    };
    binding.subscribeOnRewardedNotAvailable = [&](Engine::Delegate<void()>) {
        calls.push_back("subNA");
    };
    binding.unsubscribeOnRewardedNotAvailable = [&](const Engine::Delegate<void()>&) {
        calls.push_back("unsubNA");
    };
    bool available = false;
    const Engine::Delegate<void(bool)> onLoad([&](bool a) { available = a; });
    const Engine::Delegate<void()> onNotAvailable([] {});
    ZantryAds::RewardedVideo::SubscribeOnLoadComplete(onLoad);
    ZantryAds::RewardedVideo::UnsubscribeOnLoadComplete(onLoad);
    ZantryAds::RewardedVideo::SubscribeOnNotAvailable(onNotAvailable);
    ZantryAds::RewardedVideo::UnsubscribeOnNotAvailable(onNotAvailable);
    // Each hook writes its own word, so a call wired to the wrong hook would show up as a wrong or
    // repeated entry.
    EXPECT_THAT(calls, ElementsAre("sub", "unsub", "subNA", "unsubNA"));
    EXPECT_TRUE(available);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
