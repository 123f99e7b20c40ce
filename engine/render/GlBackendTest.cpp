// The OpenGL backend drawing a small lane scene with its UI, checked pixel by pixel.
// Offscreen (SDL's offscreen driver, no display needed) when a context can be made; in a
// real window when a display is present or Xvfb can be started. Skipped otherwise.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <SDL.h>
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitive.h"
#include "engine/render/Render.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Portrait test size. The rects and pixel positions below are written for these dimensions and
// have to change with them.
constexpr int kW = 270, kH = 480;
const Color kSky{0.25f, 0.45f, 0.75f, 1};
const Color kButton{0.1f, 0.7f, 0.2f, 1};

// Takes the capture from a coroutine: Start launches Take, which resumes at the end of the frame,
// once drawing is done. shot stays null until then, and DrawAndCapture reports a null shot as a
// missing capture.
class EndOfFrameShot : public Component {
public:
    std::shared_ptr<Texture2D> shot;
    void Start() override { StartCoroutine(Take()); }
    Routine Take() {
        co_await WaitForEndOfFrame{};
        shot = ScreenCapture::CaptureScreenshotAsTexture();
    }
};

GameObject* Solid(PrimitiveType type, Color color, Vector3 position, Vector3 scale) {
    GameObject* go = CreatePrimitive(type);
    go->GetComponent<MeshRenderer>()->sharedMaterial()->SetColor(color);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    return go;
}

// Built from the same code on both sides: in the child to be drawn, in the parent to project the
// same points to screen pixels. ball, headPin and laneSpot are the world points CheckPicture looks
// up, so moving an object means moving its point too.
struct LaneScene {
    Camera* camera = nullptr;
    Vector3 ball{0, 0.25f, 2.5f};
    Vector3 headPin{0, 0.3f, 13};
    Vector3 laneSpot{0.45f, 0, 6};
    UI::UiDrawList ui;
    std::shared_ptr<RenderTexture> mirror;

    void Build() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kSky;
        cam->transform()->SetPosition({0, 1.3f, -1.5f});
        cam->transform()->LookAt({0, 0, 9});
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>();
        sun->transform()->SetEulerAngles({50, 0, 0});
        RenderSettings::ambientLight = Color(0.35f, 0.35f, 0.35f);

        // With a unit cube the lane is 0.1 high and centred at y -0.05, so its top lies at y 0,
        // the height of laneSpot and of the pins' positions.
        Solid(PrimitiveType::Cube, {0.75f, 0.5f, 0.25f}, {0, -0.05f, 9}, {1.6f, 0.1f, 20});
        Solid(PrimitiveType::Sphere, {0.1f, 0.2f, 0.9f}, ball, {0.5f, 0.5f, 0.5f});
        // Ten pins in a triangle: row r holds r + 1 pins centred on x 0, so row 1 stands at x
        // -0.16 and 0.16 and row 3 runs from -0.48 to 0.48. Row 0 is the single pin that headPin
        // aims at.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i <= row; ++i)
                Solid(PrimitiveType::BowlingPin, Color::white(),
                      {(i - row / 2.0f) * 0.32f, 0, 13 + row * 0.28f}, {0.6f, 0.6f, 0.6f});

        // A second camera draws into a texture shown on a quad (the reflection's path).
        mirror = std::make_shared<RenderTexture>(32, 32);
        GameObject* probe = GameObject::Create("Reflection Camera");
        auto* rc = probe->AddComponent<Camera>();
        rc->clearFlags = CameraClearFlags::SolidColor;
        // No other object or UI element here is magenta, so finding it on the quad shows that this
        // camera's texture arrived there.
        rc->backgroundColor = Color(1, 0, 1, 1);
        rc->cullingMask.value = 1 << 7;  // sees nothing but its clear colour
        rc->targetTexture = mirror;
        GameObject* quad = CreatePrimitive(PrimitiveType::Quad, "Mirror");
        // Unlit, so the quad's pixel can be compared with the clear colour directly; lighting
        // would shift it.
        auto mat = std::make_shared<Material>("Unlit");
        mat->SetMainTexture(mirror);
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(mat);
        quad->transform()->SetPosition({-1.6f, 1.3f, 6});
        quad->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});

        UI::UiDrawCommand button;
        button.kind = UI::UiDrawCommand::Kind::Image;
        // Rects are x, y, width, height, with y counted up from the bottom as in GetPixel: the
        // button covers x 60 to 210 and y 30 to 90, the area CheckPicture scans for the label.
        button.rect = {60, 30, 150, 60};
        button.color = kButton;
        button.sprite = "Sprites/NoSuchSprite";  // absent: drawn in plain colour
        ui.push_back(button);
        UI::UiDrawCommand label;
        label.kind = UI::UiDrawCommand::Kind::Text;
        label.rect = button.rect;
        label.text = "PLAY";
        label.fontSize = 34;
        label.bold = true;
        label.color = Color::white();
        label.outline = Color::black();
        ui.push_back(label);
        UI::UiDrawCommand bar;  // half-filled, clipped on the right
        bar.kind = UI::UiDrawCommand::Kind::Rect;
        bar.rect = {20, 120, 200, 20};
        bar.color = Color::red();
        bar.fill = UI::UiDrawCommand::FillMethod::Horizontal;
        // Half of 200 pixels from x 20, so the red ends at x 120; the checks probe x 60 and x 180,
        // one on each side.
        bar.fillAmount = 0.5f;
        ui.push_back(bar);
        UI::UiDrawCommand clipped = bar;
        clipped.rect = {20, 150, 200, 20};
        clipped.fillAmount = 1;
        clipped.color = Color::yellow();
        clipped.clipped = true;
        // Leaves only x 20 to 70 of the bar, so x 40 must be yellow and x 150 must not.
        clipped.clip = {20, 150, 50, 20};
        ui.push_back(clipped);
        UI::UiDrawCommand score;  // rich text: one label in two runs
        score.kind = UI::UiDrawCommand::Kind::Text;
        score.rect = {0, 300, 270, 40};
        score.text = "Score ";
        score.fontSize = 28;
        score.color = Color::white();
        ui.push_back(score);
        score.text = "300";
        score.color = Color::red();
        score.bold = true;
        // Makes this run follow the previous one instead of starting a label of its own. Rect and
        // font size stay as copied from the first run.
        score.continuation = true;
        ui.push_back(score);
        // The provider captures this and returns a reference to ui, so no frame may be drawn once
        // the scene is gone.
        Render::SetUiProvider([this]() -> const UI::UiDrawList& { return ui; });
    }
};

// Compares red, green and blue separately and ignores alpha. The default 0.08 is about 20 steps of
// 255, which leaves room for rounding.
bool Near(Color a, Color b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

Color At(const Texture2D& t, Vector3 screen) {
    // Truncates to the pixel that holds the point; the z of the projected point is not used.
    return t.GetPixel(int(screen.x), int(screen.y));
}

// The checks a person would make looking at the picture.
void CheckPicture(const LaneScene& s, const Texture2D& shot) {
    // A failed ASSERT returns from this function, so a picture of the wrong size is never sampled.
    ASSERT_EQ(shot.width(), kW);
    ASSERT_EQ(shot.height(), kH);
    EXPECT_TRUE(Near(shot.GetPixel(kW / 2, kH - 3), kSky)) << "sky at the top";

    // Shading changes the brightness of lit objects, so they are checked by how far one channel
    // leads another, not against an exact colour.
    Color ball = At(shot, s.camera->WorldToScreenPoint(s.ball));
    EXPECT_GT(ball.b, ball.r + 0.2f) << "the ball is blue";
    EXPECT_GT(ball.b, ball.g + 0.1f);
    Color pin = At(shot, s.camera->WorldToScreenPoint(s.headPin));
    EXPECT_GT(pin.r, 0.55f) << "the head pin is white";
    EXPECT_GT(pin.g, 0.55f);
    EXPECT_GT(pin.b, 0.55f);
    Color lane = At(shot, s.camera->WorldToScreenPoint(s.laneSpot));
    EXPECT_GT(lane.r, lane.b + 0.15f) << "the lane is wood";
    EXPECT_TRUE(Near(At(shot, s.camera->WorldToScreenPoint({-1.6f, 1.3f, 6})), Color(1, 0, 1)))
        << "the quad shows what the second camera drew";

    EXPECT_TRUE(Near(shot.GetPixel(64, 34), kButton)) << "the button";
    // Glyph edges are blended and their shapes may vary, so the label is checked by counting
    // nearly white pixels: more than 80 of the 9000 in the button.
    int white = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 60; x < 210; ++x)
            if (Near(shot.GetPixel(x, y), Color::white(), 0.1f)) ++white;
    EXPECT_GT(white, 80) << "its label";
    // The runs are told apart by colour and by the side of x 135, the middle of the picture. Some
    // red may fall on the left, but it must stay under a quarter of the red on the right.
    int whiteLeft = 0, redLeft = 0, redRight = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 0; x < 270; ++x) {
            Color c = shot.GetPixel(x, y);
            if (Near(c, Color::white(), 0.1f) && x < 135) ++whiteLeft;
            // The conditional yields the counter itself, so the increment lands on the one for
            // this side.
            if (Near(c, Color::red(), 0.1f)) ++(x < 135 ? redLeft : redRight);
        }
    EXPECT_GT(whiteLeft, 40) << "the first run, on the left";
    EXPECT_GT(redRight, 40) << "the second run follows it on the same line";
    EXPECT_LT(redLeft, redRight / 4);
    EXPECT_TRUE(Near(shot.GetPixel(60, 130), Color::red())) << "filled half";
    EXPECT_FALSE(Near(shot.GetPixel(180, 130), Color::red())) << "empty half";
    EXPECT_TRUE(Near(shot.GetPixel(40, 160), Color::yellow())) << "inside the clip";
    EXPECT_FALSE(Near(shot.GetPixel(150, 160), Color::yellow())) << "clipped away";
}

// GL work runs in a child process: the driver's threads and its own allocations (which
// leak checkers cannot name once the driver is unloaded) stay out of the test process.
// The child sends back the PNG it captured; the parent checks it.
struct ChildShot {
    // Failed is the default, so a result that was never filled in can't pass for a drawn picture.
    enum Outcome { Drawn, Skipped, Failed } outcome = Failed;
    std::string why;
    std::string png;
};

// Runs the body in a child and unpacks its one message: a letter, the length of why, a colon, why,
// then the PNG. A body returning "no capture" sends "S10:no capture"; an empty why sends "D0:"
// followed by the image. Changes the body makes to captured objects stay in the child, so whatever
// the parent needs must go into png.
ChildShot RunChild(const std::function<std::string(std::string& png)>& body) {
    auto outcome = Testing::RunInChild([&body](std::string& msg) {
        std::string png;
        std::string why = body(png);  // empty: drawn
        msg = (why.empty() ? "D" : "S") + std::to_string(why.size()) + ":" + why + png;
    });
    const std::string& msg = outcome.output;
    // Only the first colon ends the header. The length given before it lets why and the binary PNG
    // contain colons themselves.
    const size_t colon = msg.find(':');
    // A crash or a message without a header counts as Failed and not as Skipped, so a driver crash
    // can't hide behind a skip.
    if (!outcome.exited || colon == std::string::npos)
        return {ChildShot::Failed, "the child did not finish: " + outcome.why, {}};
    // The digits sit between the letter and the colon: in "S10:" the colon is at 3, so two
    // characters are read from index 1.
    const size_t len = std::stoul(msg.substr(1, colon - 1));
    ChildShot r;
    r.outcome = msg[0] == 'D' ? ChildShot::Drawn : ChildShot::Skipped;
    r.why = msg.substr(colon + 1, len);
    r.png = msg.substr(colon + 1 + len);
    return r;
}

class GlBackend : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderHooks();
        // Set before any scene is built, so that WorldToScreenPoint in the parent gives pixel
        // positions that fit the child's picture.
        Screen::SetSize(kW, kH);
        Render::UseNullBackend();
    }
    void TearDown() override {
        // The provider may still point into the LaneScene that was local to Check, so it is
        // dropped before the renderer shuts down.
        Render::SetUiProvider(nullptr);
        Render::Shutdown();
        Screen::SetSize(1080, 1920);
        // Build overwrote this static. Setting it back to the initial value from Light.cpp keeps
        // the change from reaching later tests.
        RenderSettings::ambientLight = Color(0.4f, 0.4f, 0.45f);
    }
    // In the child: draws the scene for two frames and captures the second.
    static std::string DrawAndCapture(Testing::TestWorld& world, std::string& png) {
        LaneScene scene;
        scene.Build();
        auto* taker = GameObject::Create("Shot")->AddComponent<EndOfFrameShot>();
        world.Step(2);
        if (!taker->shot) return "no capture";
        auto bytes = taker->shot->EncodeToPNG();
        png.assign(bytes.begin(), bytes.end());
        return "";
    }
    // In the parent: the same scene, for where things land on screen, and the checks.
    void Check(const ChildShot& r) {
        // Callers deal with a skip before coming here, because GTEST_SKIP only leaves the function
        // it is written in.
        ASSERT_NE(r.outcome, ChildShot::Failed) << r.why;
        // The 1 by 1 size is a placeholder that LoadImage replaces; CheckPicture then asserts the
        // decoded size.
        Texture2D shot(1, 1);
        ASSERT_TRUE(shot.LoadImage(r.png));
        LaneScene scene;
        scene.Build();
        CheckPicture(scene, shot);
    }
    Testing::TestWorld world;
};

TEST_F(GlBackend, OffscreenDrawsTheLaneScene) {
    ChildShot r = RunChild([this](std::string& png) -> std::string {
        if (!Render::OpenOffscreen()) return "no offscreen OpenGL context here";
        return DrawAndCapture(world, png);
    });
    if (r.outcome == ChildShot::Skipped) GTEST_SKIP() << r.why;
    Check(r);
}

TEST_F(GlBackend, RenderTextureReadsBackWhatItsCameraDrew) {
    ChildShot r = RunChild([this](std::string& png) -> std::string {
        if (!Render::OpenOffscreen()) return "no offscreen OpenGL context here";
        LaneScene scene;
        scene.Build();
        world.Step();
        // Reads the texture directly and captures no screen, so a failure here points at the
        // render texture and not at the quad that shows it.
        auto bytes = scene.mirror->ReadPixels()->EncodeToPNG();
        png.assign(bytes.begin(), bytes.end());
        return "";
    });
    if (r.outcome == ChildShot::Skipped) GTEST_SKIP() << r.why;
    ASSERT_EQ(r.outcome, ChildShot::Drawn) << r.why;
    Texture2D mirror(1, 1);
    ASSERT_TRUE(mirror.LoadImage(r.png));
    EXPECT_EQ(mirror.width(), 32);
    // Any pixel would serve: this camera sees no objects, so its whole texture holds the clear
    // colour.
    EXPECT_TRUE(Near(mirror.GetPixel(5, 5), Color(1, 0, 1)));
}

TEST_F(GlBackend, HeadlessCaptureUsesAnOffscreenContextWhenAllowed) {
    ChildShot r = RunChild([this](std::string& png) -> std::string {
        // Passing true allows an offscreen context for captures; unlike the test above, this one
        // never opens a context itself.
        Render::UseNullBackend(true);
        std::string why = DrawAndCapture(world, png);
        if (!why.empty() || Render::isWindowed()) return why.empty() ? "windowed" : why;
        Texture2D shot(1, 1);
        shot.LoadImage(png);
        // The top of a drawn frame is sky, so black there means nothing was rendered, which is
        // reported as a skip.
        if (Near(shot.GetPixel(kW / 2, kH - 3), Color::black()))
            return "no offscreen OpenGL context here: the frame is blank";
        return "";
    });
    if (r.outcome == ChildShot::Skipped) GTEST_SKIP() << r.why;
    Check(r);
}

TEST_F(GlBackend, WindowDrawsTheLaneSceneAndWritesAPng) {
    // Larger than the 270 by 480 window, and declared outside the child's body so that the display
    // outlives the drawing done on it.
    Testing::XvfbDisplay display(640, 960);
    if (!display.ready()) GTEST_SKIP() << "no display and no Xvfb to start";
    const std::string file = world.dataPath() + "/lane.png";
    ChildShot r = RunChild([this, &file](std::string& png) -> std::string {
        WindowOptions options;
        options.width = kW;
        options.height = kH;
        options.resizable = false;
        if (!Render::OpenWindow(options)) return "no OpenGL window on this display";
        ScreenCapture::CaptureScreenshot(file);  // written at the end of the first frame
        std::string why = DrawAndCapture(world, png);
        for (const auto& e : Render::PollWindowEvents()) Render::ApplyToPlayer(e);
        // Pending captures may still be on their way to disk. The parent opens the file right
        // after the child ends, so the child has to wait for them.
        ScreenCapture::WaitForPendingWrites();
        return why;
    });
    if (r.outcome == ChildShot::Skipped) GTEST_SKIP() << r.why;
    Check(r);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Texture2D written(1, 1);
    ASSERT_TRUE(written.LoadImage(bytes.str())) << "the PNG written by CaptureScreenshot";
    EXPECT_EQ(written.width(), kW);
    EXPECT_FALSE(Near(written.GetPixel(kW / 2, kH - 3), Color::black()));
}

// Typing in the window: the keys the engine names come as key events (a held key once),
// typed text as text events, for the app to hand to the input feed.
TEST_F(GlBackend, WindowKeysAndTypedTextBecomeWindowEvents) {
    Testing::XvfbDisplay display(640, 960);
    if (!display.ready()) GTEST_SKIP() << "no display and no Xvfb to start";
    ChildShot r = RunChild([](std::string& out) -> std::string {
        WindowOptions options;
        options.width = kW;
        options.height = kH;
        if (!Render::OpenWindow(options)) return "no OpenGL window on this display";
        Render::PollWindowEvents();  // what the window said while opening
        // Pushes events straight into SDL's queue, so the test needs neither keyboard focus nor a
        // real key press. The braces zero every field that isn't set here.
        auto key = [](Uint32 type, SDL_Keycode code, bool repeat) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            e.key.repeat = repeat ? 1 : 0;
            SDL_PushEvent(&e);
        };
        key(SDL_KEYDOWN, SDLK_b, false);
        // With repeat set to 1 this is a key still held down, and the expected log has a single
        // "down b", so polling has to drop it.
        key(SDL_KEYDOWN, SDLK_b, true);  // held
        key(SDL_KEYUP, SDLK_b, false);
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        // The last two bytes are one accented letter in UTF-8 and must arrive together. snprintf
        // keeps the text within SDL's fixed array and terminates it.
        std::snprintf(text.text.text, sizeof text.text.text, "%s", "Bo\xC3\xA9");
        SDL_PushEvent(&text);
        key(SDL_KEYDOWN, SDLK_RETURN, false);
        key(SDL_KEYDOWN, SDLK_F13, false);  // no name in the engine
        for (const WindowEvent& e : Render::PollWindowEvents()) {
            switch (e.type) {
                case WindowEvent::Type::KeyDown:
                    out += "down " + Input::KeyName(e.key) + ";";
                    break;
                case WindowEvent::Type::KeyUp:
                    out += "up " + Input::KeyName(e.key) + ";";
                    break;
                case WindowEvent::Type::Text:
                    out += "text " + e.text + ";";
                    break;
                default:
                    break;
            }
        }
        return "";
    });
    if (r.outcome == ChildShot::Skipped) GTEST_SKIP() << r.why;
    ASSERT_EQ(r.outcome, ChildShot::Drawn) << r.why;
    // Here png carries the event log instead of a picture. The order is checked too, and neither
    // the repeat nor F13 leaves an entry.
    EXPECT_EQ(r.png, "down b;up b;text Bo\xC3\xA9;down enter;");
}

}  // namespace
}  // namespace Engine
