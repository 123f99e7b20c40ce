/*
 * Finds the control a player could press at this moment. FindPressable and FindScripted bring the
 * canvas layout up to date, narrow the scene's controls down by path or label text, and let
 * IsPressable decide on those that fit. IsPressable tests the very spot that TapPoint reports, so
 * the check and the press agree on the place. Nothing is kept between calls, so an answer holds
 * only for the screen as it was when asked.
 */
#include "game/autoplay/ScreenButtons.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Autoplay {

using Engine::GameObject;
using Engine::Transform;
using Engine::UI::Button;

namespace {

// Below this the button is still fading in (or out): a player waits for it.
constexpr float kVisibleAlpha = 0.9f;

// Multiplies the alphas of the enabled groups from the object up to the root: 0.5 inside 0.8 gives
// 0.4. When a group ignores its parents, the other groups on the same object still count, and the
// walk ends after that object.
float GroupAlpha(const GameObject* object) {
    float alpha = 1;
    for (Transform* t = object->transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto* group : t->gameObject()->GetComponents<Engine::UI::CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha();
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return alpha;
}

// A hit on a child, such as the button's own caption, counts as a hit on the button; a null hit
// belongs to nothing.
bool IsPartOf(const GameObject* hit, const GameObject* object) {
    for (const Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == object) return true;
    return false;
}

}  // namespace

// Matches(PathOf(object), target) without building the path: the path's characters are
// read backwards, up the hierarchy, against the target's.
bool ScreenButtons::Matches(const GameObject* object, const std::string& target) {
    if (target.empty()) return false;
    size_t left = target.size();
    for (const Transform* t = object->transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject()->name;
        for (size_t n = name.size(); n > 0; --n) {
            // The target ran out in the middle of a name: "Button" is refused for "PlayButton"
            // because 'y' precedes it, not '/'.
            if (left == 0) return name[n - 1] == '/';  // the path goes on before the target
            if (name[n - 1] != target[--left]) return false;
        }
        // No name is left above the root, so the target must be used up exactly here.
        if (!t->parent()) return left == 0;
        if (left == 0) return true;  // a '/' comes next in the path
        if (target[--left] != '/') return false;
    }
    return false;
}

std::string ScreenButtons::PathOf(const GameObject* object) {
    if (!object) return {};
    std::string path = object->name;
    for (const Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

bool ScreenButtons::Matches(const std::string& path, const std::string& target) {
    if (target.empty() || path.size() < target.size()) return false;
    if (path.compare(path.size() - target.size(), target.size(), target) != 0) return false;
    // The match has to begin at a whole name: "PlayButton" fits "Home/PlayButton" but not
    // "Home/BigPlayButton".
    return path.size() == target.size() || path[path.size() - target.size() - 1] == '/';
}

Engine::Vector2 ScreenButtons::TapPoint(const Engine::UI::Selectable& button) {
    const auto* rect = button.GetComponent<Engine::UI::RectTransform>();
    return rect ? rect->ScreenRect().center() : Engine::Vector2::zero();
}

// Reads rectangles as they are and does not refresh the layout, so the caller must have done that.
bool ScreenButtons::IsPressable(const Engine::UI::Selectable& button) {
    const GameObject* object = button.gameObject();
    if (!object || !button.IsInteractable()) return false;
    if (GroupAlpha(object) < kVisibleAlpha) return false;
    // Without a rectangle TapPoint answers zero, which could pass for a real point on the screen.
    if (!button.GetComponent<Engine::UI::RectTransform>()) return false;
    const Engine::Vector2 centre = TapPoint(button);
    const Engine::Rect screen(0, 0, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height()));
    if (!screen.Contains(centre)) return false;
    return IsPartOf(Engine::UI::EventSystem::RaycastTopmost(centre), object);
}

Button* ScreenButtons::FindPressable(const std::vector<std::string>& targets, const Button* skip) {
    if (targets.empty()) return nullptr;
    const std::vector<Button*> buttons = Engine::FindObjectsByType<Button>();
    if (buttons.empty()) return nullptr;
    Engine::UI::Canvas::UpdateLayout();
    for (const std::string& target : targets)
        for (Button* button : buttons)
            if (button != skip && Matches(button->gameObject(), target) && IsPressable(*button))
                return button;
    return nullptr;
}

namespace {

// Searches depth first and leaves out an inactive object with all its children, so a caption on a
// hidden page is not found.
bool HoldsLabel(const GameObject* object, const std::string& text) {
    if (!object->activeInHierarchy()) return false;
    for (const auto* label : object->GetComponents<Engine::UI::Label>())
        if (label->text == text) return true;
    const Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (HoldsLabel(t->GetChild(i)->gameObject(), text)) return true;
    return false;
}

template <typename T>
Engine::UI::Selectable* FirstScripted(const std::string& target) {
    static const std::string kLabel = "label:";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // "label:Play" leaves "Play" to look for.
    const bool byLabel = target.rfind(kLabel, 0) == 0;
    const std::string text = byLabel ? target.substr(kLabel.size()) : std::string();
    for (T* candidate : Engine::FindObjectsByType<T>()) {
        const GameObject* object = candidate->gameObject();
        const bool named =
            byLabel ? HoldsLabel(object, text) : ScreenButtons::Matches(object, target);
        if (named && ScreenButtons::IsPressable(*candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace

// Buttons are tried before toggles, so a pressable button wins over a toggle that fits the same
// target.
Engine::UI::Selectable* ScreenButtons::FindScripted(const std::string& target) {
    if (target.empty()) return nullptr;
    Engine::UI::Canvas::UpdateLayout();
    if (auto* button = FirstScripted<Button>(target)) return button;
    return FirstScripted<Engine::UI::Toggle>(target);
}

}  // namespace Autoplay
