/*
 * Turns an AudioAdState into text: LogIssues writes the reason an ad attempt was refused, and the
 * two description methods return sentences for the manager and for a network. None of them holds
 * data between calls. Each has its own switch over the same values and its own answer for a value
 * no case names, so a new state needs a line in all three.
 */
#include "sdk/ads/audio/AudioAdsLog.h"

#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

void AudioAdsLog::LogIssues(const std::string& tag, AudioAdState state) {
    auto& log = AdsLogger::Main();
    // There is no default label, so compilers that check enum switches can point out a state
    // without a case. Each case returns, so the line after the switch is reached only by unnamed
    // values.
    switch (state) {
        case AudioAdState::Disabled:
            log.InfoTag(tag, "The Audio ad module is disabled. Therefore, no ads will be shown.");
            return;
        case AudioAdState::ShowingAd:
            log.InfoTag(tag, "An audio ad is already showing. No new ad will be shown.");
            return;
        case AudioAdState::PositionConfigMissing:
            // Logged as a warning, unlike the other states, which are logged as information or not
            // at all.
            log.WarnTag(tag,
                        "You must add the AudioAdPosition prefab (Assets/ZantryMoxel/Ads/AudioAds) "
                        "in your scene or call ZantryMoxel.SetAudioAdPosition before showing an "
                        "audio ad.");
            return;
        case AudioAdState::LoadingAd:
            log.InfoTag(tag, "Attempt to load an audio ad.");
            return;
        case AudioAdState::TooEarly:
            log.InfoTag(tag,
                        "No audio ad can be displayed because not enough time has passed since "
                        "the last one.");
            return;
        // Ready is no obstacle, so it leaves without a line instead of reaching the unhandled
        // message.
        case AudioAdState::Ready:
            return;
        case AudioAdState::Misconfigured:
            log.InfoTag(tag,
                        "The Audio ad module is misconfigured. Therefore, no ads will be shown.");
            return;
        case AudioAdState::SilentOrBelowVolumeThreshold:
            log.InfoTag(tag, "Phone is in silent mode or the volume is below threshold.");
            return;
    }
    // A value such as 42 ends here as "Not handled state: 42".
    log.InfoTag(tag, "Not handled state: " + std::to_string(static_cast<int>(state)));
}

std::string AudioAdsLog::GetAudioAdsManagerDescription(AudioAdState state) {
    switch (state) {
        case AudioAdState::Disabled: return "AudioAdsManager is disabled.";
        case AudioAdState::ShowingAd: return "AudioAdsManager is showing an audio ad.";
        case AudioAdState::PositionConfigMissing: return "AudioAdsManager's position is missing.";
        case AudioAdState::LoadingAd: return "AudioAdsManager is attempting to load an audio ad.";
        case AudioAdState::TooEarly: return "AudioAdsManager is on cooldown.";
        case AudioAdState::Ready: return "AudioAdsManager is ready.";
        case AudioAdState::Misconfigured: return "AudioAdsManager is misconfigured.";
        case AudioAdState::SilentOrBelowVolumeThreshold:
            return "Phone is in silent mode or the volume is below threshold.";
    }
    // Reached only by a value without a case, so such a value still gives a string.
    return "Unknown state.";
}

std::string AudioAdsLog::GetAdNetworkStateDescription(const std::string& networkName,
                                                      AudioAdState state) {
    // Set before the switch so that a value without a case still gives a full sentence: network x
    // with 42 gives "x has an unknown state."
    const char* suffix = " has an unknown state.";
    switch (state) {
        case AudioAdState::Disabled: suffix = " is disabled"; break;
        case AudioAdState::ShowingAd: suffix = " is showing an ad."; break;
        case AudioAdState::PositionConfigMissing: suffix = " could not find configuration."; break;
        case AudioAdState::LoadingAd: suffix = " is trying to load or find ad."; break;
        case AudioAdState::TooEarly: suffix = " is not initialized properly."; break;
        case AudioAdState::Ready: suffix = " is ready."; break;
        case AudioAdState::Misconfigured: suffix = " is misconfigured."; break;
        case AudioAdState::SilentOrBelowVolumeThreshold:
            suffix = " won't play because phone is in silent mode or the volume is below threshold.";
            break;
    }
    return networkName + suffix;
}

}  // namespace Zantry::Moxel::Internal::Ads
