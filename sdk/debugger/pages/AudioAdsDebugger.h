#pragma once

#include <memory>
#include <string>

#include "sdk/ads/audio/AudioAdState.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"

namespace Zantry::Moxel::Internal::Ads {
class IAudioAdsNetwork;
}

namespace Zantry::Moxel::Debugger {

// The audio ads manager: network, cool-down, state, networks' states, its two test actions
// and the audio ad record in force.
class AudioAdsDebugger : public IAdsDebugger {
public:
    static constexpr const char* NOT_SET = "Not set.";

    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}

    static std::string StateName(Internal::Ads::AudioAdState state);
    // "{0}s/{1}s", each rounded down.
    static std::string Cooldown(float elapsed, float required);

private:
    static void NetworkRow(Screen& screen, const std::string& label,
                           std::shared_ptr<Internal::Ads::IAudioAdsNetwork> network);
    static void ConfigRows(Screen& screen);
};

}  // namespace Zantry::Moxel::Debugger
