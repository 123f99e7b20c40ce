#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Zantry::Moxel::Privacy::UI {

// A result popup: a title, a message and one button.
struct PopupScreenParameters {
    Engine::Color mainColor;
    std::string title;
    std::string message;
    std::string buttonText;
    std::function<void()> onButton;
};

}  // namespace Zantry::Moxel::Privacy::UI
