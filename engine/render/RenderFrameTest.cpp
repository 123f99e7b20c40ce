/*
 * Runs the renderer without a window or GPU and checks materials, camera projection, scene
 * collection, text measuring, frame pacing and thinned drawing. The fixture installs the null
 * backend and the loop hooks, so stepping the test world takes a frame through the same steps as
 * the app does. The render state, the application settings and the quality settings are global and
 * outlive a test, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FramePacer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/Render.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class RenderFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Render::UseNullBackend();
        RegisterRenderHooks();
        // The projection test relies on this size: its expected centre of 540, 960 is half of it.
        Screen::SetSize(1080, 1920);
    }
    // A test's provider may capture a local list by reference, so it is dropped before a later
    // test could call it.
    void TearDown() override { Render::SetUiProvider(nullptr); }
    Testing::TestWorld world;
};

Camera* MakeCamera(const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create("Camera");
    go->tag = tag;
    return go->AddComponent<Camera>();
}

TEST_F(RenderFrame, MaterialPropertiesAliasesAndInstances) {
    auto shared = std::make_shared<Material>();
    EXPECT_EQ(shared->color(), Color::white());
    // The colour is written under one name and read under the other, which shows that both reach
    // the same value. The texture check below does the same.
    shared->SetColor("_Color", Color::red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::red());
    auto tex = std::make_shared<RenderTexture>(4, 4);
    shared->SetTexture("_MainTex", tex);
    EXPECT_EQ(shared->mainTexture(), tex);
    EXPECT_EQ(shared->GetTexture("_BaseMap"), tex);
    shared->SetFloat("_Smoothness", 1);
    // Smoothness must not influence transparency; the surface setting below is what turns it on.
    EXPECT_FALSE(shared->isTransparent());
    shared->SetFloat("_Surface", 1);
    EXPECT_TRUE(shared->isTransparent());
    EXPECT_FALSE(shared->HasProperty("_Missing"));

    // A see-through twin is a copy: changing it leaves the template alone.
    Material twin(*shared);
    twin.SetColor(Color(1, 1, 1, 0.3f));
    EXPECT_EQ(shared->color(), Color::red());

    GameObject* a = CreatePrimitive(PrimitiveType::Cube, "a");
    GameObject* b = CreatePrimitive(PrimitiveType::Cube, "b");
    a->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    b->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    // material() clones the shared material for this renderer and switches it to the clone, so the
    // green set next must not reach b.
    auto own = a->GetComponent<MeshRenderer>()->material();
    own->SetColor(Color::green());
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->material(), own);  // made once
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial()->color(), Color::red());

    // A copied object shares the original's shared material, not its instance.
    GameObject* copy = Templates::Instantiate(b, Vector3::zero(), Quaternion::identity());
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), shared);
}

TEST_F(RenderFrame, CameraProjectsPointsAndRaysBothWays) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPosition({0, 1, -10});
    cam->fieldOfView = 60;
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(cam->pixelWidth(), 1080);
    EXPECT_EQ(cam->pixelHeight(), 1920);

    Vector3 centre = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    // The z of a screen point is the distance in front of the camera: from -10 to 0 is 10.
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // Up and right in the world are up and right on screen.
    EXPECT_GT(cam->WorldToScreenPoint({1, 2, 0}).x, 540);
    EXPECT_GT(cam->WorldToScreenPoint({1, 2, 0}).y, 960);

    // Each sample is a pixel position plus a depth. Going to world space and back must return the
    // same point, near the screen edges as well as in the middle and at depths from 2 to 30.
    for (Vector3 p : {Vector3{100, 200, 5}, Vector3{900, 1800, 30}, Vector3{540, 0, 2}}) {
        Vector3 world = cam->ScreenToWorldPoint(p);
        Vector3 back = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, p.x, 0.05f);
        EXPECT_NEAR(back.y, p.y, 0.05f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
        Ray ray = cam->ScreenPointToRay(p);
        // The ray through the same pixel must pass through the world point. Walking the distance
        // from the ray's own origin makes the check hold wherever along the line that origin lies.
        Vector3 onRay = ray.GetPoint(Vector3::Distance(ray.origin, world));
        EXPECT_NEAR(Vector3::Distance(onRay, world), 0, 1e-3f);
    }

    // Only an enabled camera tagged MainCamera is the main one.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera is enabled but has the wrong tag, so there is still no main camera.
    MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderFrame, CollectsWhatIsActiveOnTheCameraLayersAndTheUi) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPosition({0, 0, -10});
    // Clears bit 5 and leaves the other layers visible, so the cube put on layer 5 below is left
    // out.
    cam->cullingMask.value = ~(1 << 5);
    for (int i = 0; i < 3; ++i)
        CreatePrimitive(PrimitiveType::Sphere)->transform()->SetPosition({float(i), 0, 0});
    GameObject* hidden = CreatePrimitive(PrimitiveType::Cube);
    hidden->SetActive(false);
    GameObject* culled = CreatePrimitive(PrimitiveType::Cube);
    culled->layer = 5;
    GameObject* disabled = CreatePrimitive(PrimitiveType::Cube);
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);
    auto* line = GameObject::Create("rope")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});

    // Four default commands are enough, because only the length of the list is counted.
    UI::UiDrawList ui(4);
    Render::SetUiProvider([&]() -> const UI::UiDrawList& { return ui; });
    world.Step();
    const FrameStats& s = Render::lastFrameStats();
    EXPECT_EQ(s.cameras, 1);
    // Only the three spheres remain: one cube is inactive, one is on the masked layer and one has
    // its renderer disabled.
    EXPECT_EQ(s.meshes, 3);
    EXPECT_EQ(s.lines, 1);
    EXPECT_EQ(s.uiCommands, 4);

    // A camera drawing into a texture comes first; the screen camera's view is counted.
    auto* reflection = MakeCamera("Untagged");
    reflection->targetTexture = std::make_shared<RenderTexture>(64, 64);
    // The higher depth shows that the texture camera is placed first because of its target and not
    // because of a low depth.
    reflection->depth = 10;
    SceneFrame frame = SceneCollector::Collect();
    ASSERT_EQ(frame.views.size(), 2u);
    EXPECT_TRUE(frame.views[0].target);
    EXPECT_FALSE(frame.views[1].target);
}

TEST_F(RenderFrame, RibbonFacesTheCameraWithInterpolatedWidth) {
    DynamicDraw d;
    SceneCollector::BuildRibbon({{0, 0, 0}, {10, 0, 0}}, 2.0f, 0.0f, Color::white(), Color::clear(),
                                {0, 0, -10}, false, d);
    // Each point of the line gives two vertices, one on either side, so two points make 4. The
    // single segment between them is two triangles, which makes 6 indices.
    ASSERT_EQ(d.vertices.size(), 4u);
    ASSERT_EQ(d.indices.size(), 6u);
    // Seen from -z the strip spreads along y: 2 wide at the start, a point at the end.
    EXPECT_NEAR(Vector3::Distance(d.vertices[0].position, d.vertices[1].position), 2.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(d.vertices[0].position.y - d.vertices[1].position.y), 2.0f, 1e-4f);
    // The end width is 0, so the last pair of vertices falls together and the strip tapers to a
    // point.
    EXPECT_NEAR(Vector3::Distance(d.vertices[2].position, d.vertices[3].position), 0.0f, 1e-4f);
    EXPECT_EQ(d.vertices[3].color, Color::clear());
}

TEST_F(RenderFrame, TextMeasuresHeadlessFromTheFont) {
    // The font comes from the machine, so the test is skipped where it is missing; MeasureText
    // would return 0 there.
    if (!FontAtlas::Get(false)) GTEST_SKIP() << "DejaVu Sans is not installed";
    const float one = Render::MeasureText("Play", 32);
    EXPECT_GT(one, 40);
    EXPECT_LT(one, 120);
    // Width grows in proportion to font size, with half a pixel of leeway.
    EXPECT_NEAR(Render::MeasureText("Play", 64), 2 * one, 0.5f);
    EXPECT_GT(Render::MeasureText("Play", 32, true), one);
    EXPECT_NEAR(Render::MeasureText("Play\nPl", 32), one, 1e-3f);  // the widest line
    // Characters of one, two and three bytes must each give a single code point.
    EXPECT_EQ(FontAtlas::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"),
              (std::vector<uint32_t>{'a', 0xE9, 0x20AC}));
    // A lead byte with nothing after it gives a question mark instead of being dropped or read
    // past the end.
    EXPECT_EQ(FontAtlas::DecodeUtf8("\xC3"), (std::vector<uint32_t>{'?'}));
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. After the invalid byte, decoding must carry on with the next character.
    EXPECT_EQ(FontAtlas::DecodeUtf8("\xFF"
                                    "b"),
              (std::vector<uint32_t>{'?', 'b'}));
}

TEST_F(RenderFrame, TestSceneHasACameraPinsAndARollingBall) {
    RegisterRenderTestScene("RenderTest");
    SceneManager::LoadSceneNow("RenderTest");
    ASSERT_TRUE(Camera::main());
    world.Step();
    EXPECT_EQ(Render::lastFrameStats().meshes, 14);  // lane, two gutters, ball, ten pins
    GameObject* ball = GameObject::Find("Ball");
    ASSERT_TRUE(ball);
    const float z = ball->transform()->position().z;
    world.Step(10);
    // Holds only while the ball has not wrapped round. It starts at z = 1 and turns back past
    // 12.5, so at 6 units a second it has about 1.9 seconds of game time.
    EXPECT_GT(ball->transform()->position().z, z);
    EXPECT_EQ(Render::lastFrameStats().trails, 1);
}

TEST_F(RenderFrame, PacingFollowsTheTargetFrameRateWithoutAWindow) {
    // Both settings are global, so they are saved here and restored at the end.
    const int saved = Application::targetFrameRate();
    const int savedVSync = QualitySettings::vSyncCount;
    QualitySettings::vSyncCount = 1;  // no window: vSync can't pace the loop
    Application::SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(FramePacer::TargetFrameTime(), 1.0 / 30);
    Application::SetTargetFrameRate(-1);
    // With -1 there is no explicit target, and the pacer falls back to 60 frames a second.
    EXPECT_DOUBLE_EQ(FramePacer::TargetFrameTime(), 1.0 / 60);
    Application::SetTargetFrameRate(saved);
    QualitySettings::vSyncCount = savedVSync;
}

// Counts what the loop asks of it.
class CountingBackend : public IRenderBackend {
public:
    // The counters belong to the test and have to outlive the backend.
    int* draws;
    int* presents;
    CountingBackend(int* d, int* p) : draws(d), presents(p) {}
    const char* name() const override { return "counting"; }
    void Draw(const SceneFrame&, const UI::UiDrawList*) override { ++*draws; }
    // Returns a real, small texture so that a capture has an image to write.
    std::shared_ptr<Texture2D> ReadScreen(TextureFormat format) override {
        return std::make_shared<Texture2D>(4, 4, format);
    }
    void Present() override { ++*presents; }
};

TEST_F(RenderFrame, ThinnedDrawingShowsOneFrameInNAndEveryFrameAskedForACapture) {
    int draws = 0, presents = 0;
    Render::SetBackend(std::make_unique<CountingBackend>(&draws, &presents));
    Render::SetDrawEvery(4);
    world.Step(12);
    // The frame counter carries on from earlier tests, but any 12 consecutive frames contain
    // exactly three multiples of 4, so the starting point does not matter.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(presents, 3) << "a frame not drawn is not shown";
    const int before = draws;
    Testing::TempDir folder;
    // The request is still pending when the next step reaches DrawFrame, which is what forces that
    // frame to be drawn.
    ScreenCapture::CaptureScreenshot(folder.path() + "/shot.png");
    world.Step(1);
    EXPECT_EQ(draws, before + 1) << "the captured frame is drawn";
    // Lets the screenshot finish before the temporary folder goes away at the end of the test.
    ScreenCapture::WaitForPendingWrites();
    Render::SetDrawEvery(1);
    draws = 0;
    world.Step(5);
    EXPECT_EQ(draws, 5);
    // Drops the counting backend while the two counters it points at still exist.
    Render::UseNullBackend();
}

}  // namespace
}  // namespace Engine
