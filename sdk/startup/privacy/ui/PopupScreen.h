/*
 * Holds the widgets of a popup that is reused for different results, its content changing with
 * each Initialize.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/PopupScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// A result popup: a title, a message and one button.
class PopupScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> message;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Label> buttonLabel;
    // Separate from the button because it is what takes the main colour.
    Engine::Ref<Engine::UI::Image> buttonImage;

    void Initialize(const PopupScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
