#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace Engine {
class Object;
}

namespace Engine::Tweening {

enum class LoopType { Restart, Yoyo };

// A value changing over time: after its delay it takes its start value (the target's
// current value at that moment, unless fixed) to its end value over its duration with an
// ease, for a number of passes. Runs in scaled game time (standing still at time scale 0)
// unless set to real time. A tween bound to an engine object stops silently, without
// callbacks, once that object is destroyed. Finished tweens are killed (their handle stays
// valid and reads as inactive).
//
// Settings return the tween, for chaining: Tweens::Scale(t, 1, 0.3f)->SetEase(...).SetDelay(...)
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
    Tween& SetDelay(float seconds);
    // `loops` passes (-1: endless); Yoyo passes go back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaledTime(bool unscaled = true);
    // The key for kill-by-target, and the object whose destruction stops the tween.
    Tween& SetTarget(const Object* target);
    // A key for kill-by-target that is not an engine object.
    Tween& SetTargetKey(const void* key);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween where it is (or, with `complete`, at its end with OnComplete first).
    void Kill(bool complete = false);
    // Jumps to the end and raises OnComplete; an endless tween ends its current pass.
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsPaused() const { return paused_; }

    float Duration(bool includeLoops = true) const;
    // Time run since the delay ended.
    float Elapsed() const;
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool isUnscaled() const { return unscaled_; }
    const void* targetKey() const { return key_; }
    bool isInSequence() const { return inSequence_; }

    // Frame-loop internals (Tweens and Sequence drive these).
    void Advance(float dt);
    void Goto(float time);  // time since the tween began, delay included
    int createdFrame() const { return createdFrame_; }

protected:
    explicit Tween(float duration);
    // Takes the start values, when the delay ends.
    virtual void Capture() = 0;
    // Shows the eased progress of a pass (outside 0..1 for overshooting eases).
    virtual void Apply(float eased) = 0;
    // Progress through the ease; overridden by tweens with their own shape.
    virtual float Shape(float t) const;
    // Total time after the delay; negative when endless.
    float TotalTime() const;

    float duration_;

private:
    friend class Sequence;
    friend class Tweens;
    void ApplyPass(int pass, float t);
    bool TargetDead() const;
    void KillSilently() { killed_ = true; }
    void FireComplete();
    // Back to the start of the first pass, showing the start values (sequence loops).
    virtual void Rewind();

    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0;
    bool unscaled_ = false;
    const void* key_ = nullptr;
    std::shared_ptr<const bool> life_;

    float time_ = 0;
    int passesDone_ = 0;
    int currentPass_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
    int createdFrame_ = 0;

    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Engine::Tweening
