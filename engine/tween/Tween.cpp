/*
 * Drives one tween through time: Goto turns the time since the start into a pass and a progress,
 * ApplyPass shapes them with the loop type and ease, and the subclass shows the result in Apply.
 * Advance and a finite Complete both go through Goto, so the delay, Capture and the callbacks
 * follow one path. Callbacks may kill the tween, hence the check of killed_ after most of them.
 * Setters only store values.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweening {

Tween::Tween(float duration)
    : duration_(std::max(0.0f, duration)), createdFrame_(Time::frameCount()) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Leaves loops_ at -1 or at least 1 (0 becomes 1), so the last pass, loops_ - 1, exists for a
    // finite tween.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    key_ = target;
    life_ = target ? target->LifeToken() : nullptr;
    return *this;
}

// Keeps life_ as it is: a tween already bound by SetTarget still stops with that object.
Tween& Tween::SetTargetKey(const void* key) {
    key_ = key;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return *this;
}

float Tween::TotalTime() const {
    return loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : TotalTime();
}

float Tween::Elapsed() const {
    return std::max(0.0f, time_ - delay_);
}

float Tween::Shape(float t) const {
    return EaseValue(ease_ == Ease::Unset ? Tweens::defaultEase : ease_, t, overshoot_, period_);
}

bool Tween::TargetDead() const {
    return life_ && !*life_;
}

void Tween::ApplyPass(int pass, float t) {
    currentPass_ = pass;
    // Yoyo runs odd passes backwards: pass 1 at t 0.25 is shaped at 0.75, retracing the same
    // curve.
    const bool back = loopType_ == LoopType::Yoyo && pass % 2 == 1;
    Apply(Shape(back ? 1 - t : t));
}

void Tween::FireComplete() {
    completed_ = true;
    if (onComplete_) onComplete_();
}

void Tween::Advance(float dt) {
    Goto(time_ + dt);
}

void Tween::Goto(float time) {
    if (killed_) return;
    if (TargetDead()) {
        KillSilently();
        return;
    }
    const auto keep = weak_from_this().lock();  // callbacks may drop the last other handle
    time_ = std::max(0.0f, time);
    // A time equal to the delay goes on, so the start value is shown on that very frame.
    if (time_ < delay_) return;
    if (!started_) {
        started_ = true;
        Capture();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    const float local = time_ - delay_;
    const float total = TotalTime();
    if (total >= 0 && local >= total) {
        if (completed_) {  // shown again by a sequence
            ApplyPass(loops_ - 1, 1);
            return;
        }
        // Each pass passed over is shown at its end first, so its callbacks run in order.
        while (passesDone_ < loops_) {
            ApplyPass(passesDone_, 1);
            ++passesDone_;
            if (onStepComplete_) onStepComplete_();
            if (killed_) return;
        }
        if (onUpdate_) onUpdate_();
        if (killed_) return;
        FireComplete();
        return;
    }
    completed_ = false;
    if (duration_ <= 0) {  // an endless tween of no length holds its end
        ApplyPass(0, 1);
        if (onUpdate_) onUpdate_();
        return;
    }
    // With a duration of 0.5 and local 1.25, pass is 2 and t is 0.5; passes 0 and 1 are closed
    // below if they were not yet.
    const int pass = static_cast<int>(local / duration_);
    const float t = (local - static_cast<float>(pass) * duration_) / duration_;
    while (passesDone_ < pass) {
        ApplyPass(passesDone_, 1);
        ++passesDone_;
        if (onStepComplete_) onStepComplete_();
        if (killed_) return;
    }
    // After a jump back in time this lowers the count, so the passes ahead raise OnStepComplete
    // again.
    passesDone_ = std::min(passesDone_, pass);
    ApplyPass(pass, t);
    if (onUpdate_) onUpdate_();
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (TargetDead()) {
        KillSilently();
        return;
    }
    const auto keep = weak_from_this().lock();
    if (loops_ < 0) {
        if (!started_) {
            started_ = true;
            Capture();
            if (onStart_) onStart_();
            if (killed_) return;
        }
        // An endless tween has no total to go to, so the pass it is in is shown at its end.
        const int pass = duration_ > 0 ? static_cast<int>(Elapsed() / duration_) : 0;
        ApplyPass(pass, 1);
        if (onUpdate_) onUpdate_();
        if (killed_) return;
        FireComplete();
    } else {
        Goto(delay_ + TotalTime());
    }
    // Inside a sequence the tween stays alive, so that it can be rewound and shown again.
    if (!inSequence_ && !killed_) Kill(false);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        // Complete has usually killed the tween and raised OnKill by now.
        if (killed_) return;
    }
    killed_ = true;
    if (onKill_) {
        // killed_ is already set and the callback moved out, so a Kill from inside it returns at
        // once.
        auto fn = std::move(onKill_);
        fn();
    }
}

void Tween::Rewind() {
    if (!started_) return;
    time_ = 0;
    passesDone_ = 0;
    completed_ = false;
    ApplyPass(0, 0);
}

}  // namespace Engine::Tweening
