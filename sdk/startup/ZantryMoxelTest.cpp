#include "sdk/startup/ZantryMoxel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Zantry::Moxel::ZantryMoxel;
using Zantry::Moxel::ZantryMoxelInitCallbackResult;

class Facade : public ::testing::Test {
protected:
    void SetUp() override { ZantryMoxel::Internal::Reset(); }
    void TearDown() override { ZantryMoxel::Internal::Reset(); }
};

struct Handlers {
    std::vector<std::string>* log;
    void A(const ZantryMoxelInitCallbackResult&) { log->push_back("A"); }
    void B(const ZantryMoxelInitCallbackResult&) { log->push_back("B"); }
    void Throw(const ZantryMoxelInitCallbackResult&) { throw std::runtime_error("handler failed"); }
};

TEST_F(Facade, InitFinishedRunsOnceInOrderGuardedWithoutDuplicates) {
    std::vector<std::string> log;
    Handlers h{&log};
    using D = ZantryMoxel::InitHandler;
    ZantryMoxel::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));
    ZantryMoxel::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::Throw));
    ZantryMoxel::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::B));
    ZantryMoxel::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));  // kept once
    ZantryMoxelInitCallbackResult r;
    r.AnalyticsConsentGranted = true;
    ZantryMoxel::Internal::FinishInit(r);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    ZantryMoxel::Internal::FinishInit(r);  // a second finish changes nothing
    EXPECT_EQ(log.size(), 2u);

    // A late subscriber runs at once, during its registration.
    bool consent = false;
    ZantryMoxel::SubscribeOnInitFinishedEvent(D(
        [&](const ZantryMoxelInitCallbackResult& res) { consent = res.AnalyticsConsentGranted; }));
    EXPECT_TRUE(consent);
}

TEST_F(Facade, RemovedSubscriberDoesNotRun) {
    std::vector<std::string> log;
    Handlers h{&log};
    using D = ZantryMoxel::InitHandler;
    ZantryMoxel::SubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(D::Bind(&h, &Handlers::A));
    ZantryMoxel::Internal::FinishInit({});
    EXPECT_TRUE(log.empty());
}

TEST_F(Facade, AdShowsCompleteOnceWithFalseBeforeTheAdsModule) {
    int calls = 0;
    bool shown = true;
    ZantryMoxel::ShowInterstitial([&](bool s) { ++calls, shown = s; }, false, "back_to_menu");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shown);
    ZantryMoxel::ShowRewardedVideo([&](bool s) { ++calls, shown = s; }, "end_game_bonus_coins_RV");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(ZantryMoxel::IsRewardedVideoAvailable());
}

TEST_F(Facade, InitResultText) {
    ZantryMoxelInitCallbackResult r{true, false, false, true, "FR", true, false};
    EXPECT_EQ(r.ToString(),
              "AdsConsentGranted=True, AnalyticsConsentGranted=False, IsEmbargoCountry=False, "
              "IsAnalyticsEnforcementEnabled=True, CountryCode=FR, "
              "AnalyticsProvidersInitializedSuccessfully=True, AdsInitializedSuccessfully=False");
}

}  // namespace
