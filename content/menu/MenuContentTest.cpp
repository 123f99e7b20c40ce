/*
 * Checks the sprites that PaintSprite makes from a name by reading their pixels back, with no
 * reference images. Alpha tells whether a picture is a shape on clear ground and how much of it is
 * drawn, while two distance measures tell whether two pictures can be told apart, one by colour
 * and one by white glyphs. Each test sets up its own TestWorld before it paints. The log handler
 * and the texture source are set through static calls and outlive a test's locals, so the tests
 * that install one take it out again before their last checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/menu/MenuSprites.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/economy/EconomyAssets.h"

namespace {

using Engine::Texture2D;

// Keeps the text of warnings only; messages of other types and exceptions are dropped. A test
// holds its own shared_ptr to it, so the lines can still be read after the handler has been
// replaced.
struct LogLines : Engine::ILogHandler {
    void LogFormat(Engine::LogType type, const Engine::Object*, const std::string& m) override {
        if (type == Engine::LogType::Warning) warnings.push_back(m);
    }
    void LogException(const std::exception&, const Engine::Object*) override {}
    std::vector<std::string> warnings;
};

// Share of the texture's pixels that are see-through.
float Clear(const Texture2D& t) {
    // Alpha under 0.05 counts as clear, so a faint soft edge is not taken for drawn ground. The
    // texture needs at least one pixel, as the count is divided by its area.
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a < 0.05f) ++n;
    return static_cast<float>(n) / static_cast<float>(t.width() * t.height());
}

TEST(MenuSpritesTest, TheDataAssetsNamesArePaintedAsShapesOnClearGround) {
    Engine::Testing::TestWorld world;
    const char* names[] = {"Items/Icons/ball_lava",
                           "Items/Icons/shirt_polo_shirt",
                           "LootBags/Icons/bag_standard",
                           "LootBags/Icons/bag3d_champion",
                           "Shop/Icons/coins_3",
                           "Shop/Icons/free_gems",
                           "Shop/Icons/free_ticket",
                           "Skills/Icons/homing",
                           "Leagues/Icons/junior",
                           "UI/Circle",
                           "AppRater/Star",
                           "Tutorial/Hand",
                           "Portraits/Head",
                           "UI/Lock"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto sprite = Content::Menu::PaintSprite(name);
        // The lines below dereference the sprite, so a missing one ends the test here instead of
        // crashing it; the trace above gives the name.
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

// How far two pictures are apart: the mean colour difference, alpha-weighted, over a grid
// that samples both at the same places whatever their sizes.
float Apart(const Texture2D& a, const Texture2D& b) {
    constexpr int kGrid = 48;
    float sum = 0;
    const auto at = [](const Texture2D& t, int gx, int gy) {
        // Integer scaling keeps the sample inside the picture: at width 128 the last column, 47,
        // reads pixel 47 * 128 / 48 = 125. A picture narrower than 48 has some pixels read more
        // than once.
        const Engine::Color c = t.GetPixel(gx * t.width() / kGrid, gy * t.height() / kGrid);
        // Weighting by alpha makes fully clear pixels equal whatever colour they store; otherwise
        // unseen colour would count as a difference.
        return Engine::Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    };
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const Engine::Color p = at(a, x, y), q = at(b, x, y);
            sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) +
                   std::fabs(p.a - q.a);
        }
    // The mean over 48 * 48 places and 4 channels, so 0 means alike at each sampled place. To pass
    // the 0.02 limit used below, the sum has to exceed 0.02 * 9216, about 184.
    return sum / (kGrid * kGrid * 4);
}

// The share of places where one picture has a white glyph and the other not: pictures
// that differ only in colour are alike by it.
float GlyphsApart(const Texture2D& a, const Texture2D& b) {
    constexpr int kGrid = 48;
    const auto white = [](const Texture2D& t, int gx, int gy) {
        const Engine::Color c = t.GetPixel(gx * t.width() / kGrid, gy * t.height() / kGrid);
        // All three channels must be high, so a bright yellow or cyan is not taken for the glyph.
        return c.a > 0.5f && c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    };
    int differ = 0;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) differ += white(a, x, y) != white(b, x, y);
    // With 2304 places, a limit of 0.02 asks for at least 47 places where only one picture is
    // white.
    return static_cast<float>(differ) / (kGrid * kGrid);
}

// Takes the list by value and edits that copy, so "LogConsole" becomes "debugger/LogConsole"
// without touching the caller's list.
std::vector<std::string> Prefixed(const std::string& prefix, std::vector<std::string> names) {
    for (auto& n : names) n = prefix + n;
    return names;
}

TEST(MenuSpritesTest, PicturesOfDifferentThingsAreEachDrawnAndEachTheirOwn) {
    Engine::Testing::TestWorld world;
    auto log = std::make_shared<LogLines>();
    Engine::Debug::SetLogHandler(log);
    auto assets = EconomyAssets::Default();
    ASSERT_NE(assets, nullptr);
    std::vector<std::string> skills, offers;
    for (const auto& skill : assets->skills) skills.push_back(skill->icon);
    for (const auto& offer : assets->shopItems) offers.push_back(offer->icon);
    // The names come from the assets, so a new skill or offer is covered without a change here.
    // These minimums keep the test from passing on an empty or shortened catalogue, where the
    // loops below would have little to compare.
    ASSERT_GE(skills.size(), 20u);
    ASSERT_GE(offers.size(), 14u);
    const std::vector<std::string> debuggerNames = {"GeneralInfoDebugScreen",
                                                    "OptionsDebugScreen",
                                                    "LogConsole",
                                                    "EventConsole",
                                                    "ZantryOrvelHomeDebugScreen",
                                                    "EnvironmentDebugScreen",
                                                    "SDKListDebugScreen",
                                                    "ZantrySettingsDebugScreen",
                                                    "PrivacyDebugScreen",
                                                    "CrashReporterDebugScreen",
                                                    "AnalyticsProviderDebugScreen",
                                                    "AttributionDebugScreen",
                                                    "AttributionAdsDebugScreen",
                                                    "AdsDebugScreen",
                                                    "toggle_on",
                                                    "toggle_off",
                                                    "collapse",
                                                    "expand",
                                                    "access",
                                                    "hide",
                                                    "recording"};
    // Pictures are compared only within their group; a skill icon may resemble a currency.
    const struct {
        const char* what;
        std::vector<std::string> names;
        bool glyphs = false;  // told apart by their glyphs' shapes, not by colour alone
    } groups[] = {
        {"the skill icons", skills, true},
        {"the shop's offers", offers},
        {"the debugger's pages and controls", Prefixed("debugger/", debuggerNames)},
        {"the tournament's stages", Prefixed("Tournament/Stages/", {"1", "2", "3", "4"})},
        {"the currencies", {"UI/Coin", "UI/Gem", "UI/Ticket", "UI/SkillPoint", "UI/Trophy"}},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.what);
        std::vector<std::shared_ptr<Texture2D>> pictures;
        for (const std::string& name : group.names) {
            pictures.push_back(Content::Menu::PaintSprite(name));
            // A failed picture is reported but stays in the list as null, which keeps pictures[i]
            // in step with group.names[i] and lets the other names still be checked.
            EXPECT_NE(pictures.back(), nullptr) << name;
        }
        // Starting j at i + 1 takes each pair once and never a picture with itself, which would
        // score 0 and fail. Four stages make 6 pairs.
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                if (!pictures[i] || !pictures[j]) continue;
                const float apart = group.glyphs ? GlyphsApart(*pictures[i], *pictures[j])
                                                 : Apart(*pictures[i], *pictures[j]);
                EXPECT_GT(apart, 0.02f) << group.names[i] << " looks like " << group.names[j];
            }
    }
    Engine::Debug::SetLogHandler(nullptr);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(log->warnings.empty()) << log->warnings.front();
}

// Share of the texture's pixels that are drawn.
float Covered(const Texture2D& t) {
    return 1 - Clear(t);
}

TEST(MenuSpritesTest, ABiggerCoinPackShowsABiggerPile) {
    Engine::Testing::TestWorld world;
    float before = 0;
    for (int pack = 1; pack <= 6; ++pack) {
        SCOPED_TRACE(pack);
        auto pile = Content::Menu::PaintSprite("Shop/Icons/coins_" + std::to_string(pack));
        ASSERT_NE(pile, nullptr);
        // The first pack only has to draw something, as `before` starts at 0. After that each pile
        // must cover over 5% more than the last: 0.20 has to be followed by more than 0.21. Five
        // such steps multiply to about 1.28, so the first pile must leave room by covering less
        // than about 0.78.
        EXPECT_GT(Covered(*pile), before * 1.05f);
        before = Covered(*pile);
    }
}

TEST(MenuSpritesTest, AnUnknownNameIsLoggedOnceAndStaysPlain) {
    Engine::Testing::TestWorld world;
    auto log = std::make_shared<LogLines>();
    Engine::Debug::SetLogHandler(log);
    EXPECT_EQ(Content::Menu::PaintSprite("Nowhere/thing"), nullptr);
    EXPECT_EQ(Content::Menu::PaintSprite("Nowhere/thing"), nullptr);
    EXPECT_EQ(Content::Menu::PaintSprite(""), nullptr);
    Engine::Debug::SetLogHandler(nullptr);
    // One warning for three calls: the repeated name adds none, and neither does the empty name.
    // It is an ASSERT because the next line indexes the list.
    ASSERT_EQ(log->warnings.size(), 1u);
    EXPECT_NE(log->warnings[0].find("Nowhere/thing"), std::string::npos);
}

TEST(MenuSpritesTest, TheEngineAsksTheSourceForNamesWithoutFiles) {
    Engine::Testing::TestWorld world;
    Content::Menu::RegisterSpriteSource();
    auto circle = Texture2D::Load(Content::Menu::kCircleSprite);
    // Taken out before the checks, since a failed ASSERT returns at once and would leave the
    // source in place for later tests.
    Texture2D::SetSource(nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->name, Content::Menu::kCircleSprite);
}

}  // namespace
