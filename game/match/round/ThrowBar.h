#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Transform;
namespace Tweening {
class Tween;
}
}  // namespace Engine

// An aiming device the HUD carries and no game code drives: a cursor swings over an arc, a
// narrow perfect zone in the middle and a wider great zone around it; stopping it yields an
// aiming direction and shows a rating. The swing advances per frame, not per second.
class ThrowBar : public Engine::Component {
public:
    static constexpr float kShowDuration = 0.3f;
    static constexpr float kHideDuration = 0.2f;
    static constexpr float kNoticeDuration = 0.3f;
    static constexpr float kHideAfterThrow = 0.9f;
    static constexpr float kGreatTilt = 0.3f;  // radians off straight ahead

    float cursorAngleRangeBase = 28.7f;  // the cursor swings from -base to +base degrees
    float cursorAngleRangeGreat = 7.4f;
    float cursorAngleRangePefect = 1.3f;
    float directionMaxAngle = 0.5f;
    float angleDelta = 0.1f;  // progress per frame
    float angleDeltaPowered = 0.1f;
    Engine::Ref<Engine::Transform> cursor;
    Engine::Ref<Engine::GameObject> bar;  // with a Shake
    Engine::Ref<Engine::GameObject> perfectHighlight;
    Engine::Ref<Engine::GameObject> greatHighlight;
    Engine::Ref<Engine::GameObject> defaultHighlight;
    Engine::Ref<Engine::GameObject> perfectNotif;
    Engine::Ref<Engine::GameObject> greatNotif;
    Engine::Ref<Engine::GameObject> missNotif;
    Engine::Ref<Engine::GameObject> hookNotif;

    bool IsDisplaying() const { return isDisplaying_; }
    Engine::Vector2 Direction() const { return angleDirection_; }
    float Angle() const { return castedAngleValue_; }
    float value() const { return value_; }
    float angleValue() const { return angleValue_; }
    bool isStopped() const { return isStopped_; }

    void Update() override;
    void SetDisplaying(bool displayValue, bool powerValue);
    // Stops the cursor, rates where it stopped and hides the bar 0.9 s later.
    void ThrowSequence(bool isHook);

private:
    void Advance();
    void ShowNotice(Engine::GameObject* notice);
    void ShowHighlight(Engine::GameObject* highlight);
    void HideRatings();

    float value_ = 0;
    bool valueIsIncreasing_ = true;
    float angleValue_ = 0;
    float castedAngleValue_ = 0;
    Engine::Vector2 angleDirection_{0, 0};
    bool isDisplaying_ = false;
    bool isStopped_ = true;
    bool isPowered_ = false;
    std::shared_ptr<Engine::Tweening::Tween> barTweener_;
};
