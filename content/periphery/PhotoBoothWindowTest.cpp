// The photo booth's own scene drawn in a window under a private Xvfb: three hair and four
// skin variants make ten shots, photoBooth_0 to photoBooth_9 under the working directory's
// "Screenshots", each a PNG of the window's size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/periphery/PeripheryContent.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/periphery/CharacterPhotoBooth.h"

namespace {

constexpr int kW = 360;
constexpr int kH = 640;

TEST(PhotoBoothWindowTest, ThreeHairsAndFourSkinsMakeTenWindowSizedShots) {
    Engine::Testing::XvfbDisplay display(kW, kH);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Engine::Testing::TempDir dir;
    const std::string cwd = dir.path();
    auto outcome = Engine::Testing::RunInChild(
        [&cwd](std::string& out) {
            setenv("SDL_VIDEODRIVER", "x11", 0);
            Engine::WindowOptions options;
            options.width = kW;
            options.height = kH;
            options.resizable = false;
            auto gl = Engine::CreateGlWindowBackend(options);
            if (!gl) {
                out = "skip";
                return;
            }
            std::filesystem::current_path(cwd);
            Engine::Testing::TestWorld world;
            Engine::RegisterRenderHooks();
            Engine::Render::SetBackend(std::move(gl));
            Content::Periphery::RegisterPhotoBoothScene();
            Engine::SceneManager::LoadSceneNow(Content::Periphery::kPhotoBoothScene);
            world.Advance(3);
            Engine::ScreenCapture::WaitForPendingWrites();
            auto* booth = Engine::FindFirstObjectByType<CharacterPhotoBooth>();
            out = "shots " + std::to_string(booth ? booth->screenshotCount : -1);
            Engine::Render::Shutdown();
        },
        120);
    ASSERT_TRUE(outcome.exited) << outcome.why;
    if (outcome.output == "skip") GTEST_SKIP() << "no OpenGL window could be opened";
    EXPECT_EQ(outcome.output, "shots 10");
    std::vector<std::string> files;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const std::string path = cwd + "/Screenshots/photoBooth_" + std::to_string(i) + ".png";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::stringstream bytes;
        bytes << in.rdbuf();
        files.push_back(bytes.str());
        EXPECT_EQ(bytes.str().substr(1, 3), "PNG");
        Engine::Texture2D shot(1, 1);
        ASSERT_TRUE(shot.LoadImage(bytes.str()));
        EXPECT_EQ(shot.width(), kW);
        EXPECT_EQ(shot.height(), kH);
    }
    EXPECT_FALSE(std::filesystem::exists(cwd + "/Screenshots/photoBooth_10.png"));
    // Every shot shows another variant: each hair on each head, then each skin. The first
    // skin shot repeats the male head's first hair, both on the first skin.
    ASSERT_EQ(files.size(), 10u);
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = i + 1; j < files.size(); ++j) {
            if (i == 3 && j == 6)
                EXPECT_EQ(files[i], files[j]);
            else
                EXPECT_NE(files[i], files[j]) << "shots " << i << " and " << j << " are the same";
        }
}

}  // namespace
