/*
 * Holds the widgets of the settings screen used with the consent platform, which Initialize fills
 * from a parameter set.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/CmpSettingsScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The privacy settings while the consent platform holds the choices: its button opens the
// platform's own settings.
class CmpSettingsScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    // Its object is switched off while the subtitle text is empty.
    Engine::Ref<Engine::UI::Label> subtitle;
    Engine::Ref<Engine::UI::Button> privacyPolicyButton;
    Engine::Ref<Engine::UI::Label> privacyPolicyLabel;
    Engine::Ref<Engine::UI::Button> accessDataButton;
    Engine::Ref<Engine::UI::Label> accessDataLabel;
    Engine::Ref<Engine::UI::Button> deleteDataButton;
    Engine::Ref<Engine::UI::Label> deleteDataLabel;
    Engine::Ref<Engine::UI::Button> cmpButton;
    Engine::Ref<Engine::UI::Label> cmpLabel;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Label> closeLabel;

    // Must stand being called repeatedly on one instance: PrivacyCanvas reuses the screen and
    // calls this on each opening that brings parameters.
    void Initialize(const CmpSettingsScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
