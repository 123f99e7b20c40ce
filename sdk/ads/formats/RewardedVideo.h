#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/ads/formats/FullscreenAd.h"
#include "sdk/ads/formats/IRewardedVideoAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

// The rewarded-video format object every mediation derives from. A show request completes
// its callback exactly once with whether the reward was earned: not loaded, refused by the
// SDK or failed (false), closed (the reward flag the SDK gives), or resolved by the
// lost-show watchdog (whether the ad took the screen). Every step is reported on the
// rewarded event hub. Main thread.
class RewardedVideo : public FullscreenAd, public IRewardedVideoAdapter {
public:
    static constexpr const char* Tag = "AdsManager.RewardedVideo";
    enum class InternalAdState { NotAvailable = 0, CanShow = 1 };

    explicit RewardedVideo(AdLoaderType loadLoaderType = AdLoaderType::Manual);
    ~RewardedVideo() override;

    // IRewardedVideoAdapter
    std::string LoadedAdId() const override { return BaseAd::LoadedAdId(); }
    void Initialize() override { FullscreenAd::Initialize(); }
    bool IsLoaded() const override { return FullscreenAd::IsLoaded(); }
    AdLoadingState GetState() const override { return BaseAd::GetState(); }
    AdTimer GetLoadingTime() const override { return BaseAd::GetLoadingTime(); }
    std::string GetNetworkName() const override { return BaseAd::GetNetworkName(); }
    std::optional<double> GetRevenue() const override { return FullscreenAd::GetRevenue(); }
    std::optional<ZantryErrorAdInfo> GetLastError() const override {
        return BaseAd::GetLastError();
    }
    Engine::Event<>& ShowStarted() override { return FullscreenAd::ShowStarted(); }
    Engine::Event<bool>& ShowStopped() override { return FullscreenAd::ShowStopped(); }
    void Show(std::function<void(bool)> onComplete, const std::string& tag) override;
    using FullscreenAd::Load;
    void Load() override { FullscreenAd::Load(); }
    void OnButtonShown(const std::string& rewardedType) override;

    // The SDK reports the ad closed, with whether the reward was earned.
    void OnDismissed(const ZantryAdInfo& adInfo, bool rewardedReceived);

protected:
    const char* FormatText() const override { return "rewarded video"; }
    Analytics::ImpressionAdUnitFormat ImpressionFormat() const override {
        return Analytics::ImpressionAdUnitFormat::RewardedVideo;
    }
    void RaiseLoadRequested(const std::string& impressionId) override;
    void RaiseLoaded(Analytics::AdLoadedEventAnalyticsInfo& record) override;
    void RaiseShowFailed(Analytics::AdShowFailedEventAnalyticsInfo& record) override;
    void RaiseClicked(Analytics::AdClickEventAnalyticsInfo& record) override;
    void RaiseAdReview(Analytics::AdReviewAnalyticsInfo& record) override;
    void RaiseImpression(std::shared_ptr<const Analytics::ImpressionAnalyticsInfo> info) override;

private:
    InternalAdState CanShow();
};

}  // namespace Zantry::Moxel::Internal::Ads
