#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Button;
class Image;
class Label;
class RectTransform;
class ScrollView;
}  // namespace UI
}  // namespace Engine

// Small builders of the menu's UI objects, at the canvas's reference size of 1080 x 1920.
namespace Content::Menu::Widgets {

constexpr Engine::Color kMenuBlue{0.11f, 0.16f, 0.33f, 1};
// Panels are opaque: what is under a popup never reads through it.
constexpr Engine::Color kPanel{0.16f, 0.22f, 0.45f, 1};
constexpr Engine::Color kPanelDark{0.08f, 0.11f, 0.24f, 1};
constexpr Engine::Color kAccent{0.98f, 0.62f, 0.11f, 1};
constexpr Engine::Color kGreen{0.2f, 0.78f, 0.35f, 1};
constexpr Engine::Color kBadge{0.92f, 0.2f, 0.25f, 1};
constexpr Engine::Color kDark{0.02f, 0.03f, 0.08f, 0.85f};
// The layer a popup dims the screen with.
constexpr Engine::Color kScrim{0, 0, 0, 0.6f};

// Fills its parent.
Engine::UI::RectTransform* Stretched(const std::string& name, Engine::Transform* parent);
// A box of `size` at `position` from the parent's centre; `sprite` may be empty (plain).
Engine::UI::RectTransform* Box(const std::string& name, Engine::Transform* parent,
                               Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                               const std::string& sprite = "");
// An empty box (no image).
Engine::UI::RectTransform* Holder(const std::string& name, Engine::Transform* parent,
                                  Engine::Vector2 size, Engine::Vector2 position);
// A label filling its parent; it takes no clicks.
Engine::UI::Label* Text(const std::string& name, Engine::Transform* parent, const std::string& text,
                        float fontSize, bool bold = false);
// A box with a button and a bold label child "Label".
Engine::UI::Button* TextButton(const std::string& name, Engine::Transform* parent,
                               const std::string& text, Engine::Vector2 size,
                               Engine::Vector2 position, Engine::Color color = kAccent,
                               float fontSize = 56);
// A box with a button and no label.
Engine::UI::Button* ImageButton(const std::string& name, Engine::Transform* parent,
                                Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                                const std::string& sprite = "");
Engine::GameObject* Hidden(Engine::GameObject* go);
// A full-screen dim layer drawn just under `popup` (its sibling before it) that shows
// exactly while the popup does, and takes the taps meant for what it covers.
Engine::UI::RectTransform* Scrim(Engine::GameObject* popup);
// `follower` shows exactly while `leader` is active (a sibling, or outside the leader).
void ShowWith(Engine::GameObject* follower, Engine::GameObject* leader);
// A vertical scroll view on `view`: a content child at the top that grows with its rows,
// laid out one under the other at their preferred heights.
Engine::UI::ScrollView* VerticalScrollList(Engine::UI::RectTransform* view, float spacing,
                                           float paddingLeft, float paddingVertical);

}  // namespace Content::Menu::Widgets
