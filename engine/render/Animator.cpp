/*
 * Advances the state machine of an AnimatorController and poses the owning object from the current
 * state's clip. StepAll passes the frame's step to Update, which adds to the state time, takes at
 * most one transition and then poses through PoseCurrent. Setters write into values_, which
 * ConditionsHold reads when Update looks for a transition. SetController, Play and Update change
 * state through Enter, so current_ and stateTime_ change together there. States are kept by name
 * and looked up again in the controller at each use.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ComponentRegistry.h"

namespace Engine {

namespace {
ComponentRegistry<Animator>& Registry() {
    static ComponentRegistry<Animator> r;
    return r;
}
using PType = AnimatorControllerParameterType;
}  // namespace

// A copy with a controller starts afresh: SetController gives it the declared defaults and the
// default state, not the source's live values or state. The stored values are copied only without
// a controller, and after SetController because that call clears them.
Animator::Animator(const Animator& other) : Component(other), speed(other.speed) {
    SetController(other.controller_);
    if (!controller_) values_ = other.values_;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    current_.clear();
    stateTime_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        Value v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_[p.name] = v;
    }
    Enter(controller_->defaultState, 0);
}

// An existing entry is returned whatever type the caller passes, and keeps its own type. A missing
// one is created only for a write without a controller.
Animator::Value* Animator::Param(const std::string& name, PType type, bool forWrite) {
    auto it = values_.find(name);
    if (it != values_.end()) return &it->second;
    if (controller_) {
        Debug::LogWarning("Parameter '" + name + "' does not exist.", this);
        return nullptr;
    }
    if (!forWrite) return nullptr;
    Value& v = values_[name];
    v.type = type;
    return &v;
}

const Animator::Value* Animator::Param(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Param(name, PType::Trigger, true)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Param(name, PType::Trigger, true)) v->b = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    const Value* v = Param(name);
    return v && v->b;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Param(name, PType::Bool, true)) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = Param(name);
    return v && v->b;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Param(name, PType::Float, true)) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = Param(name);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Param(name, PType::Int, true)) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const Value* v = Param(name);
    return v ? v->i : 0;
}

bool Animator::HasState(const std::string& stateName) const {
    return controller_ && controller_->FindState(stateName);
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    if (!HasState(stateName)) {
        Debug::LogWarning("Animator.Play: state '" + stateName + "' could not be found", this);
        return;
    }
    // A negative time on the current state leaves it running; on another state it is raised to 0
    // below, so that state starts from its beginning.
    if (normalizedTime < 0 && stateName == current_) return;
    Enter(stateName, std::max(0.0f, normalizedTime));
    // Poses at once, so the object shows the new state without waiting for the next Update.
    PoseCurrent();
}

void Animator::Enter(const std::string& state, float normalizedTime) {
    current_ = state;
    const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
    const float len = (s && s->clip) ? s->clip->length() : 0.0f;
    // Turns the fraction into seconds: 0.25 of a 2 s clip gives 0.5. Without a state or clip the
    // length is 0, so the time starts at 0 whatever was asked.
    stateTime_ = normalizedTime * len;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = current_;
    const AnimatorState* s = controller_ ? controller_->FindState(current_) : nullptr;
    if (!s) return info;
    info.loop = s->loop;
    info.length = s->clip ? s->clip->length() : 0.0f;
    // A 2 s clip after 3 s reads 1.5. A state without length reads 0 at first and 1 once time has
    // passed, so an exit time of 1 can still be reached.
    info.normalizedTime =
        info.length > 0 ? stateTime_ / info.length : (stateTime_ > 0 ? 1.0f : 0.0f);
    return info;
}

// An empty condition list holds. A condition on an unknown parameter fails in every mode, even
// IfNot and NotEqual, and so does a mode that does not suit the parameter's type.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value* v = Param(c.parameter);
        if (!v) return false;
        const bool isBool = v->type == PType::Bool || v->type == PType::Trigger;
        const float value = v->type == PType::Int ? float(v->i) : v->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = isBool && v->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = isBool && !v->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = !isBool && value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = !isBool && value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = !isBool && value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = !isBool && value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Update(float dt) {
    if (!controller_) return;
    const AnimatorState* state = controller_->FindState(current_);
    stateTime_ += dt * speed * (state ? state->speed : 1.0f);

    // One transition per update: any-state ones first, then the current state's.
    const float normalized = GetCurrentAnimatorStateInfo().normalizedTime;
    const AnimatorStateTransition* chosen = nullptr;
    // Pass 0 looks only at transitions with an empty `from`, pass 1 only at those leaving
    // current_. Within a pass the first match in list order wins.
    for (int pass = 0; pass < 2 && !chosen; ++pass)
        for (const auto& t : controller_->transitions()) {
            const bool any = t.from.empty();
            if ((pass == 0) != any) continue;
            if (!any && t.from != current_) continue;
            // Without this skip, an any-state transition whose condition stays true would restart
            // its own target on each update.
            if (any && t.to == current_ && !t.canTransitionToSelf) continue;
            // With neither an exit time nor a condition a transition is not taken; otherwise it
            // would fire at once.
            if (!t.hasExitTime && t.conditions.empty()) continue;
            // An exit time of 0.75 on a 2 s clip is reached at 1.5 s. Since the normalised time is
            // not wrapped, a looping state stays past it in later rounds.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            chosen = &t;
            break;
        }
    if (chosen) {
        // Only triggers named by the chosen transition are used up; others stay set for a later
        // update. Bools and numbers keep their values.
        for (const auto& c : chosen->conditions) {
            auto it = values_.find(c.parameter);
            if (it != values_.end() && it->second.type == PType::Trigger) it->second.b = false;
        }
        Enter(chosen->to, 0);
    }
    PoseCurrent();
}

void Animator::PoseCurrent() {
    const AnimatorState* s = controller_ ? controller_->FindState(current_) : nullptr;
    if (!s || !s->clip) return;
    const float len = s->clip->length();
    // At 5 s into a 2 s clip, a looping state samples at 1 s and any other holds at 2 s.
    float t = s->loop && len > 0 ? std::fmod(stateTime_, len) : std::min(stateTime_, len);
    s->clip->SampleAnimation(gameObject(), t);
}

void Animator::OnEnable() {
    Registry().Add(this);
}
void Animator::OnDisable() {
    Registry().Remove(this);
}
std::vector<Animator*> Animator::All() {
    return Registry().Live();
}
void Animator::StepAll() {
    const float dt = Time::deltaTime();
    // Live returns a copy, so an Update may change the registry during the walk. The check inside
    // then skips an animator that was disabled earlier in the same walk.
    for (Animator* a : Registry().Live())
        if (a->isActiveAndEnabled()) a->Update(dt);
}

}  // namespace Engine
