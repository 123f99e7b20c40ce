#include "game/autoplay/SwipePlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/autoplay/AutoplayRandom.h"
#include "game/autoplay/SwipePath.h"

namespace Autoplay {
namespace {

using Engine::Vector2;

constexpr float kFrame = 1.0f / 60.0f;
const Vector2 kScreen{1080, 1920};

// The finger as a touch reader sampling once a frame sees it: from the frame the finger
// went down up to the last frame before it lifted.
std::vector<Vector2> Samples(const SwipePath& path, float dt = kFrame) {
    std::vector<Vector2> out;
    for (int k = 0; static_cast<float>(k) * dt + 1e-6f < path.duration(); ++k)
        out.push_back(path.PointAt(static_cast<float>(k) * dt));
    return out;
}

// 1 - cos of the angle between the first half of the samples and the whole: above 0.5 the
// ball takes the swipe for a curve.
float Bend(const std::vector<Vector2>& s) {
    const Vector2 half = (s[s.size() / 2] - s.front()).normalized();
    const Vector2 whole = (s.back() - s.front()).normalized();
    return 1.0f - Vector2::Dot(half, whole);
}

// Every throw, for many seeds and for either pocket, is one the touch reader takes for a
// vertical swipe, within the ranges the planner declares, aimed at the pocket, and curved
// exactly when the planner says so.
TEST(SwipePlannerTest, EveryThrowIsAVerticalSwipeAtThePocketWithinItsRanges) {
    for (const int pocket : {1, -1}) {
        SCOPED_TRACE(pocket);
        SwipePlanner planner;
        planner.pocketSide = pocket;
        int curved = 0;
        constexpr int kThrows = 400;
        for (uint32_t seed = 1; seed <= kThrows; ++seed) {
            SCOPED_TRACE(seed);
            AutoplayRandom random(seed);
            const PlannedThrow plan = planner.Plan(random, kScreen);
            const SwipePath& path = plan.path;
            const std::vector<Vector2> s = Samples(path);
            ASSERT_GE(s.size(), 8u);

            // Rising at every step, and moving: a flat or falling step or a stop would
            // restart the gesture.
            for (size_t i = 1; i < s.size(); ++i) {
                ASSERT_GT(s[i].y - s[i - 1].y, 0.05f) << "step " << i;
                ASSERT_GT(Vector2::Distance(s[i], s[i - 1]), 0.5f) << "step " << i;
            }
            // Classified vertical from its first steps: above the reader's limit of 0.3.
            EXPECT_GT((s[2] - s[0]).normalized().y, 0.32f);

            // On the screen, starting low.
            for (const Vector2& p : s) {
                EXPECT_GE(p.x, 0);
                EXPECT_LE(p.x, kScreen.x);
                EXPECT_LE(p.y, kScreen.y);
            }
            EXPECT_LT(path.from().y, kScreen.y * 0.25f);

            // Long and quick enough for a swipe.
            const Vector2 whole = path.to() - path.from();
            const Vector2 length = plan.curved ? planner.curvedLength : planner.straightLength;
            const Vector2 duration =
                plan.curved ? planner.curvedDuration : planner.straightDuration;
            EXPECT_GE(whole.magnitude(), length.x - 0.01f);
            EXPECT_LE(whole.magnitude(), length.y + 0.01f);
            EXPECT_GE(path.duration(), duration.x);
            EXPECT_LE(path.duration(), duration.y);
            EXPECT_LT(path.duration() + kFrame, 0.6f);
            EXPECT_GT((s.back() - s.front()).magnitude(), 200);
            const float speed = whole.magnitude() / path.duration();
            EXPECT_GT(speed, 800);
            EXPECT_LT(speed, 5000);

            // Aimed a few degrees off straight up, towards the pocket.
            const float aim = std::asin(whole.normalized().x) * Engine::Mathf::Rad2Deg;
            const Vector2 aimRange = plan.curved ? planner.hookFinish : planner.pocketTilt;
            EXPECT_GE(aim * static_cast<float>(pocket), aimRange.x - 0.01f);
            EXPECT_LE(aim * static_cast<float>(pocket), aimRange.y + 0.01f);

            if (plan.curved) {
                ++curved;
                EXPECT_GT(Bend(s), 0.55f);
                // Leaning away from the pocket first: the ball curves towards it.
                const float firstHalfX = (s[s.size() / 2] - s.front()).normalized().x;
                EXPECT_LT(firstHalfX * static_cast<float>(pocket), -0.8f);
            } else {
                EXPECT_LT(Bend(s), 0.1f);
            }
        }
        EXPECT_GT(curved, kThrows / 5);
        EXPECT_LT(curved, kThrows * 2 / 5);
    }
}

TEST(SwipePlannerTest, ASeedReplaysTheSameThrowsAndScreensScaleThem) {
    const SwipePlanner planner;
    AutoplayRandom a(42), b(42), c(43);
    for (int i = 0; i < 5; ++i) {
        const PlannedThrow pa = planner.Plan(a, kScreen);
        const PlannedThrow pb = planner.Plan(b, kScreen);
        EXPECT_EQ(pa.path.from(), pb.path.from());
        EXPECT_EQ(pa.path.to(), pb.path.to());
        EXPECT_EQ(pa.path.duration(), pb.path.duration());
        EXPECT_EQ(pa.curved, pb.curved);
    }
    EXPECT_FALSE(planner.Plan(c, kScreen).path.to() == planner.Plan(a, kScreen).path.to());

    // Half the screen, half the stroke.
    AutoplayRandom big(7), small(7);
    const SwipePath onBig = planner.Plan(big, kScreen).path;
    const SwipePath onSmall = planner.Plan(small, kScreen * 0.5f).path;
    EXPECT_NEAR((onSmall.to() - onSmall.from()).magnitude(),
                (onBig.to() - onBig.from()).magnitude() * 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(planner.ScaleFor({0, 0}), 1.0f);
}

}  // namespace
}  // namespace Autoplay
