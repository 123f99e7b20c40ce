/*
 * Gives callers one open and one close call for each privacy screen, without tying them to the
 * canvas component that implements them. Parameters travel by value, and std::nullopt brings a
 * screen back with its earlier content. In PrivacyCanvas, opening a screen closes none of the
 * others, so screens can lie over one another and each needs its own close call.
 */
#pragma once

#include <optional>

#include "sdk/startup/privacy/ui/AccessDataScreenParameters.h"
#include "sdk/startup/privacy/ui/CmpSettingsScreenParameters.h"
#include "sdk/startup/privacy/ui/DeleteScreenParameters.h"
#include "sdk/startup/privacy/ui/LearnMoreScreenParameters.h"
#include "sdk/startup/privacy/ui/PartnersScreenParameters.h"
#include "sdk/startup/privacy/ui/PopupScreenParameters.h"
#include "sdk/startup/privacy/ui/PrivacyScreenParameters.h"
#include "sdk/startup/privacy/ui/SettingsScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The container of the privacy screens. Opening shows a screen (made the first time) and,
// when parameters are given, initialises it with them; without, it shows as it was.
class IPrivacyCanvas {
public:
    virtual ~IPrivacyCanvas() = default;
    // Returns nothing, here as in the other open calls, so a caller is not told when a screen
    // could not be made.
    virtual void OpenPrivacyScreen(std::optional<PrivacyScreenParameters> parameters) = 0;
    // In PrivacyCanvas this also switches off the canvas's own event system, which the other close
    // calls leave alone.
    virtual void ClosePrivacyScreen() = 0;
    virtual void OpenLearnMoreScreen(std::optional<LearnMoreScreenParameters> parameters) = 0;
    virtual void CloseLearnMoreScreen() = 0;
    virtual void OpenPartnersScreen(std::optional<PartnersScreenParameters> parameters) = 0;
    virtual void CloseParternsScreen() = 0;
    virtual void OpenSettingsScreen(std::optional<SettingsScreenParameters> parameters) = 0;
    virtual void CloseSettingsScreen() = 0;
    virtual void OpenCmpSettingsScreen(std::optional<CmpSettingsScreenParameters> parameters) = 0;
    virtual void CloseCmpSettingsScreen() = 0;
    virtual void OpenDeleteScreen(std::optional<DeleteScreenParameters> parameters) = 0;
    virtual void CloseDeleteScreen() = 0;
    virtual void OpenAccessDataScreen(std::optional<AccessDataScreenParameters> parameters) = 0;
    virtual void CloseAccessDataScreen() = 0;
    virtual void OpenPopupScreen(std::optional<PopupScreenParameters> parameters) = 0;
    virtual void ClosePopupScreen() = 0;
    // Takes no parameters because the loading screen has no content to set.
    virtual void OpenLoadingScreen() = 0;
    virtual void CloseLoadingScreen() = 0;
};

}  // namespace Zantry::Moxel::Privacy::UI
