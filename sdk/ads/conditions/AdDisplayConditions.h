#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/conditions/IAdDisplayConditions.h"

namespace Zantry::Moxel::Internal::Ads {

struct AdFrequencyConfiguration;

// Whether an interstitial may be shown now: delays before the first interstitial ever
// (within the process, or cumulative over every session since installation) and before
// the session's first one, a delay between interstitials that enough finished games can cut
// short, and a pause after a completed rewarded video. The configuration is read afresh at
// every check. Times are the engine's unscaled time and real time, both since the process
// started. Main thread.
class AdDisplayConditions final : public IAdDisplayConditions {
public:
    static constexpr const char* TAG = "AdDisplayConditions";
    static constexpr const char* FirstAppLaunchKey = "ZantryMoxel.Interstitial.FirstAppLaunch";
    static constexpr const char* TimeSpentKey =
        "ZantryMoxel.Interstitial.TimeSpentInAppAfterFirstLaunch";
    static constexpr int32_t DEFAULT_DELAY_IN_SECONDS_BETWEEN_REWARDED_VIDEO_AND_INTERSTITIAL = 5;

    enum class AdConditionState {
        FirstInterstitialReadyToShow = 0,
        FirstInterstitialTooEarly = 1,
        InterstitialTooEarlyAndNotEnoughGamesPlayed = 2,
        EnoughGamesWerePlayed = 3,
        RewardedVideoWasPlayedRecently = 4,
        InterstitialReadyToShow = 5,
        InterstitialWasPlayedRecently = 6,
        Disabled = 7,
    };

    struct InterstitialTimings {
        int32_t DelayBeforeFirstInterstitial = 0;
        int32_t CumulativeDelayBeforeFirstInterstitial = 0;
        int32_t DelayBeforeSessionFirstInterstitial = 0;
        int32_t DelayBetweenInterstitials = 0;
        int32_t MaxGamesBetweenInterstitials = 0;
        int32_t DelayBetweenRewardedVideoAndInterstitial = 0;
    };

    using ConfigSource = std::function<std::shared_ptr<const AdFrequencyConfiguration>()>;

    // Throws ArgumentNullException without a source.
    explicit AdDisplayConditions(ConfigSource resolveConfig);

    bool AreInterstitialConditionsMet() override;
    void InterstitialDisplayed(bool shown) override;
    void RewardedVideoDisplayed(bool completed) override;
    std::string GetInterstitialConditionStatusString() override;
    std::string GetInterstitialConditionTimeString() override;
    std::string GetInterstitialConditionString() override;

    void IncrementGamesPlayed() { ++_gamesPlayedSinceLastInterstitial; }
    // On focus loss keeps the running use time while the cumulative delay still matters.
    void OnApplicationFocus(bool isFocused);
    AdConditionState GetCurrentInterstitialConditionState();
    InterstitialTimings Timings() const;
    static const char* StateName(AdConditionState state);

    int32_t GamesPlayedSinceLastInterstitial() const { return _gamesPlayedSinceLastInterstitial; }
    bool FirstEverInterstitialDisplayed() const { return _firstEverInterstitialDisplayed; }

    struct Internal {
        // The stored use time is read again by the next instance (a new process, for tests).
        static void Reset();
    };

private:
    float CumulativeTimeNow() const;

    ConfigSource _resolveConfig;
    bool _firstEverInterstitialDisplayed = false;
    bool _firstSessionInterstitialDisplayed = false;
    int32_t _gamesPlayedSinceLastInterstitial = 0;
    std::optional<float> _lastInterstitialTime;
    bool _rewardedVideosDelayFullscreen = true;
    std::optional<float> _lastRewardedVideoTime;
    float _timeSpentInAppSinceFirstLaunch = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
