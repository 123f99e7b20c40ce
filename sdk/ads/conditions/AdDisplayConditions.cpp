/*
 * Decides whether an interstitial may be shown, from the time passed, the games played and the
 * last rewarded video. The display callbacks and the games counter feed the state, and
 * GetCurrentInterstitialConditionState weighs it against timings read from the configuration at
 * that moment. Two values outlast the process in PlayerPrefs: a key that marks the first
 * interstitial ever, and the use time gathered before it. The string methods describe the same
 * state for logs and never change it.
 */
#include "sdk/ads/conditions/AdDisplayConditions.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/config/AdFrequencyConfiguration.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
// The use time of earlier processes, read once per process: a later instance (ads started
// again after a new consent) must not add this process's time a second time.
std::optional<float>& StoredUseTime() {
    static std::optional<float> stored;
    return stored;
}

float Now() {
    return Engine::Time::unscaledTime();
}

float ProcessRealTime() {
    return Engine::Time::realtimeSinceStartup();
}

// Whole seconds, as the debugger shows them.
std::string Seconds(float value) {
    // Rounded to the nearest second, so a wait of 4.6 out of 5 seconds reads "5s/5s" while the
    // check still says too early.
    return std::to_string(static_cast<long long>(std::round(value)));
}
}  // namespace

// The source is checked before anything else because the log line at the end already calls it
// through GetInterstitialConditionString.
AdDisplayConditions::AdDisplayConditions(ConfigSource resolveConfig)
    : _resolveConfig(std::move(resolveConfig)) {
    if (!_resolveConfig) throw Engine::ArgumentNullException("resolveConfig");
    _rewardedVideosDelayFullscreen = true;
    // The presence of the key is the flag; its value is not read.
    _firstEverInterstitialDisplayed = Engine::PlayerPrefs::HasKey(FirstAppLaunchKey);
    if (!_firstEverInterstitialDisplayed) {
        // With 100 s stored and this process at 40 s, focus loss writes 140. A later instance that
        // read the 140 and added 40 again would get 180; the kept 100 gives the right 140.
        if (!StoredUseTime()) StoredUseTime() = Engine::PlayerPrefs::GetFloat(TimeSpentKey, 0);
        _timeSpentInAppSinceFirstLaunch = *StoredUseTime();
    }
    AdsLogger::Main().InfoTagFormat(
        TAG, "{0} (first interstitial: {1})",
        {GetInterstitialConditionString(), _firstEverInterstitialDisplayed});
}

void AdDisplayConditions::Internal::Reset() {
    StoredUseTime().reset();
}

// Takes a snapshot of the configuration, falling back to the default values of
// AdFrequencyConfiguration when the source returns null. For the pause after a rewarded video, -1
// means not set and becomes 5 seconds, while 0 is kept and means no pause.
AdDisplayConditions::InterstitialTimings AdDisplayConditions::Timings() const {
    std::shared_ptr<const AdFrequencyConfiguration> config = _resolveConfig();
    if (!config) config = std::make_shared<const AdFrequencyConfiguration>();
    InterstitialTimings timings;
    timings.DelayBeforeFirstInterstitial = config->delayInSecondsBeforeFirstInterstitialAd;
    timings.CumulativeDelayBeforeFirstInterstitial =
        config->cumulativeDelayInSecondsBeforeFirstInterstitialAd;
    timings.DelayBeforeSessionFirstInterstitial =
        config->delayInSecondsBeforeSessionFirstInterstitialAd;
    timings.DelayBetweenInterstitials = config->delayInSecondsBetweenInterstitialAds;
    timings.MaxGamesBetweenInterstitials = config->maxGamesBetweenInterstitialAds;
    const int32_t rewarded = config->delayInSecondsBetweenRewardedVideoAndInterstitial;
    timings.DelayBetweenRewardedVideoAndInterstitial =
        rewarded == -1 ? DEFAULT_DELAY_IN_SECONDS_BETWEEN_REWARDED_VIDEO_AND_INTERSTITIAL
                       : rewarded;
    return timings;
}

// Use time of earlier processes plus the real time of this one. Once the first interstitial has
// ever been shown the stored part is not loaded, so the sum matters only before that.
float AdDisplayConditions::CumulativeTimeNow() const {
    return _timeSpentInAppSinceFirstLaunch + ProcessRealTime();
}

// The first rule that applies wins: the pause after a rewarded video, then the delays for the
// first interstitial ever, then the one for the session's first, and last the interval and the
// games. A negative first or session delay switches its rule off and the next one decides.
AdDisplayConditions::AdConditionState AdDisplayConditions::GetCurrentInterstitialConditionState() {
    const InterstitialTimings timings = Timings();
    const float t = Now();
    // Comes first, so a recent rewarded video holds back even an interstitial that is otherwise
    // due. With a pause of 5 the state blocks at 4.9 s and no longer at exactly 5.
    if (_rewardedVideosDelayFullscreen && _lastRewardedVideoTime &&
        t - *_lastRewardedVideoTime <
            static_cast<float>(timings.DelayBetweenRewardedVideoAndInterstitial))
        return AdConditionState::RewardedVideoWasPlayedRecently;

    auto sessionFirst = [&] {
        return t < static_cast<float>(timings.DelayBeforeSessionFirstInterstitial)
                   ? AdConditionState::FirstInterstitialTooEarly
                   : AdConditionState::FirstInterstitialReadyToShow;
    };

    if (!_firstEverInterstitialDisplayed) {
        // A cumulative delay of 0 or more replaces DelayBeforeFirstInterstitial. With 300 s
        // required and 280 s stored, it is too early at 10 s into this process (290) and long
        // enough at 20 s (300).
        if (timings.CumulativeDelayBeforeFirstInterstitial >= 0) {
            if (CumulativeTimeNow() <
                static_cast<float>(timings.CumulativeDelayBeforeFirstInterstitial))
                return AdConditionState::FirstInterstitialTooEarly;
            // Passing the cumulative delay does not lift the session's own: with a session delay
            // of 60, the 20 s above are still too early.
            if (!_firstSessionInterstitialDisplayed &&
                timings.DelayBeforeSessionFirstInterstitial >= 0)
                return sessionFirst();
            return AdConditionState::FirstInterstitialReadyToShow;
        }
        // Here the session delay is not consulted: with a first delay of 30 and a session delay of
        // 60, the first interstitial ever is ready at 30 s.
        if (timings.DelayBeforeFirstInterstitial >= 0)
            return t < static_cast<float>(timings.DelayBeforeFirstInterstitial)
                       ? AdConditionState::FirstInterstitialTooEarly
                       : AdConditionState::FirstInterstitialReadyToShow;
    }

    if (!_firstSessionInterstitialDisplayed && timings.DelayBeforeSessionFirstInterstitial >= 0)
        return sessionFirst();
    // Before any interstitial in this session the interval is counted from the start of the
    // process.
    const float sinceLast = t - _lastInterstitialTime.value_or(0.0f);
    if (sinceLast >= static_cast<float>(timings.DelayBetweenInterstitials))
        return _firstSessionInterstitialDisplayed ? AdConditionState::InterstitialReadyToShow
                                                  : AdConditionState::FirstInterstitialReadyToShow;
    // Finished games cut the interval short only after an interstitial was shown in this session.
    if (!_firstSessionInterstitialDisplayed) return AdConditionState::FirstInterstitialTooEarly;
    // With an interval of 60 s and a maximum of 3 games, 20 s after the last interstitial 3 games
    // are enough and 2 are not. A maximum of 0 is met at once, so the interval no longer holds
    // anything back.
    return _gamesPlayedSinceLastInterstitial >= timings.MaxGamesBetweenInterstitials
               ? AdConditionState::EnoughGamesWerePlayed
               : AdConditionState::InterstitialTooEarlyAndNotEnoughGamesPlayed;
}

bool AdDisplayConditions::AreInterstitialConditionsMet() {
    // The answer rests on this one state; the time string in the log works out the state again for
    // itself.
    const AdConditionState state = GetCurrentInterstitialConditionState();
    AdsLogger::Main().InfoTag(TAG, std::string("Are interstitial conditions met? ") +
                                       StateName(state) + " - " +
                                       GetInterstitialConditionTimeString());
    return state == AdConditionState::FirstInterstitialReadyToShow ||
           state == AdConditionState::EnoughGamesWerePlayed ||
           state == AdConditionState::InterstitialReadyToShow;
}

// A failed display must leave all of this alone, or the next try would have to wait out a full
// interval for an ad nobody saw.
void AdDisplayConditions::InterstitialDisplayed(bool shown) {
    if (!shown) return;
    if (!_firstEverInterstitialDisplayed) {
        _firstEverInterstitialDisplayed = true;
        // Written once, as the flag above is set from then on; later instances find the key and
        // skip the rules for the first interstitial ever.
        Engine::PlayerPrefs::SetInt(FirstAppLaunchKey, 0);
    }
    _gamesPlayedSinceLastInterstitial = 0;
    _firstSessionInterstitialDisplayed = true;
    _lastInterstitialTime = Now();
}

// Only a completed video starts the pause. Its length here is just for the log: the check reads it
// from the configuration again, so a changed value also applies to a pause already running.
void AdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    if (!completed || !_rewardedVideosDelayFullscreen) return;
    AdsLogger::Main().InfoTagFormat(
        TAG,
        "Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {0}...",
        {Timings().DelayBetweenRewardedVideoAndInterstitial});
    _lastRewardedVideoTime = Now();
}

void AdDisplayConditions::OnApplicationFocus(bool isFocused) {
    if (isFocused || _firstEverInterstitialDisplayed) return;
    if (Timings().CumulativeDelayBeforeFirstInterstitial < 0) return;
    // Writes the total, not an increment, so repeated focus losses do not add up twice: with 100 s
    // from earlier processes, losses at 40 s and 70 s write 140 and then 170.
    Engine::PlayerPrefs::SetFloat(TimeSpentKey, CumulativeTimeNow());
    // Saved at once, since a process that has lost focus may be ended without coming back.
    Engine::PlayerPrefs::Save();
}

const char* AdDisplayConditions::StateName(AdConditionState state) {
    // There is no default case, so the compiler can warn when a new state has no name; a value
    // outside the enum falls through to "Unknown".
    switch (state) {
        case AdConditionState::FirstInterstitialReadyToShow:
            return "FirstInterstitialReadyToShow";
        case AdConditionState::FirstInterstitialTooEarly:
            return "FirstInterstitialTooEarly";
        case AdConditionState::InterstitialTooEarlyAndNotEnoughGamesPlayed:
            return "InterstitialTooEarlyAndNotEnoughGamesPlayed";
        case AdConditionState::EnoughGamesWerePlayed:
            return "EnoughGamesWerePlayed";
        case AdConditionState::RewardedVideoWasPlayedRecently:
            return "RewardedVideoWasPlayedRecently";
        case AdConditionState::InterstitialReadyToShow:
            return "InterstitialReadyToShow";
        case AdConditionState::InterstitialWasPlayedRecently:
            return "InterstitialWasPlayedRecently";
        case AdConditionState::Disabled:
            return "Disabled";
    }
    return "Unknown";
}

std::string AdDisplayConditions::GetInterstitialConditionStatusString() {
    return StateName(GetCurrentInterstitialConditionState());
}

// Lists the limits in the order first, session, interval, games: "300(cumulative)/60/90/3" with a
// cumulative delay of 300, or "30/60/90/3" when that is negative and the plain first delay is 30.
std::string AdDisplayConditions::GetInterstitialConditionString() {
    const InterstitialTimings timings = Timings();
    const bool cumulative = timings.CumulativeDelayBeforeFirstInterstitial >= 0;
    return "Interstitial conditions set to: " +
           std::to_string(cumulative ? timings.CumulativeDelayBeforeFirstInterstitial
                                     : timings.DelayBeforeFirstInterstitial) +
           (cumulative ? "(cumulative)/" : "/") +
           std::to_string(timings.DelayBeforeSessionFirstInterstitial) + "/" +
           std::to_string(timings.DelayBetweenInterstitials) + "/" +
           std::to_string(timings.MaxGamesBetweenInterstitials);
}

std::string AdDisplayConditions::GetInterstitialConditionTimeString() {
    const InterstitialTimings timings = Timings();
    const float t = Now();
    float now = t;
    const float sinceInterstitial = _lastInterstitialTime ? t - *_lastInterstitialTime : 0.0f;
    const float sinceRewarded = _lastRewardedVideoTime ? t - *_lastRewardedVideoTime : 0.0f;
    // The interval is the target unless a first-interstitial delay applies; the branches below
    // pick it in the same order of precedence as the state check. Only the cumulative branch also
    // swaps the clock, because its target counts earlier processes too.
    int32_t target = timings.DelayBetweenInterstitials;
    bool cumulative = false;
    if (!_firstEverInterstitialDisplayed && timings.CumulativeDelayBeforeFirstInterstitial >= 0) {
        target = timings.CumulativeDelayBeforeFirstInterstitial;
        now = CumulativeTimeNow();
        cumulative = true;
    } else if (!_firstEverInterstitialDisplayed && timings.DelayBeforeFirstInterstitial >= 0) {
        target = timings.DelayBeforeFirstInterstitial;
    } else if (!_firstSessionInterstitialDisplayed &&
               timings.DelayBeforeSessionFirstInterstitial >= 0) {
        target = timings.DelayBeforeSessionFirstInterstitial;
    }
    const std::string targetText = std::to_string(target) + "s";
    switch (GetCurrentInterstitialConditionState()) {
        case AdConditionState::FirstInterstitialReadyToShow:
            return Seconds(now) + "s/" + targetText;
        case AdConditionState::FirstInterstitialTooEarly:
            return Seconds(now) + (cumulative ? "s (cumulative)/" : "s/") + targetText;
        case AdConditionState::InterstitialTooEarlyAndNotEnoughGamesPlayed:
        case AdConditionState::EnoughGamesWerePlayed:
            // Time and games side by side, as either can end the wait: "20s/60s - 2/3" is 20 of 60
            // seconds and 2 of 3 games.
            return Seconds(sinceInterstitial) + "s/" + targetText + " - " +
                   std::to_string(_gamesPlayedSinceLastInterstitial) + "/" +
                   std::to_string(timings.MaxGamesBetweenInterstitials);
        case AdConditionState::RewardedVideoWasPlayedRecently:
            // This state is measured against the pause after the video, not the target chosen
            // above: 3 seconds into a pause of 5 reads "3s/5s".
            return Seconds(sinceRewarded) + "s/" +
                   std::to_string(timings.DelayBetweenRewardedVideoAndInterstitial) + "s";
        case AdConditionState::InterstitialReadyToShow:
            return Seconds(sinceInterstitial) + "s/" + targetText;
        default:
            return Seconds(now) + "s/" + targetText;
    }
}

}  // namespace Zantry::Moxel::Internal::Ads
