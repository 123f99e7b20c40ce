/*
 * Turns the current state of bound controls into action phases, stored values and callbacks.
 * Enable puts the action on a shared list of enabled actions, and Disable or destruction takes it
 * off. On each Evaluate, the bindings are sampled into one result, which is compared with the
 * values kept from the previous call. The difference decides which events go out through Raise.
 * The per-frame queries compare frame numbers recorded along the way with the current frame.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControls.h"
#include "engine/input/InputState.h"

namespace Engine::Input {

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IEquals(const std::string& a, const std::string& b) {
    return Lower(a) == Lower(b);
}

// "Hold" or "Hold(duration=0.5)" among comma-separated interactions; negative when absent.
double HoldDuration(const std::string& interactions) {
    const std::string text = Lower(interactions);
    const size_t at = text.find("hold");
    if (at == std::string::npos) return -1;
    double duration = 0.4;
    const size_t open = text.find('(', at);
    const size_t comma = text.find(',', at);
    // A parenthesis counts only if it comes before the next comma. In "hold,tap(duration=2)" it
    // belongs to the second entry, so the hold keeps 0.4.
    if (open != std::string::npos && (comma == std::string::npos || open < comma)) {
        const size_t key = text.find("duration=", open);
        const size_t close = text.find(')', open);
        if (key != std::string::npos && key < close)
            duration = std::strtod(text.c_str() + key + 9, nullptr);
    }
    return duration;
}

struct Combined {
    detail::ControlSample sample;
    double hold = -1;
};

// The in-use bindings combined: the first actuated one wins, else the first one.
Combined Sample(const InputAction& action) {
    Combined c;
    c.hold = HoldDuration(action.interactions());
    bool haveValue = false;
    InputActionAsset* asset = action.actionMap() ? action.actionMap()->asset() : nullptr;
    for (const auto& b : action.bindings()) {
        if (asset && !asset->BindingInUse(b)) continue;
        const auto control = detail::ResolvePath(b.path);
        if (control.kind == detail::Control::Kind::None) continue;
        // A hold set on the action itself takes precedence; otherwise the first usable binding
        // that has one supplies it, even if another binding's sample wins.
        if (c.hold < 0) c.hold = HoldDuration(b.interactions);
        const auto s = detail::Read(control);
        if (!haveValue || (s.actuated && !c.sample.actuated)) {
            c.sample = s;
            haveValue = true;
        }
    }
    return c;
}
}  // namespace

InputAction::InputAction(std::string name, InputActionType type)
    : name_(std::move(name)), type_(type) {}

InputAction::~InputAction() {
    if (enabled_) std::erase(detail::S().enabledActions, this);
}

// Returns copies, empty without a map. Names match regardless of case, ids exactly.
std::vector<InputBinding> InputAction::bindings() const {
    std::vector<InputBinding> out;
    if (!map_) return out;
    for (const auto& b : map_->bindings())
        if (IEquals(b.action, name_) || (!id_.empty() && b.action == id_)) out.push_back(b);
    return out;
}

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    detail::S().enabledActions.push_back(this);
    // With the initial-state check a control already in use reports at the next update;
    // without it the action waits for the next change.
    actuated_ = false;
    vector_ = Vector2::zero();
    scalar_ = 0;
    // Taking the present state as the baseline makes the next Evaluate see no edge for a control
    // already held. If this is skipped, the zeroed state makes that control look newly pressed.
    // Buttons take the baseline whatever the flag says.
    if (!initialStateCheck_ || type_ == InputActionType::Button) {
        const auto c = Sample(*this);
        actuated_ = c.sample.actuated;
        vector_ = c.sample.vector;
        scalar_ = c.sample.scalar;
    }
}

void InputAction::Disable() {
    if (!enabled_) return;
    const bool inProgress =
        phase_ == InputActionPhase::Started ||
        (phase_ == InputActionPhase::Performed && type_ != InputActionType::PassThrough);
    enabled_ = false;
    std::erase(detail::S().enabledActions, this);
    // Runs before the phase and start time are reset, so listeners still get the last value and a
    // valid duration.
    if (inProgress) Raise(canceled, InputActionPhase::Canceled, detail::Now());
    phase_ = InputActionPhase::Disabled;
    actuated_ = false;
    startTime_ = 0;
}

bool InputAction::WasPressedThisFrame() const {
    return enabled_ && pressedFrame_ == Time::frameCount();
}
bool InputAction::WasReleasedThisFrame() const {
    return enabled_ && releasedFrame_ == Time::frameCount();
}
bool InputAction::WasPerformedThisFrame() const {
    return enabled_ && performedFrame_ == Time::frameCount();
}

void InputAction::Raise(Callback& event, InputActionPhase phase, double time) {
    // Once a callback has disabled the action, a later started or performed cannot bring its phase
    // back.
    if (phase_ != InputActionPhase::Disabled || phase == InputActionPhase::Canceled) phase_ = phase;
    if (phase == InputActionPhase::Performed) performedFrame_ = Time::frameCount();
    CallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.time = time;
    ctx.startTime = startTime_;
    ctx.vector = vector_;
    ctx.scalar = scalar_;
    event.InvokeGuarded(ctx);
}

// The frame passed in has to agree with Time::frameCount(), or the WasPressed and WasReleased
// queries will not match.
void InputAction::Evaluate(double now, int frame) {
    if (!enabled_) return;
    const Combined c = Sample(*this);
    const bool was = actuated_;
    const bool act = c.sample.actuated;
    const bool changed = !(c.sample.vector == vector_) || c.sample.scalar != scalar_;
    // Stored before any event is raised, so callbacks that read the action see the new state.
    actuated_ = act;
    vector_ = c.sample.vector;
    scalar_ = c.sample.scalar;
    if (!was && act) pressedFrame_ = frame;
    if (was && !act) releasedFrame_ = frame;
    const double t = c.sample.time;
    const bool inProgress =
        phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;

    auto cancel = [&] {
        if (inProgress) Raise(canceled, InputActionPhase::Canceled, t);
        // A canceled listener may disable the action, and its phase must then stay Disabled.
        if (enabled_) phase_ = InputActionPhase::Waiting;
        startTime_ = 0;
    };

    if (c.hold >= 0) {
        if (!was && act) {
            startTime_ = t;
            holdPerformed_ = false;
            Raise(started, InputActionPhase::Started, t);
        }
        // Performs once per contact, stamped with now because passing time triggers it, not an
        // input. With a hold of 0.5 started at 10.0, it fires at the first update from 10.5 on;
        // the 1e-9 absorbs rounding. A release seen in that update cancels instead.
        if (enabled_ && act && phase_ == InputActionPhase::Started && !holdPerformed_ &&
            now - startTime_ + 1e-9 >= c.hold) {
            holdPerformed_ = true;
            Raise(performed, InputActionPhase::Performed, now);
        }
        if (was && !act) cancel();
        // A hold replaces the type's own behavior entirely.
        return;
    }

    switch (type_) {
        case InputActionType::Button:
            if (!was && act) {
                startTime_ = t;
                Raise(started, InputActionPhase::Started, t);
                // The started callback may have disabled the action, hence the second check.
                if (enabled_) Raise(performed, InputActionPhase::Performed, t);
            } else if (was && !act) {
                cancel();
            }
            break;
        case InputActionType::Value:
            if (!was && act) {
                startTime_ = t;
                Raise(started, InputActionPhase::Started, t);
                if (enabled_) Raise(performed, InputActionPhase::Performed, t);
            } else if (act && changed) {
                Raise(performed, InputActionPhase::Performed, t);
            } else if (was && !act) {
                cancel();
            }
            break;
        case InputActionType::PassThrough:
            // Actuation plays no part here, so a return to rest also raises performed, and
            // startTime stays 0.
            if (changed) Raise(performed, InputActionPhase::Performed, t);
            break;
    }
}

}  // namespace Engine::Input
