/*
 * Tests small pieces of the ads contract: the load timer, the colours of the loading states, the
 * view of an ad record given to analytics, and the user id sent to the mediation. The timer runs
 * on a clock the test moves by hand, and the mediation is a fake adapter that records its calls as
 * text, so neither real time nor a real ads SDK is needed.
 */
#include <gtest/gtest.h>

#include "sdk/ads/MediationUserIdManager.h"
#include "sdk/ads/contract/AdTimer.h"
#include "sdk/ads/contract/Extensions.h"
#include "sdk/ads/contract/ZantryAdInfoWrapper.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"
#include "sdk/ads/testing/FakeMediationAdapter.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

using std::chrono::milliseconds;

TEST(AdContractTest, TheLoadStopwatchNeverGoesNegative) {
    AdTimer::Clock::time_point now{};
    // The clock captures now by reference, so changing the variable moves the timer's time without
    // any waiting.
    AdTimer timer([&] { return now; });
    EXPECT_EQ(timer.TotalSeconds(), 0) << "before the first Stop";
    timer.Start();
    now += milliseconds(1500);
    timer.Stop();
    EXPECT_DOUBLE_EQ(timer.TotalMilliseconds(), 1500);
    EXPECT_DOUBLE_EQ(timer.TotalSeconds(), 1.5);
    // Restart takes 1500 ms as the new start. The clock then falls to -2500 ms, a difference of
    // -4000 ms, which must be reported as 0.
    timer.Restart();
    now -= milliseconds(4000);  // the device clock went back
    timer.Stop();
    EXPECT_EQ(timer.TotalSeconds(), 0);
}

TEST(AdContractTest, EachLoadingStateHasItsDebuggerColour) {
    // The last case, 42, stands for a value outside the listed states and must get the same grey
    // as state 0.
    const std::vector<std::pair<int, Engine::Color>> cases = {
        {0, {0.5f, 0.5f, 0.5f, 1}}, {1, {0, 0, 1, 1}}, {2, {1, 0.921569f, 0.0156863f, 1}},
        {3, {0, 1, 0, 1}},          {4, {1, 0, 0, 1}}, {42, {0.5f, 0.5f, 0.5f, 1}},
    };
    // The colours are compared exactly, so the expected numbers must match those in ToColor digit
    // for digit.
    for (const auto& [state, colour] : cases)
        EXPECT_EQ(Extensions::ToColor(static_cast<AdLoadingState>(state)), colour) << state;
}

TEST(AdContractTest, TheWrapperShowsAnalyticsTheAdRecord) {
    ZantryAdInfo info;
    info.Id = "id";
    info.AdUnit = "unit";
    info.AdNetworkName = "net";
    info.Revenue = 0.002;
    info.Country = "FR";
    info.Creative = "c";
    info.WaterfallName = "w";
    info.WaterfallTestName = "wt";
    info.Precision = "exact";
    const ZantryAdInfoWrapper wrapper(info);
    // Reads through the analytics interface, because that is the type analytics sees. Each field
    // has its own value, so two swapped getters would fail.
    const Analytics::IZantryAdInfoWrapper& view = wrapper;
    EXPECT_EQ(view.Id(), "id");
    EXPECT_EQ(view.AdUnit(), "unit");
    EXPECT_EQ(view.AdNetworkName(), "net");
    // An exact comparison holds because the revenue is handed on without arithmetic.
    EXPECT_EQ(view.Revenue(), 0.002);
    EXPECT_EQ(view.Country(), "FR");
    EXPECT_EQ(view.Creative(), "c");
    EXPECT_EQ(view.WaterfallName(), "w");
    EXPECT_EQ(view.WaterfallTestName(), "wt");
    EXPECT_EQ(view.Precision(), "exact");
}

TEST(AdContractTest, TheMediationGetsTheCustomUserIdElseTheAnalyticsOne) {
    Testing::AdsTestEnvironment env;
    auto adapter = std::make_shared<Testing::FakeMediationAdapter>();
    // The manager's state is static and can outlast a test, so an empty id is set first to make
    // the analytics id the one in use.
    MediationUserIdManager::SetCustomUserId(std::string());
    MediationUserIdManager::UpdateUserId(adapter);
    const std::string analyticsId = Analytics::AnalyticsUserIdHelper::GetUserId();
    // Without this check an empty analytics id would still match the expected call, and the test
    // would prove nothing.
    ASSERT_FALSE(analyticsId.empty());
    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(adapter->calls.size(), 1u);
    EXPECT_EQ(adapter->calls[0], "SetUserId:" + analyticsId);

    // Once the adapter is known a custom id applies at once.
    MediationUserIdManager::SetCustomUserId("player-7");
    EXPECT_EQ(adapter->calls.back(), "SetUserId:player-7");
    EXPECT_EQ(MediationUserIdManager::CustomUserId(), "player-7");
    // The count of 1 shows that the id was set and logged once, not repeated.
    EXPECT_EQ(env.core.engineLog->Count("[MediationUserIdManager] Setting userId id: player-7"),
              1u);

    // A dropped adapter is not kept alive for later ids.
    std::weak_ptr<Testing::FakeMediationAdapter> weak = adapter;
    // Drops the test's own strong reference. If the manager held another one, the weak pointer
    // would not expire.
    adapter.reset();
    // Setting an id must also work once the adapter is gone.
    MediationUserIdManager::SetCustomUserId("player-8");
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
