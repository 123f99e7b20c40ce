#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputBinding.h"

namespace Engine::Input {

class InputActionMap;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// An action of an action map. Phases follow the bound controls once per input update:
//   Button:      press -> started, performed; release -> canceled
//   Value:       actuation -> started, performed; change -> performed; back to rest -> canceled
//   PassThrough: every change of value -> performed
//   "Hold" interaction (parameter duration, 0.4 s): contact -> started; still in contact
//                after the duration -> performed; release -> canceled
// A position control counts as actuated while its finger is in contact.
class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        double time = 0;       // real time of the input that caused the callback
        double startTime = 0;  // real time the action started (0 without a start)
        Vector2 vector;        // the value as a 2D vector (x holds a scalar value)
        float scalar = 0;

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        double duration() const { return time - startTime; }
        template <class T>
        T ReadValue() const;
        bool ReadValueAsButton() const { return scalar >= 0.5f; }
    };
    using Callback = Event<const CallbackContext&>;

    InputAction(std::string name, InputActionType type);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    const std::string& interactions() const { return interactions_; }
    const std::string& processors() const { return processors_; }
    bool wantsInitialStateCheck() const { return initialStateCheck_; }
    InputActionMap* actionMap() const { return map_; }
    // This action's bindings, in map order.
    std::vector<InputBinding> bindings() const;

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }

    template <class T>
    T ReadValue() const;
    bool IsPressed() const { return actuated_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool triggered() const { return WasPerformedThisFrame(); }

    Callback started;
    Callback performed;
    Callback canceled;

    // Input update internals.
    void Evaluate(double now, int frame);

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    void Raise(Callback& event, InputActionPhase phase, double time);

    std::string name_;
    std::string id_;
    InputActionType type_;
    std::string expectedControlType_;
    std::string interactions_;
    std::string processors_;
    bool initialStateCheck_ = false;
    InputActionMap* map_ = nullptr;

    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    bool actuated_ = false;
    Vector2 vector_;
    float scalar_ = 0;
    double startTime_ = 0;
    bool holdPerformed_ = false;
    int pressedFrame_ = -1;
    int releasedFrame_ = -1;
    int performedFrame_ = -1;
};

template <>
inline Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
    return vector;
}
template <>
inline float InputAction::CallbackContext::ReadValue<float>() const {
    return scalar;
}
template <>
inline Vector2 InputAction::ReadValue<Vector2>() const {
    return vector_;
}
template <>
inline float InputAction::ReadValue<float>() const {
    return scalar_;
}

}  // namespace Engine::Input
