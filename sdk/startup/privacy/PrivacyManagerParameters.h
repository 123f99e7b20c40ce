#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "sdk/startup/privacy/IPrivacyAPI.h"
#include "sdk/startup/privacy/IRequest.h"
#include "sdk/startup/privacy/ui/IPrivacyUIManager.h"
#include "sdk/startup/settings/GdprConsent.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Privacy {

namespace UI {
class PrivacyCanvas;
}

// What the SDK host hands to the consent gate.
struct PrivacyManagerParameters {
    std::shared_ptr<const ZantrySettings> zantrySettings;
    // The consent of a synchronisation pass (possibly twice in a process).
    std::function<void(const GdprConsent&)> onConsentGiven;
    // A consent changed in the privacy settings.
    std::function<void(const GdprConsent&)> onConsentUpdate;
    // True when a consent screen opens, false when it closes.
    std::function<void(bool)> onPrivacyShown;
    // Chain points the host raises: the internet became reachable, a game started, a game
    // finished.
    std::shared_ptr<Engine::Event<>> onInternetAvailable = std::make_shared<Engine::Event<>>();
    std::shared_ptr<Engine::Event<>> onGameStarted = std::make_shared<Engine::Event<>>();
    std::shared_ptr<Engine::Event<>> onGameFinished = std::make_shared<Engine::Event<>>();
    // True while a game is in progress.
    std::function<bool()> hasGameStarted;
    // Opens the in-app debugger (the access form's hidden gesture).
    std::function<void()> tryOpenDebugger;
    // After a successful data-deletion request.
    std::function<void()> onDeleteDataRequest;
    Engine::Ref<UI::PrivacyCanvas> canvas;
    std::shared_ptr<IRequest> request;
    // Optional: made on first use when none.
    std::shared_ptr<IPrivacyAPI> privacyAPI;
    std::shared_ptr<UI::IPrivacyUIManager> privacyUIManager;
    // The gaming id when no provider is given.
    std::string gamingId;
    std::function<std::string()> gamingIdProvider;
};

}  // namespace Zantry::Moxel::Privacy
