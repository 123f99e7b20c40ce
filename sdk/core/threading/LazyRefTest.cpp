#include "sdk/core/threading/LazyRef.h"

#include <gtest/gtest.h>

#include <thread>

#include "sdk/core/threading/InterlockedInt.h"
#include "sdk/core/threading/InterlockedLong.h"

namespace Zantry::Moxel::Core::Threading {
namespace {

TEST(LazyRefTest, MakesOnFirstReadAndAgainAfterReset) {
    int made = 0;
    LazyRef<int> lazy([&] { return std::make_shared<int>(++made); },
                      LazyThreadSafetyMode::ExecutionAndPublication);
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(*lazy.Reference(), 1);
    EXPECT_EQ(*lazy.Reference(), 1);
    EXPECT_TRUE(lazy.IsValueCreated());
    lazy.Reset();
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(*lazy.Reference(), 2);
    EXPECT_THROW(LazyRef<int>(nullptr, LazyThreadSafetyMode::None),
                 ::Engine::ArgumentNullException);
}

TEST(LazyRefTest, ExecutionAndPublicationRunsTheFactoryOnceUnderARace) {
    std::atomic<int> made{0};
    LazyRef<int> lazy(
        [&] {
            ++made;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return std::make_shared<int>(7);
        },
        LazyThreadSafetyMode::ExecutionAndPublication);
    std::vector<std::shared_ptr<int>> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = lazy.Reference(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(made.load(), 1);
    for (const auto& s : seen) EXPECT_EQ(s, seen[0]);
}

TEST(LazyRefTest, PublicationOnlyHandsEveryReaderTheFirstPublishedValue) {
    LazyRef<int> lazy([] { return std::make_shared<int>(1); },
                      LazyThreadSafetyMode::PublicationOnly);
    std::vector<std::shared_ptr<int>> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = lazy.Reference(); });
    for (auto& t : threads) t.join();
    for (const auto& s : seen) EXPECT_EQ(s, seen[0]);
}

TEST(LazyRefTest, AFactoryReadingItsOwnValueIsRefused) {
    std::unique_ptr<LazyRef<int>> lazy;
    lazy = std::make_unique<LazyRef<int>>([&] { return lazy->Reference(); },
                                          LazyThreadSafetyMode::ExecutionAndPublication);
    EXPECT_THROW(lazy->Reference(), ::Engine::InvalidOperationException);
    EXPECT_FALSE(lazy->IsValueCreated());
}

TEST(InterlockedTest, CountersChangeAtomically) {
    InterlockedInt counter;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) counter.Increment();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter.Read(), 4000);
    EXPECT_EQ(counter.Exchange(5), 4000);
    EXPECT_EQ(counter.CompareExchange(9, 4), 5);  // not 4: unchanged
    EXPECT_EQ(counter.CompareExchange(9, 5), 5);
    EXPECT_EQ(counter.Read(), 9);

    InterlockedLong big(1LL << 40);
    EXPECT_EQ(big.Exchange(3), 1LL << 40);
    EXPECT_EQ(big.Read(), 3);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Threading
