#pragma once

// Shared by the publisher-signal tests (header only; test executables link engine_testing).

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/android/AndroidTestScope.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/quav/IQuavAppContextProvider.h"
#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavPublisherSignals.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/QuavSignalsCollector.h"
#include "sdk/ads/quav/QuavSignalsUtils.h"
#include "sdk/ads/quav/QuavTestSupport.h"

namespace Zantry::QUAV::Testing {

// The host's values as plain fields.
class FakeAppContextProvider : public IQuavAppContextProvider {
public:
    std::optional<std::string> hostVersion = "7.2.0";
    std::optional<Engine::DateTime> firstLaunch =
        Engine::DateTime(2024, 4, 30, 8, 0, 0, 0, Engine::DateTimeKind::Utc);
    std::optional<int32_t> launchCount = 3;
    std::optional<int32_t> gameCount = 10;
    std::optional<std::string> userId = "user-1";
    std::optional<std::string> appleStoreId = "123456";
    std::optional<std::string> attributionUserId = "mmp-9";
    std::optional<std::string> sessionId = "sess-4";
    std::optional<int32_t> sessionCount = 5;
    std::optional<int32_t> interstitialCount = 2;
    std::optional<int32_t> rewardedCount = 1;

    std::optional<std::string> GetHostVersion() override { return hostVersion; }
    std::optional<Engine::DateTime> GetFirstAppLaunchDate() override { return firstLaunch; }
    std::optional<int32_t> GetAppLaunchCount() override { return launchCount; }
    std::optional<int32_t> GetGameCount() override { return gameCount; }
    std::optional<std::string> GetUserId() override { return userId; }
    std::optional<std::string> GetAppleStoreId() override { return appleStoreId; }
    std::optional<std::string> GetAttributionUserId() override { return attributionUserId; }
    std::optional<std::string> GetSessionId() override { return sessionId; }
    std::optional<int32_t> GetSessionCountSinceInstall() override { return sessionCount; }
    std::optional<int32_t> GetInterstitialAdCountSinceInstall() override {
        return interstitialCount;
    }
    std::optional<int32_t> GetRewardedVideoAdCountSinceInstall() override { return rewardedCount; }
};

// A world with its own data folder, a UTC clock that moves only when told, and a fresh
// facade; everything static is put back afterwards.
class SignalsFixture : public ::testing::Test {
protected:
    static Engine::DateTime Start() {
        return Engine::DateTime(2024, 5, 1, 13, 45, 12, 345, Engine::DateTimeKind::Utc);
    }
    void SetUp() override {
        now = Start();
        Internal::QuavSignalsUtils::SetUtcClockForTests([this] { return now; });
        ResetStatics();
    }
    void TearDown() override {
        ResetStatics();
        Internal::QuavSignalsUtils::SetUtcClockForTests(nullptr);
    }
    static void ResetStatics() {
        QuavPublisherSignals::ResetForTests();
        ContextSDK::QuavContextSDK::ResetForTests();
        QuavSdk::ResetForTests();
    }
    // A new process in the same data folder: the facade and the context adapter start over.
    void NextRun() {
        ResetStatics();
        Engine::PlayerPrefs::Close();
    }
    static ContextSDK::QuavContextSDKConfig Config(bool enabled = true,
                                                   std::string key = "test-licence") {
        ContextSDK::QuavContextSDKConfig config;
        config.enabled = enabled;
        config.licenseKey = std::move(key);
        return config;
    }
    void InitWithConsent(bool consent = true) {
        const auto config = Config();
        QuavPublisherSignals::Initialize(consent, provider, &config);
    }
    static std::string Last() { return QuavPublisherSignals::GetLastCollectedSignals().value_or(""); }
    static Internal::QuavAdsSignalsCollector& Ads() {
        return *QuavPublisherSignals::Collector()->AdsSignals();
    }

    Engine::Android::AndroidTestScope scope;
    Engine::DateTime now;
    std::shared_ptr<FakeAppContextProvider> provider = std::make_shared<FakeAppContextProvider>();
};

}  // namespace Zantry::QUAV::Testing
