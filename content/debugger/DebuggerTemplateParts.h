#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
class Transform;
}

// The pieces the debugger's templates are built from, and their palette.
namespace Content::DebuggerParts {

inline constexpr Engine::Color kHeader{0.10f, 0.16f, 0.36f, 1};
inline constexpr Engine::Color kBody{0.12f, 0.12f, 0.14f, 1};
inline constexpr Engine::Color kRow{0.20f, 0.21f, 0.25f, 1};
inline constexpr Engine::Color kButton{0.25f, 0.45f, 0.85f, 1};
inline constexpr Engine::Color kText{0.94f, 0.94f, 0.96f, 1};
inline constexpr Engine::Color kMuted{0.65f, 0.67f, 0.72f, 1};
inline constexpr Engine::Color kPopup{0.96f, 0.96f, 0.97f, 1};
inline constexpr Engine::Color kDark{0.1f, 0.1f, 0.12f, 1};

using Align = Engine::UI::Label::Alignment;

// A rectangle anchored in its parent.
Engine::UI::RectTransform* Area(const std::string& name, Engine::Transform* parent,
                                Engine::Vector2 min, Engine::Vector2 max,
                                Engine::Vector2 sizeDelta = {0, 0},
                                Engine::Vector2 position = {0, 0});
// A flat colour over the rectangle; raycast makes it take taps.
Engine::UI::Image* Fill(Engine::UI::RectTransform* rt, Engine::Color color, bool raycast = true);
// A label inset a little from the sides of its area.
Engine::UI::Label* Text(const std::string& name, Engine::Transform* parent, Engine::Vector2 min,
                        Engine::Vector2 max, float size, Align align, Engine::Color color = kText,
                        bool bold = false);
// A coloured button with a caption; `text` receives the caption's label.
Engine::UI::Button* MakeButton(const std::string& name, Engine::Transform* parent,
                               Engine::Vector2 min, Engine::Vector2 max, Engine::Color color,
                               Engine::Ref<Engine::UI::Label>* text,
                               const std::string& caption = "", Engine::Vector2 size = {0, 0},
                               Engine::Vector2 position = {0, 0});
// Lays the rectangle's children out top to bottom at full width and their own heights.
Engine::UI::VerticalLayoutGroup* VerticalList(Engine::UI::RectTransform* rt, float spacing);
// A page's root: a list over the whole of its parent (the body), its rows from the top.
Engine::UI::RectTransform* PageRoot(const std::string& name, Engine::Transform* parent = nullptr,
                                    Engine::Vector2 min = {0, 0}, Engine::Vector2 max = {1, 1});

// A page over the whole body whose rows scroll when they are taller than it: its builders
// put their widgets into the returned list, not onto the page itself.
Engine::UI::RectTransform* ScrollingRows(Engine::UI::RectTransform* page);

template <class S>
S* ScrollingPage(const std::string& name) {
    Engine::UI::RectTransform* rt = Area(name, nullptr, {0, 0}, {1, 1});
    Engine::UI::RectTransform* rows = ScrollingRows(rt);
    auto* screen = rt->gameObject()->template AddComponent<S>();
    screen->SetParent(rows->transform());
    return screen;
}

// A page the home menu lists under `title`, with its icon's colour and its place in the order.
template <class S>
Engine::GameObject* ListedPage(const std::string& name, const std::string& title,
                               Engine::Color color, int order) {
    auto* screen = ScrollingPage<S>(name);
    screen->title = title;
    screen->image = "debugger/" + name;
    screen->imageColor = color;
    screen->orderIndex = order;
    return screen->gameObject();
}

}  // namespace Content::DebuggerParts
