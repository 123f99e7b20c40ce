#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/ConsentLineParameters.h"
#include "sdk/startup/privacy/ui/SimpleCheckbox.h"

namespace Zantry::Moxel::Privacy::UI {

// A line of the consent screen: a text whose link button opens a page, and a checkbox.
class ConsentLine : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> text;
    Engine::Ref<Engine::UI::Button> linkButton;
    Engine::Ref<SimpleCheckbox> checkbox;

    void Initialize(const ConsentLineParameters& parameters);
    bool isChecked() const { return checkbox && checkbox->isChecked(); }
};

}  // namespace Zantry::Moxel::Privacy::UI
