/*
 * Measures waiting time in whole seconds and stores the first period's progress in PlayerPrefs, so
 * it carries over to later sessions. StartTimer sets the reference timestamp, UpdateTimer adds the
 * time since then and Resolve decides whether the wait is over. StartTimer has to come before the
 * first UpdateTimer, because the reference starts at 0; the runner's Set sees to that.
 */
#include "sdk/ads/audio/AudioAdsGracePeriod.h"

#include <utility>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/core/utils/TimeUtils.h"
#include "engine/core/Time.h"

namespace Zantry::Moxel::Internal::Ads {

using Engine::PlayerPrefs;

int32_t AudioAdsTimeProvider::Now() const {
    return Core::Utils::TimeUtils::NowAsTimeStamp();
}

float AudioAdsTimeProvider::TimeSinceStartup() const {
    return Engine::Time::realtimeSinceStartup();
}

AudioAdsGracePeriod::AudioAdsGracePeriod(int32_t firstAudioAdGracePeriod,
                                         int32_t nextAudioAdGracePeriod,
                                         std::shared_ptr<IAudioAdsTimeProvider> time)
    : FirstAudioAdGracePeriod(firstAudioAdGracePeriod),
      NextAudioAdGracePeriod(nextAudioAdGracePeriod),
      _time(std::move(time)) {
    Resolve();
}

bool AudioAdsGracePeriod::FirstGracePeriodEnded() {
    return PlayerPrefs::GetInt(FIRST_GRACE_PERIOD_ENDED_KEY, 0) > 0;
}

int32_t AudioAdsGracePeriod::FirstGracePeriodTotalTime() {
    return PlayerPrefs::GetInt(FIRST_GRACE_PERIOD_TOTAL_TIME_KEY, 0);
}

// Writes only: the runner calls this twice a second until the first period is over.
void AudioAdsGracePeriod::Resolve() {
    // Once the first period is stored as ended, a new session waits only for its own period; a
    // length below 1 means no wait.
    if (FirstGracePeriodEnded()) {
        if (NextAudioAdGracePeriod < 1 || _sessionTotalElapsedTime >= NextAudioAdGracePeriod)
            _gracePeriodEnded = true;
        return;
    }
    if (FirstAudioAdGracePeriod < 1 || _gracePeriodEnded) {
        _gracePeriodEnded = true;
        PlayerPrefs::SetInt(FIRST_GRACE_PERIOD_ENDED_KEY, 1);
        return;
    }
    // Adds only the latest slice to the stored total: with 400 stored and a slice of 150 the new
    // total is 550. From the constructor the slice is 0.
    const int32_t total = FirstGracePeriodTotalTime() + _gameDuration;
    PlayerPrefs::SetInt(FIRST_GRACE_PERIOD_TOTAL_TIME_KEY, total);
    if (total >= FirstAudioAdGracePeriod) {
        _gracePeriodEnded = true;
        PlayerPrefs::SetInt(FIRST_GRACE_PERIOD_ENDED_KEY, 1);
    }
}

void AudioAdsGracePeriod::StartTimer() {
    // Moves the reference without counting the time since the last update, which is dropped.
    if (!_gracePeriodEnded) _gameStartTimeStamp = _time->Now();
}

void AudioAdsGracePeriod::UpdateTimer() {
    if (_gracePeriodEnded) return;
    const int32_t now = _time->Now();
    _gameDuration = now - _gameStartTimeStamp;
    _sessionTotalElapsedTime += _gameDuration;
    // Moving the reference keeps slices from overlapping: half-second ticks at timestamps 100, 100
    // and 101 add 0, 0 and 1.
    _gameStartTimeStamp = now;
    Resolve();
}

void AudioAdsGracePeriod::ForceReset() {
    PlayerPrefs::SetInt(FIRST_GRACE_PERIOD_ENDED_KEY, 0);
    PlayerPrefs::SetInt(FIRST_GRACE_PERIOD_TOTAL_TIME_KEY, 0);
    PlayerPrefs::Save();
}

void AudioAdsGracePeriodRunner::Set(std::shared_ptr<AudioAdsGracePeriod> gracePeriod) {
    _gracePeriod = std::move(gracePeriod);
    if (_gracePeriod) _gracePeriod->StartTimer();
}

void AudioAdsGracePeriodRunner::OnEnable() {
    _routine = StartCoroutine(Run());
}

void AudioAdsGracePeriodRunner::OnDisable() {
    if (_routine) StopCoroutine(_routine);
    _routine.reset();
}

Engine::Routine AudioAdsGracePeriodRunner::Run() {
    while (true) {
        if (_gracePeriod) _gracePeriod->UpdateTimer();
        co_await Engine::WaitForSeconds(0.5f);
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
