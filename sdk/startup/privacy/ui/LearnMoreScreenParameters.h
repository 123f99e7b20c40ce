/*
 * Carries the texts and the back action for LearnMoreScreen::Initialize.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Zantry::Moxel::Privacy::UI {

struct LearnMoreScreenParameters {
    Engine::Color mainColor;
    std::string header;
    std::string intro;
    std::string game;
    std::string ads;
    std::string bug;
    std::string outro;
    std::string backText;
    // Leaving the screen is up to this action.
    std::function<void()> onBack;
};

}  // namespace Zantry::Moxel::Privacy::UI
