#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/match/ball/visuals/AnimationType.h"
#include "game/shell/IButtonAnimation.h"

// A looping or one-shot tween that designers put on menu elements, labels, icons and props,
// chosen from AnimationType and started with the component; and the shared press feedback
// of the game's buttons (ButtonAnimation).
class Animate : public Engine::Component, public IButtonAnimation {
public:
    // Editor-set.
    AnimationType animationType = AnimationType::None;
    Engine::Tweening::Ease easeType = Engine::Tweening::Ease::Linear;
    bool startDelay = false;  // the first pass waits one animationDuration
    float animationDuration = 1;
    float animationRange = 0;  // distance, angle or target coordinate, by type
    Engine::Vector3 animationTarget;

    // Runtime.
    float delayValue = 0;
    Engine::Vector3 startPosition;
    Engine::Tweening::TweenPtr tweener;  // the stored tween

    static constexpr float kPunch = 0.15f;
    static constexpr float kPunchDuration = 0.35f;
    static constexpr int kPunchVibrato = 5;
    static constexpr float kPunchElasticity = 0.5f;

    void Start() override;
    void OnDestroy() override;

    // Completes and kills the stored tween, then punches the scale; the punch is stored.
    void ButtonAnimation() override;

private:
    void Play();
    // Stores `tween` after giving it the delay and ease every type uses.
    void Store(const Engine::Tweening::TweenPtr& tween, Engine::Tweening::LoopType loop,
               bool endless = true);
    void PauseCycle();
    void ResetCycle();

    float startLocalY_ = 0;
};
