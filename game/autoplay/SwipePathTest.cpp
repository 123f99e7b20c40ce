/*
 * Checks where a swipe path puts the finger at given times, using one bent stroke built with
 * different corner times, roundings and easings, and one path that stays still.
 */
#include "game/autoplay/SwipePath.h"

#include <gtest/gtest.h>

namespace Autoplay {
namespace {

using Engine::Vector2;

TEST(SwipePathTest, RunsFromTheFirstPointToTheLastAndAFullRoundingIsOneArc) {
    const Vector2 from{100, 100}, corner{300, 300}, to{100, 500};
    const SwipePath sharp(from, corner, to, 0.4f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(sharp.PointAt(0), from);
    // From the end of the 0.4 s stroke onwards, the path holds its last point.
    EXPECT_EQ(sharp.PointAt(0.4f), to);
    EXPECT_EQ(sharp.PointAt(1.0f), to);
    EXPECT_NEAR(Vector2::Distance(sharp.PointAt(0.2f), corner), 0, 1e-3f);
    EXPECT_NEAR(Vector2::Distance(sharp.PointAt(0.1f), Vector2{200, 200}), 0, 1e-3f);

    // The corner is reached at its share of the stroke.
    const SwipePath late(from, corner, to, 0.4f, 0.75f, 0.0f, 0.0f);
    // The corner comes at 0.75 * 0.4 = 0.3 s, so half that time is halfway along the first leg.
    EXPECT_NEAR(Vector2::Distance(late.PointAt(0.3f), corner), 0, 1e-3f);
    EXPECT_NEAR(Vector2::Distance(late.PointAt(0.15f), Vector2{200, 200}), 0, 1e-3f);

    const SwipePath arc(from, corner, to, 0.4f, 0.5f, 1.0f, 0.0f);
    // A quadratic arc weighs its points 1/4, 1/2, 1/4 at half time, here (200, 300), well inside
    // the corner.
    const Vector2 middle = from * 0.25f + corner * 0.5f + to * 0.25f;
    EXPECT_NEAR(Vector2::Distance(arc.PointAt(0.2f), middle), 0, 1e-3f);

    // Easing keeps the half-time point and slows the start.
    const SwipePath eased(from, corner, to, 0.4f, 0.5f, 0.0f, 0.6f);
    EXPECT_NEAR(Vector2::Distance(eased.PointAt(0.2f), corner), 0, 1e-3f);
    EXPECT_LT(Vector2::Distance(eased.PointAt(0.02f), from),
              Vector2::Distance(sharp.PointAt(0.02f), from));

    const SwipePath still = SwipePath::Still({50, 60}, 0.1f);
    EXPECT_FALSE(still.moves());
    EXPECT_EQ(still.PointAt(0.05f), (Vector2{50, 60}));
}

}  // namespace
}  // namespace Autoplay
