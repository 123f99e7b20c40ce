#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/DeleteScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The data-deletion form: the e-mail typed goes to the delete action; the ids are shown
// for the player's reference.
class DeleteScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> intro;
    Engine::Ref<Engine::UI::Label> emailTitle;
    Engine::Ref<Engine::UI::InputField> emailField;
    Engine::Ref<Engine::UI::Label> idfaTitle;
    Engine::Ref<Engine::UI::Label> idfaValue;
    Engine::Ref<Engine::UI::Label> idfvTitle;
    Engine::Ref<Engine::UI::Label> idfvValue;
    Engine::Ref<Engine::UI::Button> deleteButton;
    Engine::Ref<Engine::UI::Label> deleteLabel;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Label> closeLabel;

    void Initialize(const DeleteScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
