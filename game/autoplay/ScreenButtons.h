#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Selectable;
}  // namespace Engine::UI

namespace Autoplay {

// What a player can see of the screen's buttons: a button is pressable when it is active
// and interactable, fully faded in, its centre is on the screen, and nothing lies over that
// centre (the topmost pointer target there is the button or a part of it). Buttons are
// named by their object path from the root ("GameCanvas/SafeArea/Menu/Home/PlayButton"),
// or by its last names ("Home/PlayButton", "PlayButton").
class ScreenButtons {
public:
    // Names from the root down to the object, joined with '/'.
    static std::string PathOf(const Engine::GameObject* object);
    // True when `path` is `target` or ends with '/' followed by `target`.
    static bool Matches(const std::string& path, const std::string& target);
    // The same for the object's path, without building it.
    static bool Matches(const Engine::GameObject* object, const std::string& target);

    static bool IsPressable(const Engine::UI::Selectable& button);
    // Where a finger presses it: the centre of its rectangle, in screen pixels.
    static Engine::Vector2 TapPoint(const Engine::UI::Selectable& button);

    // The first pressable button for the first target that has one (targets in order of
    // preference, buttons of one target in scene order), leaving out `skip`; null when none.
    static Engine::UI::Button* FindPressable(const std::vector<std::string>& targets,
                                             const Engine::UI::Button* skip = nullptr);

    // A tester's target: a path as above, or "label:<text>" for a button or toggle whose
    // object or a child holds a label reading exactly <text>. The first pressable one.
    static Engine::UI::Selectable* FindScripted(const std::string& target);
};

}  // namespace Autoplay
