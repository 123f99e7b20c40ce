#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/ads/formats/BaseAd.h"
#include "sdk/ads/formats/IBannerAdapter.h"
#include "sdk/ads/loading/AdLoaderType.h"
#include "sdk/ads/loading/IAdLoader.h"

namespace Zantry::Moxel::Internal::Ads {

// The banner format object every mediation derives from. It keeps whether the game asked
// for the banner, calls the mediation's hooks, hands each displayed banner's height to the
// game's callback (50 when the mediation has none) until the game hides it, resizes the
// background strip, and raises the banner records. Main thread.
class Banner : public BaseAd, public IBannerAdapter {
public:
    static constexpr float BANNER_HEIGHT = 50;
    static constexpr const char* TAG = "AdsManager.Banner";

    explicit Banner(AdLoaderType adLoaderType = AdLoaderType::Manual);
    ~Banner() override;

    // IBannerAdapter
    std::string LoadedAdId() const override { return BaseAd::LoadedAdId(); }
    // CreateAd, then the first load at once (without the load policy).
    void Initialize() override;
    bool IsLoaded() const override { return BaseAd::IsLoaded(); }
    AdLoadingState GetState() const override { return BaseAd::GetState(); }
    AdTimer GetLoadingTime() const override { return BaseAd::GetLoadingTime(); }
    std::string GetNetworkName() const override { return BaseAd::GetNetworkName(); }
    std::optional<double> GetRevenue() const override { return BaseAd::GetRevenue(); }
    std::optional<ZantryErrorAdInfo> GetLastError() const override {
        return BaseAd::GetLastError();
    }
    void Hide() override;
    void Show(std::function<void(float)> onBannerDisplayed) override;
    void Destroy() override;
    float GetNativeBannerHeightInDp() override;
    float GetNativeBannerHeightInPx() override;
    void PauseAutoRefresh() override;
    void ResumeAutoRefresh() override;

    float GetMediationScreenDensity() { return GetScreenDensity(); }
    bool IsAskedToBeShown() const { return _bannerAskedToBeShown; }
    bool IsDestroyed() const { return _destroyed; }

    void OnLoading() override;
    void OnLoadSuccess(const ZantryAdInfo& adInfo) override;
    void OnLoadFailed(const std::optional<ZantryErrorAdInfo>& errorAdInfo) override;
    // Callbacks of the mediation's SDK: every displayed banner (refreshes included), a click.
    void OnShowSuccess(const ZantryAdInfo& adInfo);
    void OnClicked(const ZantryAdInfo& adInfo);

protected:
    // Hooks of the mediation.
    virtual void CreateAd() = 0;
    virtual void DestroyAd() = 0;
    virtual void ShowAd() = 0;
    virtual void HideAd() = 0;
    virtual void LoadAd() = 0;
    virtual void PauseAutoRefreshAd() = 0;
    virtual void ResumeAutoRefreshAd() = 0;
    virtual void SetBackgroundVisibility(bool visibility, Engine::Color color) = 0;
    // The SDK banner's height in density-independent units; 0 or less while it has none.
    virtual float GetNativeHeight() = 0;
    // From those units to screen pixels.
    virtual float GetScreenDensity() = 0;

    void ReportImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info) override;

private:
    void Load();
    void TriggerCallbackSafely();
    float CurrentHeight();
    static Engine::Color BackgroundColor();

    float _bannerHeightCachedValue = 0;
    bool _haveBannerHeightCachedValue = false;
    std::function<void(float)> _callback;
    bool _bannerAskedToBeShown = false;
    bool _autoRefreshPausedByFullscreen = false;
    bool _destroyed = false;
    bool _hasReceivedImpression = false;
    std::unique_ptr<IAdLoader> _adLoader;
};

}  // namespace Zantry::Moxel::Internal::Ads
