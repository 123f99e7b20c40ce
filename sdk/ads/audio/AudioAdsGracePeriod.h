#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/ads/audio/AudioAdState.h"
#include "sdk/ads/audio/IAudioAdsTimeProvider.h"

namespace Zantry::Moxel::Internal::Ads {

// The time a player must play before audio ads start: a first period summed over all
// sessions (stored), then one per later session. Main thread.
class AudioAdsGracePeriod {
public:
    static constexpr const char* FIRST_GRACE_PERIOD_ENDED_KEY = "FirstGracePeriodEnded";
    static constexpr const char* FIRST_GRACE_PERIOD_TOTAL_TIME_KEY = "FirstGracePeriodTotalTime";

    AudioAdsGracePeriod(int32_t firstAudioAdGracePeriod, int32_t nextAudioAdGracePeriod,
                        std::shared_ptr<IAudioAdsTimeProvider> time);

    const int32_t FirstAudioAdGracePeriod;
    const int32_t NextAudioAdGracePeriod;
    bool GracePeriodEnded() const { return _gracePeriodEnded; }
    int32_t SessionTotalElapsedTime() const { return _sessionTotalElapsedTime; }
    AudioAdState State() const {
        return _gracePeriodEnded ? AudioAdState::Ready : AudioAdState::TooEarly;
    }
    static bool FirstGracePeriodEnded();
    static int32_t FirstGracePeriodTotalTime();

    void StartTimer();
    void UpdateTimer();
    // Stores 0 under both keys and saves at once; running periods keep their state.
    static void ForceReset();

private:
    void Resolve();

    bool _gracePeriodEnded = false;
    std::shared_ptr<IAudioAdsTimeProvider> _time;
    int32_t _gameStartTimeStamp = 0;
    int32_t _gameDuration = 0;
    int32_t _sessionTotalElapsedTime = 0;
};

// Advances the grace period every 0.5 s of scaled game time while enabled.
class AudioAdsGracePeriodRunner final : public Engine::Component {
public:
    void Set(std::shared_ptr<AudioAdsGracePeriod> gracePeriod);
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Run();
    std::shared_ptr<AudioAdsGracePeriod> _gracePeriod;
    std::shared_ptr<Engine::Coroutine> _routine;
};

}  // namespace Zantry::Moxel::Internal::Ads
