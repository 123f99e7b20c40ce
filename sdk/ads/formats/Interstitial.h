#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/ads/formats/FullscreenAd.h"
#include "sdk/ads/formats/IInterstitialAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

// The interstitial format object every mediation derives from. A show request completes
// its callback exactly once with whether the ad was shown: not loaded, refused by the SDK
// or failed (false), closed (true), or resolved by the lost-show watchdog (whether the ad
// took the screen). Every step is reported on the interstitial event hub. Main thread.
class Interstitial : public FullscreenAd, public IInterstitialAdapter {
public:
    static constexpr const char* Tag = "AdsManager.Interstitial";
    enum class InternalAdState { CanNotShow = 0, CanShow = 1, NotAvailable = 2 };

    // The load policy decides when loads run (Manual: only when asked).
    explicit Interstitial(AdLoaderType loadLoaderType = AdLoaderType::Manual);
    ~Interstitial() override;

    // IInterstitialAdapter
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
    bool IsShowing() const override { return BaseAd::IsShowing(); }
    void SetReplaceReason(const std::string& reason) override { _replaceReason = reason; }
    bool IsReplacingRewarded() const override { return !_replaceReason.empty(); }

    // A loaded ad can be shown now.
    bool ReadyToShow();

    // The SDK reports the ad closed.
    void OnDismissed(const ZantryAdInfo& adInfo);

protected:
    const char* FormatText() const override { return "interstitial"; }
    Analytics::ImpressionAdUnitFormat ImpressionFormat() const override {
        return Analytics::ImpressionAdUnitFormat::Interstitial;
    }
    void FillReplaceFields(Analytics::AdAnalyticsInfo& record) const override;
    void RaiseLoadRequested(const std::string& impressionId) override;
    void RaiseLoaded(Analytics::AdLoadedEventAnalyticsInfo& record) override;
    void RaiseShowFailed(Analytics::AdShowFailedEventAnalyticsInfo& record) override;
    void RaiseClicked(Analytics::AdClickEventAnalyticsInfo& record) override;
    void RaiseAdReview(Analytics::AdReviewAnalyticsInfo& record) override;
    void RaiseImpression(std::shared_ptr<const Analytics::ImpressionAnalyticsInfo> info) override;
    void OnShowResolved() override { _replaceReason.clear(); }

private:
    InternalAdState GetShowStatus();
    void SendTriggerAnalytics(const std::string& tag, const std::optional<ZantryAdInfo>& info,
                              bool adLoaded);
    void SendShownAnalytics(const std::string& tag, const std::optional<ZantryAdInfo>& info);

    std::string _replaceReason;
};

}  // namespace Zantry::Moxel::Internal::Ads
