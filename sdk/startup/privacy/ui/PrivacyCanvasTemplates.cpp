/*
 * Builds the object trees of the privacy dialogs in code and registers each builder under a
 * template name. Small helpers make the shared parts, such as the backdrop with its card, the
 * scroll area, text rows, buttons and checkboxes. The screen builders combine these and store the
 * parts in fields of the screen component they add to the root. Screens refer to one another by
 * template name, so building the canvas does not build the screens. Rows stand in the order of the
 * calls that create them. Apart from the e-mail placeholder no label text is set here, and no
 * press handlers are attached.
 */
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/startup/privacy/ui/AccessDataScreen.h"
#include "sdk/startup/privacy/ui/CmpSettingsScreen.h"
#include "sdk/startup/privacy/ui/ConsentLine.h"
#include "sdk/startup/privacy/ui/DeleteScreen.h"
#include "sdk/startup/privacy/ui/LearnMoreScreen.h"
#include "sdk/startup/privacy/ui/LoadingScreen.h"
#include "sdk/startup/privacy/ui/PartnersScreen.h"
#include "sdk/startup/privacy/ui/PopupScreen.h"
#include "sdk/startup/privacy/ui/PrivacyCanvas.h"
#include "sdk/startup/privacy/ui/PrivacyLinkElement.h"
#include "sdk/startup/privacy/ui/PrivacyScreen.h"
#include "sdk/startup/privacy/ui/SettingsScreen.h"
#include "sdk/startup/privacy/ui/SimpleCheckbox.h"

namespace Zantry::Moxel::Privacy::UI {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::LayoutElement;
using Engine::UI::RectTransform;
using Align = Engine::UI::Label::Alignment;

// Shared palette, given as red, green, blue and alpha from 0 to 1. kAccent marks main buttons,
// ticked boxes and the spinner; kLight fills secondary buttons, separators and unticked boxes;
// kLink colours text-only buttons and link rows.
const Color kText(0.13f, 0.13f, 0.16f, 1);
const Color kGrey(0.55f, 0.55f, 0.6f, 1);
const Color kLight(0.93f, 0.93f, 0.95f, 1);
const Color kAccent(0.254f, 0.509f, 0.894f, 1);
const Color kLink(0.2f, 0.4f, 0.85f, 1);

// A rectangle stretched over its parent with equal insets.
RectTransform* Stretch(const std::string& name, Transform* parent, float inset = 0) {
    // Both callers pass a null parent, so the rectangle becomes the root of a template and fills
    // whatever parent the instance is put under.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// A rectangle between two anchor points of its parent.
RectTransform* Area(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                    float inset = 0) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(min, max);
    // The size delta is added to the size the anchors give, so the inset counts twice. An inset of
    // 40 gives -80, which leaves 40 units free on each side when the pivot is centred.
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// A full-screen screen: a dimmed backdrop that takes every touch, and a white card.
RectTransform* ScreenRoot(const std::string& name, RectTransform*& card,
                          Vector2 cardMin = {0.04f, 0.05f}, Vector2 cardMax = {0.96f, 0.95f}) {
    // Callers put their screen component on the returned root and hang the content on the card,
    // which comes back through the reference. With the default anchors the card covers 92% of the
    // width and 90% of the height.
    RectTransform* root = Stretch(name, nullptr);
    root->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);
    card = Area("Card", root->transform(), cardMin, cardMax);
    card->gameObject()->AddComponent<Image>()->color = Color::white();
    return root;
}

// A vertical list that grows with its rows.
RectTransform* Column(const std::string& name, Transform* parent, float spacing) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // The group sizes the rows, taking their heights from their LayoutElements, and the fitter
    // then sizes the column to fit them. Two link rows of 64 with a spacing of 8 give a height of
    // 136. Without the fitter the column would not grow when rows are added.
    auto* group = rt->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    auto* fitter = rt->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    return rt;
}

// A scrolling text area over part of the card; rows go into `content`.
RectTransform* Scroll(Transform* card, Vector2 min, Vector2 max, Engine::Ref<Image>* handle,
                      RectTransform*& content) {
    // Returns the fixed viewport; `content` receives the column that moves inside it. The inset of
    // 40 keeps the text off the card's edges.
    RectTransform* view = Area("Scroll", card, min, max, 40);
    // Fully transparent, but it gives the viewport a graphic of its own, so a drag has something
    // to hit where the labels ignore touches.
    view->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);
    content = Column("Content", view->transform(), 24);
    // Anchored and pivoted at the top, so the column grows downwards when the fitter changes its
    // height, and its first row stays at the top of the view.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The column is 24 units narrower than the view, 12 on each side, which leaves room for the
    // handle of width 10. The height of 0 is only a start value, as the fitter replaces it.
    content->SetSizeDelta({-24, 0});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    // The handle is optional: with a null pointer no bar is made. Only the consent screen asks for
    // one.
    if (handle) {
        RectTransform* bar = RectTransform::Create("ScrollbarHandle", view->transform());
        // Starts as a strip over the top 40% of the view, flush with its right edge.
        bar->SetAnchors({1, 0.6f}, {1, 1});
        bar->SetPivot({1, 1});
        bar->SetSizeDelta({10, 0});
        bar->SetAnchoredPosition({0, 0});
        auto* image = bar->gameObject()->AddComponent<Image>();
        image->color = kAccent;
        // The handle is for display, so drags that begin on it go through to the view.
        image->raycastTarget = false;
        *handle = image;
    }
    return view;
}

// One text row of fixed height. The height is given twice: as the rectangle's size, for parents
// without a layout group, and as the preferred height, which a group that controls its children's
// height reads. A longer text does not make the row taller.
Label* Text(const std::string& name, Transform* parent, float height, float size, bool bold = false,
            Align align = Align::UpperLeft, Color color = kText) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta({900, height});
    rt->gameObject()->AddComponent<LayoutElement>()->preferredHeight = height;
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = size;
    label->bold = bold;
    label->alignment = align;
    label->color = color;
    // Labels made here must not catch touches, because they lie on top of button and input field
    // backgrounds that need them.
    label->raycastTarget = false;
    return label;
}

// A button row; its text goes to `label`.
Button* MakeButton(const std::string& name, Transform* parent, float height, Color color,
                   Engine::Ref<Label>& label, Engine::Ref<Image>* image = nullptr,
                   Color textColor = Color::white()) {
    // The button, its background and its layout height sit on one object, and the caption is a
    // child. The caption goes out through `label` so that the screen can set its text later.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta({900, height});
    rt->gameObject()->AddComponent<LayoutElement>()->preferredHeight = height;
    // Kept even when the colour is transparent, as for the text-only close buttons: the caption
    // ignores touches, so this image is what a press hits.
    auto* background = rt->gameObject()->AddComponent<Image>();
    background->color = color;
    // Only screens that need to change the background afterwards ask for it, such as the accept,
    // save and popup buttons.
    if (image) *image = background;
    auto* button = rt->gameObject()->AddComponent<Button>();
    Label* text = Text("Text", rt->transform(), height, 38, true, Align::MiddleCenter, textColor);
    // Text() gave the caption a fixed width of 900. Stretching it over the button instead keeps it
    // centred at whatever width the layout group chooses.
    RectTransform* textRect = text->rectTransform();
    textRect->SetAnchors({0, 0}, {1, 1});
    textRect->SetSizeDelta({0, 0});
    label = text;
    return button;
}

// A 72 by 72 box placed at a single anchor point, with a smaller mark inside it. The sprites and
// colours for both states are stored in the component; no starting state is chosen here.
SimpleCheckbox* Checkbox(const std::string& name, Transform* parent, Vector2 anchor,
                         Vector2 position) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta({72, 72});
    rt->SetAnchoredPosition(position);
    auto* image = rt->gameObject()->AddComponent<Image>();
    RectTransform* mark = RectTransform::Create("Checkmark", rt->transform());
    mark->SetSizeDelta({40, 40});
    auto* markImage = mark->gameObject()->AddComponent<Image>();
    markImage->color = Color::white();
    // The mark covers the middle of the box, so it must let touches through to the box's own
    // image.
    markImage->raycastTarget = false;
    auto* box = rt->gameObject()->AddComponent<SimpleCheckbox>();
    box->image = image;
    // The mark is passed as a game object, so it can be shown or hidden as a whole.
    box->checkmark = mark->gameObject();
    box->checkedSprite = "ZantryPrivacy/checkbox_on";
    box->uncheckedSprite = "ZantryPrivacy/checkbox_off";
    box->checkedColor = kAccent;
    box->uncheckedColor = kLight;
    return box;
}

// A consent row 150 units high: the checkbox at the left, and beside it a text that is also a
// button. The two are separate touch areas, so pressing the text reaches linkButton and not the
// checkbox.
ConsentLine* Line(const std::string& name, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta({900, 150});
    rt->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 150;
    auto* line = rt->gameObject()->AddComponent<ConsentLine>();
    // Anchored to the middle of the left edge. With a centred pivot, the box of 72 at x = 44 spans
    // 8 to 80.
    line->checkbox = Checkbox("Checkbox", rt->transform(), {0, 0.5f}, {44, 0});
    RectTransform* textRect = Area("Text", rt->transform(), {0, 0}, {1, 1});
    // Replaces the full-size area: 110 units narrower and moved right by half of that, so with a
    // centred pivot the text starts at x = 110, 30 units after the box, and still ends at the
    // row's right edge.
    textRect->SetSizeDelta({-110, 0});
    textRect->SetAnchoredPosition({55, 0});
    // Built by hand rather than with Text(), which would turn raycastTarget off. The button below
    // sits on this same object and has no other graphic to receive its presses.
    auto* label = textRect->gameObject()->AddComponent<Label>();
    label->fontSize = 30;
    label->alignment = Align::MiddleLeft;
    label->color = kText;
    line->text = label;
    line->linkButton = textRect->gameObject()->AddComponent<Button>();
    return line;
}

// A thin line as a row of its own. Its preferred height of 3 matters, since the column takes row
// heights from there.
RectTransform* Separator(Transform* parent) {
    RectTransform* rt = RectTransform::Create("Separator", parent);
    rt->SetSizeDelta({900, 3});
    rt->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 3;
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = kLight;
    image->raycastTarget = false;
    return rt;
}

// Starts empty and grows as link rows are added. PrivacyLinkList::Fill removes all children of the
// container it is given, so nothing permanent may be placed inside such a list.
RectTransform* LinkList(const std::string& name, Transform* parent) {
    return Column(name, parent, 8);
}

// An input field needs three graphics here: the background that takes the touch, the label showing
// what is typed, and the grey placeholder. Both labels are stretched over the field with 20 units
// free at each side, so they start at the same place.
Engine::UI::InputField* EmailField(Transform* parent) {
    RectTransform* rt = RectTransform::Create("EmailField", parent);
    rt->SetSizeDelta({900, 100});
    rt->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
    rt->gameObject()->AddComponent<Image>()->color = kLight;
    auto* field = rt->gameObject()->AddComponent<Engine::UI::InputField>();
    field->contentType = Engine::UI::InputField::ContentType::EmailAddress;
    Label* text = Text("Text", rt->transform(), 100, 34, false, Align::MiddleLeft);
    text->rectTransform()->SetAnchors({0, 0}, {1, 1});
    text->rectTransform()->SetSizeDelta({-40, 0});
    Label* placeholder =
        Text("Placeholder", rt->transform(), 100, 34, false, Align::MiddleLeft, kGrey);
    placeholder->rectTransform()->SetAnchors({0, 0}, {1, 1});
    placeholder->rectTransform()->SetSizeDelta({-40, 0});
    placeholder->text = "name@example.com";
    // The field does not find its labels by name or position; they have to be assigned.
    field->textComponent = text;
    field->placeholder = placeholder;
    return field;
}

// The bottom part of the card, for the buttons.
RectTransform* Buttons(Transform* card, float top) {
    // `top` must equal the lower edge given to Scroll on the same card, or the two areas overlap
    // or leave a gap. The consent screen uses 0.22 for both.
    RectTransform* area = Area("Buttons", card, {0, 0}, {1, top}, 40);
    auto* group = area->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->spacing = 18;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    // Rows gather at the bottom edge, so spare height ends up between the scroll area and the
    // first button.
    group->childAlignment = Align::LowerCenter;
    return area;
}

// The first template named by the canvas. Its rows add up to 1116 units plus seven gaps of 24, so
// 1284 in all. On a screen 1920 units high the view has about 1268, so the text scrolls slightly
// even there.
GameObject* BuildConsentScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("ConsentScreen", card);
    // The component has to exist before the parts are built, because Scroll and MakeButton write
    // straight into its fields.
    auto* screen = root->gameObject()->AddComponent<PrivacyScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.22f}, {1, 1}, &screen->scrollbarHandle, content);
    screen->title = Text("Title", content->transform(), 110, 52, true, Align::MiddleCenter);
    screen->intro = Text("Intro", content->transform(), 330, 30);
    // The separators stand above and below the three consent lines. They are kept in a list, so
    // the screen can handle them together.
    screen->separators.push_back(Separator(content->transform())->gameObject());
    screen->advertisingLine = Line("AdvertisingLine", content->transform());
    screen->analyticsLine = Line("AnalyticsLine", content->transform());
    screen->ageLine = Line("AgeLine", content->transform());
    screen->separators.push_back(Separator(content->transform())->gameObject());
    screen->outro = Text("Outro", content->transform(), 220, 28, false, Align::UpperLeft, kGrey);
    RectTransform* buttons = Buttons(card->transform(), 0.22f);
    // Also hands out the background image, so the screen can change the look of the button and not
    // just its caption.
    screen->acceptButton = MakeButton("AcceptButton", buttons->transform(), 130, kAccent,
                                      screen->acceptLabel, &screen->acceptImage);
    // Transparent background with link-coloured text: it reads as a link but presses like a button
    // over its whole row.
    screen->learnMoreButton = MakeButton("LearnMoreButton", buttons->transform(), 90,
                                         Color(1, 1, 1, 0), screen->learnMoreLabel, nullptr, kLink);
    return root->gameObject();
}

// A reading page with one way out. The scroll area takes 88% of the card, since the strip below
// holds a single button.
GameObject* BuildLearnMoreScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("LearnMoreScreen", card);
    auto* screen = root->gameObject()->AddComponent<LearnMoreScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.12f}, {1, 1}, nullptr, content);
    screen->header = Text("Header", content->transform(), 110, 48, true, Align::MiddleCenter);
    screen->intro = Text("Intro", content->transform(), 260, 30);
    screen->game = Text("Game", content->transform(), 260, 30);
    screen->ads = Text("Ads", content->transform(), 260, 30);
    screen->bug = Text("Bug", content->transform(), 260, 30);
    screen->outro = Text("Outro", content->transform(), 200, 28, false, Align::UpperLeft, kGrey);
    RectTransform* buttons = Buttons(card->transform(), 0.12f);
    screen->backButton =
        MakeButton("BackButton", buttons->transform(), 120, kAccent, screen->backLabel);
    return root->gameObject();
}

// Two headed link lists in one scrolling column. The lists are empty in the template; the screen
// gets their containers together with the row template needed to fill them.
GameObject* BuildPartnersScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("PartnersScreen", card);
    auto* screen = root->gameObject()->AddComponent<PartnersScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.12f}, {1, 1}, nullptr, content);
    screen->header = Text("Header", content->transform(), 110, 48, true, Align::MiddleCenter);
    screen->intro = Text("Intro", content->transform(), 220, 30);
    screen->advertisingHeader = Text("AdvertisingHeader", content->transform(), 70, 36, true);
    // This column sits inside the content column. Its own fitter gives it the height of its links,
    // and the rows below move down accordingly.
    screen->adsList = LinkList("AdsList", content->transform());
    screen->analyticsHeader = Text("AnalyticsHeader", content->transform(), 70, 36, true);
    screen->analyticsList = LinkList("AnalyticsList", content->transform());
    // Stores the template's name, so the link element has to be registered by the time rows are
    // created from it.
    screen->linkElementTemplate = {PrivacyCanvasTemplates::kLinkElement};
    RectTransform* buttons = Buttons(card->transform(), 0.12f);
    screen->backButton =
        MakeButton("BackButton", buttons->transform(), 120, kAccent, screen->backLabel);
    return root->gameObject();
}

// Each purpose has a checkbox with a header and a link list beneath. The five buttons need far
// more room than on other full-size cards, which is why the split is at 0.36.
GameObject* BuildSettingsScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("SettingsScreen", card);
    auto* screen = root->gameObject()->AddComponent<SettingsScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.36f}, {1, 1}, nullptr, content);
    screen->title = Text("Title", content->transform(), 110, 48, true, Align::MiddleCenter);
    screen->intro = Text("Intro", content->transform(), 260, 30);
    // This row has no layout group, so the checkbox and header inside keep their own anchors. The
    // LayoutElement is what gives the row its height in the column.
    RectTransform* adsRow = RectTransform::Create("AdvertisingRow", content->transform());
    adsRow->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 90;
    screen->adsCheckbox = Checkbox("AdsCheckbox", adsRow->transform(), {0, 0.5f}, {44, 0});
    screen->advertisingHeader =
        Text("AdvertisingHeader", adsRow->transform(), 90, 36, true, Align::MiddleLeft);
    // The same offsets as in Line(): the header begins 110 units from the left, clear of the
    // checkbox. Unlike the text there, this label ignores touches, so only the box itself reacts.
    screen->advertisingHeader->rectTransform()->SetAnchors({0, 0}, {1, 1});
    screen->advertisingHeader->rectTransform()->SetSizeDelta({-110, 0});
    screen->advertisingHeader->rectTransform()->SetAnchoredPosition({55, 0});
    screen->adsList = LinkList("AdsList", content->transform());
    RectTransform* analyticsRow = RectTransform::Create("AnalyticsRow", content->transform());
    analyticsRow->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 90;
    screen->analyticsCheckbox =
        Checkbox("AnalyticsCheckbox", analyticsRow->transform(), {0, 0.5f}, {44, 0});
    screen->analyticsHeader =
        Text("AnalyticsHeader", analyticsRow->transform(), 90, 36, true, Align::MiddleLeft);
    screen->analyticsHeader->rectTransform()->SetAnchors({0, 0}, {1, 1});
    screen->analyticsHeader->rectTransform()->SetSizeDelta({-110, 0});
    screen->analyticsHeader->rectTransform()->SetAnchoredPosition({55, 0});
    screen->analyticsList = LinkList("AnalyticsList", content->transform());
    screen->linkElementTemplate = {PrivacyCanvasTemplates::kLinkElement};
    // The buttons need 470 units plus four gaps of 18, so 542, and 80 more for the insets. On a
    // screen 1920 units high the card has 1728, and 36% of that is 622, which just fits. Another
    // button or a taller one needs a larger share, here and in the Scroll call.
    RectTransform* buttons = Buttons(card->transform(), 0.36f);
    screen->privacyPolicyButton = MakeButton("PrivacyPolicyButton", buttons->transform(), 90,
                                             kLight, screen->privacyPolicyLabel, nullptr, kText);
    screen->accessDataButton = MakeButton("AccessDataButton", buttons->transform(), 90, kLight,
                                          screen->accessDataLabel, nullptr, kText);
    screen->deleteDataButton = MakeButton("DeleteDataButton", buttons->transform(), 90, kLight,
                                          screen->deleteDataLabel, nullptr, kText);
    screen->saveButton = MakeButton("SaveButton", buttons->transform(), 110, kAccent,
                                    screen->saveLabel, &screen->saveImage);
    screen->closeButton = MakeButton("CloseButton", buttons->transform(), 90, Color(1, 1, 1, 0),
                                     screen->closeLabel, nullptr, kLink);
    return root->gameObject();
}

// A variant of the settings without checkboxes or link lists; cmpButton takes the main place among
// the buttons instead.
GameObject* BuildCmpSettingsScreen() {
    RectTransform* card = nullptr;
    // The card covers only the middle 60% of the screen's height, so the same fraction of it is
    // worth less than on the other screens. At 1920 units the card has 1152, and 62% less the
    // insets leaves about 634 for buttons that need 572.
    RectTransform* root = ScreenRoot("CmpSettingsScreen", card, {0.04f, 0.2f}, {0.96f, 0.8f});
    auto* screen = root->gameObject()->AddComponent<CmpSettingsScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.62f}, {1, 1}, nullptr, content);
    screen->title = Text("Title", content->transform(), 110, 48, true, Align::MiddleCenter);
    screen->subtitle = Text("Subtitle", content->transform(), 160, 30);
    RectTransform* buttons = Buttons(card->transform(), 0.62f);
    screen->privacyPolicyButton = MakeButton("PrivacyPolicyButton", buttons->transform(), 100,
                                             kLight, screen->privacyPolicyLabel, nullptr, kText);
    screen->accessDataButton = MakeButton("AccessDataButton", buttons->transform(), 100, kLight,
                                          screen->accessDataLabel, nullptr, kText);
    screen->deleteDataButton = MakeButton("DeleteDataButton", buttons->transform(), 100, kLight,
                                          screen->deleteDataLabel, nullptr, kText);
    screen->cmpButton =
        MakeButton("CmpButton", buttons->transform(), 110, kAccent, screen->cmpLabel);
    screen->closeButton = MakeButton("CloseButton", buttons->transform(), 90, Color(1, 1, 1, 0),
                                     screen->closeLabel, nullptr, kLink);
    return root->gameObject();
}

// The rows the two data forms share.
template <class Screen>
void IdRows(Screen* screen, Transform* content) {
    // Works for any screen type that has these four fields. Titles and values are separate labels,
    // so the screen can replace a value without touching its title.
    screen->idfaTitle = Text("IdfaTitle", content, 50, 28, true);
    screen->idfaValue = Text("IdfaValue", content, 50, 26, false, Align::UpperLeft, kGrey);
    screen->idfvTitle = Text("IdfvTitle", content, 50, 28, true);
    screen->idfvValue = Text("IdfvValue", content, 50, 26, false, Align::UpperLeft, kGrey);
}

// Order on screen: e-mail first, then the two identifiers from IdRows, which are plain labels and
// cannot be edited.
GameObject* BuildDeleteScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("DeleteScreen", card);
    auto* screen = root->gameObject()->AddComponent<DeleteScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.2f}, {1, 1}, nullptr, content);
    screen->title = Text("Title", content->transform(), 110, 48, true, Align::MiddleCenter);
    screen->intro = Text("Intro", content->transform(), 300, 30);
    screen->emailTitle = Text("EmailTitle", content->transform(), 50, 28, true);
    screen->emailField = EmailField(content->transform());
    IdRows(screen, content->transform());
    RectTransform* buttons = Buttons(card->transform(), 0.2f);
    screen->deleteButton =
        MakeButton("DeleteButton", buttons->transform(), 120, kAccent, screen->deleteLabel);
    screen->closeButton = MakeButton("CloseButton", buttons->transform(), 90, Color(1, 1, 1, 0),
                                     screen->closeLabel, nullptr, kLink);
    return root->gameObject();
}

// A transparent square of 160 units that still takes presses through its image.
Button* Hidden(const std::string& name, Transform* parent, Vector2 anchor) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the square lies fully inside its corner. For {0, 1} it
    // reaches 160 units right and 160 down from the top left; a centred pivot would push most of
    // it off the screen.
    rt->SetPivot(anchor);
    rt->SetSizeDelta({160, 160});
    rt->SetAnchoredPosition({0, 0});
    rt->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);
    auto* button = rt->gameObject()->AddComponent<Button>();
    // Invisible in every state.
    button->colors.pressedColor = Color(1, 1, 1, 0);
    button->colors.disabledColor = Color(1, 1, 1, 0);
    button->colors.normalColor = Color(1, 1, 1, 0);
    return button;
}

// Like the delete form, but with a send button and three hidden corner buttons. Those are created
// last and hang on the root, so they follow the card among its children and refer to the screen's
// corners, not the card's.
GameObject* BuildAccessDataScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("AccessDataScreen", card);
    auto* screen = root->gameObject()->AddComponent<AccessDataScreen>();
    RectTransform* content = nullptr;
    Scroll(card->transform(), {0, 0.2f}, {1, 1}, nullptr, content);
    screen->title = Text("Title", content->transform(), 110, 48, true, Align::MiddleCenter);
    screen->intro = Text("Intro", content->transform(), 300, 30);
    // Not taken from IdRows, because here the e-mail rows come between the two identifiers and
    // call order decides row order.
    screen->idfaTitle = Text("IdfaTitle", content->transform(), 50, 28, true);
    screen->idfaValue =
        Text("IdfaValue", content->transform(), 50, 26, false, Align::UpperLeft, kGrey);
    screen->emailTitle = Text("EmailTitle", content->transform(), 50, 28, true);
    screen->emailField = EmailField(content->transform());
    screen->idfvTitle = Text("IdfvTitle", content->transform(), 50, 28, true);
    screen->idfvValue =
        Text("IdfvValue", content->transform(), 50, 26, false, Align::UpperLeft, kGrey);
    RectTransform* buttons = Buttons(card->transform(), 0.2f);
    screen->sendButton =
        MakeButton("SendButton", buttons->transform(), 120, kAccent, screen->sendLabel);
    screen->closeButton = MakeButton("CloseButton", buttons->transform(), 90, Color(1, 1, 1, 0),
                                     screen->closeLabel, nullptr, kLink);
    // The debugger gesture: top left, top right, bottom left of the screen, over the card.
    screen->hiddenButtons[0] = Hidden("HiddenButton1", root->transform(), {0, 1});
    screen->hiddenButtons[1] = Hidden("HiddenButton2", root->transform(), {1, 1});
    screen->hiddenButtons[2] = Hidden("HiddenButton3", root->transform(), {0, 0});
    return root->gameObject();
}

// A small message box, 36% of the screen's height, with one button.
GameObject* BuildPopupScreen() {
    RectTransform* card = nullptr;
    RectTransform* root = ScreenRoot("PopupScreen", card, {0.08f, 0.32f}, {0.92f, 0.68f});
    auto* screen = root->gameObject()->AddComponent<PopupScreen>();
    // A plain area instead of Scroll: title and message take 90 + 20 + 240 = 350 units. At a
    // screen height of 1920 about 404 are available. A message longer than its row cannot be
    // scrolled.
    RectTransform* content = Area("Content", card->transform(), {0, 0.3f}, {1, 1}, 40);
    auto* group = content->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->spacing = 20;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    screen->title = Text("Title", content->transform(), 90, 44, true, Align::MiddleCenter);
    screen->message = Text("Message", content->transform(), 240, 32, false, Align::UpperCenter);
    RectTransform* buttons = Buttons(card->transform(), 0.3f);
    screen->button = MakeButton("Button", buttons->transform(), 120, kAccent, screen->buttonLabel,
                                &screen->buttonImage);
    return root->gameObject();
}

// Has no card, so it sets up the dimmed backdrop itself instead of calling ScreenRoot. The
// backdrop still catches touches while the spinner shows.
GameObject* BuildLoadingScreen() {
    RectTransform* root = Stretch("LoadingScreen", nullptr);
    root->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);
    auto* screen = root->gameObject()->AddComponent<LoadingScreen>();
    RectTransform* spinner = RectTransform::Create("Spinner", root->transform());
    spinner->SetSizeDelta({140, 140});
    auto* image = spinner->gameObject()->AddComponent<Image>();
    image->sprite = "ZantryPrivacy/spinner";
    image->color = kAccent;
    image->raycastTarget = false;
    // The component gets the spinner's rectangle, not the image, since it is the rectangle that
    // has to turn. The negative speed sets the direction.
    screen->spinner = spinner;
    screen->rotationSpeed = -360.0f;
    return root->gameObject();
}

// The row template for the link lists. PrivacyLinkElement::Initialize later supplies the text and
// the press handler, which is why both label and button are assigned here.
GameObject* BuildLinkElement() {
    RectTransform* rt = RectTransform::Create("LinkElement", nullptr);
    rt->SetSizeDelta({900, 64});
    rt->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 64;
    auto* element = rt->gameObject()->AddComponent<PrivacyLinkElement>();
    // Label and button share one object and there is no background image. The label must therefore
    // keep receiving touches, or the button could not be pressed.
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = 26;
    label->alignment = Align::MiddleLeft;
    label->color = kLink;
    element->label = label;
    element->button = rt->gameObject()->AddComponent<Button>();
    return rt->gameObject();
}

// The container that the host instantiates. It holds no screens of its own, just the template for
// each one.
GameObject* BuildCanvas() {
    GameObject* root = GameObject::Create("ZantryPrivacyCanvas");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = 30000;  // above the game's screens
    auto* privacy = root->AddComponent<PrivacyCanvas>();
    // These are names, not built objects. Each must match a name passed to Register(), or there is
    // no builder behind it.
    privacy->privacyScreenTemplate = {PrivacyCanvasTemplates::kConsentScreen};
    privacy->learnMoreScreenTemplate = {PrivacyCanvasTemplates::kLearnMoreScreen};
    privacy->partnersScreenTemplate = {PrivacyCanvasTemplates::kPartnersScreen};
    privacy->settingsScreenTemplate = {PrivacyCanvasTemplates::kSettingsScreen};
    privacy->cmpSettingsScreenTemplate = {PrivacyCanvasTemplates::kCmpSettingsScreen};
    privacy->deleteScreenTemplate = {PrivacyCanvasTemplates::kDeleteScreen};
    privacy->accessDataScreenTemplate = {PrivacyCanvasTemplates::kAccessDataScreen};
    privacy->popupScreenTemplate = {PrivacyCanvasTemplates::kPopupScreen};
    privacy->loadingScreenTemplate = {PrivacyCanvasTemplates::kLoadingScreen};
    // An event system of the canvas's own, kept as its child. It starts inactive and is handed to
    // PrivacyCanvas, so creating the canvas does not by itself put a second active one beside the
    // game's.
    GameObject* events = GameObject::Create("EventSystem");
    events->transform()->SetParent(root->transform(), false);
    events->AddComponent<Engine::UI::EventSystem>();
    events->SetActive(false);
    privacy->eventSystem = events;
    return root;
}
}  // namespace

// Stores the builders' addresses without running them. It has to run before any of these names is
// instantiated. A new screen needs a name, a builder and a line here, and a field set in
// BuildCanvas if the canvas is to open it.
void PrivacyCanvasTemplates::Register() {
    Engine::Templates::Register(kCanvas, &BuildCanvas);
    Engine::Templates::Register(kConsentScreen, &BuildConsentScreen);
    Engine::Templates::Register(kLearnMoreScreen, &BuildLearnMoreScreen);
    Engine::Templates::Register(kPartnersScreen, &BuildPartnersScreen);
    Engine::Templates::Register(kSettingsScreen, &BuildSettingsScreen);
    Engine::Templates::Register(kCmpSettingsScreen, &BuildCmpSettingsScreen);
    Engine::Templates::Register(kDeleteScreen, &BuildDeleteScreen);
    Engine::Templates::Register(kAccessDataScreen, &BuildAccessDataScreen);
    Engine::Templates::Register(kPopupScreen, &BuildPopupScreen);
    Engine::Templates::Register(kLoadingScreen, &BuildLoadingScreen);
    Engine::Templates::Register(kLinkElement, &BuildLinkElement);
}

}  // namespace Zantry::Moxel::Privacy::UI
