#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/sys/Task.h"
#include "sdk/startup/privacy/PrivacyConsent.h"
#include "sdk/startup/privacy/ui/IPrivacyUIManagerParameters.h"
#include "sdk/startup/privacy/ui/SettingsScreenRequest.h"

namespace Zantry::Moxel::Privacy::UI {

// Builds each privacy screen's parameters from the service's texts and opens it in the
// canvas. The privacy core is its only caller, on the main thread.
class IPrivacyUIManager {
public:
    using Action = std::function<void()>;

    virtual ~IPrivacyUIManager() = default;
    // Throws Engine::FormatException ("Couldn't parse text to json.") for an unreadable
    // texts document; the manager then has no texts.
    virtual void Initialize(const IPrivacyUIManagerParameters& parameters) = 0;
    // Opens the consent screen; completes with the player's answer (cancelled when the
    // manager is disposed first).
    virtual Engine::Task<PrivacyConsent> GetPrivacyConsent() = 0;
    virtual void OpenSettingsScreen(const SettingsScreenRequest& request) = 0;
    virtual void CloseSettingsScreen() = 0;
    virtual void OpenCmpSettingsScreen(const SettingsScreenRequest& request) = 0;
    virtual void CloseCmpSettingsScreen() = 0;
    virtual void CloseDeleteScreen() = 0;
    virtual void CloseAccessDataScreen() = 0;
    virtual void ClosePopupScreen() = 0;
    virtual void OpenPrivacyNotInitializedPopupScreen(
        Action close, std::shared_ptr<const ZantrySettings> settings,
        Engine::Ref<PrivacyCanvas> canvas) = 0;
    virtual void OpenUpdatePrivacySuccessPopupScreen(Action action) = 0;
    virtual void OpenUpdatePrivacyErrorPopupScreen(Action action) = 0;
    virtual void OpenSuccessPopupScreen(Action action) = 0;
    virtual void OpenErrorPopupScreen(const std::string& message, Action action) = 0;
    virtual void OpenConnexionErrorPopupScreen(Action action) = 0;
    virtual void OpenEmailErrorPopupScreen(Action action) = 0;
    virtual void OpenLoadingScreen() = 0;
    virtual void CloseLoadingScreen() = 0;
};

}  // namespace Zantry::Moxel::Privacy::UI
