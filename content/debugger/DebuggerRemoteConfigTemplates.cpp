#include "content/debugger/DebuggerRemoteConfigTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"

namespace Content {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using namespace Zantry::Moxel::Debugger;
using Align = Engine::UI::Label::Alignment;

const Color kStrip(0.16f, 0.26f, 0.52f, 1);
const Color kErrorPanel(0.55f, 0.12f, 0.12f, 1);
const Color kButton(0.25f, 0.45f, 0.85f, 1);
const Color kText(0.94f, 0.94f, 0.96f, 1);
const Color kFooter(0.6f, 0.6f, 0.65f, 1);

RectTransform* Box(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta({0, 0});
    return rt;
}

Image* Paint(RectTransform* rt, Color color, bool raycast = false) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Label* Caption(Transform* parent, Vector2 min, Vector2 max, float size, Color color,
               Align align, const std::string& text) {
    RectTransform* rt = Box("Text", parent, min, max);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = size;
    label->color = color;
    label->alignment = align;
    label->raycastTarget = false;
    label->text = text;
    return label;
}

RectTransform* List(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = Box(name, parent, min, max);
    auto* group = rt->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {20, 20, 20, 20};
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    return rt;
}

GameObject* BuildHome() {
    RectTransform* root = Box("ZantryOrvelHomeDebugScreen", nullptr, {0, 0}, {1, 1});
    Transform* t = root->transform();

    // The strip the loading covers: the top LoadingStripHeight of the page.
    RectTransform* strip = Box("Loading", t, {0, 1}, {1, 1});
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({0, ZantryOrvelHomeDebugScreen::LoadingStripHeight});
    Paint(strip, kStrip);
    RectTransform* normal = Box("NormalDisplay", strip->transform(), {0, 0}, {1, 1});
    Caption(normal->transform(), {0.04f, 0}, {0.96f, 1}, 34, kText, Align::MiddleCenter,
            "Loading the remote-config admin lists...");

    RectTransform* home = List("HomeRoot", t, {0, 0}, {1, 1});
    home->SetSizeDelta({0, -40});
    home->SetAnchoredPosition({0, 20});
    // In the loading strip's place: the page keeps the rows below it while it shows.
    RectTransform* error = Box("ErrorDisplay", t, {0, 1}, {1, 1});
    error->SetPivot({0.5f, 1});
    error->SetSizeDelta({0, ZantryOrvelHomeDebugScreen::LoadingStripHeight});
    Paint(error, kErrorPanel);
    Label* errorLabel = Caption(error->transform(), {0.03f, 0.4f}, {0.97f, 0.95f}, 28, kText,
                                Align::MiddleLeft, "");
    RectTransform* retry = Box("Retry", error->transform(), {0.03f, 0.06f}, {0.35f, 0.36f});
    auto* retryButton = retry->gameObject()->AddComponent<Engine::UI::Button>();
    retryButton->targetGraphic = Paint(retry, kButton, true);
    Caption(retry->transform(), {0, 0}, {1, 1}, 28, Color::white(), Align::MiddleCenter, "Retry");
    error->gameObject()->SetActive(false);

    RectTransform* footer = Box("Footer", t, {0, 0}, {1, 0});
    footer->SetPivot({0.5f, 0});
    footer->SetSizeDelta({0, 40});
    auto* footerText = footer->gameObject()->AddComponent<DebugZOEnvironmentFooter>();
    footerText->_text = Caption(footer->transform(), {0.02f, 0}, {0.98f, 1}, 24, kFooter,
                                Align::MiddleRight, "");

    auto* screen = root->gameObject()->AddComponent<ZantryOrvelHomeDebugScreen>();
    screen->title = "Remote Config";
    screen->orderIndex = 40;
    screen->image = "debugger/ZantryOrvelHomeDebugScreen";
    screen->imageColor = Color(0.55f, 0.35f, 0.85f, 1);
    screen->_loadingRoot = strip->gameObject();
    screen->_normalDisplay = normal->gameObject();
    screen->_errorDisplay = error->gameObject();
    screen->_errorLabel = errorLabel;
    screen->_retryButton = retryButton;
    screen->_homeRoot = home;
    return root->gameObject();
}

}  // namespace

void DebuggerRemoteConfigTemplates::Register() {
    Engine::Templates::Register(kHome, &BuildHome);
    DebuggerCanvas::AddScreenTemplate(kHome);
}

}  // namespace Content
