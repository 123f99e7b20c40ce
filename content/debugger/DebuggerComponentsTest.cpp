// Tabbed pages, typing into the debugger's input widgets, and the small components the
// templates carry: the toggle binding, the spinner, the safe-area fit and the instruction
// popup.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/debugger/DebuggerTemplates.h"
#include "content/debugger/DebuggerTestSupport.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHooks.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/DebugComponents.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/DebuggerScreens.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"

namespace {

using namespace Zantry::Moxel::Debugger;
using Content::DebuggerTesting::ForgetDebugger;
using Content::DebuggerTesting::PageOf;
using Engine::Input::InputFeed;
using Engine::Input::Key;
using Engine::UI::RectTransform;

// A tab's content, built when the tab is selected.
class TabPage : public Screen {
public:
    // The vector is allocated once and never freed, so a page hidden during static teardown could
    // still write to it. All tabs of the process share it, which is why the fixture's constructor
    // clears it.
    static std::vector<std::string>& Calls() {
        static auto* calls = new std::vector<std::string>();
        return *calls;
    }
    // The log entry and the label both come from title, so the title has to be set by the
    // template's factory before the tab is shown. The label puts the title in the value half of
    // its pair, which is the half Texts reads back.
    void OnScreenShow() override {
        Calls().push_back("show " + title);
        Label("In", title);
    }
    void OnScreenHide() override { Calls().push_back("hide " + title); }
};

// A page built by a test's callback.
class BuiltPage : public CustomDebugger {
public:
    explicit BuiltPage(std::function<void(Screen&)> build) : build_(std::move(build)) {}
    std::string GetTitle() override { return "Typing"; }
    int GetOrderIndex() override { return 5; }
    // The callback runs when the screen is built, not when the page is registered. The tests
    // capture their locals by reference, so the building has to happen while the test body is
    // still running.
    void SetupScreen(Screen& screen) override { build_(screen); }

private:
    std::function<void(Screen&)> build_;
};

// Gives each test a debugger with nothing left over from the one before, on a 1080 by 1920 screen
// without insets. The world and env members exist before the constructor body runs and outlive the
// destructor body, so both bodies can work on engine objects.
class DebuggerComponentsTest : public ::testing::Test {
protected:
    // Leftovers of an earlier test are dropped first, so the hooks, templates and facts set below
    // start from a clean state. Tests that need another screen size change it before they call
    // Open.
    DebuggerComponentsTest() {
        ForgetDebugger();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1080, 1920));
        Engine::RegisterInputHooks();
        Engine::RegisterUiHooks();
        Content::DebuggerTemplates::Register();
        // Pinning the debug-build fact keeps the answer independent of how the test binary itself
        // was built.
        DebuggerAccessFacts facts;
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
        // Scripted taps and typed text reach the widgets through an event system, so one is put in
        // the world before a page is opened.
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        TabPage::Calls().clear();
    }
    ~DebuggerComponentsTest() override {
        ForgetDebugger(true);
        Engine::Input::InputSystem::Reset();
    }
    // The result of TryOpen is not looked at here. A caller notices trouble when the page it looks
    // up on the returned canvas is null.
    DebuggerCanvas* Open() {
        Debugger::TryOpen();
        return Debugger::GetOrCreateDebugger();
    }
    // Opens the debugger on the registered custom page and lets it build; null when the
    // canvas has no such page.
    CustomDebuggerScreen* ShowCustomPage() {
        auto* page = PageOf<CustomDebuggerScreen>(Open());
        // A gtest ASSERT can't be used in a function that returns a value, so the failure travels
        // back as null and the caller asserts on it.
        if (!page) return nullptr;
        Debugger::Show(page);
        // Callers go on to tap widgets by their screen rectangle or to compare rectangles, so the
        // page has to be built and laid out before it is handed back.
        world.Step(2);
        return page;
    }
    // Taps the middle of the target's rectangle in screen pixels, then runs frames until the
    // scripted gesture is over, with 120 as the limit. The last step gives handlers a frame to act
    // on the release. The target must have a RectTransform, as the pointer is used unchecked.
    void TapOn(const Engine::Component* target) {
        const Engine::Rect at = target->GetComponent<RectTransform>()->ScreenRect();
        Engine::Input::ScriptedInput::Tap(at.center());
        world.StepUntil([] { return Engine::Input::ScriptedInput::IsIdle(); }, 120);
        world.Step();
    }
    // Key down and key up fall in separate frames, so the input code sees a press and then a
    // release instead of both at once.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        world.Step();
        InputFeed::KeyUp(key);
        world.Step();
    }
    // Registers factories and builds nothing yet; the objects appear when the templates are
    // instantiated. The test calls this before Open, so that the canvas knows of the page when it
    // is created.
    static void RegisterTabbedPage() {
        auto tab = [](const char* name, const char* title, const char* image) {
            // The factory outlives this function and keeps bare char pointers. That works because
            // the arguments are string literals, which live as long as the program; a temporary
            // string's c_str() would dangle.
            Engine::Templates::Register(name, [title, image] {
                RectTransform* rt = RectTransform::Create("Tab", nullptr);
                auto* page = rt->gameObject()->AddComponent<TabPage>();
                page->title = title;
                page->image = image;
                return rt->gameObject();
            });
        };
        tab("Test/FirstTab", "First", "debugger/first");
        // The second tab has an empty image on purpose: its button must switch the icon object
        // off, while the first one's shows the sprite.
        tab("Test/SecondTab", "Second", "");
        Engine::Templates::Register("Test/Tabbed", [] {
            RectTransform* rt = RectTransform::Create("TabbedScreen", nullptr);
            rt->SetAnchors({0, 0}, {1, 1});
            auto* tabbed = rt->gameObject()->AddComponent<TabbedScreen>();
            tabbed->title = "Tabs";
            RectTransform* bar = RectTransform::Create("Bar", rt->transform());
            // The bar covers the top tenth of the page and the content the nine tenths below it.
            // With a size delta of zero a rectangle is exactly its anchor area, so on a page 1000
            // units high the bar is 100 high and the content 900.
            bar->SetAnchors({0, 0.9f}, {1, 1});
            bar->SetSizeDelta({0, 0});
            tabbed->_tabParent = bar->transform();
            RectTransform* content = RectTransform::Create("Content", rt->transform());
            content->SetAnchors({0, 0}, {1, 0.9f});
            content->SetSizeDelta({0, 0});
            // Tabs and their widgets are put under this parent, beside each other. The test relies
            // on that when it compares the tab's parent with the host's and counts the children
            // there.
            tabbed->SetParent(content->transform());
            tabbed->_buttonTemplate = Content::DebuggerTemplates::kTabButton;
            tabbed->_tabTemplates = {"Test/FirstTab", "Test/SecondTab"};
            return rt->gameObject();
        });
        DebuggerCanvas::AddScreenTemplate("Test/Tabbed");
    }
    // Collects the value texts of the label pairs in the order the screen holds them. Widgets of
    // other types fail the cast and are skipped.
    static std::vector<std::string> Texts(const Screen& screen) {
        std::vector<std::string> texts;
        for (const auto& w : screen.GetAll())
            if (auto* pair = dynamic_cast<DebugTextPair*>(w.Get()))
                texts.push_back(pair->_value->text);
        return texts;
    }

    // Declared before env, so the world is built first and destroyed last, and the environment can
    // be taken down while the world still exists.
    Engine::Testing::TestWorld world;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
};

TEST_F(DebuggerComponentsTest, ATabbedPageBuildsOneButtonPerTabAndShowsOneTabAtATime) {
    RegisterTabbedPage();
    DebuggerCanvas* canvas = Open();
    auto* tabbed = PageOf<TabbedScreen>(canvas);
    ASSERT_NE(tabbed, nullptr);
    Debugger::Show(tabbed);
    world.Step(2);

    // The first tab on show, its widgets in the host's parent, the header following.
    ASSERT_NE(tabbed->CurrentTab(), nullptr);
    EXPECT_EQ(tabbed->CurrentTab()->title, "First");
    EXPECT_EQ(tabbed->title, "Tabs - First");
    EXPECT_EQ(canvas->Header()->_title->text, "Tabs - First");
    EXPECT_EQ(Texts(*tabbed->CurrentTab()), std::vector<std::string>{"First"});
    EXPECT_EQ(tabbed->CurrentTab()->Parent(), tabbed->Parent());

    // The buttons are read from the bar in child order, which has to match the order of
    // _tabTemplates. A child without a TabButton is passed over.
    std::vector<TabButton*> buttons;
    for (int i = 0; i < tabbed->_tabParent->childCount(); ++i)
        if (auto* b = tabbed->_tabParent->GetChild(i)->gameObject()->GetComponent<TabButton>())
            buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->TextRenderer->text, "First");
    EXPECT_EQ(buttons[1]->TextRenderer->text, "Second");
    EXPECT_TRUE(buttons[0]->ImageRenderer->gameObject()->activeSelf()) << "it has an icon";
    EXPECT_EQ(buttons[0]->ImageRenderer->sprite, "debugger/first");
    EXPECT_FALSE(buttons[1]->ImageRenderer->gameObject()->activeSelf());

    // A tap on the second: the first is told it hides and goes; only the second's widgets.
    TapOn(buttons[1]->Button.Get());
    world.Step();
    EXPECT_EQ(tabbed->CurrentTab()->title, "Second");
    EXPECT_EQ(canvas->Header()->_title->text, "Tabs - Second");
    // The order matters as much as the entries: the old tab hears that it hides before the new one
    // is shown, and the first tab has been shown once, not again on the switch.
    EXPECT_EQ(TabPage::Calls(),
              (std::vector<std::string>{"show First", "hide First", "show Second"}));
    // Counts what is left under the shared parent, adding each comparison as 0 or 1. A destroyed
    // object can still be listed as a child for a while, so those that are no longer alive are
    // skipped; otherwise the first tab and its label could be counted too.
    int tabs = 0, pairs = 0;
    for (int i = 0; i < tabbed->Parent()->childCount(); ++i) {
        auto* child = tabbed->Parent()->GetChild(i)->gameObject();
        if (!child->IsAlive()) continue;
        tabs += child->GetComponent<TabPage>() != nullptr;
        pairs += child->GetComponent<DebugTextPair>() != nullptr;
    }
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(pairs, 1);

    // Shown again later, it starts from the first tab.
    Debugger::Previous();
    Debugger::Show(tabbed);
    world.Step();
    EXPECT_EQ(tabbed->CurrentTab()->title, "First");
}

TEST_F(DebuggerComponentsTest, TextTypedOnTheKeyboardReachesTheInputWidgetsCallbacks) {
    // The widget callbacks write into these lists by reference. Comparing a whole list later also
    // proves how often a callback ran, not just what it was given.
    std::vector<std::string> tapped, ended, changed;
    std::vector<int> numbers;
    // These stay null until the page is built, so the assertion after ShowCustomPage tells whether
    // the build callback ran.
    DebugButtonWithInputField *withInput = nullptr, *field = nullptr, *number = nullptr;
    DebugCustomUtility::Register("TypingPage", [&] {
        return std::make_shared<BuiltPage>([&](Screen& s) {
            withInput = s.ButtonWithInput("Send", "Message",
                                          [&](const std::string& t) { tapped.push_back(t); });
            withInput->_valueChangedCallback = [&](const std::string& t) { changed.push_back(t); };
            field = s.InputField("Name", "Your name",
                                 [&](const std::string& t) { ended.push_back(t); });
            number = s.ButtonWithIntegerInput("Level", 1, [&](int v) { numbers.push_back(v); });
        });
    });
    ASSERT_NE(ShowCustomPage(), nullptr);
    ASSERT_TRUE(withInput && field && number);

    TapOn(withInput->_inputField.Get());
    ASSERT_TRUE(withInput->_inputField->isFocused());
    // Typing "strike", deleting one character and adding "es" goes through "strik" to "strikes".
    // The result is right only if the backspace acts on the end of the text, between the two
    // pieces.
    InputFeed::Text("strike");
    world.Step();
    Press(Key::Backspace);
    InputFeed::Text("es");
    world.Step();
    Press(Key::Enter);
    EXPECT_EQ(withInput->_inputField->text(), "strikes");
    EXPECT_EQ(changed.back(), "strikes");
    TapOn(withInput->_button.Get());
    // A single entry shows that neither the typing nor Enter fired the button's callback; the tap
    // on the button did, with the text as it stood then.
    EXPECT_EQ(tapped, std::vector<std::string>{"strikes"});

    // The end of an edit hands the plain input its text.
    TapOn(field->_inputField.Get());
    InputFeed::Text("Ada");
    world.Step();
    Press(Key::Enter);
    EXPECT_EQ(ended, std::vector<std::string>{"Ada"});

    // The integer input keeps the digits of what is typed.
    TapOn(number->_inputField.Get());
    // The field starts with the text "1". The backspace empties it, "1x2" then loses its x, and
    // the button hands over 12. Without the backspace the old digit would remain in the number.
    Press(Key::Backspace);
    InputFeed::Text("1x2");
    world.Step();
    Press(Key::Enter);
    TapOn(number->_button.Get());
    EXPECT_EQ(numbers, std::vector<int>{12});
}

// A toggle binding whose state lives in a static, so the test can change the state behind the
// component's back and see when the component reads it again. The value survives from test to test
// and has to be set before use.
class SwitchOf : public DebugToggleComponent {
public:
    static bool& Stored() {
        static bool stored = false;
        return stored;
    }
    bool DefaultButtonState() override { return Stored(); }
    // The state is stored before it is shown, so a later read of the default state agrees with
    // what the toggle displays.
    void SetEnabled(bool flag) override {
        Stored() = flag;
        Show(flag);
    }
};

// On a screen half the canvas's reference size every value line of a row is drawn at its
// name's scale and inside the row, which grows for more values than one line's height.
TEST_F(DebuggerComponentsTest, ARowHoldsEveryValueLineAtItsNamesScale) {
    // The size is changed before ShowCustomPage creates the canvas, so the canvas takes its scale
    // from the small screen from the start.
    Engine::Screen::SetSize(540, 960);
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 540, 960));
    DebugRowLabel *one = nullptr, *four = nullptr, *after = nullptr;
    DebugCustomUtility::Register("RowsPage", [&] {
        return std::make_shared<BuiltPage>([&](Screen& s) {
            one = s.RowLabel("ZM Version", "1.0.0");
            four = s.RowLabel("Ad Network",
                              std::vector<std::string>{"iOS", "Adapter", "Android", "Adapter"});
            after = s.RowLabel("Last", "2026-12-28");
        });
    });
    ASSERT_NE(ShowCustomPage(), nullptr);
    ASSERT_TRUE(one && four && after);
    const auto rectOf = [](const Engine::Component* c) {
        return c->GetComponent<RectTransform>()->ScreenRect();
    };
    // All rectangles are in screen pixels, so a row and its value lines can be compared directly
    // although they sit at different depths. lossyScale multiplies the scales of all parents,
    // which makes a line that is scaled twice, or not at all, stand out against the name.
    for (DebugRowLabel* row : {one, four, after}) {
        const Engine::Rect r = rectOf(row);
        const float nameScale = row->rowName->transform()->lossyScale().x;
        Engine::Transform* values = row->rowValuesParent->transform();
        for (int i = 0; i < values->childCount(); ++i) {
            Engine::GameObject* line = values->GetChild(i)->gameObject();
            // An inactive line isn't drawn, so its scale and place say nothing about what the
            // player sees.
            if (!line->activeSelf()) continue;
            SCOPED_TRACE(row->rowName->text + " / " +
                         line->GetComponent<Engine::UI::Label>()->text);
            EXPECT_NEAR(line->transform()->lossyScale().x, nameScale, 1e-4f);
            const Engine::Rect v = rectOf(line->transform());
            // Half a pixel of slack on each side absorbs float rounding in the layout without
            // hiding a line that really sticks out.
            EXPECT_GE(v.x, r.x - 0.5f);
            EXPECT_LE(v.xMax(), r.xMax() + 0.5f);
            EXPECT_GE(v.y, r.y - 0.5f);
            EXPECT_LE(v.yMax(), r.yMax() + 0.5f);
        }
    }
    EXPECT_GT(rectOf(four).height, rectOf(one).height);
    // Screen y grows upwards, so the top of the later row (yMax) has to be at or under the bottom
    // of the tall one (y). If the tall row ends at y 500, the next may reach up to 500.5.
    EXPECT_LE(rectOf(after).yMax(), rectOf(four).y + 0.5f) << "the next row starts below it";
}

// A page with more rows than the body holds is dragged up to its last row, which then lies
// inside the body; the first row has left it.
TEST_F(DebuggerComponentsTest, APageTallerThanTheBodyIsDraggedToItsLastRow) {
    Engine::Screen::SetSize(540, 960);
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 540, 960));
    std::vector<DebugRowLabel*> rows;
    DebugCustomUtility::Register("LongPage", [&] {
        return std::make_shared<BuiltPage>([&](Screen& s) {
            for (int i = 0; i < 30; ++i)
                rows.push_back(s.RowLabel("Row " + std::to_string(i), "value"));
        });
    });
    ASSERT_NE(ShowCustomPage(), nullptr);
    ASSERT_EQ(rows.size(), 30u);
    const auto rectOf = [](const Engine::Component* c) {
        return c->GetComponent<RectTransform>()->ScreenRect();
    };
    // Taken once and kept, as dragging moves the rows and not the body around them.
    const Engine::Rect body =
        Debugger::GetOrCreateDebugger()->_bodyRoot->GetComponent<RectTransform>()->ScreenRect();
    // Looks at the vertical extent only, since that is the direction the page is dragged in. A row
    // that is partly cut off counts as outside.
    const auto inside = [&](const Engine::Rect& r) {
        return r.y >= body.y - 0.5f && r.yMax() <= body.yMax() + 0.5f;
    };
    // These two checks make the rest meaningful: if all thirty rows fitted, the loop below would
    // never swipe and the test would prove nothing about dragging.
    ASSERT_TRUE(inside(rectOf(rows.front())));
    ASSERT_FALSE(inside(rectOf(rows.back()))) << "the last row starts below the body";

    // Stops as soon as the last row is in view, and after eight swipes at the latest, so a page
    // that doesn't scroll fails the check below instead of looping forever.
    for (int i = 0; i < 8 && !inside(rectOf(rows.back())); ++i) {
        // The finger goes up the middle of the 540 pixel wide screen, from 80 pixels above the
        // body's bottom edge to 80 below its top, so both ends of the drag are on the body.
        Engine::Input::ScriptedInput::Swipe({270, body.y + 80}, {270, body.yMax() - 80}, 0.3f);
        world.StepUntil([] { return Engine::Input::ScriptedInput::IsIdle(); }, 240);
        // A second of world time lets any glide after the release come to rest, so the rows are
        // measured standing still.
        world.Advance(1.0f);
    }
    EXPECT_TRUE(inside(rectOf(rows.back())));
    EXPECT_FALSE(inside(rectOf(rows.front())));
}

TEST_F(DebuggerComponentsTest, AToggleComponentShowsItsDefaultStateAtStartAndOnUpdate) {
    // The page is instantiated straight from its template, without a canvas, because the toggle
    // and its binding need nothing from an open debugger.
    auto* page = Engine::Templates::Instantiate(Content::DebuggerTemplates::kCustomScreen)
                     ->GetComponent<Screen>();
    std::vector<bool> calls;
    DebugToggleButton* toggle = page->Toggle("Switch", false, [&](bool v) { calls.push_back(v); });
    // The stored state differs from the false the toggle was created with, so a true after the
    // first frame can have come only from the binding.
    SwitchOf::Stored() = true;
    auto* binding = toggle->gameObject()->AddComponent<SwitchOf>();
    world.Step();
    EXPECT_TRUE(toggle->Value()) << "the default state at start";
    SwitchOf::Stored() = false;
    // No frame is stepped from here on: UpdateEnabled and SetEnabled have to change the toggle
    // within the call.
    binding->UpdateEnabled();
    EXPECT_FALSE(toggle->Value());
    binding->SetEnabled(true);
    EXPECT_TRUE(SwitchOf::Stored());
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(calls.empty()) << "showing a state calls nobody back";
}

TEST_F(DebuggerComponentsTest, TheSpinnerTurnsBySpeedAndFrameTimeAndTheSafeAreaFitsItsAnchors) {
    auto* spinner = Engine::GameObject::Create("Spinner")->AddComponent<DebugSpinner>();
    spinner->speed = 90;
    // 90 degrees a second for half a second is 45 degrees. The tolerance of 2 covers a frame more
    // or less, which at 60 frames a second is 1.5 degrees. Adding 360 before the remainder brings
    // a negative angle into the same range.
    world.Advance(0.5f);
    const float turned = spinner->transform()->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(turned + 360.0f, 360.0f), 45.0f, 2.0f);

    // A notch of 100 px at the top and a bar of 60 px at the bottom.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 60, 1080, 1920 - 160));
    struct Case {
        bool ignoreNotch;
        float top;
    };
    // The bottom anchor is 60 / 1920 = 0.03125 in both cases. The top one is 1820 / 1920, about
    // 0.948, or a full 1 when the notch is ignored; the flag has no effect on the bottom bar.
    for (const Case c : {Case{false, (1920.0f - 100) / 1920}, Case{true, 1.0f}}) {
        RectTransform* rt = RectTransform::Create("Area", nullptr);
        auto* fit = rt->gameObject()->AddComponent<SafeAreaRectTransform>();
        // Set before the first step, so the flag is in place when the component fits the
        // rectangle.
        fit->ignoreNotch = c.ignoreNotch;
        world.Step();
        EXPECT_FLOAT_EQ(rt->anchorMin().y, 60.0f / 1920) << c.ignoreNotch;
        EXPECT_FLOAT_EQ(rt->anchorMax().y, c.top) << c.ignoreNotch;
        EXPECT_FLOAT_EQ(rt->anchorMin().x, 0);
        EXPECT_FLOAT_EQ(rt->anchorMax().x, 1);
    }
}

TEST_F(DebuggerComponentsTest,
       TheInstructionPopupListsTheIdsByConsentCopiesThemAndClosesWithItsButton) {
    auto privacy = std::make_shared<Zantry::Moxel::Privacy::Testing::StubPrivacyCore>();
    privacy->SetIds("vendor-7", 1, "ad-id-9", true);
    // The service is registered before the popup is instantiated, so the popup finds the stub
    // whenever it looks for it.
    Zantry::Moxel::Core::ZantryMoxelServices::Add<Zantry::Moxel::Privacy::IPrivacyCore>(privacy);
    auto* popup = Engine::Templates::Instantiate(Content::DebuggerTemplates::kInstructionPopup)
                      ->GetComponent<ZantryDebuggerInstructionPopup>();
    ASSERT_NE(popup, nullptr);
    world.Step();
    // The popup puts itself away in its first frame and waits there until Show is called.
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    struct Case {
        bool consent, showUserId;
    };
    // The same popup is shown three times, so each round also checks that nothing of the round
    // before sticks. The advertising id's pair is on display in the first round only, where both
    // flags are true.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.consent) + " " + std::to_string(c.showUserId));
        privacy->SetConsents(c.consent, false);
        int pressed = 0;
        popup->Show("Send these ids to the team", c.showUserId, [&] { ++pressed; });
        world.Step();
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->_debugPopup->_text->text, "Send these ids to the team");
        EXPECT_EQ(popup->_idParent->activeSelf(), c.showUserId);
        EXPECT_EQ(popup->_deviceId->text, "Idfv :" + privacy->GetVendorId());
        EXPECT_EQ(popup->_secondPair->activeSelf(), c.showUserId && c.consent);
        // Depends on consent alone: in the third round the pair is hidden, yet its text is filled
        // in and its button still copies.
        if (c.consent) {
            EXPECT_EQ(popup->_secondPairText->text, "Idfa :" + privacy->GetAdvertisingId(false));
            popup->_secondPairbutton->onClick.Invoke();
            EXPECT_EQ(Engine::Clipboard::GetText(), privacy->GetAdvertisingId(false));
        }
        // In the rounds with consent the clipboard holds the advertising id at this point, so
        // finding the vendor id afterwards shows that this button replaced it.
        popup->_copyButton->onClick.Invoke();
        EXPECT_EQ(Engine::Clipboard::GetText(), privacy->GetVendorId()) << "the bare id";
        popup->_debugPopup->_button->onClick.Invoke();
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_EQ(pressed, 1);
    }
}

}  // namespace
