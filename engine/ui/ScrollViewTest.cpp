/*
 * Checks scrolling and page snapping through scripted pointer input and simulated frames. The base
 * fixture builds a vertical scroll view on a 1080 x 1920 screen, with the viewport spanning 340 to
 * 740 across and 760 to 1160 up; the derived one refits it to a row of five pages. Input tests
 * queue a swipe or tap, call Play to run it out, and advance the world further where inertia or
 * snapping has to settle before positions are compared.
 */
#include <gtest/gtest.h>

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
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalSnapScroller.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiHooks.h"

namespace Engine::UI {
namespace {

// A 400 x 400 viewport centred on the screen, its content anchored at the top.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        RegisterInputHooks();
        RegisterUiHooks();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        view = RectTransform::Create("view", canvas->rectTransform()->transform());
        view->SetSizeDelta({400, 400});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollView>();
        content = RectTransform::Create("content", view->transform());
        content->SetAnchors({0, 1}, {1, 1});
        // A top pivot makes the content grow downwards, so its top edge stays at 1160 in tests
        // that resize it.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
    }
    // The input system is static, so what one test leaves in it has to be reset before the next.
    void TearDown() override { Input::InputSystem::Reset(); }
    float ContentTop() const { return content->ScreenRect().yMax(); }
    void Play() {
        // Runs until the script is finished, then two more frames, so that what follows the last
        // input is handled before the checks.
        world.StepUntil([] { return Input::ScriptedInput::IsIdle(); });
        world.Step(2);
    }

    Testing::TestWorld world;
    Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionMapsTheContentAgainstTheViewport) {
    const float viewTop = 960 + 200;
    EXPECT_NEAR(ContentTop(), viewTop, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f) << "1 is the top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->ScreenRect().yMin(), 960 - 200, 1e-3f) << "0 is the bottom";
    scroll->SetVerticalNormalizedPosition(0.5f);
    // 600 of the 1000 units are hidden, so half way lifts the top by 300.
    EXPECT_NEAR(ContentTop(), viewTop + 300, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(1.8f);  // clamped movement keeps the range
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    EXPECT_NEAR(ContentTop(), viewTop, 1e-3f);
}

TEST_F(ScrollViewTest, ContentThatFitsKeepsItsPosition) {
    content->SetSizeDelta({0, 300});
    // Has no effect, because content that fits hides nothing to scroll through.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentTop(), 1160, 1e-3f);
    // Moved away by hand, clamping puts it back where its pivot (top) says.
    content->SetAnchoredPosition({0, -50});
    // The content's top sits 50 below the view's, and a pivot of 1 puts all the spare room
    // underneath, so the move is 50 upwards.
    EXPECT_NEAR(scroll->ClampContent().y, 50, 1e-3f);
    EXPECT_NEAR(ContentTop(), 1160, 1e-3f);
}

TEST_F(ScrollViewTest, DraggingScrollsIsClampedAndCancelsTheClickBelow) {
    int clicks = 0;
    RectTransform* row = RectTransform::Create("row", content->transform());
    row->SetAnchors({0, 1}, {1, 1});
    row->SetPivot({0.5f, 1});
    row->SetSizeDelta({0, 100});
    row->gameObject()->AddComponent<Image>();
    row->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    // Drag up by 300 px: the content follows.
    Input::ScriptedInput::Swipe({540, 1100}, {540, 1400}, 0.3f);
    Play();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentTop(), 1160 + 250);
    scroll->StopMovement();

    // Dragging far past the end stops at the end.
    Input::ScriptedInput::Swipe({540, 800}, {540, 1900}, 0.2f);
    Play();
    world.Advance(1.0f);
    // The 1100 px swipe exceeds the 600 hidden, so the content's low edge rests on the view's at
    // 760.
    EXPECT_NEAR(content->ScreenRect().yMin(), 760, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    std::vector<Vector2> changes;
    scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    // 600 px down equals the hidden length; the second that follows lets inertia cover a
    // remainder.
    Input::ScriptedInput::Swipe({540, 1100}, {540, 500}, 0.2f);
    Play();
    world.Advance(1.0f);
    EXPECT_NEAR(ContentTop(), 1160, 1e-2f);
    EXPECT_FALSE(changes.empty());

    // A tap without movement still clicks the row.
    EXPECT_EQ(EventSystem::RaycastTopmost({540, 1110}), row->gameObject());
    // With the content back at the top, the row spans 1060 to 1160 and 1110 is its middle.
    Input::ScriptedInput::Tap({540, 1110});
    Play();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, InertiaCarriesOnAfterReleaseAndDies) {
    // 4600 hidden units leave room to coast without touching an edge, which would end the motion
    // early.
    content->SetSizeDelta({0, 5000});
    Input::ScriptedInput::Swipe({540, 900}, {540, 1100}, 0.1f);
    Play();
    const float atRelease = ContentTop();
    EXPECT_GT(scroll->velocity().y, 0);
    world.Advance(0.5f);
    EXPECT_GT(ContentTop(), atRelease + 1);
    world.Advance(10.0f);
    // Exact zero can be expected since LateUpdate cuts speeds below 1. From 2000 units per second
    // (200 px in 0.1 s), decay at 0.135 gets there in about four seconds.
    EXPECT_EQ(scroll->velocity().y, 0);
    const float settled = ContentTop();
    world.Advance(0.5f);
    EXPECT_EQ(ContentTop(), settled);
}

class SnapScrollerTest : public ScrollViewTest {
protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        scroll->horizontal = true;
        scroll->vertical = false;
        // Anchored and pivoted at the left, the content gains width to the right as pages are
        // added.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({0, 0});
        auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // Half the difference between the 400 view and a 300 page is 50. The content is then 1600
        // wide, and its 1200 hidden units are four steps of 300 between page centres.
        group->padding = {50, 50, 0, 0};  // lets the first and last pages reach the centre
        group->spacing = 0;
        auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        snap = view->gameObject()->AddComponent<HorizontalSnapScroller>();
        for (int i = 0; i < 5; ++i) {
            RectTransform* page = RectTransform::Create("page");
            page->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 300;
            page->gameObject()->AddComponent<Image>();
            snap->AddPage(page->gameObject());
        }
        // Lays out now, so the page rectangles can be used before a frame is stepped.
        Canvas::UpdateLayout();
    }
    float PageCentre(int i) const {
        return content->transform()
            ->GetChild(i)
            ->gameObject()
            ->GetComponent<RectTransform>()
            ->ScreenRect()
            .center()
            .x;
    }
    HorizontalSnapScroller* snap = nullptr;
};

TEST_F(SnapScrollerTest, GoToPageCentresItAtOnce) {
    EXPECT_EQ(snap->pageCount(), 5);
    std::vector<int> pages;
    snap->onPageChanged.AddListener([&](int p) { pages.push_back(p); });
    snap->GoToPage(3);
    EXPECT_NEAR(PageCentre(3), 540, 1e-2f);
    EXPECT_EQ(snap->currentPage(), 3);
    snap->GoToPage(99);
    EXPECT_NEAR(PageCentre(4), 540, 1e-2f);
    // One entry for each jump, with 99 reported as 4, the page it landed on.
    EXPECT_EQ(pages, (std::vector<int>{3, 4}));
    snap->GoToPage(0);
    world.Step(3);
    EXPECT_NEAR(PageCentre(0), 540, 1e-2f) << "stays put";
}

TEST_F(SnapScrollerTest, ADragSettlesOnTheNearestPageAndAFlickTurnsOne) {
    snap->GoToPage(1);
    // A slow short drag to the left: back to page 1.
    Input::ScriptedInput::Swipe({540, 960}, {440, 960}, 1.0f);
    Play();
    world.Advance(1.0f);
    // The 100 px drag is under half a page (150), so page 1 is still the nearest.
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_NEAR(PageCentre(1), 540, 0.5f);
    // A long drag: the page under the centre.
    Input::ScriptedInput::Swipe({700, 960}, {100, 960}, 2.0f);
    Play();
    world.Advance(1.0f);
    // 600 px is two pages of 300, so 1 becomes 3.
    EXPECT_EQ(snap->currentPage(), 3);
    EXPECT_NEAR(PageCentre(3), 540, 0.5f);
    // A quick flick to the right: one page back.
    Input::ScriptedInput::Swipe({500, 960}, {600, 960}, 0.08f);
    Play();
    world.Advance(1.0f);
    // 100 px alone would fall back to page 3; at 1250 px per second, the speed turns the page.
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_NEAR(PageCentre(2), 540, 0.5f);
}

}  // namespace
}  // namespace Engine::UI
