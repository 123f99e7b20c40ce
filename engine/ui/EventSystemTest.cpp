/*
 * Feeds touches into a small world and checks what the widgets make of them. The fixture sets up
 * the screen, the input and UI hooks, an event system and one canvas; Tap or InputFeed supplies
 * the fingers, and stepping the world carries them through the event system to the widgets. Each
 * button made by MakeButton adds its name to clicks, so a test reads there who was clicked and
 * clears the list between its stages.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiHooks.h"

namespace Engine::UI {
namespace {

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        RegisterInputHooks();
        RegisterUiHooks();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }
    // Input is driven through static calls, so its state does not end with the fixture and has to
    // be reset by hand.
    void TearDown() override { Input::InputSystem::Reset(); }

    Canvas* MakeCanvas(const char* name, int order) {
        auto* c = GameObject::Create(name)->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // A button centred at `centre` with the given size, recording its clicks.
    Button* MakeButton(const std::string& name, Vector2 centre, Vector2 size,
                       Transform* parent = nullptr) {
        RectTransform* rt =
            RectTransform::Create(name, parent ? parent : canvas->rectTransform()->transform());
        // With both anchors in the parent's corner the position counts from there, so a test can
        // tap at the same numbers it used to place the button.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        // The name is captured by copy, because the parameter is only a reference and the listener
        // outlives this call.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void Tap(Vector2 at) {
        Input::ScriptedInput::Tap(at);
        // Idle means that the script has nothing more to feed; the two further frames give the
        // release time to reach the handlers before the test looks.
        world.StepUntil([] { return Input::ScriptedInput::IsIdle(); });
        world.Step(2);
    }

    // gtest builds a new fixture for each test, so the world is there before SetUp makes its first
    // object, and clicks starts empty.
    Testing::TestWorld world;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PointerTest, ClickReachesTheTopmostInteractableButtonOnly) {
    MakeButton("below", {500, 500}, {300, 300});
    // The lower button covers 350 to 650 on both axes and this one 400 to 700, so 560 lies in both
    // and 380 only in the lower one.
    Button* above = MakeButton("above", {550, 550}, {300, 300});
    Tap({560, 560});
    EXPECT_EQ(clicks, std::vector<std::string>{"above"});

    clicks.clear();
    Tap({380, 380});  // only the lower one is there
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});

    // A non-interactable button on top still takes the press: nothing is clicked.
    clicks.clear();
    above->SetInteractable(false);
    Tap({560, 560});
    EXPECT_TRUE(clicks.empty());

    // A child label of a button passes the click up to the button.
    clicks.clear();
    above->SetInteractable(true);
    RectTransform* text = RectTransform::Create("text", above->transform());
    text->gameObject()->AddComponent<Label>()->text = "OK";
    Tap({550, 550});
    EXPECT_EQ(clicks, std::vector<std::string>{"above"});
}

TEST_F(PointerTest, CanvasGroupsBlockOrLetClicksThrough) {
    MakeButton("below", {500, 500}, {300, 300});
    // Both buttons fill the same square, so only the group's settings can decide which one is
    // clicked.
    Button* above = MakeButton("above", {500, 500}, {300, 300});
    auto* group = above->gameObject()->AddComponent<CanvasGroup>();

    group->blocksRaycasts = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"below"}) << "a group that does not block";

    clicks.clear();
    group->blocksRaycasts = true;
    group->interactable = false;
    Tap({500, 500});
    EXPECT_TRUE(clicks.empty()) << "blocks but takes no input";
    EXPECT_FALSE(above->IsInteractable());

    // A parent group switches off interaction below it, unless a child group ignores it.
    clicks.clear();
    group->interactable = true;
    // This group sits on the canvas and so covers both buttons. The upper one is still hit first,
    // and the click does not fall through to the lower one.
    auto* parentGroup = canvas->gameObject()->AddComponent<CanvasGroup>();
    parentGroup->interactable = false;
    Tap({500, 500});
    EXPECT_TRUE(clicks.empty());
    // Now only the button's own group counts, and that one was made interactable again above.
    group->ignoreParentGroups = true;
    Tap({500, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"above"});
}

TEST_F(PointerTest, LaterSortingOrderIsOnTopAndClickNeedsReleaseOverTheButton) {
    Canvas* popup = MakeCanvas("Popup", 10);
    MakeButton("popup", {500, 500}, {200, 200}, popup->rectTransform()->transform());
    // Made after the popup but with order -5, so the test would fail if the canvas created last
    // were taken as the top one.
    Canvas* low = MakeCanvas("Low", -5);
    MakeButton("low", {500, 500}, {200, 200}, low->rectTransform()->transform());
    MakeButton("main", {500, 500}, {200, 200});
    Tap({500, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"popup"});

    // Pressed on the button, released outside it: no click. A hidden canvas takes nothing.
    clicks.clear();
    popup->SetEnabled(false);
    // Fed by hand with a step after each event, so that press, move and release are seen in
    // separate frames. The release at (900, 1500) is far outside the button, which spans 400 to
    // 600.
    Input::InputFeed::PointerDown(0, {500, 500});
    world.Step();
    Input::InputFeed::PointerMove(0, {900, 1500});
    world.Step();
    Input::InputFeed::PointerUp(0, {900, 1500});
    world.Step(2);
    EXPECT_TRUE(clicks.empty());
    // With the popup off, the canvas of order 0 is the highest left, ahead of the one with -5.
    Tap({500, 500});
    EXPECT_EQ(clicks, std::vector<std::string>{"main"});
}

TEST_F(PointerTest, ClickHandlersCanBeRemovedOneByOneOrAllAtOnce) {
    Button* b = MakeButton("b", {500, 500}, {200, 200});
    int first = 0, second = 0;
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
    } counter;
    // Kept in a variable because RemoveListener needs an equal delegate later; the lambda added
    // next has no such handle and can go only with RemoveAllListeners.
    Delegate<void()> one = [&] { ++first; };
    b->onClick.AddListener(one);
    b->onClick.AddListener([&] { ++second; });
    b->onClick.AddListener(Delegate<void()>::Bind(&counter, &Counter::Hit));
    Tap({500, 500});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(counter.n, 1);

    EXPECT_TRUE(b->onClick.RemoveListener(one));
    // A second Bind of the same object and method must compare equal to the first, so no copy has
    // to be kept for removal.
    EXPECT_TRUE(b->onClick.RemoveListener(Delegate<void()>::Bind(&counter, &Counter::Hit)));
    Tap({500, 500});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(counter.n, 1);

    b->onClick.RemoveAllListeners();
    // The count also covers the recording listener that MakeButton added.
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
    Tap({500, 500});
    EXPECT_EQ(second, 2);
}

TEST_F(PointerTest, AThrowingHandlerIsLoggedAndDoesNotStopTheFrame) {
    Button* b = MakeButton("b", {500, 500}, {200, 200});
    // MakeButton's recording listener was added earlier, so each tap is noted in spite of the
    // throw. Two entries show that the second tap was still delivered after the first had failed.
    b->onClick.AddListener([] { throw std::runtime_error("boom"); });
    Tap({500, 500});
    Tap({500, 500});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerTest, PressTintsTheTargetGraphic) {
    Button* b = MakeButton("b", {500, 500}, {200, 200});
    // Held down rather than tapped, since the pressed colour shows only while the finger is on the
    // button.
    Input::InputFeed::PointerDown(0, {500, 500});
    world.Step();
    EXPECT_TRUE(b->IsPressed());
    const auto& list = Canvas::CurrentDrawList();
    // The button's image is the only graphic, so entry 0 must be the button.
    ASSERT_EQ(list.size(), 1u);
    // The image itself is white, and 1 times the tint gives the tint, so the pressed colour
    // arrives unchanged.
    EXPECT_FLOAT_EQ(list[0].color.r, b->colors.pressedColor.r);
    Input::InputFeed::PointerUp(0, {500, 500});
    world.Step();
    EXPECT_FALSE(b->IsPressed());
    b->SetInteractable(false);
    // Rebuilt by hand, because no frame has been stepped since the button was switched off.
    EXPECT_FLOAT_EQ(Canvas::RebuildDrawList()[0].color.a, b->colors.disabledColor.a);
}

TEST_F(PointerTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto makeToggle = [&](const char* name, Vector2 at) {
        RectTransform* rt = RectTransform::Create(name, canvas->rectTransform()->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition(at);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<Toggle>();
    };
    Toggle* a = makeToggle("a", {100, 100});
    Toggle* b = makeToggle("b", {300, 100});
    RectTransform* check = RectTransform::Create("check", a->transform());
    a->graphic = check->gameObject();
    std::vector<bool> changes;
    a->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap({100, 100});
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(check->gameObject()->activeSelf());
    Tap({100, 100});
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(check->gameObject()->activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);
    Tap({100, 100});
    Tap({300, 100});
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    Tap({300, 100});
    EXPECT_TRUE(b->isOn()) << "the one on stays on without allowSwitchOff";
    a->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b->isOn());
    // Two changes came from the first two taps, one from turning a on in the group and one from b
    // turning it off. The silent call adds none.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(PointerTest, SliderKeepsItsRangeAndFollowsTheFinger) {
    RectTransform* rt = RectTransform::Create("slider", canvas->rectTransform()->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    // With the pivot in the corner the slider spans x from 100 to 500, which the sums below rely
    // on.
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({400, 50});
    rt->SetAnchoredPosition({100, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* fill = RectTransform::Create("fill", rt->transform());
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSizeDelta({0, 0});
    slider->fillRect = fill;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    slider->SetValue(1.7f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // A quarter of the 400 wide slider.
    EXPECT_NEAR(fill->ScreenRect().width, 100, 1e-3f);
    slider->SetMaxValue(50);
    slider->wholeNumbers = true;
    slider->SetValue(12.4f);
    EXPECT_FLOAT_EQ(slider->value(), 12.0f);
    // 12.4 was rounded to 12, and 12 of 50 is 0.24.
    EXPECT_NEAR(slider->normalizedValue(), 0.24f, 1e-6f);

    Input::ScriptedInput::Swipe({150, 120}, {400, 120}, 0.2f);
    world.StepUntil([] { return Input::ScriptedInput::IsIdle(); });
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 38.0f);  // (400 - 100) / 400 of 50, rounded
    EXPECT_GT(values.size(), 3u);
}

}  // namespace
}  // namespace Engine::UI
