/*
 * Jitters its object around the local position stored in Awake, with a fresh random offset each
 * frame, so Awake must have run before Shake starts.
 */
#include "game/match/ball/visuals/CameraShake.h"

#include "engine/core/Engine.h"

void CameraShake::Awake() {
    originalPosition_ = transform()->localPosition();
}

Engine::Routine CameraShake::Shake(float duration, float magnitude) {
    float elapsed = 0;
    while (elapsed < duration) {
        const float x = Engine::Random::Range(-1.0f, 1.0f) * magnitude;
        const float y = Engine::Random::Range(-1.0f, 1.0f) * magnitude;
        transform()->SetLocalPosition(originalPosition_ + Engine::Vector3{x, y, 0});
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    // The last offset is still applied when the loop ends, so the stored position is put back
    // here.
    transform()->SetLocalPosition(originalPosition_);
}
