// The funfair map on a player's road: with the first league's pack and the finals' pack
// holding only that map, a league match plays through it to its rewards (headless, on the
// virtual clock), and in a window the lane shows the screen's ropes and the local player's
// mirror strip fed by the reflection camera (the picture read back from the X display).

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "engine/testing/ChildProcess.h"
#include "engine/testing/TestWorld.h"
#include "tests/e2e/AppRun.h"

namespace E2E {
namespace {

constexpr const char* kMap = "Map_Funfair";

// Shipped resources in `contentDir` with the first league's and the finals' maps all funfair.
void FunfairContent(const std::string& contentDir) {
    CopyResources(contentDir);
    EditJson(contentDir + "/resources/MapPacks/MapPacks.json", [](nlohmann::json& packs) {
        for (auto& pack : packs["mapPacks"])
            if (pack["name"] == "MapPack_Classic" || pack["name"] == "MapPack_Final")
                for (auto& map : pack["maps"]) map = kMap;
    });
}

// Lines the map's pieces write when a piece misses what it acts on.
const char* const kPieceWarnings[] = {
    "PlanarReflection: no reflection camera",
    "LaneMiscTrigger:",
    "RackLock:",
    "DisableBallTrigger:",
    "Gravity:",
    "Lane: no map template",
};

TEST(FunfairMapEndToEndTest, ALeagueMatchOnTheFunfairMapPlaysToItsRewards) {
    ASSERT_TRUE(std::filesystem::exists(BOWLING_APP_PATH));
    Engine::Testing::TempDir data, logs, content;
    FunfairContent(content.path());
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    const std::vector<Step> steps = LeagueMatch();
    std::string log;
    {
        AppRun run(BOWLING_APP_PATH,
                   {"--headless", "--autoplay", "--fast", "--frames", std::to_string(60 * 60 * 8),
                    "--seed", "77", "--data-dir", data.path(), "--content", content.path()},
                   logs.path() + "/game.log");
        ASSERT_TRUE(run.started());
        const bool done = run.WaitFor(
            [&steps](const std::string& l) { return Follow(l, steps).reached == steps.size(); },
            std::chrono::seconds(400));
        EXPECT_EQ(run.Stop(std::chrono::seconds(30)), 0);
        log = run.Log();
        ASSERT_TRUE(done) << Report(log, steps);
    }
    for (const char* warning : kPieceWarnings) EXPECT_EQ(CountIn(log, warning), 0u) << warning;
    EXPECT_EQ(CountIn(log, "RoundManager: TransitionToGame("), 1u);
    EXPECT_EQ(CountIn(log, "RoundManager: match over"), 1u);
    const auto pay = MatchPayIn(log);
    ASSERT_TRUE(pay.has_value());
    Engine::PrefsStore prefs(data.path());
    EXPECT_EQ(prefs.GetInt("SavedLevelId", -1), 2);
    EXPECT_GE(prefs.GetInt("SavedCoins", 100), 100 + pay->coins);
    EXPECT_EQ(prefs.GetInt("SavedTrophies", 0), std::max(0, pay->trophies));
}

// ---- the window ----

struct Rgb {
    int r, g, b;
};

// The X display's picture, row by row from the top.
struct Shot {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Pixels in the box of fractions [x0, x1) x [y0, y1) of the picture that `match`.
    template <class Match>
    int Count(float x0, float x1, float y0, float y1, Match match) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x)
                n += match(at(x, y)) ? 1 : 0;
        return n;
    }
    void SavePpm(const std::string& path) const {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (const Rgb& p : pixels) out.put(char(p.r)).put(char(p.g)).put(char(p.b));
    }
};

bool Grab(Shot& shot) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image =
        XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        XCloseDisplay(display);
        return false;
    }
    shot.width = attributes.width;
    shot.height = attributes.height;
    shot.pixels.clear();
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            shot.pixels.push_back({static_cast<int>((p & image->red_mask) >> 16),
                                   static_cast<int>((p & image->green_mask) >> 8),
                                   static_cast<int>(p & image->blue_mask)});
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    return true;
}

// The screen's ropes: saturated yellow lines.
bool Rope(const Rgb& p) {
    return p.r > 190 && p.g > 140 && p.g < 235 && p.b < 110 && p.r - p.b > 120;
}
// The screens' cyan picture.
bool Cyan(const Rgb& p) {
    return p.r < 110 && p.g > 130 && p.b > 150 && p.b - p.r > 100;
}
bool Polished(const Rgb& p) {
    return p.r > 160 && p.g > 170 && p.b > 180 && p.b - p.r < 40;
}

TEST(FunfairMapEndToEndTest, InAWindowTheLaneShowsTheRopesAndTheLocalMirrorsReflection) {
    // The window fills the display: the picture is the game's.
    Engine::Testing::XvfbDisplay display(540, 960);
    if (!display.ready()) GTEST_SKIP() << "no display, and no Xvfb at /usr/bin/Xvfb to start";
    Engine::Testing::TempDir data, logs, content;
    FunfairContent(content.path());
    ASSERT_TRUE(SaveCompletedGames(data.path(), 1));
    AllowDisplayLeaks();
    // Real time: the shots are taken while the first throw rolls over the mirror.
    AppRun run(
        BOWLING_APP_PATH,
        {"--autoplay", "--seconds", "120", "--data-dir", data.path(), "--content", content.path()},
        logs.path() + "/game.log");
    ASSERT_TRUE(run.started());
    // The local ball's launch, not the autoplay's swipe: a swipe can throw nothing (one made
    // while the skill card is up did), and the shots must see the ball roll.
    const bool thrown = run.WaitFor(
        [](const std::string& l) { return l.find("BallMaxSpeed: ") != std::string::npos; },
        std::chrono::seconds(300));
    ASSERT_TRUE(thrown) << run.Log().substr(run.Log().size() > 3000 ? run.Log().size() - 3000 : 0);
    // The ball rolls over the strip: a shot every tenth of a second until one shows the
    // strip's reflection, for at most twenty seconds (a sanitizer build on a loaded machine
    // rolls it slowly: after eight its reflection had only begun to show).
    std::vector<Shot> shots;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
        Shot shot;
        ASSERT_TRUE(Grab(shot));
        const bool mirrors = shot.Count(0.3f, 0.7f, 0.55f, 0.95f, Cyan) >= 300;
        shots.push_back(std::move(shot));
        if (mirrors) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < until);
    run.Stop(std::chrono::seconds(30));
    const std::string log = run.Log();
    EXPECT_EQ(CountIn(log, "PlanarReflection: no reflection camera"), 0u);
    ASSERT_EQ(shots.front().width, 540);

    // The ropes hang from the gantries in the upper half of the picture; the neighbours'
    // strips, unfed, keep their polished grey to the sides.
    const Shot& first = shots.front();
    const int rope = first.Count(0, 1, 0.15f, 0.55f, Rope);
    EXPECT_GE(rope, 40) << "rope pixels";
    const int polished =
        first.Count(0, 0.25f, 0.35f, 0.7f, Polished) + first.Count(0.75f, 1, 0.35f, 0.7f, Polished);
    EXPECT_GE(polished, 200) << "the neighbours' unfed strips";
    // The screens hang above the horizon; their cyan below it, in the middle of the picture,
    // is the local strip mirroring them.
    int mirrored = 0;
    size_t best = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
        const int n = shots[i].Count(0.3f, 0.7f, 0.55f, 0.95f, Cyan);
        if (n > mirrored) mirrored = n, best = i;
    }
    EXPECT_GE(mirrored, 300) << "mirrored screen pixels";
    if (const char* dir = std::getenv("BOWLING_SCREENSHOT_DIR")) {
        first.SavePpm(std::string(dir) + "/funfair_aiming.ppm");
        shots[best].SavePpm(std::string(dir) + "/funfair_mirror.ppm");
    }
    std::printf("[ note ] rope %d, polished %d, mirrored %d pixels (shot %zu of %zu)\n", rope,
                polished, mirrored, best, shots.size());
}

}  // namespace
}  // namespace E2E
