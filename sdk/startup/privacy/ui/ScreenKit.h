#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Zantry::Moxel::Privacy::UI {

// What every privacy screen does with its authored elements; an element the template left
// out is skipped.
class ScreenKit {
public:
    static void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
        if (label) label->text = text;
    }
    // The button runs only `action` from now on.
    static void Wire(const Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener(std::move(action));
    }
    static void Tint(const Engine::Ref<Engine::UI::Image>& image, Engine::Color color) {
        if (image) image->color = color;
    }
};

}  // namespace Zantry::Moxel::Privacy::UI
