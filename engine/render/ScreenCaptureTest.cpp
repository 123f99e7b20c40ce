/*
 * Checks screen capture on the null backend, where frames come out blank, and the PNG and texture
 * loading paths behind it. Tests that need a frame call world.Step, and those that write files
 * then wait for the workers before looking at the disk or the log. The later tests need no frame:
 * they round-trip images through PNG and load textures by name from a temporary resource root.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Binary mode keeps the PNG bytes untouched; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Capture : public ::testing::Test {
protected:
    void SetUp() override {
        Render::UseNullBackend();
        RegisterRenderHooks();
        // Width and height differ, so a swap of the two would fail the size checks. TearDown sets
        // another size so this one does not leak into later tests.
        Screen::SetSize(64, 32);
    }
    void TearDown() override { Screen::SetSize(1080, 1920); }
    Testing::TestWorld world;
};

// Takes the screen after this frame's drawing, as game routines do.
class EndOfFrameShot : public Component {
public:
    std::shared_ptr<Texture2D> shot;
    void Start() override { StartCoroutine(Take()); }
    // `shot` stays null until the routine resumes at the end of the frame, which the test asserts
    // after one step.
    Routine Take() {
        co_await WaitForEndOfFrame{};
        shot = ScreenCapture::CaptureScreenshotAsTexture(TextureFormat::RGB24);
    }
};

TEST_F(Capture, HeadlessFrameIsBlankWithOneWarning) {
    Testing::LogCapture log;
    auto* taker = GameObject::Create("booth")->AddComponent<EndOfFrameShot>();
    world.Step();
    ASSERT_TRUE(taker->shot);
    EXPECT_EQ(taker->shot->width(), 64);
    EXPECT_EQ(taker->shot->height(), 32);
    EXPECT_EQ(taker->shot->format(), TextureFormat::RGB24);
    EXPECT_EQ(taker->shot->GetPixel(10, 10), Color::black());
    // The warning flag lives as long as the process, so the count here may be 0 or 1. What matters
    // is that the second capture below leaves it unchanged.
    const int warnings = log.Count(LogType::Warning, "blank");
    EXPECT_LE(warnings, 1);  // once per process: an earlier test may have had it
    auto again = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(again->GetPixel(63, 31), Color::black());
    EXPECT_EQ(log.Count(LogType::Warning, "blank"), warnings);
}

TEST_F(Capture, PngFileIsWrittenAtTheEndOfTheFrame) {
    const std::string path = world.dataPath() + "/Screenshots/photoBooth_0.png";
    ScreenCapture::CaptureScreenshot(path);
    // The call only queues the path; nothing is on disk until the frame ends.
    EXPECT_FALSE(std::filesystem::exists(path));
    world.Step();
    // Encoding runs on a worker, so the file may not exist straight after the step.
    ScreenCapture::WaitForPendingWrites();
    EXPECT_EQ(ScreenCapture::pendingWrites(), 0);
    ASSERT_TRUE(std::filesystem::exists(path));
    // Starts at 1 by 1, so the 64 by 32 seen later must come from the decoded file.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(ReadAll(path)));
    EXPECT_EQ(decoded.width(), 64);
    EXPECT_EQ(decoded.height(), 32);
    EXPECT_EQ(decoded.GetPixel(0, 0), Color::black());
}

TEST_F(Capture, UnwritablePathIsAnErrorNotACrash) {
    Testing::LogCapture log;
    // A regular file takes the place of the parent folder, so neither the folder nor the PNG can
    // be created.
    const std::string file = world.dataPath() + "/plain";
    std::ofstream(file) << "x";
    ScreenCapture::CaptureScreenshot(file + "/shot.png");  // a file where a folder should be
    world.Step();
    ScreenCapture::WaitForPendingWrites();
    world.Step();  // the worker's line reaches the log
    EXPECT_EQ(log.Count(LogType::Error, "could not write"), 1);
}

// The file opens and takes the bytes into its buffer; only the last write, at close,
// finds the device full.
TEST_F(Capture, AFailedFinalWriteIsReported) {
    // This Linux device accepts an open but fails writes with "no space left"; systems without it
    // skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    Testing::LogCapture log;
    ScreenCapture::CaptureScreenshot("/dev/full");
    world.Step();
    ScreenCapture::WaitForPendingWrites();
    world.Step();
    EXPECT_EQ(log.Count(LogType::Error, "could not write '/dev/full'"), 1);
}

// Distinct colours in opposite corners would expose a flip on either axis.
TEST_F(Capture, PngRoundTripKeepsOrientationAndAlpha) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color::red());   // bottom-left
    t.SetPixel(2, 1, Color::blue());  // top-right
    t.SetPixel(1, 0, Color(0, 1, 0, 0.5f));
    Texture2D back(1, 1);
    auto png = t.EncodeToPNG();
    ASSERT_TRUE(back.LoadImage(std::string(png.begin(), png.end())));
    EXPECT_EQ(back.GetPixel(0, 0), Color::red());
    EXPECT_EQ(back.GetPixel(2, 1), Color::blue());
    // Half is not exact in 8 bits: 127/255 is about 0.498 and 128/255 about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(back.GetPixel(1, 0).a, 0.5f, 0.01f);

    Texture2D rgb(3, 2, TextureFormat::RGB24);
    // The alpha of 0.5 is lost in a three-channel PNG, so the pixel reads back as plain green.
    rgb.SetPixel(1, 0, Color(0, 1, 0, 0.5f));
    png = rgb.EncodeToPNG();
    ASSERT_TRUE(back.LoadImage(std::string(png.begin(), png.end())));
    EXPECT_EQ(back.GetPixel(1, 0), Color::green());

    // A failed decode must leave the previous 3 by 2 image in place.
    EXPECT_FALSE(back.LoadImage("not an image"));
    EXPECT_EQ(back.width(), 3);  // unchanged
}

TEST_F(Capture, TexturesLoadFromResourcesByName) {
    Testing::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Sprites");
    Texture2D dot(2, 2);
    dot.Fill(Color::yellow());
    auto png = dot.EncodeToPNG();
    std::ofstream(dir.path() + "/Sprites/dot.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Present but not an image, so loading it should warn and give null; the absent file below
    // gives null without adding to that warning's count.
    std::ofstream(dir.path() + "/Sprites/broken.png") << "nope";
    const std::string previous = Resources::root();
    Resources::SetRoot(dir.path());
    auto loaded = Texture2D::Load("Sprites/dot");
    Testing::LogCapture log;
    auto broken = Texture2D::Load("Sprites/broken");
    auto missing = Texture2D::Load("Sprites/none");
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // root on the temporary folder.
    Resources::SetRoot(previous);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 2);
    EXPECT_EQ(loaded->name, "Sprites/dot");
    EXPECT_NEAR(loaded->GetPixel(1, 1).g, Color::yellow().g, 0.01f);
    EXPECT_FALSE(broken);
    EXPECT_EQ(log.Count(LogType::Warning, "could not be decoded"), 1);
    EXPECT_FALSE(missing);
}

TEST_F(Capture, ASourcePaintsWhatNoFileProvidesAndAFileWins) {
    Testing::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Sprites");
    Texture2D file(3, 3);
    file.Fill(Color::red());
    auto png = file.EncodeToPNG();
    std::ofstream(dir.path() + "/Sprites/file.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const std::string previous = Resources::root();
    Resources::SetRoot(dir.path());
    std::vector<std::string> asked;
    // Records each name it is asked for, so the test can tell which loads reached the source.
    Texture2D::SetSource([&asked](const std::string& name) -> std::shared_ptr<Texture2D> {
        asked.push_back(name);
        if (name != "Sprites/painted") return nullptr;
        auto t = std::make_shared<Texture2D>(1, 1);
        t->Fill(Color::blue());
        return t;
    });
    auto fromFile = Texture2D::Load("Sprites/file");
    auto painted = Texture2D::Load("Sprites/painted");
    auto again = Texture2D::Load("Sprites/painted");
    auto unknown = Texture2D::Load("Sprites/unknown");
    // Loaded a second time on purpose: a miss has to be remembered too.
    Texture2D::Load("Sprites/unknown");
    // The source refers to the local `asked`, so it must be removed before this test returns.
    Texture2D::SetSource(nullptr);
    Resources::SetRoot(previous);
    ASSERT_TRUE(fromFile && painted);
    EXPECT_EQ(fromFile->width(), 3) << "the file, not the source";
    EXPECT_EQ(painted->name, "Sprites/painted");
    EXPECT_EQ(again, painted) << "painted once";
    EXPECT_EQ(unknown, nullptr);
    // The exact list proves three things: the name with a file never reached the source, the
    // painted one reached it once, and the unknown one once despite two loads.
    EXPECT_EQ(asked, (std::vector<std::string>{"Sprites/painted", "Sprites/unknown"}));
}

}  // namespace
}  // namespace Engine
