/*
 * Checks the placement of rect transforms and layout groups by their final screen rectangles under
 * a real canvas. The fixture sets up a 1080 x 1920 screen, where one canvas unit is one pixel, and
 * the tests build small trees under that canvas. Tests that change the screen, the canvas settings
 * or a layout group call Canvas::UpdateLayout before they check the result. Expected values are
 * often written as sums, so that padding, spacing and sizes can be read off them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {
namespace {

// The tolerance is in pixels and absorbs float rounding from the chain of transforms.
void ExpectRect(const Rect& actual, const Rect& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

// Holds the world the objects live in and a canvas created anew for each test. Child puts an
// object directly under the canvas unless a parent is given. New children are 100 x 100 with
// anchors and pivot centred, so an untouched one sits around (540, 960).
class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        GameObject* go = GameObject::Create("Canvas");
        canvas = go->AddComponent<Canvas>();
    }
    RectTransform* Child(const char* name, RectTransform* parent = nullptr) {
        return RectTransform::Create(name,
                                     (parent ? parent : canvas->rectTransform())->transform());
    }
    Testing::TestWorld world;
    Canvas* canvas = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected;  // screen pixels
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {440, 910, 200, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {870, 1800, 200, 100}},
        {"bottom-left, pivot at centre",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {100, 100},
         {50, 60},
         {0, 10, 100, 100}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -40},
         {0, 0},
         {20, 20, 1040, 1880}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}, {0, 1770, 1080, 150}},
        {"stretched, shifted",
         {0.25f, 0},
         {0.75f, 0.5f},
         {0, 0},
         {0, 0},
         {10, 10},
         {280, 10, 540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child(c.name);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->ScreenRect(), c.expected);
        // Reading the position looks for direct moves of the Transform, so this also shows that
        // the component's own writes are not taken for one.
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, CanvasScalesFromItsReferenceResolution) {
    RectTransform* rt = Child("corner");
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({-10, -20});

    Screen::SetSize(540, 960);  // half the reference: everything halves
    Canvas::UpdateLayout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The margins halve along with the size: the pivot is at (540 - 5, 960 - 10) and the 100 x 50
    // rectangle ends there.
    ExpectRect(rt->ScreenRect(), {435, 900, 100, 50});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -20)) << "kept across the resize";

    Screen::SetSize(1080, 2400);  // taller than the reference
    // At 1 the scale follows the height, 2400 / 1920 = 1.25. At 0 it follows the width, which
    // still equals the reference, so the scale is 1 and the canvas grows to 2400 units high.
    canvas->matchWidthOrHeight = 1;
    Canvas::UpdateLayout();
    EXPECT_NEAR(canvas->scaleFactor(), 1.25f, 1e-5f);
    canvas->matchWidthOrHeight = 0;
    Canvas::UpdateLayout();
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
    EXPECT_NEAR(canvas->rectTransform()->rect().height, 2400, 1e-3f);

    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    // Two pixels per unit whatever the screen size: the canvas is 1080 / 2 = 540 units wide, and
    // margins and sizes double in pixels.
    canvas->constantScaleFactor = 2;
    Canvas::UpdateLayout();
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 540, 1e-3f);
    ExpectRect(rt->ScreenRect(), {1080 - 20 - 400, 2400 - 40 - 200, 400, 200});
}

TEST_F(RectTransformTest, TransformMovesAndScaleAreFollowed) {
    RectTransform* parent = Child("parent");
    parent->SetSizeDelta({400, 400});
    RectTransform* rt = Child("child", parent);
    rt->SetSizeDelta({100, 100});
    // Moving the transform in screen pixels shows up in the anchored position.
    Vector3 p = rt->transform()->position();
    // The canvas scale is 1, so 30 pixels are also 30 units of anchored position.
    rt->transform()->SetPosition({p.x + 30, p.y, p.z});
    EXPECT_NEAR(rt->anchoredPosition().x, 30, 1e-4f);
    // The parent's scale scales the child about the parent's pivot.
    parent->transform()->SetLocalScale({2, 2, 1});
    // The parent's pivot is at (540, 960). The child's offset of 30 doubles to 60, which puts its
    // centre at (600, 960), and its 100 x 100 becomes 200 x 200, so it spans 500 to 700 across.
    ExpectRect(rt->ScreenRect(), {540 + 60 - 100, 960 - 100, 200, 200});
    EXPECT_TRUE(rt->ContainsScreenPoint({600, 960}));
    EXPECT_FALSE(rt->ContainsScreenPoint({300, 960}));
    // The point tested is the very spot the rectangle has shrunk to, so only the check for zero
    // scale can reject it.
    parent->transform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(rt->ContainsScreenPoint({540, 960})) << "a collapsed rectangle is not hit";
}

TEST_F(RectTransformTest, ParentEdgeInsetAndSizeWithAnchors) {
    RectTransform* rt = Child("banner");
    // Sets the vertical axis only: both y anchors go to 0 and the pivot to 130, half of 260. The
    // next two calls stretch the width and pass the y values back unchanged.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 0, 260);
    rt->SetAnchors({0, rt->anchorMin().y}, {1, rt->anchorMax().y});
    rt->SetSizeDelta({0, rt->sizeDelta().y});
    ExpectRect(rt->ScreenRect(), {0, 0, 1080, 260});
    // The anchors still span the full 1080, so the size delta turns negative to reach 500.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(rt->rect().width, 500, 1e-4f);
}

TEST_F(RectTransformTest, VerticalGroupFollowsSiblingOrderAndSkipsInactiveChildren) {
    RectTransform* list = Child("list");
    list->SetSizeDelta({400, 1000});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom. The left and right padding leave 400 - 20 = 380 for
    // the children's width.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandWidth = true;
    RectTransform* a = Child("a", list);
    RectTransform* b = Child("b", list);
    RectTransform* c = Child("c", list);
    a->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 100;
    // Has no layout element, so its own height of 60 is its preferred one. Its width of 50 is
    // replaced, as the group controls widths and expands them.
    b->SetSizeDelta({50, 60});
    c->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 40;

    Canvas::UpdateLayout();
    // The list is centred on (540, 960) and 400 x 1000, so its top is at 1460 and its left edge at
    // 340.
    const float top = 960 + 500;
    ExpectRect(a->ScreenRect(), {340 + 10, top - 20 - 100, 380, 100});
    ExpectRect(b->ScreenRect(), {350, top - 20 - 100 - 5 - 60, 380, 60});
    ExpectRect(c->ScreenRect(), {350, top - 20 - 165 - 5 - 40, 380, 40});

    // An inactive child gives up its spacing as well as its slot, so only one gap of 5 remains
    // between the other two.
    b->gameObject()->SetActive(false);
    c->transform()->SetAsFirstSibling();
    Canvas::UpdateLayout();
    ExpectRect(c->ScreenRect(), {350, top - 20 - 40, 380, 40});
    ExpectRect(a->ScreenRect(), {350, top - 20 - 40 - 5 - 100, 380, 100});
}

TEST_F(RectTransformTest, HorizontalGroupUsesPreferredWidthsAndFitterGrowsContent) {
    RectTransform* bar = Child("tabs");
    bar->SetAnchors({0, 0}, {0, 0});
    // With the pivot in the bottom-left corner the bar grows to the right only. Its left edge
    // stays at 0, and each tab's x is simply the sum of the widths before it.
    bar->SetPivot({0, 0});
    auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlHeight = false;
    auto* fitter = bar->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutElement* tabs[3];
    for (int i = 0; i < 3; ++i) {
        RectTransform* tab = Child("tab", bar);
        tabs[i] = tab->gameObject()->AddComponent<LayoutElement>();
        tabs[i]->preferredWidth = 172;
    }
    tabs[1]->preferredWidth = 250;  // the selected tab is wider
    Canvas::UpdateLayout();
    EXPECT_NEAR(bar->rect().width, 172 + 250 + 172, 1e-3f);
    auto x = [&](int i) {
        return tabs[i]->gameObject()->GetComponent<RectTransform>()->ScreenRect().x;
    };
    EXPECT_NEAR(x(0), 0, 1e-3f);
    EXPECT_NEAR(x(1), 172, 1e-3f);
    EXPECT_NEAR(x(2), 422, 1e-3f);

    // The wide tab moves from second to third, so the third now starts after two narrow ones: 172
    // + 172 = 344.
    tabs[1]->preferredWidth = 172;
    tabs[2]->preferredWidth = 250;
    Canvas::UpdateLayout();
    EXPECT_NEAR(x(2), 344, 1e-3f);

    // Force-expanded children share the free width.
    fitter->SetEnabled(false);
    // The fitter has to be off, or it would bring the bar back to its preferred 594 and leave
    // nothing to share.
    bar->SetSizeDelta({900, 100});
    group->childForceExpandWidth = true;
    Canvas::UpdateLayout();
    // The preferred widths still add up to 594, so 306 is free and each of the three equal weights
    // gets 102. The second tab then starts at 172 + 102 = 274.
    const float extra = (900.0f - 594.0f) / 3;
    EXPECT_NEAR(x(1), 172 + extra, 1e-3f);
}

}  // namespace
}  // namespace Engine::UI
