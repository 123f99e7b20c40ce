/*
 * Stores keyframe curves and writes their values to a hierarchy of transforms. AnimationCurve
 * keeps its keys sorted by time, which both its binary searches and its length rely on. SetCurve
 * admits only known property names, so SampleAnimation can tell them apart by prefix and last
 * letter without further checks. Sampling first gathers the curve values per target path and then
 * writes them out.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys with equal times in the order given, which decides the value at a
    // jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}
AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v}, {t1, v}});
}

void AnimationCurve::AddKey(float time, float value) {
    // upper_bound places a new key behind existing ones with the same time, matching the order the
    // constructor keeps.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(it, {time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave a time strictly between the first and last key, so both it and
    // it - 1 exist. For keys (0, 1) and (1, 3), time 0.25 gives 1 + 2 * 0.25 = 1.5. Where two
    // inner keys share a time, the later one supplies the value at that time.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

namespace {
bool KnownProperty(const std::string& p) {
    static const char* known[] = {"localPosition.x",    "localPosition.y",
                                  "localPosition.z",    "localEulerAngles.x",
                                  "localEulerAngles.y", "localEulerAngles.z",
                                  "localScale.x",       "localScale.y",
                                  "localScale.z",       "active"};
    for (const char* k : known)
        if (p == k) return true;
    return false;
}
int Axis(const std::string& p) {
    // Expects a name ending in x, y or z; "active" is handled before this is called.
    char c = p.back();
    return c == 'x' ? 0 : (c == 'y' ? 1 : 2);
}
void SetAxis(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
}
}  // namespace

bool AnimationClip::SetCurve(const std::string& relativePath, const std::string& property,
                             AnimationCurve curve) {
    if (!KnownProperty(property)) {
        Debug::LogError("AnimationClip '" + name + "': can't animate property '" + property + "'");
        return false;
    }
    // A path and property pair has one binding at most, so setting it again replaces the curve.
    for (auto& b : curves_)
        if (b.path == relativePath && b.property == property) {
            b.curve = std::move(curve);
            return true;
        }
    curves_.push_back({relativePath, property, std::move(curve)});
    return true;
}

float AnimationClip::length() const {
    // The longest curve sets the length; shorter ones hold their last value until then.
    float len = 0;
    for (const auto& b : curves_) len = std::max(len, b.curve.length());
    return len;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    time = std::clamp(time, 0.0f, length());
    // Group by target so each transform is written once per vector property.
    struct Pose {
        Transform* t = nullptr;
        Vector3 pos, euler, scale;
        bool hasPos = false, hasEuler = false, hasScale = false;
        // -1 means that no curve drives the active flag, so it is left alone.
        int active = -1;
    };
    std::map<std::string, Pose> poses;
    for (const auto& b : curves_) {
        // Curves with the same path share one entry, so x and y of a position end up in the same
        // vector.
        auto [it, inserted] = poses.try_emplace(b.path);
        Pose& pose = it->second;
        if (inserted) {
            pose.t = b.path.empty() ? root->transform() : root->transform()->Find(b.path);
            if (pose.t) {
                // Starting from the current values keeps the axes that have no curve: animating
                // only localPosition.x leaves y and z as they were.
                pose.pos = pose.t->localPosition();
                pose.euler = pose.t->localEulerAngles();
                pose.scale = pose.t->localScale();
            }
        }
        // A path that finds no object is skipped, and the other bindings still apply.
        if (!pose.t) continue;
        const float v = b.curve.Evaluate(time);
        if (b.property == "active") {
            pose.active = v > 0.5f ? 1 : 0;
        } else if (b.property.rfind("localPosition", 0) == 0) {
            SetAxis(pose.pos, Axis(b.property), v);
            pose.hasPos = true;
        } else if (b.property.rfind("localEulerAngles", 0) == 0) {
            SetAxis(pose.euler, Axis(b.property), v);
            pose.hasEuler = true;
        } else {
            SetAxis(pose.scale, Axis(b.property), v);
            pose.hasScale = true;
        }
    }
    for (auto& [path, pose] : poses) {
        if (!pose.t) continue;
        if (pose.hasPos) pose.t->SetLocalPosition(pose.pos);
        if (pose.hasEuler) pose.t->SetLocalEulerAngles(pose.euler);
        if (pose.hasScale) pose.t->SetLocalScale(pose.scale);
        // Switched after the transform is written, so an object that becomes active here already
        // has its new pose.
        if (pose.active >= 0) pose.t->gameObject()->SetActive(pose.active == 1);
    }
}

}  // namespace Engine
