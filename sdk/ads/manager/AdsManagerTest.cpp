/*
 * Drives AdsManager with a scripted adapter whose calls and hooks lists record what reached the
 * mediation, while sdkInitialized, LoadWith and OnDismissed play the SDK's reports. Because the
 * tests raise these events themselves, the state between two steps, such as started but not yet
 * reported back, can be checked. Settings come from Provider, remote records from Remote, and the
 * recorder collects the analytics events. The last test goes through ZantryAds and the binding
 * instead of building the manager itself.
 */
#include "sdk/ads/manager/AdsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/banner/BannerPauseUnderFullscreenConfig.h"
#include "sdk/ads/conditions/AdAvailability.h"
#include "sdk/ads/conditions/AdDisplayConditions.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/contract/IAdsFactory.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/manager/MutedAds.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/ads/testing/FakeMediationAdapter.h"
#include "sdk/ads/testing/ScriptedMediationAdapter.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ScriptedMediationAdapter;

std::shared_ptr<IAdsConfigurationProvider> Provider(
    std::function<void(ZantrySettings&)> configure = nullptr) {
    auto settings = std::make_shared<ZantrySettings>();
    // The settings are changed before the providers are built around them, so a test's values are
    // in place at the first read.
    if (configure) configure(*settings);
    return std::make_shared<AdsConfigurationProvider>(
        std::make_shared<AdsSettingsProvider>(settings),
        std::make_shared<AdsPrivacyProvider>(Privacy::GdprConsent{}, nullptr), nullptr);
}

class AdsManagerTest : public ::testing::Test {
protected:
    // A started manager over the scripted adapter.
    std::shared_ptr<AdsManager> Started(std::function<void(ZantrySettings&)> configure = nullptr) {
        // Runs both stages of the start, since the controllers are initialized only on the SDK's
        // report. The manager is built over whatever the adapter member holds at that moment, so a
        // test that wants a second manager replaces the adapter first.
        auto manager = std::make_shared<AdsManager>(adapter);
        manager->Initialize(Provider(std::move(configure)), nullptr);
        adapter->sdkInitialized();
        return manager;
    }
    // Remote configuration holding these records (each none when empty).
    void Remote(std::optional<AdFrequencyConfiguration> frequency,
                std::optional<MutedAds> muted = std::nullopt,
                std::optional<BannerPauseUnderFullscreenConfig> pause = std::nullopt) {
        // The lookup receives an untyped pointer, so the type must be compared before the cast:
        // writing through the wrong type would corrupt the caller's record. Returning false means
        // that there is no such record. The records are captured by copy because the lookup is
        // used long after this method has returned.
        scope.env.SetRemoteConfiguration(
            [] { return true; },
            [=](const std::type_info& type, void* item) {
                if (type == typeid(AdFrequencyConfiguration) && frequency) {
                    *static_cast<AdFrequencyConfiguration*>(item) = *frequency;
                    return true;
                }
                if (type == typeid(MutedAds) && muted) {
                    *static_cast<MutedAds*>(item) = *muted;
                    return true;
                }
                if (type == typeid(BannerPauseUnderFullscreenConfig) && pause) {
                    *static_cast<BannerPauseUnderFullscreenConfig*>(item) = *pause;
                    return true;
                }
                return false;
            });
    }
    size_t Count(const std::vector<std::string>& hooks, const std::string& hook) {
        return std::count(hooks.begin(), hooks.end(), hook);
    }

    // Member order matters: the scope is built before the recorder and the adapter and destroyed
    // after them.
    Testing::AdsFormatsTestScope scope;
    Testing::AdHubRecorder hubs;
    std::shared_ptr<ScriptedMediationAdapter> adapter =
        std::make_shared<ScriptedMediationAdapter>();
};

TEST_F(AdsManagerTest, TheMediationStartsOnceAndTheFormatsStartWhenItReportsBack) {
    auto manager = std::make_shared<AdsManager>(adapter);
    std::vector<std::string> order;
    manager->Initialize(Provider(), [&] {
        order.push_back("callback");
        // The controllers started before the callback.
        EXPECT_THAT(adapter->rewarded->hooks, Contains("CreateAd"));
    });
    // This callback must never show up in order, neither now nor after the SDK's report, because
    // the manager drops a second Initialize as a whole.
    manager->Initialize(Provider(), [&] { order.push_back("second callback"); });
    // An exact list, so it proves both that the user id goes first and that the second Initialize
    // did not reach the adapter.
    EXPECT_THAT(
        adapter->calls,
        ElementsAre("SetUserId:" + Analytics::AnalyticsUserIdHelper::GetUserId(), "Initialize"));
    // Starting: the formats answer from their own state, nothing loads.
    EXPECT_THAT(adapter->interstitial->hooks, IsEmpty());
    // Begins as true, so the check for false also proves that the callback ran, and ran before
    // ShowInterstitial returned.
    bool shown = true;
    manager->ShowInterstitial([&](bool s) { shown = s; }, true, "p");
    EXPECT_FALSE(shown);

    adapter->sdkInitialized();
    EXPECT_THAT(order, ElementsAre("callback"));
    // The banner requests its first load as part of its start, while the interstitial stops after
    // creating its ad.
    EXPECT_THAT(adapter->banner->hooks, ElementsAre("CreateAd", "LoadAd"));
    EXPECT_THAT(adapter->interstitial->hooks, ElementsAre("CreateAd"));
    EXPECT_TRUE(manager->IsSdkInitialized());

    // A second report would create the SDK's ad objects again: it is ignored.
    adapter->sdkInitialized();
    EXPECT_THAT(adapter->interstitial->hooks, ElementsAre("CreateAd"));
    EXPECT_THAT(order, ElementsAre("callback"));

    manager->Shutdown();
    EXPECT_EQ(adapter->calls.back(), "Dispose");
}

TEST_F(AdsManagerTest, AnAdapterServingNoFormatStillStarts) {
    // This adapter implements none of the format provider interfaces, so the manager's controllers
    // are built over null adapters. They still have to answer each request, or a caller waiting
    // for its callback would be stuck.
    auto bare = std::make_shared<Testing::FakeMediationAdapter>();
    auto manager = std::make_shared<AdsManager>(bare);
    manager->Initialize(Provider(), nullptr);
    bare->sdkInitialized();
    std::vector<std::string> answers;
    manager->ShowInterstitial([&](bool s) { answers.push_back(s ? "fs:1" : "fs:0"); }, true, "p");
    manager->ShowRewardedVideo([&](bool r) { answers.push_back(r ? "rv:1" : "rv:0"); }, "p");
    manager->ShowBanner([&](float h) { answers.push_back("banner:" + std::to_string(int(h))); });
    EXPECT_THAT(answers, ElementsAre("fs:0", "rv:0", "banner:0"));
    EXPECT_EQ(manager->GetInterstitialState(), AdLoadingState::NotInitialized);
    EXPECT_EQ(manager->GetRewardedVideoState(), AdLoadingState::NotInitialized);
    EXPECT_FALSE(manager->IsRewardedVideoAvailable());
    // value() throws on an empty optional, so this also checks that the interstitial format
    // answers with a string when there is no adapter behind it.
    EXPECT_FALSE(manager->GetImpressionId(AdFormat::Interstitial, "u").value().size());
}

// Where a rewarded request goes: the debug skip, an interstitial in its place, or the
// rewarded video.
TEST_F(AdsManagerTest, ARewardedRequestIsServedByTheRouteThatApplies) {
    struct Case {
        const char* name;
        bool replaceIfNotLoaded;
        bool debugSkip;
        bool rewardedLoaded;
        const char* servedBy;  // "none", "interstitial", "rewarded"
    };
    const std::vector<Case> cases = {
        {"debug skip: granted without an ad", false, true, false, "none"},
        {"rewarded not loaded: the interstitial", true, false, false, "interstitial"},
        {"rewarded loaded: the rewarded video", true, false, true, "rewarded"},
        {"no rule: the rewarded video", false, false, true, "rewarded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Availability is process-wide and would carry over from the previous case. The new
        // adapter below brings empty hook lists, so the counts further down belong to this case
        // alone.
        AdsManager::Internal::Reset();
        hubs.Clear();
        adapter = std::make_shared<ScriptedMediationAdapter>();
        auto manager = Started([&](ZantrySettings& s) {
            s.EnableAndroidReplaceRewardedIfNotLoaded = c.replaceIfNotLoaded;
        });
        // The interstitial is loaded in all cases. When the rewarded video serves the request, it
        // is therefore because of the rule and not for lack of an interstitial.
        adapter->interstitial->LoadWith(0.01);
        if (c.rewardedLoaded) adapter->rewarded->LoadWith(0.01);
        manager->SetDebugSkipRv(c.debugSkip);
        // Holds in all four cases, but for different reasons: the skip flag, the replacement by an
        // interstitial, or a loaded rewarded video.
        EXPECT_TRUE(manager->IsRewardedVideoAvailable());

        std::vector<bool> rewards;
        manager->ShowRewardedVideo([&](bool r) { rewards.push_back(r); }, "end_game_bonus_RV");
        const std::string servedBy = c.servedBy;
        // The comparison on the right converts to 0 or 1, so the two lines demand exactly one show
        // on the serving route and none on the other. For the debug skip both counts must be 0.
        EXPECT_EQ(Count(adapter->interstitial->hooks, "ShowAd"), servedBy == "interstitial");
        EXPECT_EQ(Count(adapter->rewarded->hooks, "ShowAd"), servedBy == "rewarded");
        if (servedBy == "interstitial") {
            // The display conditions (30 s before the first interstitial) were bypassed.
            EXPECT_EQ(hubs.attempts.at(0).ReasonFsShownInsteadOfRv, "rv_not_loaded");
            EXPECT_EQ(hubs.attempts.at(0).AdTag, "end_game_bonus_RV");
            // The dismissal ends the show; a replacing interstitial has no separate reward flag,
            // while the rewarded adapter below is told true.
            adapter->interstitial->OnDismissed(adapter->interstitial->LoadedAdInfo().value());
            // It counts as a rewarded video for the pacing.
            EXPECT_EQ(manager->GetAdDisplayConditions()->GetCurrentInterstitialConditionState(),
                      AdDisplayConditions::AdConditionState::RewardedVideoWasPlayedRecently);
        }
        if (servedBy == "rewarded")
            adapter->rewarded->OnDismissed(adapter->rewarded->LoadedAdInfo().value(), true);
        // Whatever the route, the caller gets exactly one answer, and it is a granted reward.
        EXPECT_THAT(rewards, ElementsAre(true));
        if (servedBy == "none") {
            // Both counts are unsigned, so a sum of 0 means that each of them is 0: skipping an ad
            // must not look like showing one.
            EXPECT_EQ(hubs.Count("fs:ShowAttempt") + hubs.Count("rv:ShowSuccess"), 0u);
        }
    }
}

TEST_F(AdsManagerTest, WithRemoteConfigurationTheSwitchesAndThePacingAreRemote) {
    // No remote record: the local switches are ignored, with a warning.
    auto local = Started([](ZantrySettings& s) {
        s.UseAndroidRemoteConfig = true;
        s.EnableAndroidReplaceRewardedIfNotLoaded = true;
    });
    // Only the interstitial is loaded. If the local switch counted, it would stand in for the
    // rewarded video and the next check would see it as available.
    adapter->interstitial->LoadWith(0.01);
    EXPECT_FALSE(local->IsRewardedVideoAvailable());
    EXPECT_EQ(scope.env.core.engineLog->Count("Remote AdFrequencyConfiguration is absent"), 1u);
    EXPECT_FALSE(local->AreInterstitialDisplayConditionsMet()) << "local pacing: 30 s first";

    AdFrequencyConfiguration remote;
    remote.enableReplaceRewardedIfNotLoaded = true;
    // Lifting the delay makes the change of source visible: the local record still refuses the
    // first interstitial, the remote one allows it.
    remote.delayInSecondsBeforeFirstInterstitialAd = 0;
    // The record arrives after the manager has started, which separates what is read at each check
    // from what was fixed in Initialize.
    Remote(remote);
    EXPECT_TRUE(local->AreInterstitialDisplayConditionsMet()) << "pacing read at each check";
    EXPECT_FALSE(local->IsRewardedVideoAvailable()) << "switches read once per manager";

    // The same settings and the same load as for the first manager, but the record now exists when
    // Initialize reads the switches. The loaded interstitial alone is therefore enough for a
    // rewarded request.
    adapter = std::make_shared<ScriptedMediationAdapter>();
    auto remoteManager = Started([](ZantrySettings& s) { s.UseAndroidRemoteConfig = true; });
    adapter->interstitial->LoadWith(0.01);
    EXPECT_TRUE(remoteManager->IsRewardedVideoAvailable());
}

TEST_F(AdsManagerTest, MuteReachesTheMediationOnlyForMutedUsers) {
    auto manager = Started();
    manager->SetMuteAds(true);
    EXPECT_THAT(adapter->calls, ::testing::Not(Contains("SetMuteAds:1")));
    // The manager is not restarted: it looks the record up on each SetMuteAds call, so the same
    // request now gets through.
    Remote(std::nullopt, MutedAds{true});
    manager->SetMuteAds(true);
    EXPECT_EQ(adapter->calls.back(), "SetMuteAds:1");
}

TEST_F(AdsManagerTest, OverlappingFullscreenAdsPauseTheBannerOnceUntilTheLastOneEnds) {
    Remote(std::nullopt, std::nullopt, BannerPauseUnderFullscreenConfig{true});
    auto manager = Started();
    manager->ShowBanner(nullptr);
    adapter->interstitial->LoadWith(0.01);
    adapter->rewarded->LoadWith(0.01);
    // A reference to the live list, so later hooks appear in it without fetching it again.
    // Clearing it drops the entries from the start and from ShowBanner, which leaves only pause
    // and resume for the exact comparisons below.
    auto& banner = adapter->banner->hooks;
    banner.clear();

    // The number of ads on screen goes 1, 2, 1, 0 through the two shows and the two dismissals.
    // The pause belongs to the first 1 and the resume to the 0; the steps between must add no
    // hook.
    manager->ShowInterstitial(nullptr, true, "p");
    manager->ShowRewardedVideo(nullptr, "rv");
    EXPECT_THAT(banner, ElementsAre("PauseAutoRefreshAd"));
    adapter->interstitial->OnDismissed(adapter->interstitial->LoadedAdInfo().value());
    EXPECT_THAT(banner, ElementsAre("PauseAutoRefreshAd"));
    adapter->rewarded->OnDismissed(adapter->rewarded->LoadedAdInfo().value(), true);
    EXPECT_THAT(banner, ElementsAre("PauseAutoRefreshAd", "ResumeAutoRefreshAd"));
    EXPECT_FALSE(manager->IsBannerRefreshPausedForFullscreen());

    // A show begun while the switch is off never pauses, even if it is on by its end.
    Remote(std::nullopt, std::nullopt, BannerPauseUnderFullscreenConfig{false});
    banner.clear();
    adapter->interstitial->LoadWith(0.01);
    manager->ShowInterstitial(nullptr, true, "p");
    Remote(std::nullopt, std::nullopt, BannerPauseUnderFullscreenConfig{true});
    adapter->interstitial->OnDismissed(adapter->interstitial->LoadedAdInfo().value());
    EXPECT_THAT(banner, IsEmpty());
}

TEST_F(AdsManagerTest, GamesFocusPauseAndImpressionIdsReachTheirParts) {
    auto manager = Started();
    manager->IncrementGamesPlayed();
    // The manager must have been initialized for this, since the display conditions that count the
    // games are created there.
    EXPECT_EQ(manager->GetAdDisplayConditions()->GamesPlayedSinceLastInterstitial(), 1);
    manager->OnApplicationPause(true);
    EXPECT_EQ(adapter->calls.back(), "OnApplicationPause:1");

    adapter->rewarded->LoadWith(0.01);
    // Covers the different answers: the id of the loaded ad, a string without an id from a format
    // that has nothing loaded, and an empty optional when no controller serves the format or no
    // format is given.
    EXPECT_EQ(manager->GetImpressionId(AdFormat::RewardedVideo, "u"),
              adapter->rewarded->LoadedAdId());
    EXPECT_EQ(manager->GetImpressionId(AdFormat::Interstitial, "u"), "");
    EXPECT_EQ(manager->GetImpressionId(AdFormat::AudioAd, "u"), std::nullopt);
    EXPECT_EQ(manager->GetImpressionId(std::nullopt, "u"), std::nullopt);
    EXPECT_EQ(manager->GetBestRewardedVideoLoadedCpm(), 0.01);
}

TEST_F(AdsManagerTest, RewardedAvailabilityIsAnnouncedToSubscribers) {
    std::vector<std::string> heard;
    // No manager exists yet. The later checks therefore also prove that the subscriptions survive
    // Initialize, which clears the watcher before adding its own controller.
    AdsManager::SubscribeOnRewardedLoadComplete(
        [&](bool a) { heard.push_back(a ? "available" : "unavailable"); });
    AdsManager::SubscribeOnRewardedNotAvailable([&] { heard.push_back("not available"); });
    EXPECT_THAT(heard, ElementsAre("unavailable")) << "told the current value at once";

    auto manager = Started();
    adapter->rewarded->LoadWith(0.01);
    // The start itself adds no entry: the value was already unavailable, and only a change is
    // announced.
    EXPECT_THAT(heard, ElementsAre("unavailable", "available"));
    // Beginning another load takes the availability away again. A drop reaches both kinds of
    // subscriber, the change handler first.
    adapter->rewarded->Load();
    EXPECT_THAT(heard, ElementsAre("unavailable", "available", "unavailable", "not available"));

    // Forcing interstitials from the debugger makes their loads count as well.
    manager->SetDebugForceFsInsteadOfRv(true);
    adapter->interstitial->LoadWith(0.01);
    EXPECT_EQ(heard.back(), "available");
    EXPECT_TRUE(manager->IsDebugForceFsInsteadOfRv());
    // The debug skip makes a rewarded video available at once.
    AdsManager::RewardedVideoAvailability().SetAvailability(false);
    // The forced interstitial had left the watcher available, so it is lowered above. Without
    // that, the last check would pass even if the skip did nothing.
    manager->SetDebugSkipRv(true);
    EXPECT_TRUE(AdsManager::RewardedVideoAvailability().IsAvailable());
}

// The whole entry: ZantryAds builds the manager through its binding and replays the early
// calls once the mediation reports its start.
class ScriptedFactory final : public IAdsFactory {
public:
    int32_t Priority() const override { return 2; }
    std::shared_ptr<IMediationAdapter> CreateMediationAdapter(
        std::shared_ptr<IAdsConfigurationProvider>) override {
        // Each adapter is kept in creation order, so the test can raise SDK reports on it and
        // still inspect it after ZantryAds has let it go.
        made.push_back(std::make_shared<ScriptedMediationAdapter>());
        return made.back();
    }
    MediationType GetMediationType() const override { return MediationType::MaxAds; }
    std::vector<std::shared_ptr<ScriptedMediationAdapter>> made;
};

TEST_F(AdsManagerTest, ZantryAdsReplaysTheEarlyCallsOnTheRealManager) {
    // Fills the create slot of the binding, through which ZantryAds builds the manager, so it must
    // come before Initialize.
    RegisterAdsHooks();
    auto factory = std::make_shared<ScriptedFactory>();
    AdsFactoryRegistry::Instance().Register(factory);
    ZantryAds::Preload();
    // Four calls made before there is a manager to take them: show, hide, one game played and one
    // rewarded button. They must be kept in order, or the banner would end up shown instead of
    // hidden.
    ZantryAds::Banner::Show(nullptr);
    ZantryAds::Banner::Hide();
    ZantryAds::IncrementGamesPlayed();
    ZantryAds::RewardedVideo::OnButtonShown("shop_RV");
    ZantryAds::Initialize(Provider());
    ASSERT_EQ(factory->made.size(), 1u);
    auto first = factory->made[0];
    // Initialize alone does not empty the queue. The calls wait for the SDK's report, since only
    // then are the controllers started.
    EXPECT_EQ(ZantryAds::QueuedCallCount(), 4u) << "waiting for the SDK";
    first->sdkInitialized();
    EXPECT_EQ(ZantryAds::QueuedCallCount(), 0u);
    EXPECT_THAT(first->banner->hooks, Contains("HideAd"));
    EXPECT_EQ(hubs.buttons.size(), 1u);
    // The cast succeeds only if the registered hook built the object. Keeping this pointer also
    // holds the first manager alive past the second start.
    auto manager = std::dynamic_pointer_cast<AdsManager>(ZantryAds::AdsManager());
    ASSERT_NE(manager, nullptr);
    // Exactly 1, so the queued call was replayed once and was neither lost nor doubled.
    EXPECT_EQ(manager->GetAdDisplayConditions()->GamesPlayedSinceLastInterstitial(), 1);

    // A second start replaces the manager and disposes the old adapter.
    ZantryAds::Initialize(Provider());
    EXPECT_EQ(first->calls.back(), "Dispose");
    // The first manager is still held here, so the new one cannot reuse its address and the
    // comparison of pointers is reliable.
    EXPECT_NE(ZantryAds::AdsManager(), manager);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
