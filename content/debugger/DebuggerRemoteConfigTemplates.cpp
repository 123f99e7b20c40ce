#include "content/debugger/DebuggerRemoteConfigTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"
#include "sdk/debugger/pages/ZantryOrvelPickerScreens.h"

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

using Templates = DebuggerRemoteConfigTemplates;
const Color kStrip(Templates::kStrip[0], Templates::kStrip[1], Templates::kStrip[2], 1);
const Color kErrorPanel(Templates::kErrorPanel[0], Templates::kErrorPanel[1],
                        Templates::kErrorPanel[2], 1);
const Color kButton(0.25f, 0.45f, 0.85f, 1);
const Color kText(0.94f, 0.94f, 0.96f, 1);
const Color kFooter(0.6f, 0.6f, 0.65f, 1);
const Color kPage(0.12f, 0.12f, 0.14f, 1);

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

template <class S>
S* SubPage(const std::string& name, Transform* parent, const std::string& title) {
    RectTransform* rt = List(name, parent, {0, 0}, {1, 1});
    Paint(rt, kPage);
    auto* screen = rt->gameObject()->AddComponent<S>();
    screen->title = title;
    rt->gameObject()->SetActive(false);
    return screen;
}

Engine::UI::Button* Press(const std::string& name, Transform* parent, const std::string& caption) {
    RectTransform* rt = Box(name, parent, {0, 0}, {1, 1});
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 80;
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = Paint(rt, kButton, true);
    Caption(rt->transform(), {0, 0}, {1, 1}, 28, Color::white(), Align::MiddleCenter, caption);
    return button;
}

// The selection header: id line, title, description, the draft warning and the buttons.
GameObject* BuildHeader(Transform* parent) {
    RectTransform* rt = Box("ConfigurationHeader", parent, {0, 0}, {1, 1});
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 190;
    auto* header = rt->gameObject()->AddComponent<ZantryOrvelConfigurationHeader>();
    header->background = Paint(rt, header->appliedConfigurationColor);
    Transform* h = rt->transform();
    header->configTitle = Caption(h, {0.03f, 0.74f}, {0.6f, 0.98f}, 32, kText, Align::MiddleLeft, "");
    header->configId = Caption(h, {0.6f, 0.74f}, {0.97f, 0.98f}, 22, kText, Align::MiddleRight, "");
    header->configurationDescriptionText =
        Caption(h, {0.03f, 0.05f}, {0.7f, 0.72f}, 24, kText, Align::UpperLeft, "");
    RectTransform* warning = Box("Warning", h, {0.72f, 0.5f}, {0.97f, 0.72f});
    Caption(warning->transform(), {0, 0}, {1, 1}, 22, Color(1, 0.9f, 0.4f, 1), Align::MiddleRight,
            "Applied at the next start");
    header->warningRoot = warning->gameObject();
    RectTransform* buttons = Box("CurrentButtons", h, {0.72f, 0.05f}, {0.97f, 0.48f});
    header->currentConfigurationButtonsRoot = buttons->gameObject();
    auto button = [](const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                     const std::string& caption) {
        RectTransform* b = Box(name, parent, min, max);
        auto* press = b->gameObject()->AddComponent<Engine::UI::Button>();
        press->targetGraphic = Paint(b, kButton, true);
        Caption(b->transform(), {0, 0}, {1, 1}, 22, Color::white(), Align::MiddleCenter, caption);
        return press;
    };
    header->detailsButton = button("Details", buttons->transform(), {0, 0}, {0.48f, 1}, "Details");
    header->resetButton = button("Reset", buttons->transform(), {0.52f, 0}, {1, 1}, "Reset");
    return rt->gameObject();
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
    static_cast<Engine::UI::VerticalLayoutGroup*>(
        home->gameObject()->GetComponent<Engine::UI::VerticalLayoutGroup>())
        ->padding = {0, 0, 0, 0};
    GameObject* header = BuildHeader(home->transform());
    RectTransform* rows = List("Rows", home->transform(), {0, 0}, {1, 1});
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
    screen->_rowsRoot = rows->transform();
    screen->_headerRoot = header;
    auto* details = SubPage<ZantryOrvelConfigurationDetailsScreen>(
        "ZantryOrvelConfigurationDetailsScreen", t, "Configuration details");
    details->configurationDetailsLabel =
        Caption(details->transform(), {0, 0}, {1, 1}, 24, kText, Align::UpperLeft, "");
    details->configurationDetailsLabel->gameObject()
        ->AddComponent<Engine::UI::LayoutElement>()
        ->preferredHeight = 1400;
    details->copyButton = Press("Copy", details->transform(), "Copy");
    header->GetComponent<ZantryOrvelConfigurationHeader>()->detailsScreen = details;
    screen->_abTestScreen =
        SubPage<ZantryOrvelAbTestsDebugScreen>("ZantryOrvelAbTestsDebugScreen", t, "A/B Tests");
    screen->_segmentsScreen =
        SubPage<ZantryOrvelSegmentsDebugScreen>("ZantryOrvelSegmentsDebugScreen", t, "Segments");
    screen->_sandboxScreen =
        SubPage<ZantryOrvelSandboxDebugScreen>("ZantryOrvelSandboxDebugScreen", t, "Sandbox");
    return root->gameObject();
}

}  // namespace

void DebuggerRemoteConfigTemplates::Register() {
    Engine::Templates::Register(kHome, &BuildHome);
    DebuggerCanvas::AddScreenTemplate(kHome);
}

}  // namespace Content
