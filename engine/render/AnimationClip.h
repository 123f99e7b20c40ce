#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0;
    float value = 0;
};

// Keys joined by straight lines; before the first and after the last key the end values
// hold.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    void AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    float Evaluate(float time) const;
    float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

// A transform animation authored in content: curves on objects below the animated root,
// addressed by relative path ("" for the root itself, "Arm/Hand" for a descendant).
// Properties: "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z" and
// "active" (above 0.5: active).
class AnimationClip : public Object {
public:
    explicit AnimationClip(std::string clipName = "") : Object(std::move(clipName)) {}

    WrapMode wrapMode = WrapMode::Default;
    float frameRate = 60.0f;

    // false (and an error log) for a property not listed above.
    bool SetCurve(const std::string& relativePath, const std::string& property,
                  AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    float length() const;

    // Poses `root` at `time` seconds (clamped to the clip).
    void SampleAnimation(GameObject* root, float time) const;

    struct Binding {
        std::string path;
        std::string property;
        AnimationCurve curve;
    };
    const std::vector<Binding>& bindings() const { return curves_; }

private:
    std::vector<Binding> curves_;
};

}  // namespace Engine
