/*
 * Eases a UI element, or otherwise child 0, part of the way each frame towards a random target,
 * which is redrawn once elapsed_ exceeds duration. Awake has to run first, because it picks
 * between the two cases and records the UI element's rest. Stopping resets the clock and calls
 * PutBack at once; Update repeats PutBack on every idle frame, so a position set by other code in
 * the meantime is overwritten.
 */
#include "game/match/round/scenery/Shake.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

namespace {

// How much of the way to the target a frame goes, per second.
constexpr float kFollowRate = 5;
// A UI element shakes in pixels: the target is scaled up.
constexpr float kUiScale = 100;

}  // namespace

void Shake::Awake() {
    if (auto* rt = GetComponent<RectTransform>()) {
        const Vector2 p = rt->anchoredPosition();
        restingPosition_ = {p.x, p.y, 0};
        isUI_ = true;
    } else {
        restingPosition_ = transform()->localPosition();
    }
    targetPosition_ = Vector3::zero();
}

void Shake::Update() {
    const float dt = Engine::Time::deltaTime();
    auto* rt = isUI_ ? GetComponent<RectTransform>() : nullptr;
    Engine::Transform* child = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!isShaking_) {
        PutBack();
        return;
    }
    if (elapsed_ > duration) {
        targetPosition_ = {Engine::Random::Range(-1.0f, 1.0f) * magnitude,
                           Engine::Random::Range(-1.0f, 1.0f) * magnitude, 0};
        elapsed_ = 0;
    }
    // At dt 0.02 this is 5 * 0.02 = 0.1 of the remaining distance. From dt 0.2 on the clamp holds
    // it at 1, so a slow frame lands on the goal instead of beyond it.
    const float share = Engine::Mathf::Clamp01(kFollowRate * dt);
    if (rt) {
        // With magnitude 0.2 the goal lies at most 0.2 * 100 = 20 pixels from the rest on each
        // axis.
        const Vector2 goal{restingPosition_.x + targetPosition_.x * kUiScale,
                           restingPosition_.y + targetPosition_.y * kUiScale};
        rt->SetAnchoredPosition(Vector2::Lerp(rt->anchoredPosition(), goal, share));
    } else if (child) {
        child->SetLocalPosition(Vector3::Lerp(child->localPosition(), targetPosition_, share));
    }
    elapsed_ += dt;
}

void Shake::PutBack() {
    if (isUI_) {
        if (auto* rt = GetComponent<RectTransform>())
            rt->SetAnchoredPosition({restingPosition_.x, restingPosition_.y});
    } else if (transform()->childCount() > 0) {
        transform()->GetChild(0)->SetLocalPosition(Vector3::zero());
    }
}

void Shake::SetShaking(bool shake) {
    isShaking_ = shake;
    if (shake) return;
    elapsed_ = 0;
    PutBack();
}

void Shake::ShakeChild(bool shake) {
    SetShaking(shake);
}

void Shake::ShakeUI(bool shake) {
    SetShaking(shake);
}
