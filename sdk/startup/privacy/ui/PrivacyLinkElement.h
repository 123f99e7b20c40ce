#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Zantry::Moxel::Privacy::UI {

// One privacy-policy address in a list: shows it and opens it when pressed.
class PrivacyLinkElement : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> label;
    Engine::Ref<Engine::UI::Button> button;

    void Initialize(const std::string& url);
    const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace Zantry::Moxel::Privacy::UI
