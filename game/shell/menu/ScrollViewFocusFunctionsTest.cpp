/*
 * Checks the focus arithmetic and the eased routines on a scroll view built by hand in a test
 * world. SetUp makes the view, its content and a host component that runs the routines; each test
 * then calls Content to choose the size and the scrolling axes and to put the position at a known
 * start. The calculations are compared with worked fractions, while the routines are stepped frame
 * by frame. The easing curves need no world and are tested by themselves.
 */
#include "game/shell/menu/ScrollViewFocusFunctions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiHooks.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollView;

// A 400 x 400 viewport; the content's size and the axes that scroll vary per case.
class ScrollFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterUiHooks();
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        view = RectTransform::Create("View", canvas->rectTransform()->transform());
        view->SetSizeDelta({400, 400});
        scroll = view->gameObject()->AddComponent<ScrollView>();
        // The content is a direct child of the view, so the parent that the code measures as the
        // viewport is the 400 x 400 rectangle.
        content = RectTransform::Create("Content", view->transform());
        // With both anchors at one point the size delta is the content's whole size, which Content
        // relies on.
        content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // A pivot away from both the centre and the lower-left corner makes the pivot term count
        // in the item test.
        content->SetPivot({0, 1});
        scroll->content = content;
        host = GameObject::Create("Host")->AddComponent<Engine::UI::Image>();
    }
    void Content(Vector2 size, bool horizontal, bool vertical) {
        content->SetSizeDelta(size);
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        // Set after the size and the axes, since a normalized position is relative to them.
        scroll->SetNormalizedPosition({0.25f, 0.75f});
    }

    Engine::Testing::TestWorld world;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollView* scroll = nullptr;
    Engine::UI::Image* host = nullptr;  // runs the routines
};

TEST_F(ScrollFocusTest, APointIsCentredOnEveryAxisThatScrollsAndIsLargerThanTheView) {
    // No real position is negative, so -1 cannot be mistaken for an expected value.
    constexpr float kKeep = -1;  // the axis keeps the scroll view's own value
    struct Case {
        const char* what;
        Vector2 size;
        bool horizontal, vertical;
        Vector2 focus;
        Vector2 expected;
    };
    // In the first case x is (700 - 200) / 1000 = 0.5 and y is (400 - 200) / 800 = 0.25. A focus
    // of 100 gives x = -0.1, clamped to 0, and one of 1390 gives 1.19, clamped to 1.
    const Case cases[] = {
        // (focus - 200) / (size - 400) per axis.
        {"both axes", {1400, 1200}, true, true, {700, 400}, {0.5f, 0.25f}},
        {"near the start clamps to 0", {1400, 1200}, true, true, {100, 100}, {0, 0}},
        {"past the end clamps to 1", {1400, 1200}, true, true, {1390, 1190}, {1, 1}},
        {"content narrower than the view keeps x",
         {300, 1200},
         true,
         true,
         {150, 600},
         {kKeep, 0.5f}},
        {"content as tall as the view keeps y",
         {1400, 400},
         true,
         true,
         {450, 200},
         {0.25f, kKeep}},
        {"an axis that does not scroll keeps its value",
         {1400, 1200},
         false,
         true,
         {700, 600},
         {kKeep, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Content(c.size, c.horizontal, c.vertical);
        // Read back instead of assuming 0.25 and 0.75, because the scroll view may report a value
        // of its own for an axis whose content fits.
        const Vector2 before = scroll->normalizedPosition();
        const Vector2 expected{c.expected.x == kKeep ? before.x : c.expected.x,
                               c.expected.y == kKeep ? before.y : c.expected.y};
        const Vector2 p = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, c.focus);
        EXPECT_NEAR(p.x, expected.x, 1e-5f);
        EXPECT_NEAR(p.y, expected.y, 1e-5f);
    }
}

TEST_F(ScrollFocusTest, TheContentsScaleStretchesBothTheFocusAndTheContent) {
    Content({1000, 400}, true, false);
    // The size stays 1000 and only the scale doubles. Code that ignored the scale would give (300
    // - 200) / (1000 - 400), about 0.167.
    content->transform()->SetLocalScale({2, 2, 1});
    // (300 x 2 - 200) / (1000 x 2 - 400) = 0.25
    EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, Vector2{300, 0}).x,
                0.25f, 1e-5f);
}

TEST_F(ScrollFocusTest, AnItemIsFocusedByItsCentrePlusTheContentsSizeTimesItsPivot) {
    Content({2000, 400}, true, false);
    // The content's pivot is at its top-left corner: an item whose centre is 1100 to the right
    // of it sits at x 1100 measured from the lower-left corner.
    RectTransform* item = RectTransform::Create("Item", content->transform());
    // Anchored to the content's top-left corner, which is also its pivot, so the anchored position
    // equals the centre's local position.
    item->SetAnchors({0, 1}, {0, 1});
    item->SetSizeDelta({200, 100});
    item->SetAnchoredPosition({1100, -200});
    // This is 900 / 1600 = 0.5625; the pivot adds 2000 x 0 on this axis.
    const float expected = (1100.0f - 200) / (2000 - 400);
    // Taken before the focus call, to show afterwards that the axis which does not scroll was left
    // alone.
    const float y = scroll->verticalNormalizedPosition();
    EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, item).x, expected,
                1e-4f);
    ScrollViewFocusFunctions::FocusOnItem(scroll, item);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), expected, 1e-4f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), y) << "y does not scroll";
    // The item is then in the middle of the view.
    EXPECT_NEAR(item->ScreenRect().center().x, view->ScreenRect().center().x, 0.5f);
}

TEST_F(ScrollFocusTest, TheLerpEasesInRealTimeAndLandsExactlyOnTheTarget) {
    Content({1400, 1200}, true, true);
    scroll->SetNormalizedPosition({0, 0});
    // Scaled time stopped: the lerp runs on unscaled time all the same.
    Engine::Time::SetTimeScale(0);
    // At speed 2 progress grows by 2/60 a frame, so it reaches 1 after about 30 frames.
    host->StartCoroutine(
        ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(scroll, Vector2{0.8f, 0.4f}, 2));
    world.Step(1);
    float previous = scroll->horizontalNormalizedPosition();
    bool rising = true;
    int frames = 1;
    // An exact comparison works because the routine finally sets the target itself, not an eased
    // value near it. The cap of 200 ends the loop if that never happens.
    while (scroll->horizontalNormalizedPosition() != 0.8f && frames < 200) {
        world.Step(1);
        ++frames;
        // Equal positions count as rising, since the curve hardly moves at its ends.
        rising = rising && scroll->horizontalNormalizedPosition() >= previous;
        previous = scroll->horizontalNormalizedPosition();
    }
    // The time scale is static, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(rising);
    // Half a second at 60 frames a second, give or take the frame that lands.
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_EQ(scroll->normalizedPosition().x, 0.8f);
    EXPECT_EQ(scroll->normalizedPosition().y, 0.4f);
    // Further steps show that the finished routine no longer writes the position.
    world.Step(5);
    EXPECT_EQ(scroll->normalizedPosition().x, 0.8f) << "it ended there";
}

TEST_F(ScrollFocusTest, TheFocusRoutineTakesItsTargetWhenItBegins) {
    Content({2000, 400}, true, false);
    scroll->SetNormalizedPosition({0, 0});
    // The target is (1000 - 200) / (2000 - 400) = 0.5. Computed again after the content has grown
    // to 4000, it would be 800 / 3600, about 0.22.
    host->StartCoroutine(ScrollViewFocusFunctions::FocusAtPointCoroutine(scroll, {1000, 0}, 4));
    // The routine has to begin, and so fix its target, before the content grows.
    world.Step(2);
    // The content grows while the routine runs; the target stays the one of the start.
    content->SetSizeDelta({4000, 400});
    // Speed 4 needs a quarter of a second, so half a second is enough to finish.
    world.Advance(0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-6f);
}

TEST(ScrollFocusEasing, TheEasingsAtTheirKeyPoints) {
    struct Case {
        float t, inOutQuad, outQuad, inOutSine;
    };
    // The two in-out curves are symmetric about the middle: their values at 0.25 and 0.75 add up
    // to 1. The out curve is not, and is already at 0.75 halfway.
    const Case cases[] = {{0, 0, 0, 0},
                          {0.25f, 0.125f, 0.4375f, 0.1464466f},
                          {0.5f, 0.5f, 0.75f, 0.5f},
                          {0.75f, 0.875f, 0.9375f, 0.8535534f},
                          {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(ScrollViewFocusFunctions::EaseInOutQuad(c.t), c.inOutQuad, 1e-6f);
        EXPECT_NEAR(ScrollViewFocusFunctions::EaseOutQuad(c.t), c.outQuad, 1e-6f);
        EXPECT_NEAR(ScrollViewFocusFunctions::EaseInOutSine(c.t), c.inOutSine, 1e-6f);
    }
}

}  // namespace
