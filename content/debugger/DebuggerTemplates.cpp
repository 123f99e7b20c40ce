#include "content/debugger/DebuggerTemplates.h"

#include <string>

#include "content/debugger/DebuggerTemplateParts.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/DebugComponents.h"
#include "sdk/debugger/framework/DebugWidgets.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/DebuggerScreens.h"
#include "sdk/debugger/pages/AccessButton.h"
#include "sdk/debugger/pages/AdsDebugManager.h"
#include "sdk/debugger/pages/DebugPages.h"
#include "vendor/performance-overlay/PerformanceOverlay.h"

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

// A widget row of the given height in a page's vertical list.
RectTransform* Row(const std::string& name, float height, Color background = kRow) {
    RectTransform* rt = RectTransform::Create(name, nullptr);
    rt->SetSizeDelta({1000, height});
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = height;
    if (background.a > 0) Fill(rt, background, false);
    return rt;
}

// A page: a vertical list from the top of the body.
template <class T>
GameObject* Page(const std::string& name) {
    return ScrollingPage<T>(name)->gameObject();
}

// A text pair whose value is too long to stand beside its key (a request address) takes a
// second line under it, across the row, shrunk to fit where it must.
class TextPairFit : public Engine::Component {
public:
    Engine::Ref<Label> key, value;
    void LateUpdate() override {
        Label* v = value.Get();
        Label* k = key.Get();
        if (!v || !k) return;
        auto* box = v->gameObject()->GetComponent<RectTransform>();
        auto* row = gameObject()->GetComponent<RectTransform>();
        const float besideWidth = row->rect().width * (kValueRight - kValueLeft);
        const bool twoLines = Label::MeasureWidth(v->text, kSize, false) > besideWidth;
        if (!box || twoLines == twoLines_) return;
        twoLines_ = twoLines;
        auto* keyBox = k->gameObject()->GetComponent<RectTransform>();
        if (twoLines) {
            keyBox->SetAnchors({0, 0.55f}, {kValueRight, 1});
            box->SetAnchors({0, 0}, {kValueRight, 0.55f});
            v->alignment = Label::Alignment::MiddleLeft;
        } else {
            keyBox->SetAnchors({0, 0}, {kValueLeft, 1});
            box->SetAnchors({kValueLeft, 0}, {kValueRight, 1});
            v->alignment = Label::Alignment::MiddleRight;
        }
        v->resizeTextForBestFit = twoLines;
        if (auto* element = gameObject()->GetComponent<Engine::UI::LayoutElement>())
            element->preferredHeight = twoLines ? kTallHeight : kHeight;
    }

    static constexpr float kHeight = 70, kTallHeight = 110, kSize = 30;
    static constexpr float kValueLeft = 0.5f, kValueRight = 0.85f;

private:
    bool twoLines_ = false;
};

GameObject* BuildTextPair() {
    RectTransform* rt = Row("DebugTextPair", TextPairFit::kHeight);
    auto* w = rt->gameObject()->AddComponent<DebugTextPair>();
    w->_container = rt->gameObject();
    w->_key = Text("Key", rt->transform(), {0, 0}, {TextPairFit::kValueLeft, 1}, 30,
                   Align::MiddleLeft, kMuted);
    w->_value = Text("Value", rt->transform(), {TextPairFit::kValueLeft, 0},
                     {TextPairFit::kValueRight, 1}, TextPairFit::kSize, Align::MiddleRight);
    w->_value->resizeTextMinSize = 14;
    w->_value->resizeTextMaxSize = TextPairFit::kSize;
    auto* fit = rt->gameObject()->AddComponent<TextPairFit>();
    fit->key = w->_key;
    fit->value = w->_value;
    w->_copyButton =
        MakeButton("Copy", rt->transform(), {0.86f, 0.1f}, {0.99f, 0.9f}, kButton, nullptr, "Copy");
    return rt->gameObject();
}

GameObject* BuildButtonWithInput() {
    RectTransform* rt = Row("DebugButtonWithInputField", 90, Color::clear());
    auto* w = rt->gameObject()->AddComponent<DebugButtonWithInputField>();
    RectTransform* input = Area("Input", rt->transform(), {0, 0.05f}, {0.58f, 0.95f});
    Fill(input, Color::white());
    auto* field = input->gameObject()->AddComponent<Engine::UI::InputField>();
    field->textComponent =
        Text("Text", input->transform(), {0, 0}, {1, 1}, 30, Align::MiddleLeft, kDark);
    Label* placeholder =
        Text("Placeholder", input->transform(), {0, 0}, {1, 1}, 30, Align::MiddleLeft, kMuted);
    field->placeholder = placeholder;
    w->_inputField = field;
    w->_inputFieldPlaceholderText = placeholder;
    // The button takes the whole row when the input is hidden.
    w->_button =
        MakeButton("Button", rt->transform(), {0.6f, 0.05f}, {1, 0.95f}, kButton, &w->_buttonText);
    return rt->gameObject();
}

GameObject* BuildToggle() {
    RectTransform* rt = Row("DebugToggleButton", 80);
    auto* w = rt->gameObject()->AddComponent<DebugToggleButton>();
    w->_label = Text("Label", rt->transform(), {0, 0}, {0.75f, 1}, 32, Align::MiddleLeft);
    RectTransform* knob = Area("Toggle", rt->transform(), {0.8f, 0.15f}, {0.97f, 0.85f});
    w->_image = Fill(knob, kButton);
    w->_toggle = knob->gameObject()->AddComponent<Engine::UI::Toggle>();
    return rt->gameObject();
}

template <class T>
GameObject* BuildCheckbox(const std::string& name) {
    RectTransform* rt = Row(name, 80, Color::clear());
    auto* w = rt->gameObject()->AddComponent<T>();
    w->backgroundImage = Fill(rt, w->defaultColor);
    w->toggle = rt->gameObject()->AddComponent<Engine::UI::Toggle>();
    w->label = Text("Label", rt->transform(), {0, 0}, {1, 1}, 32, Align::MiddleLeft, kDark);
    return rt->gameObject();
}

GameObject* BuildSection() {
    RectTransform* rt = Row("DebugHideableSection", 80, kHeader);
    // The header is the fold button: its background takes the tap.
    rt->gameObject()->GetComponent<Image>()->raycastTarget = true;
    auto* w = rt->gameObject()->AddComponent<DebugHideableSection>();
    w->buttonShowHide = rt->gameObject()->AddComponent<Engine::UI::Button>();
    w->buttonShowHide->targetGraphic = rt->GetComponent<Image>();
    w->titleText =
        Text("Title", rt->transform(), {0, 0}, {0.85f, 1}, 34, Align::MiddleLeft, kText, true);
    w->showHideImage = Fill(Area("Icon", rt->transform(), {0.9f, 0.25f}, {0.96f, 0.75f}), kText);
    return rt->gameObject();
}

GameObject* BuildRowLabel() {
    RectTransform* rt = Row("DebugRowLabel", 110);
    auto* w = rt->gameObject()->AddComponent<DebugRowLabel>();
    w->rowName = Text("Name", rt->transform(), {0, 0}, {0.4f, 1}, 30, Align::MiddleLeft, kMuted);
    RectTransform* values = Area("Values", rt->transform(), {0.4f, 0}, {1, 1});
    auto* group = values->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    // A single value stands level with the name; more are stacked around its middle.
    group->childAlignment = Align::MiddleRight;
    group->padding.top = group->padding.bottom = 8;
    group->padding.right = 12;
    w->rowValuesParent = values;
    Label* value = Text("Value", values->transform(), {0, 0}, {1, 0}, 28, Align::MiddleRight);
    value->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 34;
    w->rowValueTemplate = value;
    return rt->gameObject();
}

GameObject* BuildSeparator() {
    RectTransform* rt = Row("DebugSeparator", 20, Color::clear());
    auto* w = rt->gameObject()->AddComponent<DebugSeparator>();
    w->_rectTransform = rt;
    w->separatorImage =
        Fill(Area("Line", rt->transform(), {0, 0.5f}, {1, 0.5f}, {0, 3}), kMuted, false);
    return rt->gameObject();
}

GameObject* BuildMenuItem() {
    RectTransform* rt = Row("DebugMenuItemButton", 96, Color::clear());
    auto* w = rt->gameObject()->AddComponent<DebugMenuItemButton>();
    auto* image = Fill(rt, kRow);
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    w->_menuButton = button;
    w->menuIconImage =
        Fill(Area("Icon", rt->transform(), {0.02f, 0.2f}, {0.09f, 0.8f}), kText, false);
    w->menuNameText =
        Text("Title", rt->transform(), {0.12f, 0}, {0.85f, 1}, 38, Align::MiddleLeft, kText, true);
    RectTransform* badge = Area("Badge", rt->transform(), {0.87f, 0.25f}, {0.97f, 0.75f});
    Fill(badge, Color(0.85f, 0.15f, 0.15f, 1), false);
    w->badge.container = badge->gameObject();
    w->badge.value = Text("Value", badge->transform(), {0, 0}, {1, 1}, 28, Align::MiddleCenter,
                          Color::white(), true);
    return rt->gameObject();
}

IdSectionDebugger* IdLine(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* section = rt->gameObject()->AddComponent<IdSectionDebugger>();
    section->_text =
        Text("Text", rt->transform(), {0, 0}, {0.78f, 1}, 24, Align::MiddleLeft, kDark);
    section->_copyButton =
        MakeButton("Copy", rt->transform(), {0.8f, 0.1f}, {1, 0.9f}, kButton, nullptr, "Copy");
    return section;
}

GameObject* BuildCanvas() {
    RectTransform* root = RectTransform::Create("ZantryDebugger", nullptr);
    auto* canvas = root->gameObject()->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = 900;
    auto* debugger = root->gameObject()->AddComponent<DebuggerCanvas>();
    debugger->_canvas = canvas;
    debugger->_homeTemplate = DebuggerTemplates::kHome;
    debugger->_customDebuggerScreen = DebuggerTemplates::kCustomScreen;
    debugger->_data.screenTemplates = {DebuggerTemplates::kGeneralInfo,
                                       DebuggerTemplates::kOptions};

    RectTransform* body = Area("Body", root->transform(), {0, 0}, {1, 1}, {0, -160}, {0, -80});
    Fill(body, kBody);
    // The rows stay above a bottom bar; the header keeps the top.
    body->gameObject()->AddComponent<SafeAreaRectTransform>()->ignoreNotch = true;
    debugger->_bodyRoot = body->transform();
    RectTransform* hidden = Area("Hidden", root->transform(), {0, 0}, {1, 1});
    hidden->gameObject()->SetActive(false);
    debugger->_hiddenRoot = hidden->transform();

    RectTransform* headerRt = Area("Header", root->transform(), {0, 1}, {1, 1}, {0, 160}, {0, -80});
    Fill(headerRt, kHeader);
    auto* header = headerRt->gameObject()->AddComponent<DebuggerHeader>();
    header->_backButton = MakeButton("Back", headerRt->transform(), {0, 0}, {0.16f, 1},
                                     Color(0.16f, 0.26f, 0.52f, 1), nullptr, "<");
    header->_icon =
        Fill(Area("Icon", headerRt->transform(), {0.18f, 0.25f}, {0.24f, 0.75f}), kText, false);
    header->_title = Text("Title", headerRt->transform(), {0.26f, 0}, {0.86f, 1}, 44,
                          Align::MiddleLeft, kText, true);
    RectTransform* dev = Area("DevBuild", headerRt->transform(), {0.87f, 0.3f}, {0.98f, 0.7f});
    Fill(dev, Color(0.95f, 0.6f, 0.1f, 1), false);
    Text("Text", dev->transform(), {0, 0}, {1, 1}, 24, Align::MiddleCenter, kDark, true)->text =
        "DEV";
    header->_devBuild = dev->gameObject();
    debugger->_header = header;

    RectTransform* popupRt = Area("Popup", root->transform(), {0.08f, 0.36f}, {0.92f, 0.64f});
    Fill(popupRt, kPopup);
    auto* popup = popupRt->gameObject()->AddComponent<DebuggerPopupScreen>();
    popup->title = Text("Title", popupRt->transform(), {0, 0.84f}, {1, 0.98f}, 40,
                        Align::MiddleCenter, kDark, true);
    popup->message = Text("Message", popupRt->transform(), {0, 0.42f}, {1, 0.84f}, 30,
                          Align::MiddleCenter, kDark);
    popup->idfvSectionDebugger =
        IdLine("Idfv", popupRt->transform(), {0.04f, 0.32f}, {0.96f, 0.42f});
    popup->idfaSectionDebugger =
        IdLine("Idfa", popupRt->transform(), {0.04f, 0.22f}, {0.96f, 0.32f});
    popup->cancelButton = MakeButton("Cancel", popupRt->transform(), {0.06f, 0.04f}, {0.46f, 0.18f},
                                     kMuted, &popup->cancelText);
    popup->confirmButton = MakeButton("Confirm", popupRt->transform(), {0.54f, 0.04f},
                                      {0.94f, 0.18f}, kButton, &popup->confirmText);
    popupRt->gameObject()->SetActive(false);
    debugger->_popupScreen = popup;
    return root->gameObject();
}

GameObject* BuildTabButton() {
    RectTransform* rt = Row("TabButton", 80, Color::clear());
    auto* tab = rt->gameObject()->AddComponent<TabButton>();
    auto* image = Fill(rt, kRow);
    tab->Button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    tab->Button->targetGraphic = image;
    tab->ImageRenderer =
        Fill(Area("Icon", rt->transform(), {0.04f, 0.2f}, {0.2f, 0.8f}), kText, false);
    tab->TextRenderer =
        Text("Title", rt->transform(), {0.22f, 0}, {1, 1}, 30, Align::MiddleLeft, kText, true);
    return rt->gameObject();
}

// Over the game on a canvas of its own: the instruction with its button, and the ids.
GameObject* BuildInstructionPopup() {
    RectTransform* root = RectTransform::Create("ZantryDebuggerInstructionPopup", nullptr);
    auto* canvas = root->gameObject()->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = 920;
    auto* instruction = root->gameObject()->AddComponent<ZantryDebuggerInstructionPopup>();
    RectTransform* safe = Area("SafeArea", root->transform(), {0, 0}, {1, 1});
    safe->gameObject()->AddComponent<SafeAreaRectTransform>();
    RectTransform* panel = Area("Panel", safe->transform(), {0.08f, 0.3f}, {0.92f, 0.7f});
    Fill(panel, kPopup);
    auto* popup = panel->gameObject()->AddComponent<DebugPopup>();
    popup->_text =
        Text("Message", panel->transform(), {0, 0.5f}, {1, 0.96f}, 30, Align::MiddleCenter, kDark);
    popup->_button = MakeButton("Close", panel->transform(), {0.3f, 0.04f}, {0.7f, 0.16f}, kButton,
                                &popup->_buttonText, "Close");
    instruction->_debugPopup = popup;
    RectTransform* ids = Area("Ids", panel->transform(), {0.04f, 0.2f}, {0.96f, 0.48f});
    instruction->_idParent = ids->gameObject();
    instruction->_deviceId =
        Text("DeviceId", ids->transform(), {0, 0.5f}, {0.78f, 1}, 24, Align::MiddleLeft, kDark);
    instruction->_copyButton =
        MakeButton("Copy", ids->transform(), {0.8f, 0.55f}, {1, 0.95f}, kButton, nullptr, "Copy");
    RectTransform* second = Area("SecondPair", ids->transform(), {0, 0}, {1, 0.5f});
    instruction->_secondPair = second->gameObject();
    instruction->_secondPairText =
        Text("Text", second->transform(), {0, 0}, {0.78f, 1}, 24, Align::MiddleLeft, kDark);
    instruction->_secondPairbutton = MakeButton("Copy", second->transform(), {0.8f, 0.05f},
                                                {1, 0.45f}, kButton, nullptr, "Copy");
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

GameObject* BuildHome() {
    GameObject* page = Page<HomeDebugScreen>("HomeDebugScreen");
    page->GetComponent<HomeDebugScreen>()->title = "Zantry Debugger";
    return page;
}

template <class T>
void Badge(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* badge = rt->gameObject()->AddComponent<T>();
    RectTransform* square = Area("Badge", rt->transform(), {0, 0}, {1, 1});
    Fill(square, kDark, false);
    badge->badgeObject = square->gameObject();
    badge->stateObject =
        Fill(Area("State", square->transform(), {0.15f, 0.15f}, {0.85f, 0.85f}), kMuted, false);
}

// The floating button on its own canvas above everything: the bubble at the right edge,
// the hide zone at the bottom and the two ad-state badges in the top left corner.
GameObject* BuildAccessButton() {
    using namespace Zantry::Moxel::Tools::AccessButton;
    using namespace Zantry::Moxel::Internal::DebugScreen;
    RectTransform* root = RectTransform::Create("DebuggerAccessButton", nullptr);
    auto* canvas = root->gameObject()->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = 950;
    auto* access = root->gameObject()->AddComponent<AccessButton>();

    RectTransform* zone = Area("HidePanel", root->transform(), {0, 0}, {1, 0}, {0, 300}, {0, 150});
    auto* panel = zone->gameObject()->AddComponent<HidePanel>();
    panel->canvasGroup = zone->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    panel->canvasGroup->SetAlpha(0);
    panel->canvasGroup->blocksRaycasts = false;
    panel->background = Fill(zone, Color(0, 0, 0, 0), false);
    RectTransform* cross = Area("Logo", zone->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120},
                                {0, HidePanel::LogoOffY});
    Fill(cross, Color(0.9f, 0.2f, 0.2f, 1), false)->sprite = "debugger/hide";
    panel->logo = cross;
    access->hidePanel = panel;

    RectTransform* area = Area("Area", root->transform(), {0, 0}, {1, 1});
    RectTransform* bubbleRt =
        Area("Bubble", area->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140}, {1000, 200});
    auto* bubble = bubbleRt->gameObject()->AddComponent<BubbleButton>();
    bubble->canvasGroup = bubbleRt->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    bubble->parentRT = area;
    bubble->myRect = bubbleRt;
    bubble->hideArea = zone;
    Fill(bubbleRt, kHeader);
    RectTransform* logo = Area("Logo", bubbleRt->transform(), {0.15f, 0.15f}, {0.85f, 0.85f});
    Fill(logo, DebuggerTemplates::kAccessLogo, false)->sprite = "debugger/access";
    access->zantryMoxelLogo = logo->gameObject();
    RectTransform* rec = Area("Recording", bubbleRt->transform(), {0.25f, 0.25f}, {0.75f, 0.75f});
    Fill(rec, Color(0.9f, 0.1f, 0.1f, 1), false)->sprite = "debugger/recording";
    rec->gameObject()->SetActive(false);
    access->recordingLogo = rec->gameObject();
    access->bubbleButton = bubble;

    // One over the other at the left edge, clear of the debugger header's back arrow.
    Badge<DebugInterstitialAdStateBadge>("InterstitialBadge", root->transform(), {0.004f, 0.962f},
                                         {0.034f, 0.99f});
    Badge<DebugRewardedVideoAdStateBadge>("RewardedVideoBadge", root->transform(), {0.004f, 0.928f},
                                          {0.034f, 0.956f});
    return root->gameObject();
}

// The performance overlay in the top right corner.
GameObject* BuildPerformanceDisplay() {
    RectTransform* root = RectTransform::Create("PerformanceDisplay", nullptr);
    auto* canvas = root->gameObject()->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = 960;
    RectTransform* box = Area("Box", root->transform(), {0.62f, 0.88f}, {0.99f, 0.99f});
    Fill(box, Color(0, 0, 0, 0.75f), false);
    auto* overlay =
        box->gameObject()->AddComponent<Vendor::PerformanceOverlay::PerformanceOverlay>();
    overlay->text = Text("Text", box->transform(), {0, 0}, {1, 1}, 24, Align::MiddleLeft,
                         Color(0.3f, 1, 0.3f, 1), true);
    return root->gameObject();
}

}  // namespace

void DebuggerTemplates::Register() {
    using Engine::Templates;
    Templates::Register(kCanvas, &BuildCanvas);
    Templates::Register(kHome, &BuildHome);
    Templates::Register(kCustomScreen,
                        [] { return Page<CustomDebuggerScreen>("CustomDebuggerScreen"); });
    Templates::Register(kGeneralInfo, [] {
        return ListedPage<GeneralInfoDebugScreen>("GeneralInfoDebugScreen", "General",
                                                  Color(0.3f, 0.7f, 1, 1), 0);
    });
    Templates::Register(kOptions, [] {
        return ListedPage<OptionsDebugScreen>("OptionsDebugScreen", "Options",
                                              Color(0.8f, 0.8f, 0.8f, 1), 1);
    });
    Templates::Register(kTabButton, &BuildTabButton);
    Templates::Register(kInstructionPopup, &BuildInstructionPopup);
    Templates::Register(kAccessButton, &BuildAccessButton);
    Templates::Register(kPerformanceDisplay, &BuildPerformanceDisplay);
    Templates::Register("ZantryDebugger/TextPair", &BuildTextPair);
    Templates::Register("ZantryDebugger/ButtonWithInputField", &BuildButtonWithInput);
    Templates::Register("ZantryDebugger/ToggleButton", &BuildToggle);
    Templates::Register("ZantryDebugger/CheckboxButton",
                        [] { return BuildCheckbox<DebugCheckboxButton>("DebugCheckboxButton"); });
    Templates::Register("ZantryDebugger/RadioButton",
                        [] { return BuildCheckbox<DebugRadioButton>("DebugRadioButton"); });
    Templates::Register("ZantryDebugger/HideableSection", &BuildSection);
    Templates::Register("ZantryDebugger/RowLabel", &BuildRowLabel);
    Templates::Register("ZantryDebugger/Separator", &BuildSeparator);
    Templates::Register("ZantryDebugger/MenuItemButton", &BuildMenuItem);
}

}  // namespace Content
