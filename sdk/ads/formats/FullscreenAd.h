#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/contract/AdFormat.h"
#include "sdk/ads/formats/BaseAd.h"
#include "sdk/ads/formats/ILoadable.h"
#include "sdk/ads/lifecycle/AdShowWatchdog.h"
#include "sdk/ads/loading/AdLoaderType.h"
#include "sdk/ads/loading/IAdLoader.h"
#include "sdk/analytics/ads/ImpressionAdUnitFormat.h"

namespace Zantry::Moxel::Internal::Analytics {
class AdAnalyticsInfo;
class AdClickEventAnalyticsInfo;
class AdLoadedEventAnalyticsInfo;
class AdShowFailedEventAnalyticsInfo;
struct AdReviewAnalyticsInfo;
}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Internal::Ads {

class AdStatistics;

// The part interstitials and rewarded videos share: the load policy, the load and show
// events, the once-only completion of the caller's show callback, the lost-show watchdog,
// failed and lost shows, clicks, impressions and ad reviews. Interstitial and RewardedVideo
// add their show and close steps and name their hub. Main thread.
class FullscreenAd : public BaseAd, public ILoadable {
public:
    ~FullscreenAd() override;

    // CreateAd, then the load policy's first load.
    void Initialize() override;
    // A load without a bid floor.
    virtual void Load();
    void Load(std::optional<double> bidFloor);
    // No automatic load or reload any more.
    void DisableAutoReload();

    void OnLoading() override;
    void OnLoadSuccess(const ZantryAdInfo& adInfo) override;
    void OnLoadFailed(const std::optional<ZantryErrorAdInfo>& errorAdInfo) override;

    // Callbacks of the mediation's SDK (main thread).
    void OnClicked(const ZantryAdInfo& adInfo);
    void OnFailedToShow(const ZantryAdInfo& adInfo, const ZantryErrorAdInfo& errorAdInfo);
    void OnAdReview(Analytics::AdReviewAnalyticsInfo adInfo);
    // Only from the watchdog.
    void OnShowTerminalLost(bool adTookScreen);

    Engine::Event<>& LoadStarted() override { return _loadStarted; }
    Engine::Event<>& LoadSuccess() override { return _loadSuccess; }
    Engine::Event<>& LoadFailed() override { return _loadFailed; }
    Engine::Event<bool>& ShowStopped() override { return _showStopped; }
    Engine::Event<>& ShowStarted() { return _showStarted; }
    bool IsLoaded() const override { return BaseAd::IsLoaded(); }
    std::optional<double> GetRevenue() const override { return BaseAd::GetRevenue(); }

    // A show request waits for its outcome.
    bool IsShowPending() const { return !_showAttemptResolved; }
    const AdShowWatchdog& ShowWatchdog() const { return _showWatchdog; }

protected:
    FullscreenAd(AdLoaderType loaderType, std::string tag, AdFormat format);

    // Hooks of the mediation.
    virtual void CreateAd() = 0;
    virtual void DestroyAd() = 0;
    // True when the SDK accepted the show; its outcome then arrives later.
    virtual bool ShowAd() = 0;
    virtual void LoadAd() = 0;
    // False while the SDK side cannot load yet.
    virtual bool CanLoadAd() { return true; }
    // After a show the watchdog resolved without an SDK event.
    virtual void OnReloadWithoutSdkEvent();

    // For a mediation whose SDK tells when its ad is on screen: the pending show counts as
    // displayed, so the lost-show watchdog is not needed for it (also when the SDK says so
    // while ShowAd is still running).
    void ConfirmDisplayed();

    // The format's side of the shared steps.
    virtual const char* FormatText() const = 0;  // "interstitial", "rewarded video"
    virtual Analytics::ImpressionAdUnitFormat ImpressionFormat() const = 0;
    // The interstitial-for-rewarded fields of the records; nothing by default.
    virtual void FillReplaceFields(Analytics::AdAnalyticsInfo& record) const;
    virtual void RaiseLoadRequested(const std::string& impressionId) = 0;
    virtual void RaiseLoaded(Analytics::AdLoadedEventAnalyticsInfo& record) = 0;
    virtual void RaiseShowFailed(Analytics::AdShowFailedEventAnalyticsInfo& record) = 0;
    virtual void RaiseClicked(Analytics::AdClickEventAnalyticsInfo& record) = 0;
    virtual void RaiseAdReview(Analytics::AdReviewAnalyticsInfo& record) = 0;
    virtual void RaiseImpression(
        std::shared_ptr<const Analytics::ImpressionAnalyticsInfo> info) = 0;
    // After each completion.
    virtual void OnShowResolved() {}

    void ReportImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info) override;

    // The pending show begins: the caller's callback is kept until the outcome.
    void BeginShowRequest(std::function<void(bool)> onComplete);
    // False to a caller turned away while another show of this object is on screen.
    void RejectShowRequest(const std::function<void(bool)>& onComplete);
    // The once-only completion: ShowStopped, then the caller's callback, each guarded.
    void TriggerCallback(bool flag);
    // ShowStarted, guarded.
    void RaiseShowStarted();
    // After ShowAd accepted a show.
    void ArmWatchdogUnlessDisplayed();
    void DisarmWatchdog() { _showWatchdog.Disarm(); }
    // The ad left the screen: ids cleared, a load is due.
    void EndShowLifecycle();
    IAdLoader& Loader() { return *_adLoader; }
    AdStatistics* Statistics() const;
    int32_t ShownCount() const;

    const std::string _tag;

private:
    void OnLoading(std::optional<double> bidFloor);
    void ReportUndisplayedShow();
    void LogCallbackError(const std::exception* exception);

    AdFormat _format;
    Engine::Event<> _loadStarted;
    Engine::Event<> _loadSuccess;
    Engine::Event<> _loadFailed;
    Engine::Event<> _showStarted;
    Engine::Event<bool> _showStopped;
    std::function<void(bool)> _callback;
    bool _showAttemptResolved = true;
    bool _displayConfirmed = false;
    bool _hasBidFloor = false;
    double _bidFloor = 0;
    std::unique_ptr<IAdLoader> _adLoader;
    AdShowWatchdog _showWatchdog;
};

}  // namespace Zantry::Moxel::Internal::Ads
