#include "content/debugger/DebuggerTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollView.h"

namespace Content::DebuggerParts {

using Engine::UI::RectTransform;

RectTransform* Area(const std::string& name, Engine::Transform* parent, Engine::Vector2 min,
                    Engine::Vector2 max, Engine::Vector2 sizeDelta, Engine::Vector2 position) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    return rt;
}

Engine::UI::Image* Fill(RectTransform* rt, Engine::Color color, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Engine::UI::Label* Text(const std::string& name, Engine::Transform* parent, Engine::Vector2 min,
                        Engine::Vector2 max, float size, Align align, Engine::Color color,
                        bool bold) {
    RectTransform* rt = Area(name, parent, min, max, {-24, 0});
    auto* label = rt->gameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = size;
    label->alignment = align;
    label->color = color;
    label->bold = bold;
    label->raycastTarget = false;
    return label;
}

Engine::UI::Button* MakeButton(const std::string& name, Engine::Transform* parent,
                               Engine::Vector2 min, Engine::Vector2 max, Engine::Color color,
                               Engine::Ref<Engine::UI::Label>* text, const std::string& caption,
                               Engine::Vector2 size, Engine::Vector2 position) {
    RectTransform* rt = Area(name, parent, min, max, size, position);
    auto* image = Fill(rt, color);
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    Engine::UI::Label* label = Text("Text", rt->transform(), {0, 0}, {1, 1}, 34,
                                    Align::MiddleCenter, Engine::Color::white(), true);
    label->text = caption;
    if (text) *text = label;
    return button;
}

Engine::UI::VerticalLayoutGroup* VerticalList(RectTransform* rt, float spacing) {
    auto* group = rt->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    return group;
}

RectTransform* PageRoot(const std::string& name, Engine::Transform* parent, Engine::Vector2 min,
                        Engine::Vector2 max) {
    RectTransform* rt = Area(name, parent, min, max);
    VerticalList(rt, 10)->padding = {20, 20, 20, 20};
    return rt;
}

RectTransform* ScrollingRows(RectTransform* page) {
    // Clear but hit, so a drag between the rows still moves them.
    Fill(page, Engine::Color::clear());
    auto* scroll = page->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    RectTransform* rows = PageRoot("Rows", page->transform(), {0, 1}, {1, 1});
    rows->SetPivot({0.5f, 1});
    rows->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rows;
    return rows;
}

}  // namespace Content::DebuggerParts
