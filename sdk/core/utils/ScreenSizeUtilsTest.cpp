#include "sdk/core/utils/ScreenSizeUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"

namespace Zantry::Moxel::Core::Utils {
namespace {

class ScreenSizeUtilsTest : public ::testing::Test {
protected:
    ScreenSizeUtilsTest() : previousRoot(::Engine::Resources::root()) {
        ::Engine::Resources::SetRoot(resources.path());
        ScreenSizeUtils::ResetForTests();
    }
    ~ScreenSizeUtilsTest() override {
        ::Engine::Resources::SetRoot(previousRoot);
        ScreenSizeUtils::ResetForTests();
        ::Engine::Screen::SetSize(1080, 1920);
        ::Engine::Screen::SetOrientation(::Engine::ScreenOrientation::Portrait);
    }
    void WriteConfig(bool outside) {
        std::ofstream(resources.path() + "/ZantryScreenUtilsConfig.json")
            << "{\"IsAndroidRenderOutsideSafeArea\": " << (outside ? "true" : "false") << "}";
    }

    ::Engine::Testing::TempDir resources;
    std::string previousRoot;
};

TEST_F(ScreenSizeUtilsTest, TheCutOutComesOffTheLongSideUnlessRenderingOutsideTheSafeArea) {
    struct Case {
        const char* name;
        std::optional<bool> config;
        ::Engine::ScreenOrientation orientation;
        int width, height;
        float nativeWidth, nativeHeight;
    };
    using O = ::Engine::ScreenOrientation;
    const Case cases[] = {
        {"no asset, portrait", {}, O::Portrait, 1080, 2400, 1080, 2320},
        {"no asset, landscape", {}, O::LandscapeLeft, 2400, 1080, 2320, 1080},
        {"flag off, landscape right", false, O::LandscapeRight, 2400, 1080, 2320, 1080},
        {"flag on", true, O::Portrait, 1080, 2400, 1080, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenSizeUtils::ResetForTests();
        std::remove((resources.path() + "/ZantryScreenUtilsConfig.json").c_str());
        if (c.config) WriteConfig(*c.config);
        ::Engine::Screen::SetSize(c.width, c.height);
        ::Engine::Screen::SetOrientation(c.orientation);
        const auto native = ScreenSizeUtils::GetNativeResolutions();
        EXPECT_EQ(native.x, c.nativeWidth);
        EXPECT_EQ(native.y, c.nativeHeight);
        const auto ratio = ScreenSizeUtils::GetResolutionNativeToEngineRatio();
        EXPECT_FLOAT_EQ(ratio.x, c.width / c.nativeWidth);
        EXPECT_FLOAT_EQ(ratio.y, c.height / c.nativeHeight);
        const auto back = ScreenSizeUtils::GetResolutionEngineToNativeRatio();
        EXPECT_FLOAT_EQ(back.x, c.nativeWidth / c.width);
    }
}

TEST_F(ScreenSizeUtilsTest, TheNativeSizeIsKeptOnceKnown) {
    ::Engine::Screen::SetSize(1080, 2400);
    const auto first = ScreenSizeUtils::GetNativeResolutions();
    ::Engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(ScreenSizeUtils::GetNativeResolutions().y, first.y);
    EXPECT_EQ(ScreenSizeUtils::GetEngineResolutions().x, 720);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
