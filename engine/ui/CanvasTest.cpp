/*
 * Checks the draw list that canvases produce: order, opacity, image and text attributes, clipping
 * and reuse within a frame. Each test builds a small tree under the fixture's canvas, rebuilds the
 * list and reads commands by index, so the expected indexes follow from the draw order. The list
 * is returned by reference and refilled by the next build, so a test that rebuilds has to read its
 * values again or assign a new copy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"

namespace Engine::UI {
namespace {

using Kind = UiDrawCommand::Kind;

class CanvasTest : public ::testing::Test {
protected:
    // The screen equals the canvas's default reference resolution, so the scale factor is 1 and
    // canvas units are pixels until a test resizes the screen.
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // Without a parent the new object goes directly under the fixture's canvas.
    template <class G>
    G* Add(const char* name, Transform* parent = nullptr) {
        RectTransform* rt =
            RectTransform::Create(name, parent ? parent : canvas->rectTransform()->transform());
        return rt->gameObject()->AddComponent<G>();
    }
    Testing::TestWorld world;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, DrawListIsBackToFrontAcrossCanvasesAndHierarchy) {
    auto* back = Add<Image>("back");
    back->sprite = "Panel";
    auto* child = Add<Image>("child", back->transform());
    auto* sibling = Add<Image>("sibling");
    Canvas* top = GameObject::Create("Top")->AddComponent<Canvas>();
    top->sortingOrder = 5;
    auto* onTop = Add<Image>("onTop", top->rectTransform()->transform());
    onTop->color = Color::red();
    Canvas* under = GameObject::Create("Under")->AddComponent<Canvas>();
    under->sortingOrder = -1;
    Add<Image>("under", under->rectTransform()->transform());
    auto* hidden = Add<Image>("hidden");
    hidden->gameObject()->SetActive(false);
    auto* disabled = Add<Image>("disabled");
    disabled->SetEnabled(false);

    const auto& list = Canvas::RebuildDrawList();
    // The five are under, back, child, sibling and onTop; the inactive object and the disabled
    // image add nothing.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].sortOrder, -1);
    EXPECT_EQ(list[1].sprite, "Panel");
    EXPECT_EQ(list[1].kind, Kind::Image);
    // The child has no sprite, which makes it a plain rectangle and tells it apart from its
    // parent.
    EXPECT_EQ(list[2].kind, Kind::Rect);  // child after its parent
    EXPECT_EQ(list[4].color, Color::red());
    EXPECT_EQ(list[4].sortOrder, 5);
    (void)child;
    (void)sibling;

    // A disabled nested canvas hides its subtree.
    Canvas* nested = back->gameObject()->AddComponent<Canvas>();
    nested->SetEnabled(false);
    // The nested canvas sits on the back object itself, so both back and its child go: 5 - 2 = 3.
    EXPECT_EQ(Canvas::RebuildDrawList().size(), 3u);
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto* panel = Add<Image>("panel");
    auto* icon = Add<Image>("icon", panel->transform());
    icon->color = {1, 1, 1, 0.5f};
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = icon->gameObject()->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.4f);
    auto list = Canvas::RebuildDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
    // The icon's own alpha, the panel's group and the inner group multiply to 0.1. Ignoring parent
    // groups drops the panel's factor, which leaves 0.2.
    EXPECT_FLOAT_EQ(list[1].color.a, 0.5f * 0.5f * 0.4f);
    inner->ignoreParentGroups = true;
    list = Canvas::RebuildDrawList();
    EXPECT_FLOAT_EQ(list[1].color.a, 0.5f * 0.4f);
    // SetAlpha clamps to the range 0..1.
    inner->SetAlpha(7);
    EXPECT_FLOAT_EQ(inner->alpha(), 1.0f);
}

TEST_F(CanvasTest, ImagesCarryFillAndOutlineAndRotation) {
    auto* ring = Add<Image>("ring");
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
    ring->SetFillAmount(0.25f);
    auto* outline = ring->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::black();
    ring->transform()->SetLocalEulerAngles({0, 0, 90});
    ring->transform()->SetLocalScale({2, 1, 1});
    const auto& list = Canvas::RebuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].fill, UiDrawCommand::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(list[0].fillAmount, 0.25f);
    EXPECT_EQ(list[0].outline, Color::black());
    // Rotation travels apart from the rectangle, which stays unrotated: the x scale of 2 still
    // shows up as width after a quarter turn.
    EXPECT_NEAR(list[0].rotationDegrees, 90, 1e-3f);
    EXPECT_NEAR(list[0].rect.width, 200, 1e-3f);
    // The image is centred on the canvas, and 1080 / 2 = 540.
    EXPECT_NEAR(list[0].rect.center().x, 540, 1e-3f);
}

TEST_F(CanvasTest, TextSizesScaleWithTheCanvasLikeTheirRects) {
    auto* label = Add<Label>("label");
    label->text = "Play";
    label->fontSize = 40;
    label->rectTransform()->SetSizeDelta({300, 100});
    // Both axes halve, so the scale is 0.5 whatever the match value: 300 units become 150 pixels
    // and font size 40 becomes 20.
    Screen::SetSize(540, 960);  // half the reference resolution
    const auto& list = Canvas::RebuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NEAR(list[0].rect.width, 150, 1e-3f);
    EXPECT_FLOAT_EQ(list[0].fontSize, 20);
}

TEST_F(CanvasTest, RichTextSplitsIntoRunsOfOneFlow) {
    auto* label = Add<Label>("label");
    label->text = "Win <b>100</b> <color=#FF0000>coins</color> <size=20>now</size> <u>x</u>";
    label->fontSize = 40;
    label->alignment = Label::Alignment::MiddleLeft;
    const auto& list = Canvas::RebuildDrawList();
    // The runs are "Win ", "100", a space, "coins", a space, "now" and the rest. The spaces
    // between tags are runs of their own because the style changes on both sides of them.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].text, "Win ");
    EXPECT_FALSE(list[0].continuation);
    EXPECT_EQ(list[1].text, "100");
    EXPECT_TRUE(list[1].bold);
    EXPECT_TRUE(list[1].continuation);
    EXPECT_FALSE(list[2].bold);
    EXPECT_EQ(list[3].text, "coins");
    EXPECT_EQ(list[3].color, Color(1, 0, 0, 1));
    EXPECT_EQ(list[4].color, Color::white());
    EXPECT_EQ(list[5].text, "now");
    EXPECT_FLOAT_EQ(list[5].fontSize, 20);
    // Closing the size tag brings back the label's own size.
    EXPECT_FLOAT_EQ(list[6].fontSize, 40);
    EXPECT_EQ(list[6].text, " <u>x</u>") << "unknown tags stay text";
    for (const auto& c : list) {
        EXPECT_EQ(c.kind, Kind::Text);
        EXPECT_EQ(c.align, Label::Alignment::MiddleLeft);
    }

    // With rich text off the whole string is one command, tags included.
    label->richText = false;
    EXPECT_EQ(Canvas::RebuildDrawList().size(), 1u);
    // The last closing tag has no open partner, so it stays as text.
    EXPECT_EQ(RichText::StripTags("<b>a</b><color=#00FF00>b</color></b>"), "ab</b>");
    // A colour that can't be parsed leaves both its opening and closing tag in the text.
    EXPECT_EQ(RichText::StripTags("<color=#zz>a</color>"), "<color=#zz>a</color>");
}

TEST_F(CanvasTest, RichTextLinkRunsCarryTheirId) {
    TextRun base;
    const auto runs =
        RichText::Parse(R"(See <link="faq"><b>the FAQ</b></link> or <link=mail>us</link>.)", base);
    // The runs are "See ", "the FAQ", " or ", "us" and ".". Link ids work with or without quotes,
    // and text outside a link has an empty id.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].link, "");
    EXPECT_EQ(runs[1].text, "the FAQ");
    EXPECT_EQ(runs[1].link, "faq");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].link, "");
    EXPECT_EQ(runs[3].link, "mail");
    EXPECT_EQ(runs[4].text, ".");
    EXPECT_EQ(RichText::StripTags(R"(<link="">x</link>)"), R"(<link="">x</link>)")
        << "an empty id is text";
}

TEST_F(CanvasTest, ScrollViewportClipsItsContent) {
    auto* view = Add<Image>("view");
    RectTransform* vrt = view->rectTransform();
    vrt->SetSizeDelta({400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollView>();
    auto* item = Add<Image>("item", vrt->transform());
    scroll->content = item->rectTransform();
    const auto& list = Canvas::RebuildDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].clipped) << "the viewport itself is not clipped";
    EXPECT_TRUE(list[1].clipped);
    // A 400-pixel square centred on the screen starts at 540 - 200 = 340 across and 960 - 200 =
    // 760 along the height.
    EXPECT_EQ(list[1].clip, Rect(340, 760, 400, 400));
}

TEST_F(CanvasTest, CurrentDrawListIsBuiltOncePerFrame) {
    Add<Image>("a");
    world.Step();
    EXPECT_EQ(Canvas::CurrentDrawList().size(), 1u);
    Add<Image>("b");
    // The list was already built in this frame, so the second image shows only after the next
    // step.
    EXPECT_EQ(Canvas::CurrentDrawList().size(), 1u) << "same frame";
    world.Step();
    EXPECT_EQ(Canvas::CurrentDrawList().size(), 2u);
}

}  // namespace
}  // namespace Engine::UI
