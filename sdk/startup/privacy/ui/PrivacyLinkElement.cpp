/*
 * Binds one address to a link row's label and button.
 */
#include "sdk/startup/privacy/ui/PrivacyLinkElement.h"

#include "engine/core/Application.h"

namespace Zantry::Moxel::Privacy::UI {

void PrivacyLinkElement::Initialize(const std::string& url) {
    url_ = url;
    if (label) label->text = url;
    if (button) {
        // Old listeners go first, so a row initialized twice opens just the latest address.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([url] { Engine::Application::OpenURL(url); });
    }
}

}  // namespace Zantry::Moxel::Privacy::UI
