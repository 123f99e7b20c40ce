#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vendor::Consent {

// The platform's message (or privacy manager) on screen: a title, a text and the buttons
// "Accept all" and "Reject all" (the privacy manager also has "Close"). A button press
// hands the choice to the platform, which closes the screen.
class ConsentMessageScreen : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ConsentPlatformMessage";

    // A new screen on top of everything, kept across scene loads.
    static ConsentMessageScreen* Create(bool privacyManager);

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> body;
    Engine::Ref<Engine::UI::Button> acceptAllButton;
    Engine::Ref<Engine::UI::Button> rejectAllButton;
    Engine::Ref<Engine::UI::Button> closeButton;  // privacy manager only
};

}  // namespace Vendor::Consent
