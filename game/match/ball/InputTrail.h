#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/match/round/PlayerState.h"
#include "game/shell/IInputTrail.h"

namespace Engine {
class Camera;
class TrailRenderer;
}  // namespace Engine
class Ball;
class InputManager;
class Player;

// Draws a trail under the finger while the local player aims: the trail object follows the
// point of the lane under the finger.
class InputTrail : public IInputTrail {
public:
    static constexpr float kRayLength = 64;

    Engine::Ref<Engine::Camera> camera;  // the camera that looks at the lane
    Engine::Ref<Ball> ball;              // the local player's ball
    bool isTrailing = false;
    Engine::Ref<Engine::TrailRenderer> trail;  // on this object (found when not set)
    Engine::Ref<InputManager> inputManager;    // the scene's touch reader (found when not set)

    InputTrail() = default;
    InputTrail(const InputTrail&) = delete;

    void Awake() override;
    void OnDestroy() override;

    void SetTrail(bool value) { isTrailing = value; }
    void SetPlayerBall(Ball* playerBall) override;
    void CancelTrailing();
    void Clear() {}

private:
    void OnStartTouch(Engine::Vector2 position);
    void OnUpdateTouch(Engine::Vector2 position);
    void OnEndTouch(Engine::Vector2 position);
    void OnPlayerState(PlayerState state);
    void MoveToFinger(Engine::Vector2 position);
    void Subscribe(bool add);

    Engine::Ref<Player> player_;
};
