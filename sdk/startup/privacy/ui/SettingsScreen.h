/*
 * Declares a component that holds references to the settings screen's elements and one method that
 * fills them from a parameter struct. Initialize does not assign the references, so they must be
 * in place before it runs: a text, button or checkbox that is empty at that time is skipped and
 * not filled in later.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/startup/privacy/ui/SettingsScreenParameters.h"
#include "sdk/startup/privacy/ui/SimpleCheckbox.h"

namespace Zantry::Moxel::Privacy::UI {

// The SDK's privacy settings: the two choices with their partners, the policy, the data
// forms, save and close.
class SettingsScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> intro;
    Engine::Ref<SimpleCheckbox> adsCheckbox;
    Engine::Ref<Engine::UI::Label> advertisingHeader;
    Engine::Ref<Engine::UI::RectTransform> adsList;
    Engine::Ref<SimpleCheckbox> analyticsCheckbox;
    Engine::Ref<Engine::UI::Label> analyticsHeader;
    Engine::Ref<Engine::UI::RectTransform> analyticsList;
    // The ads list and the analytics list are both filled from this one template.
    Engine::Template linkElementTemplate;
    Engine::Ref<Engine::UI::Button> privacyPolicyButton;
    Engine::Ref<Engine::UI::Label> privacyPolicyLabel;
    Engine::Ref<Engine::UI::Button> accessDataButton;
    Engine::Ref<Engine::UI::Label> accessDataLabel;
    Engine::Ref<Engine::UI::Button> deleteDataButton;
    Engine::Ref<Engine::UI::Label> deleteDataLabel;
    Engine::Ref<Engine::UI::Button> saveButton;
    Engine::Ref<Engine::UI::Label> saveLabel;
    Engine::Ref<Engine::UI::Image> saveImage;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Label> closeLabel;

    // The starting ticks are applied through SetChecked, so listeners on a checkbox's onToggle are
    // not called for them.
    void Initialize(const SettingsScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
