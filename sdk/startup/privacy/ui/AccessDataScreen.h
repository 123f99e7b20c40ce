#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/AccessDataScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The data-access form. Three invisible buttons open the in-app debugger when pressed in
// order: only the next one in the sequence takes input, so a press out of order does
// nothing; after the third the sequence starts again.
class AccessDataScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> intro;
    Engine::Ref<Engine::UI::Label> idfaTitle;
    Engine::Ref<Engine::UI::Label> idfaValue;
    Engine::Ref<Engine::UI::Label> emailTitle;
    Engine::Ref<Engine::UI::InputField> emailField;
    Engine::Ref<Engine::UI::Label> idfvTitle;
    Engine::Ref<Engine::UI::Label> idfvValue;
    Engine::Ref<Engine::UI::Button> sendButton;
    Engine::Ref<Engine::UI::Label> sendLabel;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Label> closeLabel;
    std::array<Engine::Ref<Engine::UI::Button>, 3> hiddenButtons;

    void Initialize(const AccessDataScreenParameters& parameters);
    void OnEnable() override { ResetSequence(); }

private:
    void ResetSequence();
    void OnHiddenPressed(int index);
    std::function<void()> onOpenDebugger_;
};

}  // namespace Zantry::Moxel::Privacy::UI
