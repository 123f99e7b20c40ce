/*
 * Moves one camera in two ways: tweens carry it to named shots, and LateUpdate has it follow the
 * ball. Timed moves and the follow share currentCameraPosition as the base position, and
 * MoveCamera adds the shake offset on top; cuts and travelling shots write the transform directly.
 * Starting a move clears the running ones but leaves the follow flags alone, so callers that must
 * end the follow call StopFollowing first. InitBall has to supply the ball before FollowBall or an
 * arrival at Idle, because both take the followed transform from ballPlayer.
 */
#include "game/match/round/CameraMovement.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/storage/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "game/match/round/IBall.h"
#include "game/match/round/Player.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerConfig.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::RotateMode;
using Engine::Tweening::Tweens;
using Zantry::Moxel::ZantryMoxel;

namespace {

constexpr float kAlleyEndDuration = 1;
constexpr float kResetDuration = 1;
constexpr float kGameStartDuration = 2;
constexpr float kTravellingDuration = 3;
constexpr float kDefaultFieldOfView = 60;
// The rotation follow tilts by the ball's climb angle; below this speed the direction is
// noise (a ball in hand, a ball at rest) and the tilt is left out.
constexpr float kMinTiltSpeed = 0.5f;
// tan() of a near-vertical climb flings the camera; the tilt stops at this angle.
constexpr float kMaxTiltDegrees = 60;

// The waiting position of the ball in hand, when the ball offers it; else where it is.
template <class B>
Vector3 WaitingPositionOf(const B& ball) {
    // The check is made at compile time, and the branch not taken is never instantiated, so a ball
    // type without TemporarySpawnpoint still compiles.
    if constexpr (requires { ball.TemporarySpawnpoint(); })
        return ball.TemporarySpawnpoint();
    else
        return ball.transform()->position();
}

std::string DurationText(float seconds) {
    // The invariant culture keeps the decimal point the same on every device: 0.75 is logged as
    // 0.75.
    return Engine::NumberFormat::ToString(seconds, "", Engine::CultureInfo::InvariantCulture());
}

void Shuffle(std::vector<TravellingPreset>& shots) {
    const int count = static_cast<int>(shots.size());
    // The range starts at i, so an element may keep its place and settled ones are not touched
    // again. With three shots the picks come from 0 to 2, then 1 to 2, then 2 alone.
    for (int i = 0; i < count; ++i) std::swap(shots[i], shots[Engine::Random::Range(i, count)]);
}

}  // namespace

CameraMovement* CameraMovement::Main() {
    GameManager* hub = GameManager::Instance();
    // The cast also gives null when the hub holds a camera object of another type, so callers test
    // one result for both cases.
    return hub ? dynamic_cast<CameraMovement*>(hub->cameraMovement.Get()) : nullptr;
}

void CameraMovement::Awake() {
    if (!camera) camera = GetComponent<Engine::Camera>();
    // Seeds the base position, so that a first follow glides from where the camera stands and not
    // from the world origin.
    currentCameraPosition = CameraTransform()->position();
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &CameraMovement::OnInitFinished));
}

void CameraMovement::OnDestroy() {
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &CameraMovement::OnInitFinished));
    ClearTweeners();
    // The shake tween is not in tweeners, so ClearTweeners does not reach it; its callbacks
    // capture this and must not outlive the rig.
    if (cameraShakeTween) cameraShakeTween->Kill(false);
    cameraShakeTween.reset();
}

void CameraMovement::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    const auto config = PlayerConfig::config;
    rotationCameraFollow = config ? config->cameraRotationEnabled : false;
}

Transform* CameraMovement::CameraTransform() const {
    Engine::Camera* cam = camera.Get();
    return cam ? cam->transform() : transform();
}

// Takes the first entry that matches and still has a transform, so an entry with a lost transform
// is passed over. The result points into cameraPositionMap and is valid only until that vector
// changes.
const CameraPositionMap* CameraMovement::FindShot(TargetPreset preset) const {
    for (const auto& entry : cameraPositionMap)
        if (entry.preset == preset && entry.transform) return &entry;
    return nullptr;
}

// The two round-end shots stay where they were authored; other shots shift to the player's lane.
// With a lane offset of 16, a shot at x = 2 is reached at x = 18.
Vector3 CameraMovement::GetLaneDelta(TargetPreset preset) const {
    if (preset == TargetPreset::RoundEnd || preset == TargetPreset::RoundEndLoser)
        return Vector3::zero();
    return lanePositionDelta;
}

void CameraMovement::ClearTweeners() {
    for (const auto& tween : tweeners)
        if (tween) tween->Kill(false);
    tweeners.clear();
}

void CameraMovement::MoveCamera() {
    // The sum is not stored back, so shake offsets never build up in the base position.
    CameraTransform()->SetPosition(currentCameraPosition + cameraShakeDelta);
}

void CameraMovement::MoveToTarget(TargetPreset preset, float duration, bool laneDelta) {
    // Comes before the lookup, so asking for a preset without a shot still stops the running move.
    ClearTweeners();
    const CameraPositionMap* shot = FindShot(preset);
    if (!shot) {
        Engine::Debug::LogWarning("CameraMovement: no shot for " + Engine::EnumToString(preset));
        return;
    }
    Engine::Debug::Log("CameraMovement: MoveToTarget: " + Engine::EnumToString(preset) + " - " +
                       DurationText(duration) + " - " + Engine::Tweening::EaseName(shot->easeType));
    Transform* cam = CameraTransform();
    Transform* target = shot->transform.Get();
    // A cut bypasses currentCameraPosition and the shake, makes no tweens, and so does not start
    // the watch of the ball even for Idle.
    if (duration <= 0) {
        cam->SetPositionAndRotation(
            target->position() + (laneDelta ? GetLaneDelta(preset) : Vector3::zero()),
            target->rotation());
        return;
    }
    // Read from the transform and not from currentCameraPosition, so a move that comes right after
    // a cut starts at the cut's position.
    const Vector3 origin = cam->position();
    // The callbacks keep their own reference, because shot points into a vector that may change
    // before the move ends.
    const Engine::Ref<Transform> targetRef = shot->transform;
    auto move = Tweens::Value(
        0, 1, duration,
        [this, origin, targetRef, preset](float x) {
            const Transform* t = targetRef.Get();
            if (!t) return;
            const float k = Engine::Mathf::Clamp01(x);
            // The target is read again at each step, so a shot or lane offset that changes during
            // the move is still met. From x = 0 to a shot at 2 with lane offset 16, k = 0.5 gives
            // x = 9.
            currentCameraPosition = origin + (t->position() + GetLaneDelta(preset) - origin) * k;
            MoveCamera();
        },
        this);
    move->SetEase(shot->easeType);
    move->OnComplete([this, targetRef, preset] {
        // Arriving at Idle hands the camera to the per-frame follow, with the shot itself as the
        // offset. Other arrivals end just the idle variant and leave isFollowing as it is.
        if (preset == TargetPreset::Idle) {
            ballFollow = targetRef;
            ball = ballPlayer ? ballPlayer->transform() : nullptr;
            isFollowing = true;
            isIdleFollowing = true;
        } else {
            isIdleFollowing = false;
        }
    });
    tweeners.push_back(move);
    // The angles are read once here, so unlike the position, the turn does not track a shot that
    // rotates during the move.
    auto turn = Tweens::Rotate(cam, target->eulerAngles(), duration, RotateMode::Fast);
    turn->SetEase(shot->easeType);
    tweeners.push_back(turn);
}

void CameraMovement::StopFollowing() {
    isFollowing = false;
    isIdleFollowing = false;
}

void CameraMovement::FollowBall() {
    Engine::Debug::Log("CameraMovement: FollowBall");
    isIdleFollowing = false;
    const Player* player = Player::Instance();
    const PlayerState state = player ? player->GetState() : PlayerState::Idle;
    if (state == PlayerState::Playing || state == PlayerState::Spectating) {
        if (ballFollowPositions.empty()) {
            Engine::Debug::LogWarning("CameraMovement: no ball follow position");
        } else {
            const int pick = Engine::Random::Range(0, static_cast<int>(ballFollowPositions.size()));
            ballFollow = ballFollowPositions[pick];
            ball = ballPlayer ? ballPlayer->transform() : nullptr;
            isFollowing = true;
        }
    }
    // Runs in every player state: a camera that does not take up the follow stops where it is.
    ClearTweeners();
}

void CameraMovement::MoveToIdle(float duration, bool laneDelta) {
    MoveToTarget(TargetPreset::Idle, duration, laneDelta);
}

void CameraMovement::AlleyEnd() {
    // Without this, LateUpdate would keep writing currentCameraPosition while the move's tween
    // writes it too.
    StopFollowing();
    MoveToTarget(TargetPreset::AlleyEnd, kAlleyEndDuration, true);
}

void CameraMovement::LargeAlleyEnd() {
    StopFollowing();
    MoveToTarget(TargetPreset::LargeAlleyEnd, kAlleyEndDuration, true);
}

void CameraMovement::Reset() {
    StopFollowing();
    MoveToTarget(TargetPreset::Idle, kResetDuration, true);
}

void CameraMovement::InitBall(IBall* playerBall, Vector3 lanePosition) {
    // The followed transform in ball is not changed here; the next FollowBall or arrival at Idle
    // picks up the new ball.
    ballPlayer = playerBall ? playerBall->gameObject() : nullptr;
    lanePositionDelta = lanePosition;
}

void CameraMovement::TriggerGameStartTransition() {
    isFollowing = false;
    MoveToTarget(TargetPreset::GameStartTransition, 0);
    MoveToTarget(TargetPreset::Idle, kGameStartDuration, true);
    // Sets just the flags. The followed ball and the offset come from the Idle move's completion,
    // and LateUpdate holds the follow back while either is null.
    ActionScheduler::DelayedCall(kGameStartDuration, this, [this] {
        isIdleFollowing = true;
        isFollowing = true;
    });
}

void CameraMovement::SetTravellingMode(bool active, bool podium) {
    ClearTweeners();
    // The memory lists hold the shots still to be shown; the authored lists are never used up.
    // Refilling comes before the active check, so an inactive call refills too.
    if (travellingPresetsMemory.empty()) {
        travellingPresetsMemory = travellingPresets;
        Shuffle(travellingPresetsMemory);
    }
    if (podiumTravellingPresetsMemory.empty()) {
        podiumTravellingPresetsMemory = podiumTravellingPresets;
        Shuffle(podiumTravellingPresetsMemory);
    }
    if (!active) return;
    auto& shots = podium ? podiumTravellingPresetsMemory : travellingPresetsMemory;
    if (shots.empty()) {
        Engine::Debug::LogWarning(std::string("CameraMovement: no travelling shot") +
                                  (podium ? " for the podium" : ""));
        return;
    }
    // A copy, because the erase below would leave a reference pointing at the wrong shot or at
    // none.
    const TravellingPreset shot = shots.front();
    shots.erase(shots.begin());
    StopFollowing();
    if (!shot.start || !shot.end) {
        Engine::Debug::LogWarning("CameraMovement: a travelling shot has no start or end");
        return;
    }
    Transform* cam = CameraTransform();
    cam->SetPositionAndRotation(shot.start->position(), shot.start->rotation());
    auto move = Tweens::Move(cam, shot.end->position(), kTravellingDuration);
    move->SetEase(Ease::Linear);
    // Each arrival starts the next shot, so the chain runs on until something clears the tweens.
    move->OnComplete([this, podium] { SetTravellingMode(true, podium); });
    tweeners.push_back(move);
    auto turn = Tweens::Rotate(cam, shot.end->eulerAngles(), kTravellingDuration);
    turn->SetEase(Ease::Linear);
    tweeners.push_back(turn);
}

void CameraMovement::Shake(float duration, float magnitude) {
    if (cameraShakeTween && cameraShakeTween->IsActive()) {
        cameraShakeTween->Kill(false);
        // The factor applies to the new magnitude and does not compound: repeated shakes of 0.5
        // that interrupt one another all run at 0.6.
        magnitude *= 1.2f;
    }
    cameraShakeTween = Tweens::Value(
        0, 1, duration,
        [this, magnitude](float) {
            // The tween's value is ignored; it merely provides a call per step. Each axis is drawn
            // separately within the magnitude, with no fade-out.
            cameraShakeDelta =
                Vector3{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                        Engine::Random::Range(-1.0f, 1.0f)} *
                magnitude;
        },
        this);
    cameraShakeTween->OnComplete([this] {
        // Otherwise the last random offset would stay in every later MoveCamera.
        cameraShakeDelta = Vector3::zero();
        cameraShakeTween.reset();
    });
}

Vector3 CameraMovement::WaitingPosition() const {
    const auto* playerBall = ballPlayer ? ballPlayer->GetComponent<IBall>() : nullptr;
    if (playerBall) return WaitingPositionOf(*playerBall);
    return ball ? ball->position() : Vector3::zero();
}

void CameraMovement::LateUpdate() {
    const Transform* followed = ball.Get();
    const float dt = Engine::Time::deltaTime();
    // Measured even when nothing is followed, so the first follow frame already has a velocity.
    if (followed) {
        const Vector3 at = followed->position();
        // A change of ball gives zero instead of a huge jump, and a frame with dt 0 avoids the
        // division. The stored pointer is just compared, never read through.
        ballVelocity_ =
            (followed == measuredBall_ && dt > 0) ? (at - lastBallPosition_) / dt : Vector3::zero();
        lastBallPosition_ = at;
    }
    measuredBall_ = followed;
    if (isFollowing && ballPlayer && ball && ballFollow) FollowFrame();
}

void CameraMovement::FollowFrame() {
    Transform* cam = CameraTransform();
    const Transform* followed = ball.Get();
    const Transform* offset = ballFollow.Get();
    const float dt = Engine::Time::deltaTime();
    // The clamp prevents overshoot on long frames. At dt 0.125 a speed of 2 closes a quarter of
    // the gap, and 8 or more closes all of it.
    const float s = Engine::Mathf::Clamp01(dt * movementSpeed);
    const Vector3 p = followed->position() + offset->position();
    if (rotationCameraFollow) {
        float climb = 0;
        if (ballVelocity_.magnitude() >= kMinTiltSpeed) {
            const Vector3 v = ballVelocity_.normalized();
            climb = Vector3::Angle(Vector3::forward(), v);
            // Angle has no sign, so the fall of the ball supplies it. A ball going straight up
            // gives 90, which the clamp cuts to 60.
            if (v.y < 0) climb = -climb;
            climb = Engine::Mathf::Clamp(climb, -kMaxTiltDegrees, kMaxTiltDegrees);
        }
        // Lowers the camera as the ball climbs, in line with the pitch below. At 60 degrees and an
        // offset of 6 behind, it drops about 10.39.
        const Vector3 target{
            p.x, p.y - std::tan(climb * Engine::Mathf::Deg2Rad) * std::fabs(offset->position().z),
            p.z};
        currentCameraPosition = Vector3::Lerp(currentCameraPosition, target, s);
        const Quaternion pitch = Quaternion::Euler(offset->eulerAngles().x - climb, 0, 0);
        cam->SetRotation(Quaternion::Slerp(cam->rotation(), pitch, rotationSpeed * dt));
    } else if (zoomCameraFollow) {
        // While the ball is not moving forward, the view keeps its last direction and zoom.
        if (ballVelocity_.normalized().z > 0) {
            cam->SetForward(followed->position() - (offset->position() + lanePositionDelta));
            if (Engine::Camera* view = camera.Get()) {
                const float d = followed->position().magnitude();
                // Narrows in a straight line with the ball's distance from the world origin: 35
                // away gives 35 degrees, and from 70 on it stays at 10.
                view->fieldOfView = kDefaultFieldOfView - std::fmin(d, 70.0f) * 50.0f / 70.0f;
            }
        }
    } else {
        // In the idle watch only x comes from the ball; height and depth stay those of the shot.
        const Vector3 target = isIdleFollowing ? Vector3{WaitingPosition().x, offset->position().y,
                                                         offset->position().z}
                                               : p;
        currentCameraPosition = Vector3::Lerp(currentCameraPosition, target, s);
        cam->SetRotation(offset->rotation());
    }
    MoveCamera();
}
