/*
 * Turns a random source and a screen size into one swipe path, either a hook with a sharp turn or
 * a nearly straight arc. Plan makes the draws shared by both kinds first, then those of the chosen
 * kind, and builds the path from three points.
 */
#include "game/autoplay/SwipePlanner.h"

#include <algorithm>
#include <cmath>

namespace Autoplay {

using Engine::Mathf;
using Engine::Vector2;

namespace {

// Unit direction at `degrees` from straight up, positive to the right.
Vector2 Heading(float degrees) {
    // Sine gives x and cosine y because the angle starts at up: 0 gives (0, 1) and 90 gives (1,
    // 0).
    const float r = degrees * Mathf::Deg2Rad;
    return {std::sin(r), std::cos(r)};
}

float Draw(AutoplayRandom& random, Vector2 range) {
    return random.Range(range.x, range.y);
}

}  // namespace

float SwipePlanner::Side() const {
    return pocketSide < 0 ? -1.0f : 1.0f;
}

float SwipePlanner::ScaleFor(Vector2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceScreen.x <= 0 || referenceScreen.y <= 0)
        return 1.0f;
    // The tighter side decides: 540 by 1920 against 1080 by 1920 gives 0.5.
    return std::min(screen.x / referenceScreen.x, screen.y / referenceScreen.y);
}

PlannedThrow SwipePlanner::Plan(AutoplayRandom& random, Vector2 screen) const {
    // One draw per statement: the order of the draws is what makes a seed reproducible.
    const float scale = ScaleFor(screen);
    PlannedThrow out;
    out.curved = random.Chance(curveChance);
    const float startX = random.Range(-startSpread, startSpread);
    const float startY = Draw(random, startHeight);
    const Vector2 from{screen.x * (0.5f + startX), screen.y * startY};
    const float ease = Draw(random, easing);
    if (out.curved) {
        // Leaning away from the pocket, finishing towards it.
        const float side = -Side();
        const float length = Draw(random, curvedLength) * scale;
        const float lean = Draw(random, hookLean);
        const float firstLeg = Draw(random, hookFirstLeg);
        const float finish = Draw(random, hookFinish);
        const float rounding = Draw(random, hookRounding);
        const float cornerAt = Draw(random, hookCornerAt);
        const float duration = Draw(random, curvedDuration);
        const Vector2 corner = from + Heading(side * lean) * (length * firstLeg);
        // Measured from the start, not from the corner, so length and finish describe the whole
        // stroke whatever the lean.
        const Vector2 to = from + Heading(-side * finish) * length;
        out.path = SwipePath(from, corner, to, duration, cornerAt, rounding, ease);
    } else {
        const float length = Draw(random, straightLength) * scale;
        const float tilt = Side() * Draw(random, pocketTilt);
        const float bend = random.Range(-straightMaxBend, straightMaxBend);
        const float duration = Draw(random, straightDuration);
        const Vector2 direction = Heading(tilt);
        // The direction turned a quarter to the right: (0, 1) becomes (1, 0).
        const Vector2 across{direction.y, -direction.x};
        const Vector2 to = from + direction * length;
        // As a single arc (full rounding) the corner is its control point.
        const Vector2 control = (from + to) * 0.5f + across * (bend * length);
        // The arc's middle moves half as far as its control point: a bend of 0.08 on 700 pixels
        // shifts the control by 56 and the arc by 28.
        out.path = SwipePath(from, control, to, duration, 0.5f, 1.0f, ease);
    }
    return out;
}

}  // namespace Autoplay
