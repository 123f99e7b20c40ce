/*
 * Builds the log console and event console pages in code. Each builder creates a tree of game
 * objects, adds the page or row component and fills that component's fields with the labels,
 * buttons and containers just made. Pages refer to their rows and sessions by template name, so
 * the names that Register files must match the ones the pages store. Sub-pages are built together
 * with their page, as inactive children, and are reached through pointers. Register files the five
 * builders first and then puts the two page names on the canvas.
 */
#include "content/debugger/DebuggerLogEventTemplates.h"

#include <string>

#include "content/debugger/DebuggerTemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/pages/EventConsole.h"
#include "sdk/debugger/pages/EventConsoleExport.h"
#include "sdk/debugger/pages/LogConsoleDebugScreen.h"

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
using T = DebuggerLogEventTemplates;

// Issue tints of the console's rows.
const Color kException(0.62f, 0.12f, 0.55f, 1);
// Besides tinting errors, this is the log console's own image colour, the recording dot and the
// failed-event marker, so a change here shows in both consoles.
const Color kError(0.85f, 0.15f, 0.15f, 1);
const Color kWarning(0.95f, 0.75f, 0.10f, 1);
const Color kSent(0.15f, 0.70f, 0.30f, 1);
const Color kSending(0.95f, 0.60f, 0.10f, 1);

// Corners are fractions of the parent, with y growing upwards. Callers that leave the text empty
// store the label on a component, which writes it at run time.
Label* Caption(Transform* parent, Vector2 min, Vector2 max, float size, Color color = kText,
               Align align = Align::MiddleLeft, const std::string& text = "") {
    // Text takes the alignment before the colour, the reverse of Caption's own parameter order.
    Label* label = Text("Text", parent, min, max, size, align, color);
    label->text = text;
    return label;
}

Engine::UI::Button* Press(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                          const std::string& caption, Color color = kButton) {
    // MakeButton hands the caption label back through this reference, which lets the font be
    // changed after the button exists.
    Engine::Ref<Label> text;
    Engine::UI::Button* button = MakeButton(name, parent, min, max, color, &text, caption);
    text->fontSize = 28;
    text->bold = false;
    return button;
}

// A vertical list that sizes itself to its rows.
RectTransform* List(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = Area(name, parent, min, max);
    // Puts the vertical layout group on the object. SubPage looks that group up again, so the two
    // helpers have to stay in step.
    VerticalList(rt, 6);
    return rt;
}

// Makes a page of type S that fills its parent. S must be a component with a title member. The
// caller stores the returned pointer on the owning screen, which is how that screen later finds
// the page to open.
template <class S>
S* SubPage(const std::string& name, Transform* parent, const std::string& title) {
    RectTransform* rt = List(name, parent, {0, 0}, {1, 1});
    // Relies on List having added the layout group to this same object.
    static_cast<Engine::UI::VerticalLayoutGroup*>(
        rt->gameObject()->GetComponent<Engine::UI::VerticalLayoutGroup>())
        ->padding = {20, 20, 20, 20};
    auto* screen = rt->gameObject()->AddComponent<S>();
    screen->title = title;
    // The sub-page covers its parent's whole area, so it has to start inactive or it would lie
    // over the page it belongs to.
    rt->gameObject()->SetActive(false);
    return screen;
}

// Builds one switch of the row at the top of the log console. The vertical band is fixed here, so
// the callers only divide the width: 0.02 to 0.34, 0.35 to 0.66 and 0.67 to 0.98.
LogTypeFields TypeFields(const std::string& name, Transform* parent, float x0, float x1,
                         Color color) {
    LogTypeFields fields;
    RectTransform* rt = Area(name, parent, {x0, 0.93f}, {x1, 0.99f});
    // The switch's panel takes the tap.
    Fill(rt, kRow);
    fields.toggle = rt->gameObject()->AddComponent<Engine::UI::Toggle>();
    // Kept with the switch because the console also tints the list rows of this type with it.
    fields.color = color;
    Fill(Area("Swatch", rt->transform(), {0.03f, 0.2f}, {0.15f, 0.8f}), color, false);
    // Left empty here; the console writes the type and its count into it, such as "Error (2)".
    fields.titleText = Caption(rt->transform(), {0.2f, 0}, {1, 1}, 26);
    return fields;
}

// The page is stacked in bands from the top: switches down to 0.93, search from 0.92 to 0.86,
// buttons from 0.85 to 0.80 and the issue list below 0.79. Moving one band means moving its
// neighbours too. The message popup lies over the middle of the list on purpose, from 0.25 to
// 0.75.
GameObject* BuildLogConsole() {
    RectTransform* root = Area("LogConsoleDebugScreen", nullptr, {0, 0}, {1, 1});
    auto* screen = root->gameObject()->AddComponent<LogConsoleDebugScreen>();
    screen->title = "Log Console";
    screen->orderIndex = 20;
    screen->image = "debugger/LogConsole";
    screen->imageColor = kError;
    Transform* t = root->transform();
    screen->exceptionFields = TypeFields("Exception", t, 0.02f, 0.34f, kException);
    screen->errorFields = TypeFields("Error", t, 0.35f, 0.66f, kError);
    screen->warningFields = TypeFields("Warning", t, 0.67f, 0.98f, kWarning);

    RectTransform* search = Area("Search", t, {0.02f, 0.86f}, {0.62f, 0.92f});
    Fill(search, Color::white());
    auto* field = search->gameObject()->AddComponent<Engine::UI::InputField>();
    field->textComponent = Caption(search->transform(), {0.02f, 0}, {1, 1}, 28, kDark);
    // Placeholder and typed text share one rectangle, so the hint stands exactly where the input
    // will appear.
    field->placeholder = Caption(search->transform(), {0.02f, 0}, {1, 1}, 28,
                                 Color(0.6f, 0.6f, 0.65f, 1), Align::MiddleLeft, "Search");
    screen->searchInputField = field;
    screen->searchCountText =
        Caption(t, {0.64f, 0.86f}, {0.98f, 0.92f}, 28, kText, Align::MiddleRight);
    screen->clearAllButton = Press("ClearAll", t, {0.02f, 0.80f}, {0.32f, 0.85f}, "Clear all");
    screen->optionButton = Press("Options", t, {0.35f, 0.80f}, {0.65f, 0.85f}, "Options");
    screen->scrollDownButton = Press("ScrollDown", t, {0.68f, 0.80f}, {0.98f, 0.85f}, "Bottom");

    RectTransform* view = Area("Issues", t, {0.02f, 0.01f}, {0.98f, 0.79f});
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
    // Both corners sit at y = 1, so the content starts as a strip of no height along the top edge
    // and gets its height from the size fitter.
    RectTransform* content = List("Content", view->transform(), {0, 1}, {1, 1});
    // With the pivot on the top edge, added height extends downwards and the first row stays in
    // place.
    content->SetPivot({0.5f, 1});
    content->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    screen->issuesScrollRect = scroll;
    screen->issueListItemParent = content->transform();
    // A template name, not an object: rows are made from what BuildLogItem returns, so this key
    // has to be registered as well.
    screen->issueListItemTemplate = T::kLogItem;

    RectTransform* popupRt = Area("MessagePopup", t, {0.05f, 0.25f}, {0.95f, 0.75f});
    Fill(popupRt, kPopup);
    auto* popup = popupRt->gameObject()->AddComponent<DebugLogMessagePopup>();
    popup->_headerText = Caption(popupRt->transform(), {0.04f, 0.8f}, {0.96f, 0.98f}, 28, kDark);
    popup->_bodyText =
        Caption(popupRt->transform(), {0.04f, 0.18f}, {0.96f, 0.8f}, 24, kDark, Align::UpperLeft);
    popup->_closeScreen =
        Press("Close", popupRt->transform(), {0.3f, 0.03f}, {0.7f, 0.15f}, "Close");
    screen->logMessagePopup = popup;

    auto* options = SubPage<LogsOptionDebugScreen>("LogsOptionDebugScreen", t, "Log Options");
    Label* hint = Caption(options->transform(), {0, 0}, {1, 0}, 28, kWarning, Align::MiddleCenter,
                          "Restart the application to apply the change.");
    // The hint's corners give it no height of its own (both at y = 0), so the list has to take the
    // height from this element.
    hint->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 60;
    // Hidden until the options page finds that a setting differs from its starting value.
    hint->gameObject()->SetActive(false);
    options->restartLogsView = hint->gameObject();
    screen->optionScreen = options;
    return root->gameObject();
}

GameObject* BuildLogItem() {
    RectTransform* rt = RectTransform::Create("DebugLogMessageListItem", nullptr);
    rt->SetSizeDelta({1000, 90});
    // Repeats the height of the size above, because a layout group goes by the preferred height
    // when it arranges the rows.
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 90;
    auto* item = rt->gameObject()->AddComponent<DebugLogMessageListItem>();
    // The background is stored because the console recolours it by issue type; the dark text is
    // chosen to be read on those tints.
    item->_image = Fill(rt, kRow);
    item->_button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    item->_headerText = Caption(rt->transform(), {0.02f, 0.45f}, {0.98f, 1}, 26, kDark);
    item->_bodyText = Caption(rt->transform(), {0.02f, 0}, {0.98f, 0.45f}, 20, kDark);
    return rt->gameObject();
}

// Template of one event row, in four columns: name above details up to 0.6, time up to 0.8, status
// from 0.82 to 0.87 and the info button from 0.89.
GameObject* BuildEventRow() {
    RectTransform* rt = RectTransform::Create("EventConsoleItem", nullptr);
    rt->SetSizeDelta({1000, 90});
    rt->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 90;
    Fill(rt, kRow, false);
    auto* row = rt->gameObject()->AddComponent<EventConsoleItem>();
    row->eventNameText = Caption(rt->transform(), {0.02f, 0.5f}, {0.6f, 1}, 28, kText);
    row->details = Caption(rt->transform(), {0.02f, 0}, {0.6f, 0.5f}, 20, kText);
    row->timestamp = Caption(rt->transform(), {0.6f, 0}, {0.8f, 1}, 24, kText, Align::MiddleRight);
    // The three status markers share one rectangle and are all built active, so the row has to
    // switch on the one that fits the event's state and switch the others off.
    row->sendingStatus =
        Fill(Area("Sending", rt->transform(), {0.82f, 0.25f}, {0.87f, 0.75f}), kSending, false)
            ->gameObject();
    row->sentStatus =
        Fill(Area("Sent", rt->transform(), {0.82f, 0.25f}, {0.87f, 0.75f}), kSent, false)
            ->gameObject();
    row->errorStatus =
        Fill(Area("Error", rt->transform(), {0.82f, 0.25f}, {0.87f, 0.75f}), kError, false)
            ->gameObject();
    row->infoButton = Press("Info", rt->transform(), {0.89f, 0.15f}, {0.99f, 0.85f}, "i");
    return rt->gameObject();
}

// Template of one session: a header above a nested list of event rows. Both lists carry a size
// fitter, so a new row makes the inner list taller and the session with it.
GameObject* BuildSession() {
    RectTransform* rt = List("EventConsoleSessionItem", nullptr, {0, 1}, {1, 1});
    rt->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    auto* session = rt->gameObject()->AddComponent<EventConsoleSessionItem>();
    RectTransform* head = RectTransform::Create("Head", rt->transform());
    head->gameObject()->AddComponent<Engine::UI::LayoutElement>()->preferredHeight = 60;
    Fill(head, kHeader, false);
    session->title = Caption(head->transform(), {0.02f, 0}, {0.8f, 1}, 28, kText);
    session->copyButton = Press("Copy", head->transform(), {0.82f, 0.1f}, {0.99f, 0.9f}, "Copy");
    RectTransform* rows = List("Events", rt->transform(), {0, 1}, {1, 1});
    rows->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    // Event rows go into the inner list; placed directly under the session they would mix with the
    // header.
    session->eventsContainer = rows->transform();
    return rt->gameObject();
}

// The toolbar takes the band from 0.93 to 0.99 and the sessions hang below it from 0.92.
GameObject* BuildEventConsole() {
    RectTransform* root = Area("EventConsoleListScreen", nullptr, {0, 0}, {1, 1});
    auto* screen = root->gameObject()->AddComponent<EventConsoleListScreen>();
    screen->title = "Event Console";
    screen->orderIndex = 30;
    screen->image = "debugger/EventConsole";
    screen->imageColor = kSent;
    Transform* t = root->transform();
    screen->_recordButton = Press("Record", t, {0.02f, 0.93f}, {0.22f, 0.99f}, "Record");
    // Recording and paused marks occupy the same spot, as do the two startup buttons below: each
    // pair shows one of two states, and the screen decides which is visible.
    screen->_recordingImage =
        Fill(Area("Recording", t, {0.23f, 0.94f}, {0.27f, 0.98f}), kError, false)->gameObject();
    screen->_pauseImage =
        Fill(Area("Paused", t, {0.23f, 0.94f}, {0.27f, 0.98f}), Color(0.6f, 0.6f, 0.65f, 1), false)
            ->gameObject();
    screen->_recordAtStartupBtnOn =
        Press("AtStartupOn", t, {0.29f, 0.93f}, {0.52f, 0.99f}, "Startup: on");
    screen->_recordAtStartupBtnOff =
        Press("AtStartupOff", t, {0.29f, 0.93f}, {0.52f, 0.99f}, "Startup: off", kRow);
    screen->_flushButton = Press("Flush", t, {0.54f, 0.93f}, {0.68f, 0.99f}, "Flush");
    screen->_filterButton = Press("Filter", t, {0.70f, 0.93f}, {0.84f, 0.99f}, "Filter");
    screen->_exportButton = Press("Export", t, {0.86f, 0.93f}, {0.98f, 0.99f}, "Export");
    // A strip of no height at 0.92. The fitter gives it the height of its sessions and the top
    // pivot makes it extend down the page.
    RectTransform* sessions = List("Sessions", t, {0.02f, 0.92f}, {0.98f, 0.92f});
    sessions->SetPivot({0.5f, 1});
    sessions->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    screen->_sessionContainer = sessions->transform();
    screen->_eventLogItemTemplate = T::kEventRow;
    screen->_sessionItemTemplate = T::kSession;

    // Built before the information page, which needs the pointer to open the error page from
    // there.
    auto* error = SubPage<EventConsoleErrorScreen>("EventConsoleErrorScreen", t, "Event Error");
    auto* info =
        SubPage<EventConsoleInformationScreen>("EventConsoleInformationScreen", t, "Event");
    info->errorScreen = error;
    screen->_eventInformationScreen = info;
    screen->_eventFiltersScreen =
        SubPage<EventConsoleFiltersScreen>("EventConsoleFiltersScreen", t, "Event Filters");
    screen->_exportMenuScreen =
        SubPage<EventConsoleExportMenuScreen>("EventConsoleExportMenuScreen", t, "Export");
    screen->_exportTypeScreen =
        SubPage<EventConsoleExportTypeScreen>("EventConsoleExportTypeScreen", t, "Export by Type");
    screen->_exportSelectScreen = SubPage<EventConsoleExportSelectScreen>(
        "EventConsoleExportSelectScreen", t, "Export Selected");
    return root->gameObject();
}
}  // namespace

// Has to run before the debugger is opened. Of the five templates only the two pages go to the
// canvas; rows and sessions are made by their pages, through the names stored in them.
void DebuggerLogEventTemplates::Register() {
    using Engine::Templates;
    Templates::Register(kLogConsole, &BuildLogConsole);
    Templates::Register(kLogItem, &BuildLogItem);
    Templates::Register(kEventConsole, &BuildEventConsole);
    Templates::Register(kEventRow, &BuildEventRow);
    Templates::Register(kSession, &BuildSession);
    DebuggerCanvas::AddScreenTemplate(kLogConsole);
    DebuggerCanvas::AddScreenTemplate(kEventConsole);
}

}  // namespace Content
