#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/AnimationClip.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be empty (a state that poses nothing)
    float speed = 1;
    bool loop = false;  // else the clip holds its last frame
};

// A change of state: taken when every condition holds (and, with an exit time, once the
// current state reached that normalised time). `from` empty: from any state.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;  // for any-state transitions
};

// The state machine an Animator runs: parameters, states and transitions, authored in
// content. The first state added is the default.
class AnimatorController : public Object {
public:
    using Object::Object;

    AnimatorControllerParameter& AddParameter(const std::string& name,
                                              AnimatorControllerParameterType type);
    AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip = nullptr,
                            bool loop = false);
    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorStateTransition>& transitions() const { return transitions_; }
    std::string defaultState;

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorControllerParameter* FindParameter(const std::string& name) const;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorStateTransition> transitions_;
};

}  // namespace Engine
