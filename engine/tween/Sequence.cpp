/*
 * Builds a timeline of tweens and callbacks, then plays it as a single tween. The adding methods
 * work only before the start: each places its item at a time and stretches the duration to fit.
 * During play, Apply turns eased progress into a timeline position, fires the callbacks passed on
 * the way and sends each part to its local time. The parts keep their own state, so a repeated
 * pass must rewind them first.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Debug.h"

namespace Engine::Tweening {

Sequence::Sequence() : Tween(0) {
    // Linear keeps timeline position in step with elapsed time; another ease would warp the timing
    // of all parts.
    SetEase(Ease::Linear);
}

bool Sequence::CanAdd(const TweenPtr& tween) const {
    if (!tween || tween.get() == this) return false;
    if (started_) {
        Debug::LogError("A sequence takes no more tweens once it has started");
        return false;
    }
    if (tween->killed_ || tween->started_ || tween->inSequence_) {
        Debug::LogError("A tween can join a sequence only before it starts, and only one");
        return false;
    }
    return true;
}

void Sequence::Place(float start, const TweenPtr& tween) {
    if (tween->loops_ < 0) {
        Debug::LogWarning("An endless tween runs a single pass inside a sequence");
        // The end of the timeline is computed from the tween's total time, so that has to be
        // finite.
        tween->loops_ = 1;
    }
    tween->inSequence_ = true;
    items_.push_back({tween, start});
    duration_ = std::max(duration_, start + tween->delay_ + tween->TotalTime());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (!CanAdd(tween)) return *this;
    // Noted before Place moves the end, so a following Join starts with this tween and not after
    // it.
    lastAppendStart_ = duration_;
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (!CanAdd(tween)) return *this;
    Place(lastAppendStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) {
    if (!CanAdd(tween)) return *this;
    Place(std::max(0.0f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!started_) duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (started_) return *this;
    seconds = std::max(0.0f, seconds);
    // Everything already placed moves along, including the start that a later Join will use.
    for (auto& item : items_) item.start += seconds;
    for (auto& cb : callbacks_) cb.time += seconds;
    lastAppendStart_ += seconds;
    duration_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!started_ && fn) callbacks_.push_back({duration_, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (started_ || !fn) return *this;
    atTime = std::max(0.0f, atTime);
    callbacks_.push_back({atTime, std::move(fn)});
    duration_ = std::max(duration_, atTime);
    return *this;
}

void Sequence::Rewind() {
    time_ = 0;
    passesDone_ = 0;
    completed_ = false;
    lastPosition_ = -1;
    // Last to first, so when several parts drive one value, the earliest has the final say.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind();
}

void Sequence::Apply(float eased) {
    const float p = std::clamp(eased * duration_, 0.0f, duration_);
    // In a Yoyo loop the odd passes run backwards, and callbacks stay silent on them.
    const bool forward = !(loopType_ == LoopType::Yoyo && currentPass_ % 2 == 1);
    if (currentPass_ != lastPass_) {
        if (lastPass_ >= 0 && loopType_ == LoopType::Restart) {
            for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind();
        }
        // Back to -1, so that a callback at time 0 fires on this pass too.
        if (forward) lastPosition_ = -1;
        lastPass_ = currentPass_;
    }
    if (forward) {
        // Callbacks passed since the last position, in timeline order.
        std::vector<size_t> due;
        // Open below and closed above, so consecutive steps fire a callback once: one at 0.5 fires
        // on the step from 0.375 to 0.5, not on the next.
        for (size_t i = 0; i < callbacks_.size(); ++i)
            if (callbacks_[i].time > lastPosition_ && callbacks_[i].time <= p) due.push_back(i);
        // A stable sort keeps callbacks at the same time in the order they were added.
        std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
            return callbacks_[a].time < callbacks_[b].time;
        });
        for (size_t i : due) {
            callbacks_[i].fn();
            // A callback may kill the sequence, after which no part may be moved.
            if (killed_) return;
        }
    }
    for (auto& item : items_) {
        const TweenPtr& t = item.tween;
        const float local = p - item.start;
        // A part not yet reached is left unstarted, so it takes its start value when its time
        // comes. One that has started is still sent to 0 when playing backwards.
        if (local < 0 && !t->started_) continue;
        if (t->completed_ && local >= t->delay_ + t->TotalTime()) continue;
        t->Goto(std::max(0.0f, local));
        if (killed_) return;
    }
    lastPosition_ = p;
}

}  // namespace Engine::Tweening
