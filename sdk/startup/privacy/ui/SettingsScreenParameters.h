/*
 * Plain data that a caller fills and SettingsScreen::Initialize reads once.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/startup/privacy/PrivacyUpdate.h"
#include "sdk/startup/settings/PrivacyInfo.h"

namespace Zantry::Moxel::Privacy::UI {

// The SDK's privacy settings.
struct SettingsScreenParameters {
    Engine::Color mainColor;
    std::string title;
    std::string intro;
    // Starting ticks only: the user's final choice comes back through onSave, and these fields are
    // not updated.
    bool adsConsent = false;
    bool analyticsConsent = false;
    std::string advertisingHeader;
    std::vector<PrivacyInfo> adsLinks;
    std::string analyticsHeader;
    std::vector<PrivacyInfo> analyticsLinks;
    std::string privacyPolicyText;
    std::function<void()> onPrivacyPolicy;
    std::string accessDataText;
    std::function<void()> onAccessData;
    std::string deleteDataText;
    std::function<void()> onDeleteData;
    std::string saveText;
    // Receives both choices together, even when neither was changed. If it is empty, pressing save
    // does nothing.
    std::function<void(const PrivacyUpdate&)> onSave;
    std::string closeText;
    std::function<void()> onClose;
};

}  // namespace Zantry::Moxel::Privacy::UI
