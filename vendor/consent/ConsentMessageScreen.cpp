/*
 * Builds the consent dialog in code, as a tree of engine UI objects under one root with its own
 * canvas. Create places a dimming layer, a white panel and the texts and buttons on it, using the
 * small helpers above it. It returns the component that holds references to these parts. Each
 * button passes a fixed choice to ConsentPlatform, which then destroys the whole root. Nothing
 * here stores consent or talks to the listener.
 */
#include "vendor/consent/ConsentMessageScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "vendor/consent/ConsentPlatform.h"

namespace Vendor::Consent {

namespace {
using Engine::Color;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

// Creates the rectangle the other helpers build on. Equal anchors pin it to one point of the
// parent and size is its extent; anchors (0,0) to (1,1) with a zero size make it cover the parent.
RectTransform* Box(const std::string& name, Engine::Transform* parent, Vector2 anchorMin,
                   Vector2 anchorMax, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Centres a label on its parent, offset by position, in near-black; a caller that needs another
// colour sets it on the returned label.
Label* Text(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
            const std::string& text, float fontSize, bool bold) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = Color(0.1f, 0.1f, 0.1f, 1);
    // Labels lie on top of the button images, so they must not catch the pointer themselves.
    label->raycastTarget = false;
    return label;
}

// Makes a 640 by 120 button from an image, a click handler and a label of the same size.
Button* MakeButton(const std::string& name, Engine::Transform* parent, Vector2 position,
                   const std::string& text, Color tint, ConsentPlatform::Choice choice) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {640, 120});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = tint;
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The choice is captured by value and the platform is looked up at the press, so the handler
    // holds no pointer to the screen that the press closes.
    button->onClick.AddListener([choice] { ConsentPlatform::Instance().OnPlayerChoice(choice); });
    Label* label = Text("Text", rt->transform(), {0, 0}, {640, 120}, text, 40, true);
    label->color = Color::white();
    return button;
}
}  // namespace

// Builds either variant of the screen. The caller owns the result in the sense that it must
// destroy the root object; ConsentPlatform does so in CloseScreen.
ConsentMessageScreen* ConsentMessageScreen::Create(bool privacyManager) {
    Engine::GameObject* root = Engine::GameObject::Create(kObjectName);
    Engine::World::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    // A high order draws this canvas over those with lower ones.
    canvas->sortingOrder = 32000;
    auto* screen = root->AddComponent<ConsentMessageScreen>();

    RectTransform* dim = Box("Dim", root->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    dim->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);

    RectTransform* panel =
        Box("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1000});
    panel->gameObject()->AddComponent<Image>()->color = Color::white();

    const Color accept(0.16f, 0.55f, 0.27f, 1);
    const Color reject(0.45f, 0.45f, 0.45f, 1);
    // Positions are offsets from the panel's centre, and the panel reaches from -500 to 500. Three
    // buttons 120 high at -60, -210 and -360 leave gaps of 30, and the lowest ends at -420.
    if (privacyManager) {
        screen->title =
            Text("Title", panel->transform(), {0, 400}, {820, 100}, "Privacy settings", 52, true);
        screen->body = Text("Body", panel->transform(), {0, 180}, {820, 320},
                            "Choose how we and our partners may use your data.", 36, false);
        screen->acceptAllButton =
            MakeButton("AcceptAll", panel->transform(), {0, -60}, "Accept all", accept,
                       ConsentPlatform::Choice::AcceptAll);
        screen->rejectAllButton =
            MakeButton("RejectAll", panel->transform(), {0, -210}, "Reject all", reject,
                       ConsentPlatform::Choice::RejectAll);
        screen->closeButton = MakeButton("Close", panel->transform(), {0, -360}, "Close", reject,
                                         ConsentPlatform::Choice::Close);
    } else {
        // Two buttons at -150 and -310 leave a gap of 40. closeButton stays unset in this variant,
        // so code that uses it has to check it first.
        screen->title = Text("Title", panel->transform(), {0, 400}, {820, 100},
                             "We value your privacy", 52, true);
        screen->body = Text("Body", panel->transform(), {0, 160}, {820, 360},
                            "We and our partners store and access information on your device "
                            "to measure and personalise ads and content.",
                            36, false);
        screen->acceptAllButton =
            MakeButton("AcceptAll", panel->transform(), {0, -150}, "Accept all", accept,
                       ConsentPlatform::Choice::AcceptAll);
        screen->rejectAllButton =
            MakeButton("RejectAll", panel->transform(), {0, -310}, "Reject all", reject,
                       ConsentPlatform::Choice::RejectAll);
    }
    // The message must take touches even in a scene without an event system.
    if (!Engine::UI::EventSystem::current()) {
        Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
        // As a child of the root it goes away with the screen, and the scene gets no lasting event
        // system from here.
        events->transform()->SetParent(root->transform(), false);
        events->AddComponent<Engine::UI::EventSystem>();
    }
    return screen;
}

}  // namespace Vendor::Consent
