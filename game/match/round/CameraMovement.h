#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/storage/Record.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/match/round/IBallCamera.h"
#include "game/match/round/ILaneCamera.h"
#include "game/shell/ShotCamera.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class IBall;

// One authored shot: where the camera stands, how it is turned, and the ease of moves to it.
struct CameraPositionMap {
    TargetPreset preset = TargetPreset::Loading;
    Engine::Ref<Engine::Transform> transform;
    Engine::Tweening::Ease easeType = Engine::Tweening::Ease::Linear;
};

// One authored travelling shot, a slow move from start to end.
struct TravellingPreset {
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
};

// The rig of the scene's main camera, shared by the menus and the match: moves to named
// shots, follows the local player's ball, watches the ball in hand between throws, runs the
// travelling shots behind the end screens, and shakes on top of all that.
class CameraMovement : public ShotCamera, public ILaneCamera, public IBallCamera {
public:
    // The hub's rig, or null.
    static CameraMovement* Main();

    // Editor-set.
    Engine::Ref<Engine::Camera> camera;  // the camera on this object when unset
    std::vector<CameraPositionMap> cameraPositionMap;
    std::vector<TravellingPreset> travellingPresets;
    std::vector<TravellingPreset> podiumTravellingPresets;
    // World positions are offsets from the rolling ball; rotations the follow camera's.
    std::vector<Engine::Ref<Engine::Transform>> ballFollowPositions;
    float movementSpeed = 1;
    float rotationSpeed = 1;
    Engine::Ref<Engine::Transform> alleyEndPosition;  // not read
    bool rotationCameraFollow = false;                // replaced from the remote setting
    bool zoomCameraFollow = false;

    // Runtime.
    Engine::Ref<Engine::GameObject> ballPlayer;
    Engine::Vector3 lanePositionDelta;
    bool isFollowing = false;
    bool isIdleFollowing = false;
    Engine::Ref<Engine::Transform> ballFollow;
    Engine::Ref<Engine::Transform> ball;
    Engine::Vector3 currentCameraPosition;
    Engine::Vector3 cameraShakeDelta;
    Engine::Tweening::TweenPtr cameraShakeTween;
    std::vector<Engine::Tweening::TweenPtr> tweeners;
    std::vector<TravellingPreset> travellingPresetsMemory;
    std::vector<TravellingPreset> podiumTravellingPresetsMemory;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // `duration` 0 cuts; `laneDelta` adds the lane offset to a cut (timed moves always add it).
    void MoveToTarget(TargetPreset preset, float duration, bool laneDelta = false) override;
    void FollowBall() override;
    // The Idle shot over `duration` seconds (the ball's reset).
    void MoveToIdle(float duration, bool laneDelta) override;
    virtual void AlleyEnd();
    virtual void LargeAlleyEnd();
    virtual void Reset();
    virtual void SetTravellingMode(bool active, bool podium);
    void InitBall(IBall* playerBall, Engine::Vector3 lanePosition) override;
    virtual void TriggerGameStartTransition();
    virtual void Shake(float duration, float magnitude);
    Engine::Vector3 GetLaneDelta(TargetPreset preset) const;
    void ClearTweeners();
    void MoveCamera();

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    Engine::Transform* CameraTransform() const;
    const CameraPositionMap* FindShot(TargetPreset preset) const;
    void StopFollowing();
    void FollowFrame();
    Engine::Vector3 WaitingPosition() const;

    // The ball's velocity, measured from its last two frames (the rig does not reach the
    // physics module).
    Engine::Vector3 ballVelocity_;
    Engine::Vector3 lastBallPosition_;
    const Engine::Transform* measuredBall_ = nullptr;
};
