/*
 * Holds the widgets of the partners page, with separate containers for advertising and analytics
 * links.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/startup/privacy/ui/PartnersScreenParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The partners' privacy policies, reached from the consent lines.
class PartnersScreen : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> header;
    Engine::Ref<Engine::UI::Label> intro;
    Engine::Ref<Engine::UI::Label> advertisingHeader;
    // Container that PrivacyLinkList::Fill is given for the advertising links.
    Engine::Ref<Engine::UI::RectTransform> adsList;
    Engine::Ref<Engine::UI::Label> analyticsHeader;
    Engine::Ref<Engine::UI::RectTransform> analyticsList;
    // Shared by both lists; an element needing a different look in one of them would need a second
    // template.
    Engine::Template linkElementTemplate;
    Engine::Ref<Engine::UI::Button> backButton;
    Engine::Ref<Engine::UI::Label> backLabel;

    void Initialize(const PartnersScreenParameters& parameters);
};

}  // namespace Zantry::Moxel::Privacy::UI
