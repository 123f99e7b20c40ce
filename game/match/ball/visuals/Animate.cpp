/*
 * Turns the chosen animation type into tweens on the object's transform, rectangle or canvas
 * group. Start records the starting position and delay, then Play picks the tween; most types pass
 * it through Store, which keeps it in tweener. Two types instead run as cycles that call
 * themselves again through tween completions and delayed calls. ButtonAnimation and OnDestroy act
 * on the stored tween only.
 */
#include "game/match/ball/visuals/Animate.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ActionScheduler.h"

using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::LoopType;
using Engine::Tweening::RotateMode;
using Engine::Tweening::TweenPtr;
using Engine::Tweening::Tweens;

namespace {

constexpr float kPauseSeconds = 1.5f;
constexpr float kResetSeconds = 10;
constexpr float kJumpScale = 1.1f;

}  // namespace

void Animate::Start() {
    // Recorded before Play, which works out targets from these values. The pause cycle returns to
    // the local height, the reset cycle to the world position.
    startPosition = transform()->position();
    startLocalY_ = transform()->localPosition().y;
    delayValue = startDelay ? animationDuration : 0.0f;
    Play();
}

void Animate::OnDestroy() {
    // Killing with true completes the tween first, so the object is left at an end value and not
    // halfway.
    if (tweener) tweener->Kill(true);
    tweener.reset();
}

void Animate::Store(const TweenPtr& tween, LoopType loop, bool endless) {
    tween->SetDelay(delayValue).SetEase(easeType);
    // -1 repeats without end; a tween that is not endless plays once.
    if (endless) tween->SetLoops(-1, loop);
    tweener = tween;
}

void Animate::Play() {
    Engine::Transform* t = transform();
    const float d = animationDuration;
    const float r = animationRange;
    // FastBeyond360 lets a target of 360 or -360 play as a full turn instead of ending where it
    // began.
    const auto rotate = [&](Vector3 euler, LoopType loop) {
        Store(Tweens::Rotate(t, euler, d, RotateMode::FastBeyond360), loop);
    };
    switch (animationType) {
        case AnimationType::None:
        case AnimationType::ButtonAnimation:
            break;
        case AnimationType::MoveX:
        case AnimationType::MoveXLoop:
            Store(Tweens::MoveX(t, startPosition.x + r, d), LoopType::Yoyo);
            break;
        case AnimationType::MoveY:
            // Here the range is the target height itself, while MoveYLoop adds it to the start.
            // From y = 1 with a range of 3, this type goes to 3 and MoveYLoop to 4.
            Store(Tweens::MoveY(t, r, d), LoopType::Yoyo);
            break;
        case AnimationType::MoveYLoop:
            Store(Tweens::MoveY(t, startPosition.y + r, d), LoopType::Yoyo);
            break;
        case AnimationType::MoveZ:
            Store(Tweens::MoveZ(t, r, d), LoopType::Restart);
            break;
        case AnimationType::Move:
            // The one type that goes through Store without looping.
            Store(Tweens::Move(t, animationTarget, d), LoopType::Restart, false);
            break;
        case AnimationType::MoveYLoopRect: {
            auto* rect = GetComponent<Engine::UI::RectTransform>();
            if (!rect) {
                Engine::Debug::LogWarning("Animate: " + gameObject()->name + " has no rectangle");
                break;
            }
            Store(Tweens::AnchorPosY(rect, rect->anchoredPosition().y + r, d), LoopType::Yoyo);
            break;
        }
        case AnimationType::MoveXAndFadeLoopUI: {
            auto* rect = GetComponent<Engine::UI::RectTransform>();
            auto* group = GetComponent<Engine::UI::CanvasGroup>();
            const Engine::UI::RectTransform* parent = rect ? rect->parentRect() : nullptr;
            if (!rect || !group || !parent) {
                Engine::Debug::LogWarning("Animate: " + gameObject()->name +
                                          " needs a rectangle, a parent rectangle and a group");
                break;
            }
            // The parent's width less the bar's own x: in a parent 400 wide, a bar at 50 slides to
            // 350.
            const float x = parent->rect().width - rect->anchoredPosition().x;
            Tweens::AnchorPosX(rect, x, d)
                ->SetDelay(delayValue)
                .SetEase(easeType)
                .SetLoops(-1, LoopType::Restart);
            // Same delay, ease, duration and loop as the slide, so both start over together.
            // Neither is stored, so tweener stays empty.
            Tweens::Fade(group, 0, d)
                ->SetDelay(delayValue)
                .SetEase(easeType)
                .SetLoops(-1, LoopType::Restart);
            break;
        }
        case AnimationType::RotateY:
            rotate({0, r, 0}, LoopType::Restart);
            break;
        case AnimationType::RotateX:
            rotate({r, 0, 0}, LoopType::Restart);
            break;
        case AnimationType::RotateClockwise:
            rotate({0, 0, -360}, LoopType::Restart);
            break;
        case AnimationType::RotateCounterClockwise:
            rotate({0, 0, 360}, LoopType::Restart);
            break;
        case AnimationType::RotateClockwiseUp:
            rotate({0, 360, 0}, LoopType::Restart);
            break;
        case AnimationType::RotateCounterClockwiseUp:
            rotate({0, -360, 0}, LoopType::Restart);
            break;
        case AnimationType::RotateZLoop:
            rotate({0, 0, r}, LoopType::Yoyo);
            break;
        case AnimationType::RotateXYoyo: {
            // The current y and z angles are passed on as targets, so only x turns.
            const Vector3 now = t->eulerAngles();
            rotate({r, now.y, now.z}, LoopType::Yoyo);
            break;
        }
        case AnimationType::JumpingText:
            // Bypasses Store, so neither the start delay nor easeType applies.
            tweener = Tweens::Scale(t, kJumpScale, d);
            tweener->SetLoops(-1, LoopType::Yoyo);
            break;
        case AnimationType::MoveYWithPause:
            ActionScheduler::DelayedCall(delayValue, gameObject(),
                                         [self = Engine::Ref<Animate>(this)] {
                                             if (self) self->PauseCycle();
                                         });
            break;
        case AnimationType::MoveXReset:
            ResetCycle();
            break;
    }
}

// The cycles' callbacks are filed under the object; each checks that this component is
// still there before it goes on.
void Animate::PauseCycle() {
    // One pass goes to animationRange in local height, waits, returns to startLocalY_, waits, and
    // calls this method again. With a duration of 1 and no delay, the return starts at about 2.5 s
    // and the next pass at about 5 s.
    const Engine::Ref<Animate> self(this);
    Tweens::LocalMoveY(transform(), animationRange, animationDuration)
        ->SetDelay(delayValue)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            ActionScheduler::DelayedCall(kPauseSeconds, self->gameObject(), [self] {
                if (!self) return;
                Tweens::LocalMoveY(self->transform(), self->startLocalY_, self->animationDuration)
                    ->SetEase(Ease::Linear)
                    .OnComplete([self] {
                        if (!self) return;
                        ActionScheduler::DelayedCall(kPauseSeconds, self->gameObject(), [self] {
                            if (self) self->PauseCycle();
                        });
                    });
            });
        });
}

void Animate::ResetCycle() {
    const Engine::Ref<Animate> self(this);
    Tweens::MoveX(transform(), startPosition.x + animationRange, animationDuration)
        ->SetEase(Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            // The jump back comes before the wait, so the object rests at its start. Without it
            // the next run would already be at its target and would not move.
            self->transform()->SetPosition(self->startPosition);
            ActionScheduler::DelayedCall(kResetSeconds, self->gameObject(), [self] {
                if (self) self->ResetCycle();
            });
        });
}

void Animate::ButtonAnimation() {
    // Completing the old tween first brings an unfinished punch back to its resting scale, so
    // quick presses don't build on each other. A running loop ends here for good.
    if (tweener) tweener->Kill(true);
    tweener = Tweens::PunchScale(transform(), Vector3::one() * kPunch, kPunchDuration,
                                 kPunchVibrato, kPunchElasticity);
}
