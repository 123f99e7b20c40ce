/*
 * Carries the texts, the two groups of links and the back action for PartnersScreen::Initialize.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/startup/settings/PrivacyInfo.h"

namespace Zantry::Moxel::Privacy::UI {

struct PartnersScreenParameters {
    Engine::Color mainColor;
    std::string header;
    std::string intro;
    std::string advertisingHeader;
    // Kept apart from analyticsLinks because each group goes under its own header.
    std::vector<PrivacyInfo> adsLinks;
    std::string analyticsHeader;
    std::vector<PrivacyInfo> analyticsLinks;
    std::string backText;
    std::function<void()> onBack;
};

}  // namespace Zantry::Moxel::Privacy::UI
