#pragma once

#include <functional>
#include <string>

#include "sdk/startup/privacy/PrivacyUpdate.h"

namespace Zantry::Moxel::Privacy::UI {

// What the privacy core hands to the settings screens: the current state and the actions
// the screens call back.
struct SettingsScreenRequest {
    bool adsConsent = false;
    bool analyticsConsent = false;
    // Tracking restricted or denied.
    bool trackingLimited = false;
    std::string advertisingId;
    std::string vendorId;
    // SDK settings screen only.
    std::function<void(const PrivacyUpdate&)> onSave;
    // Consent-platform settings screen only: opens the platform's own settings.
    std::function<void()> onOpenCmpSettings;
    // The forms' buttons, with the e-mail typed.
    std::function<void(const std::string& email)> onDeleteData;
    std::function<void(const std::string& email)> onAccessData;
    std::function<void()> onOpenDebugger;
    std::function<void()> onClose;
};

}  // namespace Zantry::Moxel::Privacy::UI
