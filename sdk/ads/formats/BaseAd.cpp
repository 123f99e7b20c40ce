/*
 * Keeps the state of one ad format from load to the end of its show. OnLoading gives the load a
 * fresh id, OnLoadSuccess stores the ad's record, OnAdShowLifecycleStart copies the id to the
 * displayed one and OnAdShowLifecycleEnd clears all three. Impressions arriving on another thread
 * are passed to the main thread, since these fields have no lock.
 */
#include "sdk/ads/formats/BaseAd.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/storage/Guid.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/analytics/ads/ImpressionAnalyticsInfo.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
constexpr const char* kTag = "BaseAd";

bool OnMainThread() {
    return Engine::Application::IsMainThread();
}
}  // namespace

BaseAd::BaseAd() : _appVersion(Engine::Application::version()) {}

BaseAd::~BaseAd() = default;

std::string BaseAd::GetNetworkName() const {
    return _loadedAdInfo ? _loadedAdInfo->AdNetworkName : std::string();
}

std::optional<double> BaseAd::GetRevenue() const {
    // Empty both when nothing is loaded and when the record has no revenue.
    return _loadedAdInfo ? _loadedAdInfo->Revenue : std::nullopt;
}

void BaseAd::OnAdShowLifecycleStart() {
    _displayedAdId = _loadedAdId;
}

void BaseAd::OnAdShowLifecycleEnd() {
    // Must come before the clear below. An end without a displayed id keeps the id saved earlier.
    if (!_displayedAdId.empty()) _lastSavedId = _displayedAdId;
    _displayedAdId.clear();
    _loadedAdId.clear();
    _loadedAdInfo.reset();
}

void BaseAd::OnInitialized(bool success) {
    _state = success ? AdLoadingState::Initialized : AdLoadingState::NotInitialized;
}

void BaseAd::OnLoading() {
    _state = AdLoadingState::Loading;
    // The id is made when loading starts, not when it succeeds, so a non-empty LoadedAdId is no
    // proof of a loaded ad.
    _loadedAdId = NewAdId();
    LoadingTime.Start();
}

void BaseAd::OnLoadSuccess(const ZantryAdInfo& adInfo) {
    _state = AdLoadingState::Loaded;
    _loadedAdInfo = adInfo;
}

void BaseAd::OnLoadFailed(const std::optional<ZantryErrorAdInfo>& errorAdInfo) {
    _state = AdLoadingState::Failed;
    // A failure without details keeps the previous error.
    if (errorAdInfo) _lastError = errorAdInfo;
}

int32_t BaseAd::LoadingTimeMilliseconds() const {
    return static_cast<int32_t>(LoadingTime.TotalMilliseconds());
}

std::string BaseAd::NewAdId() {
    return Engine::Guid::NewGuid().ToString();
}

void BaseAd::OnImpression(std::shared_ptr<Analytics::ImpressionAnalyticsInfo> info) {
    if (!info) return;
    if (OnMainThread()) {
        ReportImpression(std::move(info));
        return;
    }
    // The show state belongs to the main thread: read it there, not here. The object may
    // be gone by then (its manager was replaced); the impression then goes with it.
    std::weak_ptr<BaseAd> self = weak_from_this();
    // The lambda is mutable so that info can be moved on out of its capture.
    Utils::EngineThreadExecutor::Execute([self, info = std::move(info)]() mutable {
        if (auto ad = self.lock()) ad->ReportImpression(std::move(info));
    });
}

void BaseAd::AudioSettingsReset() {
    const auto config = _androidAudioReset.Value();
    // A missing config counts as switched off.
    if (!config || !config->enabled) return;
    if (!OnMainThread()) {
        AdsLogger::Main().ErrorTag(kTag, AudioResetOffMainThreadError);
        return;
    }
    // A std::exception from the device is logged here and does not reach the caller.
    try {
        // The engine's equivalent of an audio reset: reopen the output it had.
        if (Engine::AudioDevice::isOpen()) {
            // Reached only with an open output; one that was closed stays closed.
            Engine::AudioDevice::Close();
            Engine::AudioDevice::Open();
        }
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(kTag, "AudioSettings.Reset failed: {0}", {e});
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
