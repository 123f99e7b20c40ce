#pragma once

#include "engine/core/Math.h"
#include "game/autoplay/AutoplayRandom.h"
#include "game/autoplay/SwipePath.h"

namespace Autoplay {

struct PlannedThrow {
    SwipePath path;
    bool curved = false;
};

// Draws throw swipes the way a player flicks the ball up the lane, within what the touch
// reader takes for a vertical swipe: the finger rises at every step (a step down or a pause
// restarts the gesture), its first steps are above the horizontal by more than the reader's
// limit, and it lifts well within the longest swipe time. The ball is aimed along the whole
// stroke (diluted by its straight-ahead weight), so a few degrees decide where it meets the
// rack: like a player who has found the pocket, every stroke ends a few degrees to the same
// side of straight up, which sends the ball in beside the head pin (dead straight it meets
// the head pin full on and leaves splits; much wider it misses the rack; switching pockets
// from throw to throw scored clearly worse in trial runs). The strokes are long, most of the
// way to the length the ball gives its highest force: harder throws carry the rack better.
//
// Most throws are near-straight arcs. Some are hooks: the finger first leans far to one
// side, then snaps back to finish just past straight up on the other side, so that the whole
// stroke turns by more than 60 degrees from its first half (what the ball reads as a curve,
// towards the side of the second half). The lean is capped by the reader's limit for a
// vertical gesture (about 72.5 degrees), which leaves little room: the ball compares the
// whole stroke with its samples up to half time, so the lean lasts past half time (the snap
// back is quick) and those samples all lie on the leaning leg. A hook leans away from the
// pocket and finishes towards it.
//
// Ranges are (min, max); lengths are screen pixels of the reference screen and scale with
// the screen; angles are degrees from straight up.
class SwipePlanner {
public:
    Engine::Vector2 referenceScreen{1080, 1920};
    float curveChance = 0.3f;

    Engine::Vector2 straightLength{600, 780};  // from the first to the last point
    Engine::Vector2 straightDuration{0.16f, 0.38f};
    int pocketSide = 1;                // +1 right of the head pin, -1 left
    Engine::Vector2 pocketTilt{2, 4};  // the whole stroke, towards the pocket
    float straightMaxBend = 0.08f;     // sideways bulge of the arc, a share of its length

    Engine::Vector2 curvedLength{560, 720};  // from the first to the last point
    Engine::Vector2 curvedDuration{0.30f, 0.46f};
    Engine::Vector2 hookLean{67, 71};          // the first leg, away from the pocket
    Engine::Vector2 hookFinish{3, 6};          // the whole stroke, towards the pocket
    Engine::Vector2 hookFirstLeg{0.3f, 0.4f};  // a share of the whole stroke's length
    Engine::Vector2 hookRounding{0.05f, 0.1f};
    Engine::Vector2 hookCornerAt{0.64f, 0.68f};  // the share of progress at the turn

    Engine::Vector2 easing{0.2f, 0.5f};
    // Where the finger goes down: this share of the screen width either side of the middle,
    // at this share of the screen height, near the bowler's hand.
    float startSpread = 0.06f;
    Engine::Vector2 startHeight{0.14f, 0.22f};

    PlannedThrow Plan(AutoplayRandom& random, Engine::Vector2 screen) const;

    // The length scale for a screen (1 for the reference screen).
    float ScaleFor(Engine::Vector2 screen) const;

private:
    float Side() const;
};

}  // namespace Autoplay
