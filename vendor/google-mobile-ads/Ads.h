#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vendor/google-mobile-ads/MobileAds.h"

namespace Vendor::GoogleMobileAds {

enum class AdKind { Interstitial, Rewarded };

// One full-screen ad. Its events come on SDK threads.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // With canShow false the ad loads normally, but showing it ends in
    // OnAdFullScreenContentFailed.
    FullScreenAd(AdKind kind, std::string adUnitId, ResponseInfo response, bool canShow);
    virtual ~FullScreenAd() = default;

    bool CanShowAd() const;
    const ResponseInfo& GetResponseInfo() const { return _response; }
    // Marks the ad only; the object lives as long as someone holds it. The closed and failed
    // events are skipped for an ad marked before they are due.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    const std::string& AdUnitId() const { return _adUnitId; }
    AdKind Kind() const { return _kind; }

    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<const AdError&> OnAdFullScreenContentFailed;
    SdkEvent<> OnAdClicked;
    SdkEvent<const AdValue&> OnAdPaid;

protected:
    // Needs an ad owned by a shared_ptr, as it calls shared_from_this. The callback is null for an
    // interstitial.
    void ShowCard(std::function<void(const Reward&)> onReward);

private:
    AdKind _kind;
    std::string _adUnitId;
    ResponseInfo _response;
    bool _canShow;
    // Atomic because event handlers on SDK threads may ask for it too.
    std::atomic<bool> _destroyed{false};
};

class InterstitialAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
    // Lets the loading and preloading templates tell the ad type without an instance.
    static constexpr AdKind kKind = AdKind::Interstitial;
    // Answered on an SDK thread.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
    void Show();
};

class RewardedAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    static constexpr AdKind kKind = AdKind::Rewarded;
    // The callback gets either an ad or an error: the pointer is null exactly when the error is
    // set.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
};

struct PreloadConfiguration {
    std::string AdUnitId;
    AdRequest Request;
    // At 0 no ad is ever buffered.
    uint32_t BufferSize = 0;
};

// The SDK's buffer of ready ads per preload id, filled by itself after each dequeue.
template <class Ad>
class AdPreloader {
public:
    // A second call with the same id replaces the configuration and callbacks but keeps the
    // buffered ads. Both ad types share one table of ids, so an id must be used for one type only.
    static void Preload(const std::string& preloadId, const PreloadConfiguration& configuration,
                        std::function<void(const std::string&, const ResponseInfo&)> onAdPreloaded,
                        std::function<void(const std::string&, const AdError&)> onAdFailedToPreload,
                        std::function<void(const std::string&)> onAdsExhausted);
    static bool IsAdAvailable(const std::string& preloadId);
    // Reads the ad that DequeueAd would return next and leaves it in the buffer.
    static std::optional<ResponseInfo> PeekAdResponseInfo(const std::string& preloadId);
    static int GetNumAdsAvailable(const std::string& preloadId);
    // Null for an unknown id or an empty buffer. Taking the last ad reports exhaustion.
    static std::shared_ptr<Ad> DequeueAd(const std::string& preloadId);
    static void Destroy(const std::string& preloadId);
};
using InterstitialAdPreloader = AdPreloader<InterstitialAd>;
using RewardedAdPreloader = AdPreloader<RewardedAd>;

struct AdSize {
    static constexpr int FullWidth = -1;
    int Width = 0;
    int Height = 0;
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

enum class AdPosition { Top = 0, Bottom = 1 };

// The add-on's rotation settings.
struct BannerRefreshConfiguration {
    // Appears only in the recorded configuration text, like the per-source rates; the rotation
    // itself uses the default rate.
    int BufferSize = 2;
    int DefaultRefreshRateInSeconds = 30;
    std::map<std::string, int> AdSourceRefreshRatesInSeconds;
    static BannerRefreshConfiguration Default() { return {}; }
};

// The SDK's banner view; events come on SDK threads.
class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    virtual ~BannerView();

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Also hides the banner and makes loads still pending end without an event.
    void Destroy();
    // Empty until the first load has finished.
    std::optional<ResponseInfo> GetResponseInfo() const;
    float GetHeightInPixels() const;

    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<const LoadAdError&> OnBannerAdLoadFailed;
    SdkEvent<const AdValue&> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;

    struct Live;

protected:
    // With a refresh configuration each finished load schedules the next; nullopt gives a plain
    // banner that loads once per LoadAd.
    BannerView(std::string adUnitId, AdSize size, AdPosition position,
               std::optional<BannerRefreshConfiguration> refresh);

private:
    std::shared_ptr<Live> _live;
};

// The banner-refresh add-on's view: it keeps a buffer of banners and rotates them.
class BannerRefreshView final : public BannerView {
public:
    static std::atomic<bool> IsDebugLoggingEnabled;
    BannerRefreshView(std::string adUnitId, AdSize size, AdPosition position,
                      BannerRefreshConfiguration configuration);
};

}  // namespace Vendor::GoogleMobileAds
