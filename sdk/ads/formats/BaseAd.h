#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/config/RemoteRecordSnapshot.h"
#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/contract/AdTimer.h"
#include "sdk/ads/contract/ZantryAdInfo.h"
#include "sdk/ads/contract/ZantryErrorAdInfo.h"
#include "sdk/ads/formats/AndroidAudioResetConfig.h"

namespace Zantry::Moxel::Internal::Analytics {
class ImpressionAnalyticsInfo;
}

namespace Zantry::Moxel::Internal::Ads {

// What every format object of every mediation shares: the loading state, the identity of
// the loaded and of the displayed ad, the last error and the load stopwatch. Each mediation
// derives one class per format (through Interstitial, RewardedVideo or Banner) and fills
// in the hooks that talk to its SDK. Main thread, except OnImpression.
class BaseAd : public std::enable_shared_from_this<BaseAd> {
public:
    static constexpr const char* AudioResetOffMainThreadError =
        "AudioSettings.Reset skipped: not on the Engine main thread";

    BaseAd();
    virtual ~BaseAd();
    BaseAd(const BaseAd&) = delete;
    BaseAd& operator=(const BaseAd&) = delete;

    virtual std::string LoadedAdId() const { return _loadedAdId; }
    virtual void Initialize() = 0;
    virtual bool IsLoaded() const { return _state == AdLoadingState::Loaded; }
    virtual std::string GetNetworkName() const;
    virtual AdLoadingState GetState() const { return _state; }
    virtual AdTimer GetLoadingTime() const { return LoadingTime; }
    virtual std::optional<double> GetRevenue() const;
    virtual std::optional<ZantryErrorAdInfo> GetLastError() const { return _lastError; }
    virtual void OnAdShowLifecycleStart();
    virtual void OnAdShowLifecycleEnd();
    virtual bool IsShowing() const { return !_displayedAdId.empty(); }
    // For mediations whose SDK reports an initialisation of its own.
    virtual void OnInitialized(bool success);
    virtual void OnLoading();
    virtual void OnLoadSuccess(const ZantryAdInfo& adInfo);
    virtual void OnLoadFailed(const std::optional<ZantryErrorAdInfo>& errorAdInfo);

    // A paid impression, which some SDKs report from a thread of their own. The record
    // reaches the show state (ids, placement, counters) and the hub on the main thread
    // only: from another thread it is handed over and filled there, a frame later at most.
    void OnImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info);

    const std::string& DisplayedAdId() const { return _displayedAdId; }
    const std::optional<ZantryAdInfo>& LoadedAdInfo() const { return _loadedAdInfo; }
    // The placement of the last show request.
    const std::string& Type() const { return _type; }
    const std::string& AppVersion() const { return _appVersion; }
    // The stored load duration, whole milliseconds truncated toward zero.
    int32_t LoadingTimeMilliseconds() const;

protected:
    // Fills the format's fields of the impression record and raises it; main thread.
    virtual void ReportImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info) = 0;
    // With the remote switch on, restarts the engine's audio output (main thread only).
    void AudioSettingsReset();
    static std::string NewAdId();

    AdLoadingState _state = AdLoadingState::NotInitialized;
    std::string _loadedAdId;
    std::string _displayedAdId;
    std::optional<ZantryAdInfo> _loadedAdInfo;
    std::optional<ZantryErrorAdInfo> _lastError;
    // The displayed ad id of the last show that ended.
    std::string _lastSavedId;
    AdTimer LoadingTime;
    std::string _type;

private:
    std::string _appVersion;
    RemoteRecordSnapshot<AndroidAudioResetConfig> _androidAudioReset;
};

}  // namespace Zantry::Moxel::Internal::Ads
