// The canvas's screen stack, popups and pluggable pages, and the widget API, with the
// authored templates.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/DebuggerScreens.h"
#include "sdk/debugger/framework/WidgetUtility.h"

namespace {

using namespace Zantry::Moxel::Debugger;

class Page : public CustomDebugger {
public:
    Page(std::string title, int order, bool canDisplay = true, bool throws = false)
        : title_(std::move(title)), order_(order), canDisplay_(canDisplay), throws_(throws) {}
    std::string GetTitle() override { return title_; }
    int GetOrderIndex() override { return order_; }
    bool CanDisplay() override { return canDisplay_; }
    void SetupScreen(Screen& screen) override {
        screen.Label("Page", title_);
        if (throws_) throw std::runtime_error("broken page");
        screen.Label("After", "built");
    }

private:
    std::string title_;
    int order_;
    bool canDisplay_, throws_;
};

class DebuggerStackTest : public ::testing::Test {
protected:
    DebuggerStackTest() {
        Reset();
        Content::DebuggerTemplates::Register();
        DebuggerAccessFacts facts;
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
    }
    ~DebuggerStackTest() override { Reset(); }
    static void Reset() {
        Debugger::Internal::Reset();
        WidgetUtility::Internal::Reset();
        DebugCustomUtility::Internal::Reset();
    }
    DebuggerCanvas* Open() {
        Debugger::TryOpen();
        return Debugger::GetOrCreateDebugger();
    }
    // A bare page to build widgets on.
    Screen* NewScreen() {
        Engine::GameObject* object =
            Engine::Templates::Instantiate(Content::DebuggerTemplates::kCustomScreen);
        return object->GetComponent<Screen>();
    }
    static std::vector<std::string> MenuTitles(DebuggerCanvas* canvas) {
        std::vector<std::string> titles;
        for (const auto& w : canvas->Stack().front()->GetAll())
            if (auto* item = dynamic_cast<DebugMenuItemButton*>(w.Get()))
                titles.push_back(item->menuNameText->text);
        return titles;
    }

    Engine::Testing::TestWorld world;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
};

TEST_F(DebuggerStackTest, PluggablePagesAreSortedListedByCanDisplayAndAThrowingPageIsLogged) {
    DebugCustomUtility::Register("TikTokPage", [] { return std::make_shared<Page>("TikTok", 60); });
    DebugCustomUtility::Register("NeftaPage", [] { return std::make_shared<Page>("Nefta", 10); });
    DebugCustomUtility::Register("EventsPage",
                                 [] { return std::make_shared<Page>("AppLovin Events", 50); });
    DebugCustomUtility::Register("BPage", [] { return std::make_shared<Page>("b", 70); });
    DebugCustomUtility::Register("APage", [] { return std::make_shared<Page>("B", 70); });
    DebugCustomUtility::Register("Hidden",
                                 [] { return std::make_shared<Page>("Hidden", 5, false); });
    DebugCustomUtility::Register("Broken",
                                 [] { return std::make_shared<Page>("Broken", 80, true, true); });
    DebuggerCanvas* canvas = Open();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(env.engineLog->Count("CustomDebugger 'NeftaPage' found"), 1u);
    // The fixed pages come first; the hidden page is built but not listed; "B" before "b"
    // in ordinal order.
    EXPECT_EQ(canvas->Pages().size(), 9u);
    EXPECT_EQ(MenuTitles(canvas),
              (std::vector<std::string>{"General", "Options", "Nefta", "AppLovin Events", "TikTok",
                                        "B", "b", "Broken"}));
    EXPECT_EQ(env.engineLog->Count("broken page"), 1u);
    Screen* broken = canvas->Pages().back().Get();
    EXPECT_EQ(broken->GetAll().size(), 1u);  // as far as it got
    // The others still work: a tap on "Nefta" shows its page under the header.
    auto* item = dynamic_cast<DebugMenuItemButton*>(canvas->Stack().front()->GetAll()[2].Get());
    item->_menuButton->onClick.Invoke();
    EXPECT_EQ(canvas->Top()->title, "Nefta");
    EXPECT_EQ(canvas->Header()->_title->text, "Nefta");
}

TEST_F(DebuggerStackTest, AScreenWithAMainSubScreenPushesAndPopsWithIt) {
    DebuggerCanvas* canvas = Open();
    Screen* home = canvas->Top();
    Screen* container = NewScreen();
    container->title = "Container";
    Screen* sub = NewScreen();
    sub->title = "Inner";
    container->mainSubScreen = sub;
    canvas->Push(container);
    ASSERT_EQ(canvas->Stack().size(), 3u);
    EXPECT_EQ(canvas->Header()->_title->text, "Inner");
    EXPECT_TRUE(container->gameObject()->activeSelf());
    EXPECT_FALSE(home->gameObject()->activeSelf());
    Debugger::Previous();
    EXPECT_EQ(canvas->Stack().size(), 1u);
    EXPECT_TRUE(home->gameObject()->activeSelf());
    EXPECT_FALSE(container->gameObject()->activeSelf());
    EXPECT_EQ(canvas->Header()->_title->text, "Zantry Debugger");

    // Toggle pops the top screen and pushes any other.
    Screen* page = NewScreen();
    canvas->Toggle(page);
    EXPECT_EQ(canvas->Top(), page);
    canvas->Toggle(page);
    EXPECT_EQ(canvas->Top(), home);
    // Pop at home logs and changes nothing.
    EXPECT_EQ(canvas->Pop(), nullptr);
    EXPECT_EQ(env.engineLog->Count(
                  "Trying to dequeue when screen queue is only left one item should not be done."),
              1u);
    EXPECT_EQ(canvas->Stack().size(), 1u);
}

TEST_F(DebuggerStackTest, APopupOverTheClosedDebuggerStandsAloneAndOverTheOpenOneKeepsItOpen) {
    Debugger::DisplayPopup("Alone");
    DebuggerCanvas* canvas = Debugger::GetOrCreateDebugger();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->_canvas->enabled());
    EXPECT_FALSE(canvas->_header->gameObject()->activeSelf());
    EXPECT_FALSE(canvas->_bodyRoot->gameObject()->activeSelf());
    EXPECT_EQ(canvas->_popupScreen->confirmText->text, "Ok");
    canvas->_popupScreen->confirmButton->onClick.Invoke();
    EXPECT_FALSE(canvas->IsOpened());
    EXPECT_FALSE(canvas->_popupScreen->gameObject()->activeSelf());

    canvas->Open();
    bool confirmed = false;
    DebuggerPopupConfig config;
    config.message = "Over";
    config.confirmCallback = [&] { confirmed = true; };
    Debugger::DisplayPopup(config);
    EXPECT_TRUE(canvas->_header->gameObject()->activeSelf());
    canvas->_popupScreen->confirmButton->onClick.Invoke();
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(canvas->IsOpened());
    EXPECT_TRUE(canvas->_header->gameObject()->activeSelf());
}

TEST_F(DebuggerStackTest, IntegerInputsCallBackOnlyForWholeNumbers) {
    Screen* s = NewScreen();
    std::vector<int> got;
    auto* w = s->ButtonWithIntegerInput("Set", 7, [&](int v) { got.push_back(v); });
    EXPECT_EQ(w->_inputField->text(), "7");
    // The field filters what is typed; the parse still guards texts set from elsewhere.
    w->_inputField->contentType = Engine::UI::InputField::ContentType::Standard;
    for (const char* text : {"12a", "", "-3"}) {
        w->_inputField->SetTextWithoutNotify(text);
        w->_button->onClick.Invoke();
    }
    EXPECT_EQ(got, std::vector<int>{-3});
    EXPECT_EQ(w->_inputFieldPlaceholderText->text, "Set number value");
}

TEST_F(DebuggerStackTest, RefreshRewritesOnlyChangedTextsAndClearDisplayForgetsOldWidgets) {
    Screen* s = NewScreen();
    std::string value = "a";
    int oldReads = 0;
    auto* old = s->Label("Old", [&] {
        ++oldReads;
        return std::string("x");
    });
    auto* pair = s->Label("Key", [&] { return value; });
    int writes = pair->writes;
    s->RefreshWidgets();
    EXPECT_EQ(pair->writes, writes);  // same text: nothing written
    value = "b";
    s->RefreshWidgets();
    EXPECT_EQ(pair->writes, writes + 1);
    EXPECT_EQ(pair->_value->text, "b");
    (void)old;

    s->ClearDisplay();
    int newReads = 0;
    s->Label("New", [&] {
        ++newReads;
        return std::string("y");
    });
    oldReads = 0;
    newReads = 0;
    s->RefreshWidgets();
    EXPECT_EQ(oldReads, 0);
    EXPECT_EQ(newReads, 1);
    EXPECT_EQ(s->GetAll().size(), 1u);
    EXPECT_EQ(s->Parent()->childCount(), 1);
}

TEST_F(DebuggerStackTest, FoldoutsRadioGroupsTogglesAndBadges) {
    Screen* s = NewScreen();
    auto* section = s->OpenFoldout("Section", true);
    auto* inside = s->Label("Inside", "1");
    s->CloseFoldout();
    auto* outside = s->Label("Outside", "2");
    bool lastState = true;
    section->OnShownStateChanged.Add([&](bool shown) { lastState = shown; });
    section->buttonShowHide->onClick.Invoke();
    EXPECT_FALSE(inside->gameObject()->activeSelf());
    EXPECT_TRUE(outside->gameObject()->activeSelf());
    EXPECT_FALSE(lastState);
    section->buttonShowHide->onClick.Invoke();
    EXPECT_TRUE(inside->gameObject()->activeSelf());

    try {
        s->RadioButton("Lonely", nullptr);
        FAIL() << "a radio button without a group";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(),
                     "Trying to create a new radio button without a group. Call "
                     "'CreateRadioGroup' before");
    }
    std::vector<std::string> calls;
    s->CreateRadioGroup();
    auto* a =
        s->RadioButton("A", [&](bool on) { calls.push_back(std::string("A") + (on ? "1" : "0")); });
    auto* b =
        s->RadioButton("B", [&](bool on) { calls.push_back(std::string("B") + (on ? "1" : "0")); });
    s->CloseRadioGroup();
    a->toggle->SetIsOn(true);
    b->toggle->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A0"}));
    calls.clear();
    s->ResetRadioGroups(false);
    EXPECT_FALSE(b->IsOn());
    EXPECT_TRUE(calls.empty());

    bool state = false;
    auto* toggle = s->Toggle(
        "Switch", true, [&](bool on) { state = on; }, [&] { return state; });
    EXPECT_TRUE(toggle->Value());  // built without calling back
    s->RefreshWidgets();
    EXPECT_FALSE(toggle->Value());

    auto counter = std::make_shared<BadgeCounter>();
    auto* item = s->MenuItem("Logs", "", Engine::Color::white(), nullptr, counter);
    EXPECT_FALSE(item->badge.container->activeSelf());
    counter->update(4);
    EXPECT_TRUE(item->badge.container->activeSelf());
    EXPECT_EQ(item->badge.value->text, "4");
    counter->update(-1);
    EXPECT_EQ(item->badge.value->text, "???");
    counter->update(0);
    EXPECT_FALSE(item->badge.container->activeSelf());

    auto* row = s->RowLabel("Row", std::vector<std::string>{"x", "y"});
    EXPECT_EQ(row->Values(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
