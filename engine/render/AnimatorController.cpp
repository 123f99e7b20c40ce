/*
 * Stores a state machine's parameters, states and transitions in vectors and finds the named ones
 * by linear search. Adding a parameter or state under a known name updates that entry instead of
 * making a second. The Add methods return references into the vectors, so finish with one before
 * adding another element of that kind, which may move the storage.
 */
#include "engine/render/AnimatorController.h"

namespace Engine {

AnimatorControllerParameter& AnimatorController::AddParameter(
    const std::string& name, AnimatorControllerParameterType type) {
    for (auto& p : parameters_)
        if (p.name == name) {
            p.type = type;
            return p;
        }
    parameters_.push_back({name, type});
    return parameters_.back();
}

AnimatorState& AnimatorController::AddState(const std::string& name,
                                            std::shared_ptr<AnimationClip> clip, bool loop) {
    if (defaultState.empty()) defaultState = name;
    for (auto& s : states_)
        if (s.name == name) {
            // A repeated name replaces clip and loop but leaves the state's speed as it was.
            s.clip = std::move(clip);
            s.loop = loop;
            return s;
        }
    states_.push_back({name, std::move(clip), 1.0f, loop});
    return states_.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(const std::string& from,
                                                           const std::string& to) {
    transitions_.push_back({});
    transitions_.back().from = from;
    transitions_.back().to = to;
    return transitions_.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    // Animator::Update takes the empty `from` as any state.
    return AddTransition("", to);
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(
    const std::string& name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace Engine
