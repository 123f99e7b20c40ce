/*
 * Swings a cursor by a fixed step per Update and turns the place where it stops into a direction
 * and a rating. SetDisplaying opens the bar and frees the cursor, Advance moves it, and
 * ThrowSequence freezes it and files the SetDisplaying call that closes the bar. Progress in
 * value_ is the source of the angle, the cast angle and the direction, so a throw rates whatever
 * the last Advance left behind.
 */
#include "game/match/round/ThrowBar.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/match/round/scenery/Shake.h"
#include "game/shell/ActionScheduler.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

Vector2 UnitAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

void SetActive(const Engine::Ref<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

}  // namespace

void ThrowBar::Update() {
    if (isDisplaying_ && !isStopped_) Advance();
}

void ThrowBar::Advance() {
    const float delta = isPowered_ ? angleDeltaPowered : angleDelta;
    value_ += valueIsIncreasing_ ? delta : -delta;
    if (bar)
        if (auto* shake = bar->GetComponent<Shake>()) shake->ShakeUI(isPowered_);
    // The turn is checked after the step, so progress can pass an end by less than one step. The
    // cosine below keeps the angle within the base range even then.
    if (value_ >= 1) valueIsIncreasing_ = false;
    if (value_ <= 0) valueIsIncreasing_ = true;

    // The cosine makes the cursor slow at the ends and fastest in the middle: progress 0.25 gives
    // eased 0.146 and an angle of about -20.3, where a linear swing would give -14.35.
    const float eased = (1 - std::cos(std::numbers::pi_v<float> * value_)) / 2;
    angleValue_ = cursorAngleRangeBase * (2 * eased - 1);
    if (cursor) cursor->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -angleValue_));
    // Maps -base..+base linearly onto -directionMaxAngle..+directionMaxAngle: 14.35 of 28.7
    // becomes 0.75 - 0.5 = 0.25.
    castedAngleValue_ =
        (angleValue_ + cursorAngleRangeBase) * 2 * directionMaxAngle / (2 * cursorAngleRangeBase) -
        directionMaxAngle;

    const float size = std::fabs(angleValue_);
    const float halfPi = std::numbers::pi_v<float> / 2;
    // Within the great zone the tilt is the same wherever the cursor is, and only its side counts;
    // a positive angle leans towards positive x.
    if (size < cursorAngleRangePefect)
        angleDirection_ = {0, 1};
    else if (size < cursorAngleRangeGreat)
        angleDirection_ = UnitAt(angleValue_ > 0 ? halfPi - kGreatTilt : halfPi + kGreatTilt);
    else
        angleDirection_ = UnitAt((90 - castedAngleValue_) * Engine::Mathf::Deg2Rad);
    // This highlight follows the moving cursor; the other two wait for ThrowSequence.
    SetActive(perfectHighlight, size < cursorAngleRangePefect);
}

void ThrowBar::SetDisplaying(bool displayValue, bool powerValue) {
    if (displayValue && !isDisplaying_) value_ = 0;
    isPowered_ = powerValue;
    isStopped_ = !displayValue;
    // Power and the stop flag are already set by now, so a call on a shown bar can change them
    // without replaying the opening.
    if (displayValue == isDisplaying_) return;
    isDisplaying_ = displayValue;
    // A hide still in progress must go first, or its completion would switch off a bar that has
    // just been shown again.
    if (barTweener_) barTweener_->Kill();
    barTweener_.reset();
    GameObject* b = bar.Get();
    if (!b) {
        if (!displayValue) HideRatings();
        return;
    }
    Engine::Transform* t = b->transform();
    if (displayValue) {
        const Vector3 s = t->localScale();
        t->SetLocalScale({0, s.y, s.z});
        b->SetActive(true);
        barTweener_ = Tweens::ScaleX(t, 1, kShowDuration);
        barTweener_->SetEase(Ease::OutBack);
        return;
    }
    t->SetLocalScale(Vector3::one());
    Engine::Ref<GameObject> shown(b);
    barTweener_ = Tweens::ScaleX(t, 0, kHideDuration);
    barTweener_->SetEase(Ease::InBack).OnComplete([shown] {
        if (!shown) return;
        shown->SetActive(false);
        shown->transform()->SetLocalScale(Vector3::one());
    });
    HideRatings();
}

void ThrowBar::HideRatings() {
    for (const auto* go : {&perfectHighlight, &greatHighlight, &defaultHighlight, &perfectNotif,
                           &greatNotif, &missNotif, &hookNotif})
        SetActive(*go, false);
}

void ThrowBar::ThrowSequence(bool isHook) {
    isStopped_ = true;
    // The same strict bounds as in Advance, so rating and direction agree: 1 is perfect, 5 is
    // great, 20 is a miss.
    const float a = angleValue_;
    const bool perfect = -cursorAngleRangePefect < a && a < cursorAngleRangePefect;
    const bool great = -cursorAngleRangeGreat < a && a < cursorAngleRangeGreat;
    ShowNotice(perfect ? perfectNotif.Get() : great ? greatNotif.Get() : missNotif.Get());
    if (isHook) ShowNotice(hookNotif.Get());
    ShowHighlight(perfect ? perfectHighlight.Get()
                  : great ? greatHighlight.Get()
                          : defaultHighlight.Get());
    if (bar)
        if (auto* shake = bar->GetComponent<Shake>()) shake->ShakeUI(false);
    GameObject* owner = bar ? bar.Get() : gameObject();
    Engine::Ref<ThrowBar> self(this);
    ActionScheduler::DelayedCall(kHideAfterThrow, owner, [self] {
        if (self) self->SetDisplaying(false, false);
    });
}

void ThrowBar::ShowNotice(GameObject* notice) {
    if (!notice) return;
    notice->SetActive(true);
    notice->transform()->SetLocalScale(Vector3::zero());
    Tweens::Scale(notice->transform(), 1.0f, kNoticeDuration)->SetEase(Ease::OutElastic);
}

void ThrowBar::ShowHighlight(GameObject* highlight) {
    if (!highlight) return;
    highlight->SetActive(true);
    if (auto* group = highlight->GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(0);
        Tweens::Fade(group, 1, kNoticeDuration)->SetEase(Ease::OutBack);
    } else if (auto* graphic = highlight->GetComponent<Engine::UI::Graphic>()) {
        Engine::Color c = graphic->color;
        c.a = 0;
        graphic->color = c;
        Tweens::Fade(graphic, 1, kNoticeDuration)->SetEase(Ease::OutBack);
    }
}
