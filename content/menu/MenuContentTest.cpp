#include <gtest/gtest.h>

#include <string>

#include "content/menu/MenuSprites.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace {

using Engine::Texture2D;

struct LogLines : Engine::ILogHandler {
    void LogFormat(Engine::LogType type, const Engine::Object*, const std::string& m) override {
        if (type == Engine::LogType::Warning) warnings.push_back(m);
    }
    void LogException(const std::exception&, const Engine::Object*) override {}
    std::vector<std::string> warnings;
};

// Share of the texture's pixels that are see-through.
float Clear(const Texture2D& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a < 0.05f) ++n;
    return static_cast<float>(n) / static_cast<float>(t.width() * t.height());
}

TEST(MenuSpritesTest, TheDataAssetsNamesArePaintedAsShapesOnClearGround) {
    Engine::Testing::TestWorld world;
    const char* names[] = {"Items/Icons/ball_lava",       "Items/Icons/shirt_polo_shirt",
                           "LootBags/Icons/bag_standard", "LootBags/Icons/bag3d_champion",
                           "Shop/Icons/coins_3",          "Shop/Icons/free_gems",
                           "Shop/Icons/free_ticket",      "Skills/Icons/homing",
                           "Leagues/Icons/junior",        "UI/Circle"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto sprite = Content::Menu::PaintSprite(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_GE(sprite->width(), 32);
        // A shape, not a box: its corners are clear, its middle is not.
        EXPECT_LT(sprite->GetPixel(0, 0).a, 0.05f);
        EXPECT_GT(sprite->GetPixel(sprite->width() / 2, sprite->height() / 2).a, 0.9f);
        EXPECT_GT(Clear(*sprite), 0.1f);
    }
    // Two balls of the catalogue do not look alike.
    auto lava = Content::Menu::PaintSprite("Items/Icons/ball_lava");
    auto glacier = Content::Menu::PaintSprite("Items/Icons/ball_glacier");
    EXPECT_NE(lava->GetPixel(30, 30), glacier->GetPixel(30, 30));
}

TEST(MenuSpritesTest, AnUnknownNameIsLoggedOnceAndStaysPlain) {
    Engine::Testing::TestWorld world;
    auto log = std::make_shared<LogLines>();
    Engine::Debug::SetLogHandler(log);
    EXPECT_EQ(Content::Menu::PaintSprite("Nowhere/thing"), nullptr);
    EXPECT_EQ(Content::Menu::PaintSprite("Nowhere/thing"), nullptr);
    EXPECT_EQ(Content::Menu::PaintSprite(""), nullptr);
    Engine::Debug::SetLogHandler(nullptr);
    ASSERT_EQ(log->warnings.size(), 1u);
    EXPECT_NE(log->warnings[0].find("Nowhere/thing"), std::string::npos);
}

TEST(MenuSpritesTest, TheEngineAsksTheSourceForNamesWithoutFiles) {
    Engine::Testing::TestWorld world;
    Content::Menu::RegisterSpriteSource();
    auto circle = Texture2D::Load(Content::Menu::kCircleSprite);
    Texture2D::SetSource(nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->name, Content::Menu::kCircleSprite);
}

}  // namespace
