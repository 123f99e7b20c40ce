/*
 * Sets up one consent line, and can do so again on the same instance.
 */
#include "sdk/startup/privacy/ui/ConsentLine.h"

#include "engine/core/GameObject.h"

namespace Zantry::Moxel::Privacy::UI {

void ConsentLine::Initialize(const ConsentLineParameters& parameters) {
    gameObject()->SetActive(parameters.visible);
    if (text) text->text = parameters.text;
    if (linkButton) {
        // Listeners add up, so without this a second Initialize would leave the old link action
        // running too.
        linkButton->onClick.RemoveAllListeners();
        if (parameters.onLink) linkButton->onClick.AddListener(parameters.onLink);
    }
    if (checkbox) checkbox->SetChecked(parameters.isChecked);
}

}  // namespace Zantry::Moxel::Privacy::UI
