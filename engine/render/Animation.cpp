/*
 * Plays clips by name and poses the game object from them. Named states live in states_, while
 * plays made through PlayQueued run on copies that wait in queued_ and move to running_ when they
 * start. StepAll drives the active components with one shared delta time; Step then moves the
 * times on, poses, drops finished copies and starts the next waiting one. Pose turns a state's
 * running time into a clip time through EffectiveWrap and WrappedTime before it samples the clip.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ComponentRegistry.h"

namespace Engine {

namespace {
ComponentRegistry<Animation>& Registry() {
    static ComponentRegistry<Animation> r;
    return r;
}

// The clip time to pose at for a state's running time.
float WrappedTime(float t, float length, WrapMode mode) {
    // An empty clip has nothing to wrap, and fmod with a zero divisor would give NaN.
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop:
            // With length 1, a running time of 2.5 gives 0.5; a time of exactly 1 gives 0, the
            // first frame again.
            return std::fmod(std::max(0.0f, t), length);
        case WrapMode::PingPong: {
            // A round trip lasts twice the length: with length 2, t = 3 gives k = 3 and returns 4
            // - 3 = 1, on the way back.
            float k = std::fmod(std::max(0.0f, t), 2 * length);
            return k <= length ? k : 2 * length - k;
        }
        default:
            return std::clamp(t, 0.0f, length);
    }
}
}  // namespace

float AnimationState::normalizedTime() const {
    // The time isn't wrapped here, so a looping state of length 1 at time 2.5 returns 2.5.
    float len = length();
    return len > 0 ? time / len : 0.0f;
}
void AnimationState::SetNormalizedTime(float t) {
    time = t * length();
}

Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode) {
    for (const auto& s : other.states_) {
        // The state is duplicated so that both components keep separate times, but the clip inside
        // it is shared. Queued and running plays are not taken over.
        auto copy = std::make_unique<AnimationState>(*s);
        copy->time = 0;
        copy->enabled = false;
        states_.push_back(std::move(copy));
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) {
        Debug::LogError("Animation.AddClip: clip '" + name + "' is null");
        return;
    }
    if (AnimationState* s = Find(name)) {
        // Only the clip is swapped: time, speed, wrap mode and the enabled flag stay, and pointers
        // to the state remain valid.
        s->clip = std::move(c);
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name = name;
    s->clip = std::move(c);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
    // Copies in queued_ or running_ hold their own clip pointer, so they play on after the
    // removal.
    std::erase_if(states_, [&](const auto& s) { return s->name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}
const AnimationState* Animation::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}
AnimationState* Animation::operator[](const std::string& name) {
    return Find(name);
}
AnimationState* Animation::GetState(const std::string& name) {
    return Find(name);
}

bool Animation::Play() {
    if (!clip) return false;
    // The default clip gets a state under its own name on first use; a state already known by that
    // name is played as it is.
    if (!Find(clip->name)) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = Find(name);
    if (!target) {
        Debug::LogWarning("The animation state " + name + " could not be played because it " +
                          "couldn't be found!");
        return false;
    }
    for (auto& s : states_)
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0;
        }
    // Waiting and running copies are destroyed here, so pointers that PlayQueued returned for them
    // must not be used afterwards.
    queued_.clear();
    running_.clear();
    target->enabled = true;  // an already playing clip goes on without rewinding
    return true;
}

AnimationState* Animation::PlayQueued(const std::string& name, QueueMode mode) {
    AnimationState* source = Find(name);
    if (!source) {
        Debug::LogWarning("PlayQueued: the animation state " + name + " couldn't be found");
        return nullptr;
    }
    auto copy = std::make_unique<AnimationState>(*source);
    copy->time = 0;
    copy->enabled = false;
    // Taken before the moves below. The state keeps its heap address while ownership passes from
    // queued_ to running_, and the pointer is valid until that play ends or is cleared.
    AnimationState* raw = copy.get();
    if (mode == QueueMode::PlayNow) {
        // Has to come before the push, since Stop empties running_.
        Stop();
        copy->enabled = true;
        running_.push_back(std::move(copy));
    } else {
        queued_.push_back(std::move(copy));
        // When nothing is enabled the copy starts now instead of waiting for the next Step.
        if (!AnyPlaying()) StartNextQueued();
    }
    return raw;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0;
    }
    queued_.clear();
    running_.clear();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->time = 0;
    }
    // Plays of this name that still wait in queued_ are kept and will start in their turn.
    std::erase_if(running_, [&](const auto& s) { return s->name == name; });
}

void Animation::Rewind() {
    for (auto& s : states_) s->time = 0;
    for (auto& s : running_) s->time = 0;
}

bool Animation::AnyPlaying() const {
    for (const auto& s : states_)
        if (s->enabled) return true;
    for (const auto& s : running_)
        if (s->enabled) return true;
    return false;
}

bool Animation::isPlaying() const {
    return AnyPlaying();
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    if (s && s->enabled) return true;
    for (const auto& r : running_)
        if (r->name == name && r->enabled) return true;
    return false;
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    // The most specific setting wins: state, then component, then clip. A component set to Loop
    // overrides a clip set to Once, unless the state has its own mode.
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (s.clip && s.clip->wrapMode != WrapMode::Default) return s.clip->wrapMode;
    return WrapMode::Once;
}

void Animation::StartNextQueued() {
    if (queued_.empty()) return;
    auto next = std::move(queued_.front());
    queued_.erase(queued_.begin());
    next->enabled = true;
    running_.push_back(std::move(next));
}

void Animation::Pose(const AnimationState& s) {
    if (!s.clip) return;
    s.clip->SampleAnimation(gameObject(), WrappedTime(s.time, s.length(), EffectiveWrap(s)));
}

void Animation::Sample() {
    // Poses are written one after another, not blended, so where two playing clips drive the same
    // property the later one stays.
    for (const auto& s : states_)
        if (s->enabled) Pose(*s);
    for (const auto& s : running_)
        if (s->enabled) Pose(*s);
}

void Animation::Step(float dt) {
    auto advance = [&](AnimationState& s) {
        if (!s.enabled) return;
        s.time += dt * s.speed;
        const WrapMode mode = EffectiveWrap(s);
        const float len = s.length();
        // With length 0.5, time 0.48, speed 1 and dt 0.05, the time 0.53 is cut to 0.5, posed and
        // reset. The 0.03 left over is not passed on to a queued clip.
        if ((mode == WrapMode::Once) && s.time >= len) {
            s.time = len;
            Pose(s);  // the last frame shows before the clip rewinds
            s.enabled = false;
            s.time = 0;
            return;
        }
        // The state stays enabled at its end, so it still counts as playing and holds back the
        // queue, as Loop and PingPong do.
        if (mode == WrapMode::ClampForever) s.time = std::min(s.time, len);
        Pose(s);
    };
    for (auto& s : states_) advance(*s);
    for (auto& s : running_) advance(*s);
    // Finished copies are erased only after both loops, because advance runs while running_ is
    // being iterated.
    std::erase_if(running_, [](const auto& s) { return !s->enabled; });
    if (!AnyPlaying() && !queued_.empty()) {
        StartNextQueued();
        // Shows the new clip's first frame within this step, as its time only starts to move in
        // the next one.
        Sample();
    }
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
    Registry().Add(this);
}
void Animation::OnDisable() {
    Registry().Remove(this);
}
std::vector<Animation*> Animation::All() {
    return Registry().Live();
}
void Animation::StepAll() {
    const float dt = Time::deltaTime();
    for (Animation* a : Registry().Live())
        if (a->isActiveAndEnabled()) a->Step(dt);
}

}  // namespace Engine
