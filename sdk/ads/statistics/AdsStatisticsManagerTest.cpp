/*
 * Checks the ad counts through the real manager and PlayerPrefs: keys, restart, missing counts and
 * wrapping. The tests imitate a process restart by calling Reset() and then Instance(), which
 * builds a new manager that reads the store. What a test writes to PlayerPrefs directly matters
 * only before that construction.
 */
#include "sdk/ads/statistics/AdsStatisticsManager.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/testing/AdsTestEnvironment.h"

namespace Zantry::Moxel::Internal::Ads {
namespace {

class AdsStatisticsManagerTest : public ::testing::Test {
protected:
    // Resets the manager before and after a test, so the first Instance() in a test body builds a
    // new one.
    Testing::AdsTestEnvironment env;
};

TEST_F(AdsStatisticsManagerTest, CountsPersistAcrossRestartsUnderTheirKeys) {
    auto& stats = AdsStatisticsManager::Instance();
    EXPECT_EQ(stats.Get(AdFormat::Interstitial)->IncrementShownCount(1), 1);
    EXPECT_EQ(stats.Get(AdFormat::Interstitial)->IncrementWatchedCount(2), 2);
    EXPECT_EQ(stats.Get(AdFormat::RewardedVideo)->IncrementShownCount(3), 3);
    stats.Get(AdFormat::RewardedVideo)->SetWatchedCount(4);
    EXPECT_EQ(stats.Get(AdFormat::AudioAd)->IncrementShownCount(5), 5);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FsCount"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ZantryMoxel_FSShownCount"), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("RvCount"), 3);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ZantryMoxel_RVShownCount"), 4);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Audio_Ad_Count"), 5);

    // Another process: the counts go on from the stored values.
    AdsStatisticsManager::Internal::Reset();
    // Reset() destroyed the manager behind stats, so a new reference is needed; the shown count
    // goes from the stored 1 to 2.
    auto& restarted = AdsStatisticsManager::Instance();
    EXPECT_EQ(restarted.Get(AdFormat::Interstitial)->IncrementShownCount(1), 2);
    EXPECT_EQ(restarted.Get(AdFormat::RewardedVideo)->GetWatchedCount(), 4);
    EXPECT_EQ(restarted.Get(AdFormat::AudioAd)->GetShownCount(), 5);
}

TEST_F(AdsStatisticsManagerTest, StoredValuesAreReadOncePerProcess) {
    auto& stats = AdsStatisticsManager::Instance();
    // The manager has already read this key, so the direct write shows only after Reset().
    Engine::PlayerPrefs::SetInt("RvCount", 7);
    EXPECT_EQ(stats.Get(AdFormat::RewardedVideo)->GetShownCount(), 0);
    AdsStatisticsManager::Internal::Reset();
    EXPECT_EQ(AdsStatisticsManager::Instance().Get(AdFormat::RewardedVideo)->GetShownCount(), 7);
}

TEST_F(AdsStatisticsManagerTest, MissingCountsAreZeroAndNeverChange) {
    auto& stats = AdsStatisticsManager::Instance();
    EXPECT_EQ(stats.Get(AdFormat::Banner), nullptr);
    EXPECT_EQ(stats.Get(static_cast<AdFormat>(9)), nullptr);
    AdStatistics* audio = stats.Get(AdFormat::AudioAd);
    // Audio ads have no watched count, so the increment of 1 is dropped and 0 comes back.
    EXPECT_EQ(audio->IncrementWatchedCount(1), 0);
    audio->SetWatchedCount(3);
    EXPECT_EQ(audio->GetWatchedCount(), 0);
}

TEST_F(AdsStatisticsManagerTest, CountsHaveNoBoundsAndWrapWithoutOverflowing) {
    // Must come before Instance(), which reads the key; adding 1 to 2147483647 then wraps to
    // -2147483648.
    Engine::PlayerPrefs::SetInt("FsCount", INT_MAX);
    AdStatistics* interstitial = AdsStatisticsManager::Instance().Get(AdFormat::Interstitial);
    EXPECT_EQ(interstitial->IncrementShownCount(1), INT_MIN);
    interstitial->SetWatchedCount(0);
    EXPECT_EQ(interstitial->IncrementWatchedCount(-2), -2);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads
