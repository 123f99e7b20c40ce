/*
 * Stands in for a mediation SDK: one object plays the adapter, the three format providers and the
 * disposable. The code under test calls Initialize and the getters, while the test reads `calls`
 * for the order of events and drives the ads through the same shared objects that the getters hand
 * out. The public fields are the configuration, so `startsAtOnce` has to be set before Initialize
 * runs.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/contract/IBannerProvider.h"
#include "sdk/ads/contract/IInterstitialProvider.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/contract/IRewardedVideoProvider.h"
#include "sdk/ads/testing/ScriptedBanner.h"
#include "sdk/ads/testing/ScriptedFullscreenAd.h"
#include "sdk/core/IDisposable.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A mediation adapter with scripted format objects (any of them may be left out): it
// records its calls and keeps the SDK-initialised callback for the test (or calls it at once
// with `startsAtOnce`). Header-only.
class ScriptedMediationAdapter final : public IMediationAdapter,
                                       public IBannerProvider,
                                       public IInterstitialProvider,
                                       public IRewardedVideoProvider,
                                       public Core::IDisposable {
public:
    MediationType GetMediationType() const override { return MediationType::MaxAds; }
    // The configuration provider is ignored. A second call replaces the callback kept from the
    // first.
    void Initialize(std::shared_ptr<IAdsConfigurationProvider>,
                    std::function<void()> sdkInitialized) override {
        calls.push_back("Initialize");
        // The parameter hides the field of the same name, so `this->` is needed here and below.
        // After the move the callback has to be read from the field.
        this->sdkInitialized = std::move(sdkInitialized);
        // Calling an empty std::function throws std::bad_function_call, hence the second check.
        // The callback runs before Initialize returns.
        if (startsAtOnce && this->sdkInitialized) this->sdkInitialized();
    }
    // Leaves no entry in `calls`, so a test cannot check consent through that list.
    void SetConsent(bool, bool) override {}
    void SetUserId(const std::string& userId) override { calls.push_back("SetUserId:" + userId); }
    std::optional<Keys> GetKeys() override { return std::nullopt; }
    std::string GetAdQualitySdkName() override { return {}; }
    std::string GetAdQualitySdkStatus() override { return {}; }
    bool HasDebugger() override { return false; }
    void ShowDebugger() override {}
    void OnApplicationPause(bool paused) override {
        // Pausing records "OnApplicationPause:1" and resuming "OnApplicationPause:0". The
        // std::string is needed because two character pointers cannot be added.
        calls.push_back(std::string("OnApplicationPause:") + (paused ? "1" : "0"));
    }
    void SetMuteAds(bool mute) override {
        calls.push_back(std::string("SetMuteAds:") + (mute ? "1" : "0"));
    }
    // Only records the call; the format objects stay in place and the getters still return them.
    void Dispose() override { calls.push_back("Dispose"); }

    std::shared_ptr<IBannerAdapter> GetBannerAdapter() override { return banner; }
    std::shared_ptr<IInterstitialAdapter> GetInterstitialAdapter() override { return interstitial; }
    std::shared_ptr<IInterstitialAdapter> GetSecondInterstitialAdapter() override {
        return secondInterstitial;
    }
    std::shared_ptr<IRewardedVideoAdapter> GetRewardedVideoAdapter() override { return rewarded; }
    std::shared_ptr<IRewardedVideoAdapter> GetSecondRewardedVideoAdapter() override {
        return secondRewarded;
    }

    std::shared_ptr<ScriptedBanner> banner = std::make_shared<ScriptedBanner>();
    std::shared_ptr<ScriptedInterstitial> interstitial = std::make_shared<ScriptedInterstitial>();
    // Null until a test assigns one, so by default GetSecondInterstitialAdapter returns null.
    std::shared_ptr<ScriptedInterstitial> secondInterstitial;
    std::shared_ptr<ScriptedRewardedVideo> rewarded = std::make_shared<ScriptedRewardedVideo>();
    std::shared_ptr<ScriptedRewardedVideo> secondRewarded;
    bool startsAtOnce = false;
    std::vector<std::string> calls;
    std::function<void()> sdkInitialized;
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
