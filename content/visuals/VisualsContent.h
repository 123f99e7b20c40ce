#pragma once

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class CameraMovement;
class EffectManager;
struct SkinPlayer;

namespace Content::Visuals {

// Effect templates, as the ball catalogue names them (one per rarity).
constexpr const char* kTrailCommon = "BallTrailCommon";
constexpr const char* kTrailRare = "BallTrailRare";
constexpr const char* kTrailMythic = "BallTrailMythic";
constexpr const char* kTrailTournament = "BallTrailTournament";
constexpr const char* kThrowParticlesCommon = "BallThrowParticlesCommon";
constexpr const char* kThrowParticlesRare = "BallThrowParticlesRare";
constexpr const char* kThrowParticlesMythic = "BallThrowParticlesMythic";
constexpr const char* kThrowParticlesTournament = "BallThrowParticlesTournament";

// Names of what DecorateParticipant adds.
constexpr const char* kFigure = "Character";
constexpr const char* kBallFollowEffects = "BallFollowEffects";
constexpr const char* kLandingParticles = "LandingParticles";
constexpr const char* kFlatBallModel = "BallFlat";
constexpr const char* kSphereBallModel = "BallSphere";
constexpr const char* kPuckModel = "Puck";
constexpr const char* kFootballModel = "AmericanFootball";

// Registers the trail and throw-particle templates of the ball items. Call it once at
// start-up, before any participant is built; calling it again re-registers the same builders.
void RegisterVisualsContent();

// Gives a participant its look: `participant` is the participant template's root, or its ball
// object, whose parent must then be that root. Adds Character (the bowler figure, as the
// root's second child) and BallVisuals (the four ball models below the ball object, the
// collider sets "Colliders/Ball", "Colliders/Puck" and "Colliders/AmericanFootball" where
// missing, the follow effects and the landing particles under the root).
void DecorateParticipant(Engine::GameObject* participant);

// The scene's match effects: the end-of-round confetti above `podiumCentre` and the speed
// effect in front of `camera` (may be null: the effect then stands at the scene root).
EffectManager* BuildEffects(Engine::Transform* camera,
                            Engine::Vector3 podiumCentre = Engine::Vector3{0, 1, 70});

// The camera rig's shots for the lane, the podium and the menus, authored for the lane at
// the origin; the shot transforms go under a new root object "CameraShots".
void BuildCameraRig(CameraMovement* rig);

// The hall around the lanes: a floor under them, decks level with them behind the approaches
// and beside the first lane, and a wall behind the pits. Seen only, and only while `hud` (the
// match's HUD) is up; under a new root "Hall".
Engine::GameObject* BuildHall(Engine::GameObject* hud);

// A participant's look: the scene's skin service's record of that player, or an empty one
// when the scene has no skin service.
SkinPlayer SkinLook(int playerId);

}  // namespace Content::Visuals
