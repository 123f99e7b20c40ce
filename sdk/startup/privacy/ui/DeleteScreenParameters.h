/*
 * Carries the texts, ids and callbacks for DeleteScreen::Initialize.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Zantry::Moxel::Privacy::UI {

// The data-deletion form.
struct DeleteScreenParameters {
    Engine::Color mainColor;
    std::string title;
    std::string intro;
    std::string emailTitle;
    std::string idfaTitle;
    std::string idfa;
    std::string idfvTitle;
    std::string idfv;
    std::string deleteText;
    // Called at each press with the field's current text, which is empty if nothing was typed.
    std::function<void(const std::string& email)> onDelete;
    std::string closeText;
    std::function<void()> onClose;
};

}  // namespace Zantry::Moxel::Privacy::UI
