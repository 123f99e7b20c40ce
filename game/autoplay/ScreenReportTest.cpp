/*
 * These tests check the geometry behind a screen report and then the whole report. The first group
 * projects cubes through a real camera; the second hands hand-built draw commands and rectangles
 * straight to the text functions, with no world or camera. The last group builds labels and
 * pictures on a canvas, steps the world, rebuilds the draw list and reads the resulting JSON.
 * Expected values are mostly ranges or tolerances, so they depend on the layout and perspective
 * rules more than on exact font metrics.
 */
#include "game/autoplay/ScreenReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiHooks.h"

namespace Autoplay {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector3;
using Engine::UI::UiDrawCommand;
using Box = ScreenReport::Box;

class ScreenReportTest : public ::testing::Test {
protected:
    // `world` is a member, so it already exists when this body creates objects. The size set here
    // must match `view`, which Inside is tested against. The camera keeps the pose it is created
    // with: the tests rely on positive z being ahead and on the view's centre being at (360, 640).
    ScreenReportTest() {
        Engine::Screen::SetSize(720, 1280);
        camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    }
    // A unit cube's mesh on an object at `at`.
    GameObject* Cube(const std::string& name, Vector3 at, Vector3 scale = {1, 1, 1}) {
        GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube, name);
        cube->transform()->SetPosition(at);
        // The mesh is one unit wide, so the scale is also the size in world units: {30, 1, 1} at x
        // = 0 spans -15 to 15.
        cube->transform()->SetLocalScale(scale);
        return cube;
    }
    Box Of(GameObject* object) { return ScreenReport::ProjectObject(*camera, *object); }

    Engine::Testing::TestWorld world;
    Engine::Camera* camera = nullptr;
    const Rect view{0, 0, 720, 1280};
};

// Perspective makes the nearest face set the width. The front faces lie at z = 4.5 and 19.5, so
// the near box is about 19.5 / 4.5 = 4.3 times as wide, comfortably over the factor of 3.
TEST_F(ScreenReportTest, AThingAheadIsBoxedAroundItsCentreAndFarAwaySmaller) {
    const Box near = Of(Cube("Near", {0, 0, 5}));
    const Box far = Of(Cube("Far", {0, 0, 20}));
    ASSERT_FALSE(near.empty);
    EXPECT_FALSE(near.behind);
    EXPECT_TRUE(ScreenReport::Inside(near, view));
    EXPECT_NEAR(near.rect.center().x, 360, 1);
    EXPECT_NEAR(near.rect.center().y, 640, 1);
    EXPECT_GT(near.rect.width, far.rect.width * 3);
    EXPECT_LT(far.rect.width, 100);
}

TEST_F(ScreenReportTest, WhatCrossesTheEdgeOrLiesBehindIsNotInsideTheView) {
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 scale;
        bool behind;
    };
    // The first three boxes lie in front of the camera and fail only because they leave the view.
    // The last cube spans z = 0 to 1, so it straddles the near plane and must count as behind even
    // though part of it is visible.
    const std::vector<Case> cases = {
        {"off to the right", {6, 0, 5}, {1, 1, 1}, false},
        {"across the bottom edge", {0, -3.2f, 5}, {1, 1, 1}, false},
        {"too big for the view", {0, 0, 5}, {30, 1, 1}, false},
        {"behind the camera", {0, 0, -5}, {1, 1, 1}, true},
        {"through the near plane", {0, 0, 0.5f}, {1, 1, 1}, true},
    };
    // Cubes from earlier rounds stay in the world, but each box is taken from one object alone, so
    // they don't affect each other.
    for (const Case& c : cases) {
        const Box box = Of(Cube(c.what, c.at, c.scale));
        EXPECT_FALSE(ScreenReport::Inside(box, view)) << c.what;
        EXPECT_EQ(box.behind, c.behind) << c.what;
    }
    // A thing wholly behind sets both flags: the loop has checked `behind`, this checks that
    // nothing was projected.
    EXPECT_TRUE(Of(Cube("wholly behind", {0, 0, -5})).empty);
}

TEST_F(ScreenReportTest, AFigureIsBoxedOverEveryMeshItHasAndOnlyThoseTheCameraDraws) {
    GameObject* figure = GameObject::Create("Figure");
    Cube("Head", {0, 1, 10})->transform()->SetParent(figure->transform());
    Cube("Feet", {0, -1, 10})->transform()->SetParent(figure->transform());
    // This cube spans x = 2.5 to 3.5 while the others span -0.5 to 0.5, so counting it would
    // clearly widen the figure's box.
    GameObject* hidden = Cube("Hidden", {3, 0, 10});
    hidden->transform()->SetParent(figure->transform());
    hidden->layer = 5;
    // Clears bit 5 alone, so the head and feet on their own layer are still drawn.
    camera->cullingMask.value = ~(1 << 5);

    const Box head = Of(figure->transform()->GetChild(0)->gameObject());
    const Box all = Of(figure);
    // The figure is three units tall and the head one, yet the ratio falls short of 3. The head's
    // lower edge comes from its back face: 1.5 / 9.5 - 0.5 / 10.5 is about 0.110, against 3 / 9.5,
    // about 0.316, for the figure, a ratio near 2.9.
    EXPECT_GT(all.rect.height, 2.5f * head.rect.height) << "from the feet to the head";
    EXPECT_NEAR(all.rect.width, head.rect.width, 1) << "the hidden layer's mesh is left out";
    // Child 1 is the feet, as children are indexed in the order they were parented. Only the head
    // is left to measure.
    figure->transform()->GetChild(1)->gameObject()->SetActive(false);
    EXPECT_NEAR(Of(figure).rect.height, head.rect.height, 1) << "an inactive mesh is left out";
}

// ---- text ----

UiDrawCommand TextRunOf(const std::string& text, Rect rect, UiDrawCommand::TextAlign align,
                        float size = 40) {
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Text;
    c.text = text;
    c.rect = rect;
    c.align = align;
    c.fontSize = size;
    return c;
}

Rect BoxOf(const UiDrawCommand& run) {
    // A flow of a single run. The pointer is needed only during the call, since the box comes back
    // by value, so passing a temporary run is fine.
    return ScreenReport::TextBox({&run});
}

TEST(ScreenReportTextTest, AShortTextSitsInItsRectAsTheAlignmentPlacesIt) {
    using Align = UiDrawCommand::TextAlign;
    // Spans x 100 to 700 and y 100 to 300, which gives the centre (400, 200) and the edges
    // expected below.
    const Rect rect(100, 100, 600, 200);
    const Rect centred = BoxOf(TextRunOf("PLAY", rect, Align::MiddleCenter));
    EXPECT_NEAR(centred.center().x, 400, 1);
    EXPECT_NEAR(centred.center().y, 200, 6);
    EXPECT_LT(centred.width, 200);
    EXPECT_GT(centred.width, 60);
    EXPECT_GT(centred.height, 30);
    EXPECT_LT(centred.height, 60);

    const Rect upperLeft = BoxOf(TextRunOf("PLAY", rect, Align::UpperLeft));
    EXPECT_FLOAT_EQ(upperLeft.x, 100);
    EXPECT_FLOAT_EQ(upperLeft.yMax(), 300);
    EXPECT_NEAR(upperLeft.width, centred.width, 0.01);
    const Rect lowerRight = BoxOf(TextRunOf("PLAY", rect, Align::LowerRight));
    EXPECT_FLOAT_EQ(lowerRight.xMax(), 700);
    EXPECT_NEAR(lowerRight.y, 100, 12) << "only the line gap under the text";
}

TEST(ScreenReportTextTest, ALongTextWrapsToItsWidthAndBreaksAddLines) {
    using Align = UiDrawCommand::TextAlign;
    const Rect narrow(0, 0, 300, 100);
    const Rect one = BoxOf(TextRunOf("IMPACT", narrow, Align::MiddleCenter));
    const Rect wrapped = BoxOf(
        TextRunOf("the quick brown fox jumps over the lazy dog", narrow, Align::MiddleCenter));
    EXPECT_LE(wrapped.width, 300.5f);
    EXPECT_GE(wrapped.height, 3 * one.height - 0.5f) << "three lines or more";
    // The rectangle is far wider than either word, so only the explicit break can add the second
    // line.
    const Rect broken = BoxOf(TextRunOf("5\npts", Rect(0, 0, 1000, 100), Align::MiddleCenter));
    EXPECT_GT(broken.height, 1.8f * one.height);
    EXPECT_LT(broken.height, 2.6f * one.height);
    // Runs of one flow continue one line.
    const UiDrawCommand a = TextRunOf("Coins ", Rect(0, 0, 1000, 100), Align::MiddleLeft);
    UiDrawCommand b = TextRunOf("250", Rect(0, 0, 1000, 100), Align::MiddleLeft);
    // Makes the second run carry on where the first ends, although both have the same rectangle;
    // the flow therefore grows in width and not in height.
    b.continuation = true;
    const Rect flow = ScreenReport::TextBox({&a, &b});
    EXPECT_GT(flow.width, BoxOf(a).width + 40);
    EXPECT_NEAR(flow.height, BoxOf(a).height, 0.5);
    EXPECT_EQ(BoxOf(TextRunOf("", narrow, Align::MiddleCenter)).width, 0);
}

TEST(ScreenReportTextTest, TextsCrossUnlessAnOpaqueShapeDrawnAfterTheLowerHidesTheCrossing) {
    using Text = ScreenReport::Text;
    using Cover = ScreenReport::Cover;
    // A and B cross in x 50 to 100, y 20 to 40. C and D share only half a pixel, less than the
    // default slack of 1, so touching texts are not a pair.
    const std::vector<Text> texts = {
        {"A", "IMPACT", Rect(0, 0, 100, 40), 0},
        {"B", "5 pts", Rect(50, 20, 100, 40), 3},
        {"C", "apart", Rect(300, 0, 100, 40), 4},
        {"D", "touching", Rect(399.5f, 0, 100, 40), 5},
    };
    using Pairs = std::vector<std::pair<size_t, size_t>>;
    EXPECT_EQ(ScreenReport::Overlapping(texts, {}), (Pairs{{0, 1}}));
    // A panel between the two: the lower text is under it where they cross.
    EXPECT_TRUE(ScreenReport::Overlapping(texts, {Cover{Rect(0, 0, 500, 500), 1}}).empty());
    // Under both, or too small to hold the crossing: they still cross.
    EXPECT_EQ(ScreenReport::Overlapping(texts, {Cover{Rect(0, 0, 500, 500), 0}}), (Pairs{{0, 1}}));
    // Drawn between the two texts, but it spans only x 60 to 80 and y 25 to 30, so part of the
    // crossing still shows.
    EXPECT_EQ(ScreenReport::Overlapping(texts, {Cover{Rect(60, 25, 20, 5), 2}}), (Pairs{{0, 1}}));
}

// ---- the whole report, from a canvas ----

class ScreenReportCanvasTest : public ::testing::Test {
protected:
    ScreenReportCanvasTest() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterUiHooks();
        canvas = GameObject::Create("GameCanvas")->AddComponent<Engine::UI::Canvas>();
    }
    Engine::UI::RectTransform* Place(const std::string& name, Rect r,
                                     Engine::Transform* parent = nullptr) {
        auto* rt = Engine::UI::RectTransform::Create(
            name, parent ? parent : canvas->rectTransform()->transform());
        // With anchors and pivot at the bottom-left corner, `r` reads directly as an offset and
        // size from the parent's bottom-left.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return rt;
    }
    Engine::UI::Label* Text(const std::string& name, const std::string& text, Rect r,
                            Engine::Transform* parent = nullptr) {
        auto* label = Place(name, r, parent)->gameObject()->AddComponent<Engine::UI::Label>();
        label->text = text;
        label->fontSize = 48;
        return label;
    }
    Engine::UI::Image* Picture(const std::string& name, Rect r, Engine::Color colour,
                               const std::string& sprite = "") {
        auto* image = Place(name, r)->gameObject()->AddComponent<Engine::UI::Image>();
        image->color = colour;
        image->sprite = sprite;
        return image;
    }
    nlohmann::json Report() {
        // The order matters: the step runs first, the draw list is then rebuilt from the current
        // labels and pictures, and Take reads that result. Changes to a label or picture must be
        // made before this call.
        world.Step();
        Engine::UI::Canvas::RebuildDrawList();
        return ScreenReport::Take("test");
    }

    Engine::Testing::TestWorld world;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(ScreenReportCanvasTest, ReportsCrossingTextsAndWhiteBoxesButNotWhatAPanelHides) {
    Text("Impact", "IMPACT", {100, 1000, 400, 80});
    Text("Points", "5 pts", {150, 1010, 400, 80});
    Text("Title", "SETTINGS", {100, 400, 800, 100});
    // An opaque popup over the title, with its own text where the title is.
    Picture("Popup", {50, 300, 980, 400}, Engine::Color(0.2f, 0.2f, 0.3f, 1));
    // The slash is only part of the name; the parent is still the canvas, so the rectangle uses
    // canvas coordinates. Being created after the popup puts this text over it, while the title
    // created before lies under it.
    Text("Popup/Body", "Rookie Bag", {100, 400, 800, 100});
    Picture("Avatar", {700, 1500, 100, 100}, Engine::Color::white());
    // A white panel is meant plain, and so is a white stroke of a glyph made of shapes.
    Picture("Sheet", {100, 1200, 800, 250}, Engine::Color::white());
    Picture("Lens", {950, 1200, 14, 22}, Engine::Color::white());
    Picture("Bar", {0, 1700, 1080, 40}, Engine::Color(0.1f, 0.5f, 0.9f, 1));
    Picture("Icon", {800, 1500, 100, 100}, Engine::Color::white(), "No/Such/Picture");

    const nlohmann::json report = Report();
    // An assertion that stops the test, because indexing element 0 of an empty const JSON array is
    // undefined.
    ASSERT_EQ(report["overlaps"].size(), 1u) << report["overlaps"].dump(1);
    EXPECT_EQ(report["overlaps"][0]["a"], "IMPACT");
    EXPECT_EQ(report["overlaps"][0]["b"], "5 pts");
    bool titleHidden = false;
    for (const auto& label : report["labels"])
        if (label["text"] == "SETTINGS") titleHidden = label["hidden"];
    EXPECT_TRUE(titleHidden);
    // Two plain strings in braces build a JSON array, and arrays compare in order, so the avatar
    // must come first. The sheet, the small lens and the coloured bar must not appear.
    EXPECT_EQ(report["missingPictures"],
              nlohmann::json({"GameCanvas/Avatar", "GameCanvas/Icon (No/Such/Picture)"}));
    EXPECT_TRUE(report["ball"].is_null());
    EXPECT_TRUE(report["hudTotal"].is_null());
    EXPECT_TRUE(report["laneCameras"].empty());
}

// The keyboard's own line is drawn over every canvas and reported with the rest.
TEST_F(ScreenReportCanvasTest, TheKeyboardsLineIsReportedOverTheScreen) {
    Text("Name", "You #12", {100, 1000, 800, 100});
    auto keyboard = Engine::UI::TouchScreenKeyboard::Open("Tourist");
    const nlohmann::json report = Report();
    std::string line;
    // The input line may arrive as several labels, so their texts are joined before searching.
    for (const auto& label : report["labels"])
        if (label["path"] == "TouchScreenKeyboard/InputLine")
            line += label["text"].get<std::string>();
    // A check that does not end the test, so the keyboard below is put away even when it fails.
    EXPECT_NE(line.find("Tourist"), std::string::npos) << report["labels"].dump(1);
    keyboard->SetActive(false);
}

// A panel the menu shows through is no cover: its title reads over the menu's text.
TEST_F(ScreenReportCanvasTest, APanelAlmostOpaqueHidesNothing) {
    Text("BagName", "Rookie Bag", {100, 400, 800, 100});
    Picture("Settings", {50, 300, 980, 400}, Engine::Color(0.2f, 0.2f, 0.3f, 0.95f));
    Text("Settings/Title", "SETTINGS", {100, 400, 800, 100});
    const nlohmann::json report = Report();
    ASSERT_EQ(report["overlaps"].size(), 1u) << report["overlaps"].dump(1);
    // `a` is the text drawn first, here the one under the panel.
    EXPECT_EQ(report["overlaps"][0]["a"], "Rookie Bag");
}

TEST_F(ScreenReportCanvasTest, TextsClearOfEachOtherAndFadedOnesAreNotReported) {
    Text("Coins", "Coins 250", {100, 1000, 400, 80});
    Text("Claimed", "CLAIMED", {100, 900, 400, 80});
    Engine::UI::Label* faded = Text("Faded", "CLAIMED", {100, 1000, 400, 80});
    // Same rectangle as the coins text, so it would count as an overlap if it were reported. At
    // zero alpha it is left out of both the overlaps and the labels, leaving two labels.
    faded->color.a = 0;
    const nlohmann::json report = Report();
    EXPECT_TRUE(report["overlaps"].empty()) << report["overlaps"].dump(1);
    EXPECT_EQ(report["labels"].size(), 2u);
}

}  // namespace
}  // namespace Autoplay
