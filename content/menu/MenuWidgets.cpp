/*
 * Builds the menu's basic interface pieces, each helper adding to a simpler one: TextButton puts a
 * Text on an ImageButton, which is a Box with a button, which is a Holder with an image. Each call
 * creates its objects under the given parent at once and returns the part the caller is likely to
 * set up further. ShowWith ties one object's visibility to another's, and Scrim uses it to keep a
 * dim layer in step with its popup.
 */
#include "content/menu/MenuWidgets.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Content::Menu::Widgets {

using Engine::UI::RectTransform;

namespace {

// The game shows and hides its popups and screens by their own objects; what content adds
// beside them (a dim layer, a backdrop) follows, through this component on the leader.
class ShownWith : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> followers;

    void OnEnable() override { Follow(true); }
    void OnDisable() override { Follow(false); }

private:
    // Skips empty references, and leaves alone followers that are already in the wanted state.
    void Follow(bool value) {
        for (const auto& f : followers)
            if (f && f->activeSelf() != value) f->SetActive(value);
    }
};

}  // namespace

void ShowWith(Engine::GameObject* follower, Engine::GameObject* leader) {
    // A leader carries one ShownWith however many followers it gets; later calls add to the same
    // list.
    auto* with = leader->GetComponent<ShownWith>();
    if (!with) with = leader->AddComponent<ShownWith>();
    with->followers.emplace_back(follower);
    // The component reacts only to later changes, so the current state is copied once here. A
    // popup that starts hidden gets a hidden follower.
    follower->SetActive(leader->activeSelf());
}

// The scrim is the popup's sibling, not its child, so that it can fill the popup's parent; that is
// why its visibility must be tied by hand.
RectTransform* Scrim(Engine::GameObject* popup) {
    Engine::Transform* t = popup->transform();
    RectTransform* scrim = Box(popup->name + "Scrim", t->parent(), {0, 0}, {0, 0}, kScrim);
    scrim->SetAnchors({0, 0}, {1, 1});
    // Taking the popup's place in the order moves the popup one step on, so the scrim is drawn
    // just behind it and over the earlier siblings.
    scrim->transform()->SetSiblingIndex(t->GetSiblingIndex());
    ShowWith(scrim->gameObject(), popup);
    return scrim;
}

RectTransform* Stretched(const std::string& name, Engine::Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners the size is an addition to the parent's, so zero means
    // an exact fit.
    rt->SetSizeDelta({0, 0});
    return rt;
}

RectTransform* Holder(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 position) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                   Engine::Vector2 position, Engine::Color color, const std::string& sprite) {
    RectTransform* rt = Holder(name, parent, size, position);
    auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
    image->color = color;
    image->sprite = sprite;
    return rt;
}

Engine::UI::Label* Text(const std::string& name, Engine::Transform* parent, const std::string& text,
                        float fontSize, bool bold) {
    RectTransform* rt = Stretched(name, parent);
    auto* label = rt->gameObject()->AddComponent<Engine::UI::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    // Labels lie over buttons and would otherwise take the clicks meant for them.
    label->raycastTarget = false;
    return label;
}

Engine::UI::Button* ImageButton(const std::string& name, Engine::Transform* parent,
                                Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                                const std::string& sprite) {
    RectTransform* rt = Box(name, parent, size, position, color, sprite);
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    // Box has just added this image, so the lookup finds it; the button shows its states on it.
    button->targetGraphic = rt->gameObject()->GetComponent<Engine::UI::Image>();
    return button;
}

Engine::UI::Button* TextButton(const std::string& name, Engine::Transform* parent,
                               const std::string& text, Engine::Vector2 size,
                               Engine::Vector2 position, Engine::Color color, float fontSize) {
    Engine::UI::Button* button = ImageButton(name, parent, size, position, color);
    Text("Label", button->transform(), text, fontSize, true);
    return button;
}

// Returns the same object, so a call can wrap the expression that creates it.
Engine::GameObject* Hidden(Engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

Engine::UI::ScrollView* VerticalScrollList(RectTransform* view, float spacing, float paddingLeft,
                                           float paddingVertical) {
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view->transform());
    // Anchored to the top edge with the pivot at the top, the content keeps its upper end in place
    // and grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    // Rows keep the width they were given, while the layout sets their heights.
    layout->childControlWidth = false;
    layout->childControlHeight = true;
    layout->spacing = spacing;
    layout->padding.left = paddingLeft;
    layout->padding.top = paddingVertical;
    layout->padding.bottom = paddingVertical;
    // Sizes the content to its rows, which tells the scroll view how far it can move. Three rows
    // of 100 with spacing 10 and vertical padding 20 give 300 + 20 + 40 = 360.
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    return scroll;
}

}  // namespace Content::Menu::Widgets
