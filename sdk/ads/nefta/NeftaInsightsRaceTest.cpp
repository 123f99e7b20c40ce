#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <functional>
#include <thread>
#include <vector>

#include "sdk/ads/nefta/NeftaInsightsDispatcher.h"
#include "sdk/ads/nefta/NeftaTestSupport.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {
namespace {

using ::Vendor::Nefta::NeftaStandIn;

// The answer and the watchdog of one request, run at the same moment on two threads: exactly
// one of them loads, whichever wins, and the loser leaves no trace. Meant for
// ThreadSanitizer as much as for the count.
TEST(NeftaInsightsRaceTest, TheAnswerAndTheWatchdogNeverBothDispatch) {
    Ads::Nefta::Testing::NeftaScope nefta;
    Core::Testing::SdkCoreTestEnvironment core;
    std::function<void()> watchdog;
    NeftaInsightsDispatcher::Internal::SetWatchdogScheduler(
        [&](int32_t delayInMs, std::function<void()> action) {
            EXPECT_EQ(delayInMs, NeftaInsightsDispatcher::WATCHDOG_TIMEOUT_IN_MS);
            watchdog = std::move(action);
        });
    NeftaStandIn::script().defaultInsights.kind = NeftaStandIn::InsightsAnswer::Kind::Held;

    constexpr int kRounds = 300;
    int answerWon = 0;
    int watchdogWon = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::atomic<int> withInsight{0}, withoutInsight{0}, failed{0};
        // Round 0 uses RewardedVideo, round 1 Interstitial and so on, so both formats' slots take
        // part.
        const AdFormat format = round % 2 ? AdFormat::Interstitial : AdFormat::RewardedVideo;
        NeftaInsightsDispatcher::GetInsights(
            format, nullptr,
            [&](std::shared_ptr<const ::Vendor::Nefta::AdInsight> insight) {
                (insight ? withInsight : withoutInsight).fetch_add(1);
            },
            [&] { failed.fetch_add(1); });
        auto held = NeftaStandIn::TakeHeld();
        ASSERT_EQ(held.size(), 1u);
        // An empty std::function called on the timer thread would throw there and end the process,
        // so this is checked before the threads start.
        ASSERT_TRUE(watchdog);
        const auto answer = NeftaStandIn::AnswerFor(held[0].insights, 0.3);

        std::barrier start(2);
        std::thread sdk([&] {
            start.arrive_and_wait();
            held[0].callback(answer);
        });
        std::thread timer([&] {
            start.arrive_and_wait();
            watchdog();
        });
        sdk.join();
        timer.join();
        // Emptied so that the next round's check proves that a new watchdog was scheduled.
        watchdog = nullptr;

        ASSERT_EQ(withInsight.load() + withoutInsight.load(), 1) << "round " << round;
        ASSERT_EQ(failed.load(), 0);
        (withInsight.load() ? answerWon : watchdogWon)++;
        EXPECT_FALSE(NeftaInsightsDispatcher::Internal::IsRequestLoading(format));
    }
    EXPECT_EQ(answerWon + watchdogWon, kRounds);
    // If the answer wins 180 of the 300 rounds, the log must hold exactly 120 such lines.
    EXPECT_EQ(core.engineLog->Count("Insights callback for"), static_cast<size_t>(watchdogWon))
        << "the error line only when the watchdog won";
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
