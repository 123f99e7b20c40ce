/*
 * Builds the remote-config debug page as a tree of UI objects and registers the builder under a
 * template key, so the debugger's canvas can create the page by that key. BuildHome lays out the
 * loading strip, the home root with its header and rows, the error panel and the footer, then
 * hands them to the screen component through its fields. The details and picker pages hang off the
 * same root and start inactive. Texts that depend on the selection or on an error start empty here
 * and are set later by the screen components.
 */
#include "content/debugger/DebuggerRemoteConfigTemplates.h"

#include <string>

#include "content/debugger/DebuggerTemplateParts.h"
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
using namespace DebuggerParts;

using Templates = DebuggerRemoteConfigTemplates;
const Color kStrip(Templates::kStrip[0], Templates::kStrip[1], Templates::kStrip[2], 1);
const Color kErrorPanel(Templates::kErrorPanel[0], Templates::kErrorPanel[1],
                        Templates::kErrorPanel[2], 1);
const Color kFooter(0.6f, 0.6f, 0.65f, 1);

// Places a label by anchors: min and max are fractions of the parent's rectangle, so {0.03, 0.74}
// to {0.6, 0.98} is a band near the top left that scales with the parent.
Label* Caption(Transform* parent, Vector2 min, Vector2 max, float size, Color color,
               Align align, const std::string& text) {
    RectTransform* rt = Area("Text", parent, min, max);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = size;
    label->color = color;
    label->alignment = align;
    // Captions take no pointer hits, so a press on a button's caption lands on the button's own
    // graphic beneath it.
    label->raycastTarget = false;
    label->text = text;
    return label;
}

// S must be a screen component with a title. The page fills its parent, and the returned component
// belongs to the new object.
template <class S>
S* SubPage(const std::string& name, Transform* parent, const std::string& title) {
    RectTransform* rt = PageRoot(name, parent, {0, 0}, {1, 1});
    Fill(rt, kBody, false);
    auto* screen = rt->gameObject()->AddComponent<S>();
    screen->title = title;
    // Left active, the page would cover the home page, since it stretches over the same parent.
    rt->gameObject()->SetActive(false);
    return screen;
}

// Makes a button for a parent with a vertical layout, such as a PageRoot: the row's height comes
// from the LayoutElement, not from the anchors.
Engine::UI::Button* Press(const std::string& name, Transform* parent, const std::string& caption) {
    RectTransform* rt = Area(name, parent, {0, 0}, {1, 1});
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 80;
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = Fill(rt, kButton, true);
    Caption(rt->transform(), {0, 0}, {1, 1}, 28, Color::white(), Align::MiddleCenter, caption);
    return button;
}

// The selection header: id line, title, description, the draft warning and the buttons.
GameObject* BuildHeader(Transform* parent) {
    RectTransform* rt = Area("ConfigurationHeader", parent, {0, 0}, {1, 1});
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 190;
    auto* header = rt->gameObject()->AddComponent<ZantryOrvelConfigurationHeader>();
    // The starting colour is read from the header component, so the component must be added before
    // the background is filled.
    header->background = Fill(rt, header->appliedConfigurationColor, false);
    Transform* h = rt->transform();
    header->configTitle = Caption(h, {0.03f, 0.74f}, {0.6f, 0.98f}, 32, kText, Align::MiddleLeft, "");
    header->configId = Caption(h, {0.6f, 0.74f}, {0.97f, 0.98f}, 22, kText, Align::MiddleRight, "");
    header->configurationDescriptionText =
        Caption(h, {0.03f, 0.05f}, {0.7f, 0.72f}, 24, kText, Align::UpperLeft, "");
    // The right-hand column starts at 0.72, just past the description's edge at 0.7. The warning
    // takes its upper part (0.5 to 0.72) and the buttons the part below 0.48.
    RectTransform* warning = Area("Warning", h, {0.72f, 0.5f}, {0.97f, 0.72f});
    Caption(warning->transform(), {0, 0}, {1, 1}, 22, Color(1, 0.9f, 0.4f, 1), Align::MiddleRight,
            "Applied at the next start");
    header->warningRoot = warning->gameObject();
    RectTransform* buttons = Area("CurrentButtons", h, {0.72f, 0.05f}, {0.97f, 0.48f});
    header->currentConfigurationButtonsRoot = buttons->gameObject();
    // Unlike Press, these buttons are placed by anchors, because the two share one row: 0 to 0.48
    // and 0.52 to 1, with a 4% gap between them.
    auto button = [](const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                     const std::string& caption) {
        RectTransform* b = Area(name, parent, min, max);
        auto* press = b->gameObject()->AddComponent<Engine::UI::Button>();
        press->targetGraphic = Fill(b, kButton, true);
        Caption(b->transform(), {0, 0}, {1, 1}, 22, Color::white(), Align::MiddleCenter, caption);
        return press;
    };
    header->detailsButton = button("Details", buttons->transform(), {0, 0}, {0.48f, 1}, "Details");
    header->resetButton = button("Reset", buttons->transform(), {0.52f, 0}, {1, 1}, "Reset");
    return rt->gameObject();
}

// Creates the parts first and the screen component near the end, when the objects its fields point
// to exist.
GameObject* BuildHome() {
    RectTransform* root = Area("ZantryOrvelHomeDebugScreen", nullptr, {0, 0}, {1, 1});
    Transform* t = root->transform();

    // The strip the loading covers: the top LoadingStripHeight of the page.
    RectTransform* strip = Area("Loading", t, {0, 1}, {1, 1});
    // Both vertical anchors lie on the top edge, so the height comes from the size delta alone,
    // and the pivot at the top makes the strip hang down from that edge.
    strip->SetPivot({0.5f, 1});
    strip->SetSizeDelta({0, ZantryOrvelHomeDebugScreen::LoadingStripHeight});
    Fill(strip, kStrip, false);
    RectTransform* normal = Area("NormalDisplay", strip->transform(), {0, 0}, {1, 1});
    Caption(normal->transform(), {0.04f, 0}, {0.96f, 1}, 34, kText, Align::MiddleCenter,
            "Loading the remote-config admin lists...");

    RectTransform* home = PageRoot("HomeRoot", t, {0, 0}, {1, 1});
    // Frees the bottom 40 units for the footer. Being 40 shorter takes 20 off each end, and moving
    // up by 20 puts the top edge back, so only the bottom edge rises.
    home->SetSizeDelta({0, -40});
    home->SetAnchoredPosition({0, 20});
    // The layout group comes with PageRoot, which must keep adding it. Zero padding lets the
    // header and the rows reach the edges of the home root.
    static_cast<Engine::UI::VerticalLayoutGroup*>(
        home->gameObject()->GetComponent<Engine::UI::VerticalLayoutGroup>())
        ->padding = {0, 0, 0, 0};
    GameObject* header = BuildHeader(home->transform());
    RectTransform* rows = PageRoot("Rows", home->transform(), {0, 0}, {1, 1});
    // In the loading strip's place: the page keeps the rows below it while it shows.
    RectTransform* error = Area("ErrorDisplay", t, {0, 1}, {1, 1});
    error->SetPivot({0.5f, 1});
    error->SetSizeDelta({0, ZantryOrvelHomeDebugScreen::LoadingStripHeight});
    Fill(error, kErrorPanel, false);
    Label* errorLabel = Caption(error->transform(), {0.03f, 0.4f}, {0.97f, 0.95f}, 28, kText,
                                Align::MiddleLeft, "");
    RectTransform* retry = Area("Retry", error->transform(), {0.03f, 0.06f}, {0.35f, 0.36f});
    auto* retryButton = retry->gameObject()->AddComponent<Engine::UI::Button>();
    retryButton->targetGraphic = Fill(retry, kButton, true);
    Caption(retry->transform(), {0, 0}, {1, 1}, 28, Color::white(), Align::MiddleCenter, "Retry");
    // The page starts in its loading state. The strip and the error panel occupy the same place,
    // so one of them has to be hidden.
    error->gameObject()->SetActive(false);

    // Anchored to the bottom edge and growing upward by 40, the height the home root gave up
    // above.
    RectTransform* footer = Area("Footer", t, {0, 0}, {1, 0});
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
    // The sub pages are children of the page root, not of the home root, so the home root's layout
    // and its shrinking during a load don't touch them.
    auto* details = SubPage<ZantryOrvelConfigurationDetailsScreen>(
        "ZantryOrvelConfigurationDetailsScreen", t, "Configuration details");
    details->configurationDetailsLabel =
        Caption(details->transform(), {0, 0}, {1, 1}, 24, kText, Align::UpperLeft, "");
    details->configurationDetailsLabel->gameObject()
        ->AddComponent<Engine::UI::LayoutElement>()
        ->preferredHeight = 1400;
    details->copyButton = Press("Copy", details->transform(), "Copy");
    // Linked only now because the header is built before the details page exists.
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

// Both calls must use the same key: the first ties it to the builder, the second puts it on the
// canvas's list of screens. The page itself is not built here.
void DebuggerRemoteConfigTemplates::Register() {
    Engine::Templates::Register(kHome, &BuildHome);
    DebuggerCanvas::AddScreenTemplate(kHome);
}

}  // namespace Content
