/*
 * Carries the texts, ids and callbacks that AccessDataScreen::Initialize puts on the form.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Zantry::Moxel::Privacy::UI {

// The data-access form, with the debugger's hidden gesture.
struct AccessDataScreenParameters {
    Engine::Color mainColor;
    std::string title;
    std::string intro;
    std::string idfaTitle;
    std::string idfa;
    std::string emailTitle;
    std::string idfvTitle;
    std::string idfv;
    std::string sendText;
    // Receives the content of the e-mail field at the moment of the press, or an empty string when
    // the screen has no field.
    std::function<void(const std::string& email)> onSend;
    std::string closeText;
    std::function<void()> onClose;
    std::function<void()> onOpenDebugger;
};

}  // namespace Zantry::Moxel::Privacy::UI
