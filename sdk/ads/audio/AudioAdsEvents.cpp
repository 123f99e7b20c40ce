/*
 * Records the steps of an audio ad and hands them to listeners on the main thread. A step is
 * stamped on the calling thread with the current impression's id and ad count, then passed with
 * the hub to the executor, where the games count is filled in just before the event is raised.
 * _mutex guards the current impression and _storedCount; it isn't held while listeners run, so
 * they may call back into the hub.
 */
#include "sdk/ads/audio/AudioAdsEvents.h"

#include <utility>

#include "sdk/ads/statistics/AdsStatisticsManager.h"
#include "sdk/analytics/ads/AdEventsHubInstance.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
using Utils::EngineThreadExecutor;

AdStatistics* AudioCount() {
    return AdsStatisticsManager::Instance().Get(AdFormat::AudioAd);
}

// Raised on the main thread; the hub is held so a raise queued before Dispose reaches
// nobody rather than a freed hub.
// The games count is read there too: the analytics store is the main thread's.
template <class Record>
void RaiseOnMain(std::shared_ptr<AudioAdsEvents> hub,
                 Engine::Event<const Record&> AudioAdsEvents::*event, Record record) {
    EngineThreadExecutor::Execute([hub = std::move(hub), event, record = std::move(record)]() mutable {
        record.GameCount = Analytics::AnalyticsStorageHelper::Instance().GetGameCount();
        ((*hub).*event).Invoke(record);
    });
}
}  // namespace

std::shared_ptr<AudioAdsEvents> AudioAdsEvents::Instance() {
    return Analytics::AdEventsHubInstance<AudioAdsEvents>::Get();
}

// The caller must hold _mutex, as PrepareNewImpressionData and Stamp do; it isn't recursive, so it
// can't be locked again here.
void AudioAdsEvents::OpenImpression() {
    Current current;
    current.info = Info::Create<Info>();
    // The statistics belong to the main thread; elsewhere the last count seen there serves.
    if (EngineThreadExecutor::IsMainThread() || !EngineThreadExecutor::IsInitialized())
        if (AdStatistics* count = AudioCount()) _storedCount = count->GetShownCount();
    // Opening stores nothing, so with 4 ads shown, three refused attempts in a row all get 5.
    current.info.AdCount = _storedCount + 1;
    _currentImpressionInfo = std::move(current);
}

AudioAdsEvents::Current& AudioAdsEvents::EnsureImpression() {
    if (!_currentImpressionInfo) OpenImpression();
    return *_currentImpressionInfo;
}

void AudioAdsEvents::PrepareNewImpressionData() {
    std::lock_guard<std::mutex> lock(_mutex);
    OpenImpression();
}

std::optional<AudioAdsEvents::Info> AudioAdsEvents::CurrentImpression() const {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_currentImpressionInfo) return std::nullopt;
    return _currentImpressionInfo->info;
}

// Copies the current impression into the event's record type, opening one if there is none yet.
// The copy is taken under the lock, so an impression opened by another thread can't mix two ids or
// counts in one record.
template <class T>
T AudioAdsEvents::Stamp(const std::string& networkName) {
    T record;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        record = EnsureImpression().info.Copy<T>();
    }
    record.NetworkName = networkName;
    record.AudioAdType = kAudioAdType;
    return record;
}

void AudioAdsEvents::Triggered(const std::string& networkName, bool adLoaded) {
    auto record = Stamp<TriggerInfo>(networkName);
    record.AdLoaded = adLoaded;
    // shared_from_this needs the hub to be owned by a shared_ptr already.
    RaiseOnMain(shared_from_this(), &AudioAdsEvents::OnTriggered, std::move(record));
}

void AudioAdsEvents::ShowSuccess(const std::string& networkName) {
    auto record = Stamp<Info>(networkName);
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Another thread may have opened a new impression since Stamp released the lock; comparing
        // ids keeps that one from being marked as counted. The flag lets one show per impression
        // store the count, while repeated reports still raise the event.
        if (_currentImpressionInfo &&
            _currentImpressionInfo->info.ImpressionId == record.ImpressionId &&
            !_currentImpressionInfo->counted) {
            _currentImpressionInfo->counted = true;
            first = true;
        }
    }
    auto hub = shared_from_this();
    EngineThreadExecutor::Execute([hub, first, record = std::move(record)]() mutable {
        if (first)
            if (AdStatistics* count = AudioCount()) {
                // Sets the count instead of adding to it: an impression opened at 4 stores 5. This
                // comes before the event, so listeners see the new count.
                count->SetShownCount(record.AdCount);
                std::lock_guard<std::mutex> lock(hub->_mutex);
                hub->_storedCount = record.AdCount;
            }
        record.GameCount = Analytics::AnalyticsStorageHelper::Instance().GetGameCount();
        hub->OnShowSuccess.Invoke(record);
    });
}

void AudioAdsEvents::Impression(const std::string& networkName, double revenue) {
    auto record = Stamp<ImpressionInfo>(networkName);
    record.AdUnitFormat = kAdUnitFormat;
    record.Revenue = revenue;
    RaiseOnMain(shared_from_this(), &AudioAdsEvents::OnImpression, std::move(record));
}

void AudioAdsEvents::Clicked(const std::string& networkName) {
    RaiseOnMain(shared_from_this(), &AudioAdsEvents::OnClicked, Stamp<Info>(networkName));
}

void AudioAdsEvents::Watched(const std::string& networkName) {
    RaiseOnMain(shared_from_this(), &AudioAdsEvents::OnWatched, Stamp<Info>(networkName));
}

void AudioAdsEvents::Closed(const std::string& networkName) {
    RaiseOnMain(shared_from_this(), &AudioAdsEvents::OnClosed, Stamp<Info>(networkName));
}

void AudioAdsEvents::Failed(const std::string& networkName, const std::string& errorCode) {
    auto record = Stamp<FailedInfo>(networkName);
    record.ErrorCode = errorCode;
    RaiseOnMain(shared_from_this(), &AudioAdsEvents::OnFailed, std::move(record));
}

void AudioAdsEvents::Dispose() {
    OnTriggered.Clear();
    OnShowSuccess.Clear();
    OnImpression.Clear();
    OnClicked.Clear();
    OnWatched.Clear();
    OnClosed.Clear();
    OnFailed.Clear();
    // After this, Instance() hands out a new hub; an old one still held by a caller starts over
    // without listeners.
    Analytics::AdEventsHubInstance<AudioAdsEvents>::Forget(this);
}

}  // namespace Zantry::Moxel::Internal::Ads
