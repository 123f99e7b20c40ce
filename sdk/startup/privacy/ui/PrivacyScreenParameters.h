#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/startup/privacy/PrivacyConsent.h"
#include "sdk/startup/privacy/ui/ConsentLineParameters.h"

namespace Zantry::Moxel::Privacy::UI {

// The consent screen.
struct PrivacyScreenParameters {
    Engine::Color mainColor;
    std::string title;
    std::string intro;
    std::string outro;
    ConsentLineParameters advertising;
    ConsentLineParameters analytics;
    // The age line: the accept button follows its checkbox.
    ConsentLineParameters age;
    std::string acceptText;
    std::string learnMoreText;
    std::function<void()> onLearnMore;
    std::function<void(const PrivacyConsent&)> onAccept;
    bool showSeparators = true;
};

}  // namespace Zantry::Moxel::Privacy::UI
