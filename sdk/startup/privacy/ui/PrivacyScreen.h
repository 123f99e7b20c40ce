/*
 * Declares a component that holds references to the parts of the consent screen, which Initialize
 * fills and connects.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/startup/privacy/ui/ConsentLine.h"
#include "sdk/startup/privacy/ui/PrivacyScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The consent screen. The accept button takes input only while the age line is ticked.
class PrivacyScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Label> intro;
    Engine::Ref<Engine::UI::Label> outro;
    Engine::Ref<ConsentLine> advertisingLine;
    Engine::Ref<ConsentLine> analyticsLine;
    // Gates the accept button only: its tick is not part of the PrivacyConsent passed on.
    Engine::Ref<ConsentLine> ageLine;
    Engine::Ref<Engine::UI::Button> acceptButton;
    Engine::Ref<Engine::UI::Label> acceptLabel;
    Engine::Ref<Engine::UI::Image> acceptImage;
    Engine::Ref<Engine::UI::Button> learnMoreButton;
    Engine::Ref<Engine::UI::Label> learnMoreLabel;
    // Shown or hidden together by showSeparators; empty entries are skipped.
    std::vector<Engine::Ref<Engine::GameObject>> separators;
    Engine::Ref<Engine::UI::Image> scrollbarHandle;

    // Can be called again: the age checkbox's listeners are replaced, and the accept button takes
    // its state from the line again.
    void Initialize(const PrivacyScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
