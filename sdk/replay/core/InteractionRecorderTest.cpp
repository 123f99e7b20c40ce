#include "sdk/replay/core/InteractionRecorder.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Exceptions.h"

namespace OstrimCore {
namespace {

struct Move {
    FingerPhase phase;
    double time;
    double x, y;  // engine pixels, bottom-left
    int id = 0;
};

struct GestureCase {
    const char* name;
    double ppp;
    std::vector<Move> moves;
    std::vector<ReplayInteraction> expected;
};

ReplayInteraction G(ReplayGesture type, double time, double duration, double x, double y, double x2,
                    double y2) {
    return {type, time, duration, x, y, x2, y2};
}

TEST(InteractionRecorderTest, GestureTable) {
    // A 1000 x 1000 screen keeps normalised points readable: pixel / 1000, y flipped.
    using P = FingerPhase;
    constexpr auto Tap = ReplayGesture::Tap;
    constexpr auto Swipe = ReplayGesture::Swipe;
    const GestureCase cases[] = {
        {"ppp 3, 7 px is a swipe",
         3,
         {{P::Began, 10, 100, 900}, {P::Ended, 10.1, 107, 900}},
         {G(Swipe, 0, 0.1, 0.1, 0.1, 0.107, 0.1)}},
        {"ppp 2, 10 px is a swipe",
         2,
         {{P::Began, 10, 100, 900}, {P::Ended, 10.1, 100, 890}},
         {G(Swipe, 0, 0.1, 0.1, 0.1, 0.1, 0.11)}},
        {"ppp 2, 9 px is a tap",
         2,
         {{P::Began, 10, 100, 900}, {P::Ended, 10.1, 100, 891}},
         {G(Tap, 0, 0.1, 0.1, 0.1, 0.1, 0.109)}},
        {"long press ends where it began",
         1,
         {{P::Began, 11, 100, 900}, {P::Ended, 11.6, 105, 900}},
         {G(Tap, 1, 0.6, 0.1, 0.1, 0.1, 0.1)}},
        {"short press keeps its end",
         1,
         {{P::Began, 11, 100, 900}, {P::Ended, 11.4, 105, 900}},
         {G(Tap, 1, 0.4, 0.1, 0.1, 0.105, 0.1)}},
        {"17 points for a second is a tap with its end",
         1,
         {{P::Began, 10, 100, 900}, {P::Ended, 11, 117, 900}},
         {G(Tap, 0, 1, 0.1, 0.1, 0.117, 0.1)}},
        {"cancelled under 20 points gives nothing",
         1,
         {{P::Began, 10, 100, 900}, {P::Moved, 10.1, 110, 900}, {P::Canceled, 10.2, 115, 900}},
         {}},
        {"cancelled after a far move swipes to the move",
         1,
         {{P::Began, 10, 100, 900}, {P::Moved, 10.1, 130, 900}, {P::Canceled, 10.2, 105, 900}},
         {G(Swipe, 0, 0.2, 0.1, 0.1, 0.13, 0.1)}},
        {"cancelled far away swipes to the cancel point",
         1,
         {{P::Began, 10, 100, 900}, {P::Moved, 10.1, 110, 900}, {P::Canceled, 10.2, 150, 900}},
         {G(Swipe, 0, 0.2, 0.1, 0.1, 0.15, 0.1)}},
        {"outside the screen is clamped",
         1,
         {{P::Began, 10, -50, 1200}, {P::Ended, 10.1, 1500, -20}},
         {G(Swipe, 0, 0.1, 0, 0, 1, 1)}},
        {"an id that begins twice keeps the second start",
         1,
         {{P::Began, 10, 100, 900}, {P::Began, 10.5, 500, 500}, {P::Ended, 10.6, 500, 500}},
         {G(Tap, 0.5, 0.1, 0.5, 0.5, 0.5, 0.5)}},
        {"moves and ends of unknown ids are ignored",
         1,
         {{P::Moved, 10, 1, 1, 4}, {P::Ended, 10.1, 1, 1, 4}},
         {}},
        {"two fingers in the order they end",
         1,
         {{P::Began, 10, 100, 900, 1},
          {P::Began, 10.1, 500, 500, 2},
          {P::Ended, 10.2, 500, 500, 2},
          {P::Ended, 10.3, 100, 600, 1}},
         {G(Tap, 0.1, 0.1, 0.5, 0.5, 0.5, 0.5), G(Swipe, 0, 0.3, 0.1, 0.1, 0.1, 0.4)}},
        {"non-finite samples are ignored",
         1,
         {{P::Began, std::numeric_limits<double>::quiet_NaN(), 1, 1},
          {P::Began, 10, std::numeric_limits<double>::infinity(), 1}},
         {}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto surface = std::make_shared<const TouchSurface>(1000, 1000, c.ppp);
        InteractionRecorder recorder;
        ASSERT_TRUE(recorder.Start(10));
        for (const Move& m : c.moves) recorder.Record(surface, {m.id, m.phase, m.time, m.x, m.y});
        const auto got = recorder.Stop();
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Type, c.expected[i].Type) << i;
            EXPECT_NEAR(got[i].Time, c.expected[i].Time, 1e-9) << i;
            EXPECT_NEAR(got[i].Duration, c.expected[i].Duration, 1e-9) << i;
            EXPECT_NEAR(got[i].X, c.expected[i].X, 1e-9) << i;
            EXPECT_NEAR(got[i].Y, c.expected[i].Y, 1e-9) << i;
            EXPECT_NEAR(got[i].X2, c.expected[i].X2, 1e-9) << i;
            EXPECT_NEAR(got[i].Y2, c.expected[i].Y2, 1e-9) << i;
        }
    }
}

TEST(InteractionRecorderTest, TopLeftPixelOfAPortraitPhone) {
    const auto surface = std::make_shared<const TouchSurface>(1080, 1920, 3);
    InteractionRecorder recorder;
    recorder.Start(0);
    recorder.Record(surface, {0, FingerPhase::Began, 1, 0, 1920});
    recorder.Record(surface, {0, FingerPhase::Ended, 1.05, 0, 1920});
    const auto got = recorder.Stop();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], G(ReplayGesture::Tap, 1, got[0].Duration, 0, 0, 0, 0));
}

TEST(InteractionRecorderTest, SessionRules) {
    InteractionRecorder recorder;
    const auto surface = std::make_shared<const TouchSurface>(100, 100, 1);
    recorder.Record(surface, {0, FingerPhase::Began, 1, 1, 1});  // no session: ignored
    EXPECT_TRUE(recorder.Snapshot().empty());
    EXPECT_TRUE(recorder.Stop().empty());
    EXPECT_THROW(recorder.Start(std::numeric_limits<double>::infinity()),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(recorder.Start(5));
    EXPECT_FALSE(recorder.Start(9));  // the first origin stays
    recorder.Record(surface, {0, FingerPhase::Began, 6, 50, 50});
    recorder.Record(surface, {0, FingerPhase::Ended, 6.1, 50, 50});
    recorder.Record(surface, {1, FingerPhase::Began, 7, 50, 50});  // still down at Stop
    ASSERT_EQ(recorder.Snapshot().size(), 1u);
    EXPECT_DOUBLE_EQ(recorder.Snapshot()[0].Time, 1);
    EXPECT_THROW(recorder.Record(nullptr, {}), Engine::ArgumentNullException);
    EXPECT_EQ(recorder.Stop().size(), 1u);
    EXPECT_FALSE(recorder.IsRecording());
}

TEST(InteractionRecorderTest, SurfaceArithmeticAndArguments) {
    const TouchSurface surface(1080, 1920, 3);
    EXPECT_EQ(surface.FromEnginePixels(10, 1900), std::make_pair(10.0, 20.0));
    EXPECT_DOUBLE_EQ(surface.PointsBetween(0, 0, 3, 4), 15);  // multiplied, not divided
    EXPECT_EQ(surface.Normalize(540, 2000), std::make_pair(0.5, 1.0));
    for (const auto& [w, h, ppp, name] :
         {std::tuple{0, 1, 1.0, "pixelWidth"}, std::tuple{1, -1, 1.0, "pixelHeight"},
          std::tuple{1, 1, 0.0, "pointsPerPixel"},
          std::tuple{1, 1, std::numeric_limits<double>::infinity(), "pointsPerPixel"}}) {
        try {
            TouchSurface bad(w, h, ppp);
            ADD_FAILURE() << name;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace OstrimCore
