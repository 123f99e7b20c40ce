#pragma once

#include "engine/core/Math.h"

namespace Content::Lane {

// The lane's measures and physical values (README.md beside this file says why). Units:
// the rack's spacing of 1.4 stands for a regulation foot, so 1 unit is about 21.8 cm. The
// lane runs along +z from the ball's spawn point at z 0; every map's origin is the lane's
// place, at floor height 0.
struct LaneGeometry {
    // ---- lane ----
    static constexpr float kLaneHalfWidth = 2.42f;  // 41.5 in
    static constexpr float kGutterWidth = 1.08f;
    static constexpr float kGutterDepth = 0.35f;
    static constexpr float kOuterEdge = kLaneHalfWidth + kGutterWidth;  // 3.5; lanes stand 8 apart
    static constexpr float kWallThickness = 0.3f;
    static constexpr float kApproachStart = -6.0f;
    static constexpr float kSpawnZ = 0.0f;
    static constexpr float kBallSpawnHeight = 0.5f;
    static constexpr float kHeadPinZ = 70.0f;
    static constexpr float kDeckEnd = 76.5f;  // the last row stands at 74.2
    static constexpr float kPitDepth = 1.6f;
    static constexpr float kPitEnd = 84.0f;
    static constexpr float kKickbackStart = 64.0f;
    static constexpr float kKickbackHeight = 2.5f;

    // ---- the throw's end ----
    // The finish line spans the lane (not the gutters) well before the rack: the camera
    // flies to the pins while the ball rolls on, and the lane end comes before a ball lying
    // still in the pit would be stopped by its own stop detection.
    static constexpr float kFinishLineZ = 48.0f;
    static constexpr float kFinishLineHeight = 3.0f;
    // Catch zones: the floor of both gutters (a gutter ball is reset there), a wall of them
    // behind the cushion, a sheet between neighbouring lanes and a floor under the map.
    static constexpr float kGutterCatchStart = 10.0f;
    static constexpr float kCatchBehindZ = 86.0f;
    static constexpr float kCatchBelowY = -8.0f;
    static constexpr float kCatchSideX = 3.9f;  // lanes stand 8 apart

    // ---- Map_Funfair ----
    static constexpr float kFunfairMirrorStart = 8.0f;
    static constexpr float kFunfairMirrorEnd = 24.0f;
    static constexpr Engine::Color kFunfairMirrorTint{0.78f, 0.82f, 0.88f, 1};
    static constexpr float kFunfairScreenZ = 30.0f;
    // The shot the camera takes while the player aims (from the lane's origin), for which the
    // mirror strip's texture is laid out.
    static constexpr float kAimingCameraHeight = 4.2f;
    static constexpr float kAimingCameraZ = -7.5f;
    static constexpr float kAimingCameraPitch = 8.5f;
    static constexpr float kAimingCameraFov = 60.0f;
    static constexpr float kFunfairPennantDelay = 1.0f;  // the map's rise into place
    static constexpr float kFunfairCrateGravity = 2.0f;
    static constexpr float kFunfairSpinnerZ = 56.0f;
    static constexpr float kFunfairSpinnerX = -1.6f;  // covers x -2.1 to -1.1
    static constexpr float kFunfairSpinnerHeight = 1.6f;
    static constexpr float kFunfairRackKeyZ = 63.0f;

    // ---- world ----
    // Earth's gravity at this scale (9.81 m/s2 x 4.59 units/m).
    static constexpr float kGravity = 45.0f;

    // ---- pins (a regulation pin is 15 in tall and 4.77 in across its belly) ----
    static constexpr float kPinHeight = 1.75f;
    static constexpr float kPinCenterOfMassHeight = 0.75f;
    static constexpr float kCanRadius = 0.34f;
    static constexpr float kCanHeight = 1.0f;
    static constexpr float kPoolBallRadius = 0.4f;

    // ---- surfaces ----
    static constexpr float kLaneFriction = 0.3f;
    static constexpr float kPinFriction = 0.4f;
    static constexpr float kPinBounciness = 0.6f;
    static constexpr float kKickbackBounciness = 0.5f;
    static constexpr float kPinAngularDrag = 0.05f;
};

}  // namespace Content::Lane
