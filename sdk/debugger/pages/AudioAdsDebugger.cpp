#include "sdk/debugger/pages/AudioAdsDebugger.h"

#include <cmath>
#include <charconv>

#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/AudioAdsGracePeriod.h"
#include "sdk/ads/audio/AudioAdsManager.h"
#include "sdk/ads/audio/CompositeAudioAdsNetwork.h"
#include "sdk/ads/audio/IAudioAdsNetwork.h"

namespace Zantry::Moxel::Debugger {

using Internal::Ads::AudioAdsGracePeriod;
using Internal::Ads::AudioAdsManager;
using Internal::Ads::AudioAdState;
using Internal::Ads::CompositeAudioAdsNetwork;
using Internal::Ads::IAudioAdsNetwork;

namespace {
std::string Floor(float value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

std::string AudioAdsDebugger::StateName(AudioAdState state) {
    switch (state) {
        case AudioAdState::Disabled: return "Disabled";
        case AudioAdState::ShowingAd: return "ShowingAd";
        case AudioAdState::PositionConfigMissing: return "PositionConfigMissing";
        case AudioAdState::LoadingAd: return "LoadingAd";
        case AudioAdState::TooEarly: return "TooEarly";
        case AudioAdState::Ready: return "Ready";
        case AudioAdState::Misconfigured: return "Misconfigured";
        case AudioAdState::SilentOrBelowVolumeThreshold: return "SilentOrBelowVolumeThreshold";
    }
    return std::to_string(static_cast<int>(state));
}

std::string AudioAdsDebugger::Cooldown(float elapsed, float required) {
    return Floor(elapsed) + "s/" + Floor(required) + "s";
}

void AudioAdsDebugger::NetworkRow(Screen& screen, const std::string& label,
                                  std::shared_ptr<IAudioAdsNetwork> network) {
    screen.Label(label + " Network State", [network] {
        return network ? StateName(network->GetState()) : std::string(NOT_SET);
    });
}

void AudioAdsDebugger::Show(Screen& screen) {
    AudioAdsManager& manager = AudioAdsManager::Instance();
    const bool enabled = manager.IsEnabled();
    screen.OpenFoldout("Audio Ads", true);
    if (enabled) {
        screen.Label("Ad network", [] {
            return AudioAdsManager::Instance().GetAdNetworkName().value_or("");
        });
        screen.Label("Cooldown to show the ad", [] {
            const auto [elapsed, required] = AudioAdsManager::Instance().GetTimer();
            return Cooldown(elapsed, required);
        });
    }
    screen.Label("Audio Ads Manager State",
                 [] { return StateName(AudioAdsManager::Instance().GetState()); });
    if (enabled) {
        char cpm[64];
        auto [end, ec] = std::to_chars(cpm, cpm + sizeof cpm, manager.GetLoadedCpm());
        screen.Label("Loaded CPM", ec == std::errc() ? std::string(cpm, end) : std::string());
        const std::shared_ptr<IAudioAdsNetwork> current = manager.GetCurrentAudioAdNetwork();
        if (!current) {
            screen.Label(std::string("Unavailable Network State"), NOT_SET);
        } else if (auto composite = std::dynamic_pointer_cast<CompositeAudioAdsNetwork>(current)) {
            NetworkRow(screen, "Main", composite->MainAdNetwork());
            NetworkRow(screen, "Fallback", composite->FallbackAdNetwork());
        } else {
            NetworkRow(screen, current->Name(), current);
        }
        screen.Button("Show/hide Audio Ad", [] { AudioAdsManager::Instance().ShowOrHideAudioAd(); });
        screen.Button("Force reset session count", [] { AudioAdsGracePeriod::ForceReset(); });
    }
    screen.CloseFoldout();
    // Also while disabled: the record says why (a frequency of 0, no network).
    ConfigRows(screen);
}

void AudioAdsDebugger::ConfigRows(Screen& screen) {
    screen.OpenFoldout("Audio Ad Config", true);
    const auto config = AudioAdsManager::Instance().GetCurrentAudioAdConfig();
    if (!config) {
        screen.Label("Config", NOT_SET);
    } else {
        screen.Label("gameStartTriggerFrequency",
                     std::to_string(config->gameStartTriggerFrequency) + " game(s)");
        screen.Label("coolDownBetweenAudioAds",
                     std::to_string(config->coolDownBetweenAudioAds) + " s");
        screen.Label("killWhenFsOrRvStarts", TrueFalse(config->killWhenFsOrRvStarts));
        screen.Label("killWhenGameFinishes", TrueFalse(config->killWhenGameFinishes));
        screen.Label("closePopupCappingPerSession",
                     std::to_string(config->closePopupCappingPerSession));
        screen.Label("closePopupFrequencyPerImpression",
                     std::to_string(config->closePopupFrequencyPerImpression));
        screen.Label("firstAudioAdGracePeriod", std::to_string(config->firstAudioAdGracePeriod));
        screen.Label("nextAudioAdGracePeriod", std::to_string(config->nextAudioAdGracePeriod));
    }
    screen.CloseFoldout();
}

}  // namespace Zantry::Moxel::Debugger
