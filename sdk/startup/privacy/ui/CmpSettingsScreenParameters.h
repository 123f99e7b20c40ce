#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Zantry::Moxel::Privacy::UI {

// The privacy settings when the consent platform holds the choices.
struct CmpSettingsScreenParameters {
    Engine::Color mainColor;
    std::string title;
    // Empty: no subtitle.
    std::string subtitle;
    std::string privacyPolicyText;
    std::function<void()> onPrivacyPolicy;
    std::string accessDataText;
    std::function<void()> onAccessData;
    std::string deleteDataText;
    std::function<void()> onDeleteData;
    std::string cmpText;
    std::function<void()> onCmp;
    std::string closeText;
    std::function<void()> onClose;
};

}  // namespace Zantry::Moxel::Privacy::UI
