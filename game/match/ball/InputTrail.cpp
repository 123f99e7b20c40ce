/*
 * Places the trail object where the finger's ray meets the scene, and switches the trail's
 * emission with the touch. Awake finds the references and subscribes to the touch reader and the
 * player; the player's state then sets isTrailing, which gates touch starts and updates. A touch
 * start begins a fresh trail, updates move it, and the end clears it.
 */
#include "game/match/ball/InputTrail.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/InputManager.h"
#include "game/match/round/Player.h"

using Engine::Delegate;
using Engine::Vector2;

void InputTrail::Awake() {
    if (!trail) trail = GetComponent<Engine::TrailRenderer>();
    if (!inputManager) inputManager = InputManager::Instance();
    player_ = Player::Instance();
    // Comes last because Subscribe skips any reference that is still null.
    Subscribe(true);
}

void InputTrail::OnDestroy() {
    Subscribe(false);
}

// Delegates are bound anew on each call, so removal relies on the same object and method matching
// what was added.
void InputTrail::Subscribe(bool add) {
    using Touch = Delegate<void(Vector2)>;
    if (InputManager* input = inputManager.Get()) {
        const Touch start = Touch::Bind(this, &InputTrail::OnStartTouch);
        const Touch update = Touch::Bind(this, &InputTrail::OnUpdateTouch);
        const Touch end = Touch::Bind(this, &InputTrail::OnEndTouch);
        if (add) {
            input->OnStartTouch.Add(start);
            input->OnUpdateTouch.Add(update);
            input->OnEndTouch.Add(end);
        } else {
            input->OnStartTouch.Remove(start);
            input->OnUpdateTouch.Remove(update);
            input->OnEndTouch.Remove(end);
        }
    }
    if (Player* player = player_.Get()) {
        const auto onState = Delegate<void(PlayerState)>::Bind(this, &InputTrail::OnPlayerState);
        if (add)
            player->OnUpdateState.Add(onState);
        else
            player->OnUpdateState.Remove(onState);
    }
}

void InputTrail::SetPlayerBall(Ball* playerBall) {
    ball = playerBall;
}

void InputTrail::CancelTrailing() {
    if (!trail) return;
    trail->Clear();
    trail->emitting = false;
}

void InputTrail::OnPlayerState(PlayerState state) {
    isTrailing = state == PlayerState::Playing;
}

void InputTrail::OnStartTouch(Vector2 position) {
    InputManager* input = inputManager.Get();
    if (!isTrailing || (input && input->IsHorizontalInput())) return;
    // Moving before clearing drops any line from the previous position; emission starts only after
    // that.
    MoveToFinger(position);
    if (trail) {
        trail->Clear();
        trail->emitting = true;
    }
}

void InputTrail::OnUpdateTouch(Vector2 position) {
    InputManager* input = inputManager.Get();
    // After the throw the trail stays where it was, even if the finger moves on.
    if (!isTrailing || (ball && ball->IsThrown()) || (input && input->IsHorizontalInput())) return;
    MoveToFinger(position);
}

void InputTrail::OnEndTouch(Vector2) {
    // Not gated by isTrailing, so a trail is cleared even if the player stopped playing during the
    // touch.
    CancelTrailing();
}

void InputTrail::MoveToFinger(Vector2 position) {
    Engine::Camera* view = camera ? camera.Get() : Engine::Camera::main();
    // The position used when there is no camera or the ray hits nothing within kRayLength.
    Engine::Vector3 at = Engine::Vector3::zero();
    if (view) {
        const Engine::Ray ray = view->ScreenPointToRay(Engine::Vector3(position.x, position.y, 0));
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(ray.origin, ray.direction, hit, kRayLength)) at = hit.point;
    }
    transform()->SetPosition(at);
}
