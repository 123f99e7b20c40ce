#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // grows past 1 while a looping state repeats
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

// Runs an AnimatorController once a frame after Update (scaled time, times `speed`):
// transitions fire on parameters, triggers stay set until a transition uses them, and
// the current state's clip poses the object. Disabling the component freezes it where it
// is. Without a controller parameters are still stored, so game code reads back what it
// set; with one, a name it does not declare is a warning and changes nothing.
class Animator : public Component {
public:
    Animator() = default;
    Animator(const Animator& other);

    std::shared_ptr<AnimatorController> runtimeAnimatorController() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float speed = 1.0f;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    // Jumps to a state; normalizedTime < 0 keeps the current time.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    bool HasState(const std::string& stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const { return current_; }

    // Advances by dt seconds (the hooks pass the frame's step).
    void Update(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static std::vector<Animator*> All();
    static void StepAll();

private:
    struct Value {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value* Param(const std::string& name, AnimatorControllerParameterType type, bool forWrite);
    const Value* Param(const std::string& name) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void Enter(const std::string& state, float normalizedTime);
    void PoseCurrent();

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, Value> values_;
    std::string current_;
    float stateTime_ = 0;  // seconds in the current state
};

}  // namespace Engine
