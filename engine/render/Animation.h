#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace Engine {

// One clip of an Animation: its playback time and settings.
class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    float weight = 1;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float t);
};

enum class QueueMode { CompleteOthers, PlayNow };

// The clip player: named clips played, stopped, sampled at a chosen time and queued one
// after another. Playing clips advance once a frame after Update (scaled time) and pose
// the object. A clip whose wrap mode is Once stops at its end and rewinds.
class Animation : public Component {
public:
    Animation() = default;
    // A copy takes the clips, not the playback.
    Animation(const Animation& other);

    std::shared_ptr<AnimationClip> clip;  // the default clip
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;

    // The default clip; false when there is none.
    bool Play();
    // Stops the others and plays `name` from its start; false for an unknown name.
    bool Play(const std::string& name);
    // Plays `name` once the others have finished (CompleteOthers) or at once (PlayNow).
    // A queued play runs on a copy of the state, so a clip may follow itself.
    AnimationState* PlayQueued(const std::string& name, QueueMode mode = QueueMode::CompleteOthers);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    // Poses the object from every playing state at its current time.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // The state of a clip, or null.
    AnimationState* operator[](const std::string& name);
    AnimationState* GetState(const std::string& name);

    // Advances playing states by dt seconds and poses the object.
    void Step(float dt);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    static std::vector<Animation*> All();
    static void StepAll();

private:
    WrapMode EffectiveWrap(const AnimationState& s) const;
    AnimationState* Find(const std::string& name);
    const AnimationState* Find(const std::string& name) const;

    bool AnyPlaying() const;
    void StartNextQueued();
    void Pose(const AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::unique_ptr<AnimationState>> queued_;   // waiting, in order
    std::vector<std::unique_ptr<AnimationState>> running_;  // queued plays under way
};

}  // namespace Engine
