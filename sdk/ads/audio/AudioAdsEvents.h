#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/audio/IAudioAdsEvents.h"
#include "sdk/analytics/ads/AudioAdAnalyticsInfo.h"
#include "sdk/analytics/ads/AudioAdFailedAnalyticsInfo.h"
#include "sdk/analytics/ads/AudioAdImpressionAnalyticsInfo.h"
#include "sdk/analytics/ads/AudioAdTriggerAnalyticsInfo.h"
#include "sdk/analytics/ads/IAdEventsHub.h"

namespace Zantry::Moxel::Internal::Ads {

// The audio-ads hub. Operations may come from any thread (the plug-in's reports): the
// record is built there, stamped with the current impression, and its event is raised on
// the main thread. An impression's ad count is the stored shown count + 1; the count is
// stored when that impression is shown, so refused attempts store nothing.
class AudioAdsEvents final : public IAudioAdsEvents,
                             public Analytics::IAdEventsHub,
                             public std::enable_shared_from_this<AudioAdsEvents> {
public:
    using Info = Analytics::AudioAdAnalyticsInfo;
    using TriggerInfo = Analytics::AudioAdTriggerAnalyticsInfo;
    using ImpressionInfo = Analytics::AudioAdImpressionAnalyticsInfo;
    using FailedInfo = Analytics::AudioAdFailedAnalyticsInfo;

    static constexpr const char* kAudioAdType = "game_start";
    static constexpr const char* kAdUnitFormat = "Logo";

    static std::shared_ptr<AudioAdsEvents> Instance();

    Engine::Event<const TriggerInfo&> OnTriggered;
    Engine::Event<const Info&> OnShowSuccess;
    Engine::Event<const ImpressionInfo&> OnImpression;
    Engine::Event<const Info&> OnClicked;
    Engine::Event<const Info&> OnWatched;
    Engine::Event<const Info&> OnClosed;
    Engine::Event<const FailedInfo&> OnFailed;

    void Triggered(const std::string& networkName, bool adLoaded) override;
    void ShowSuccess(const std::string& networkName) override;
    void Impression(const std::string& networkName, double revenue) override;
    void Clicked(const std::string& networkName) override;
    void Watched(const std::string& networkName) override;
    void Closed(const std::string& networkName) override;
    // An empty code is none.
    void Failed(const std::string& networkName, const std::string& errorCode) override;
    void PrepareNewImpressionData() override;
    // Clears every listener list and forgets the instance.
    void Dispose() override;

    // The current impression (tests, debugger); none before the first.
    std::optional<Info> CurrentImpression() const;

private:
    struct Current {
        Info info;
        bool counted = false;
    };
    template <class T>
    T Stamp(const std::string& networkName);
    Current& EnsureImpression();
    void OpenImpression();

    mutable std::mutex _mutex;
    std::optional<Current> _currentImpressionInfo;
    // "Audio_Ad_Count" as last read or written on the main thread.
    int32_t _storedCount = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
