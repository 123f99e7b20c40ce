/*
 * Holds the labels and the back button of the page that explains data use.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/LearnMoreScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// What the data is used for, reached from the consent screen.
class LearnMoreScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> header;
    Engine::Ref<Engine::UI::Label> intro;
    Engine::Ref<Engine::UI::Label> game;
    Engine::Ref<Engine::UI::Label> ads;
    Engine::Ref<Engine::UI::Label> bug;
    Engine::Ref<Engine::UI::Label> outro;
    Engine::Ref<Engine::UI::Button> backButton;
    Engine::Ref<Engine::UI::Label> backLabel;

    // Replaces the whole content at once. PrivacyCanvas skips this call when the screen is opened
    // without parameters, so the earlier texts stay.
    void Initialize(const LearnMoreScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
