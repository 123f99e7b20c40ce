#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shell/economy/SkillType.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
}  // namespace Engine
class FrameManager;
class IBall;
class ISkillPicker;
class SkillInstance;
class SkillTree;

// The skill state of one lane: which picked skills are active, their values, and the extra
// life of the ExtraLife skill. Frame scoring, the pins, the lane and the ball read the flags;
// the effects on the ball and the pins (pushes at pin hits, homing, sticking, growth, the
// copy of the ball) are carried out here. Only the local player's lane receives picks;
// opponents' lanes keep every skill off. Every delay is filed under the lane object, so a
// destroyed lane runs none of them.
class SkillManager : public Engine::Component {
public:
    // ---- designer values ----
    float powerForce = 2;
    float bounceForce = 2;
    float nitroForce = 2;
    float growFactor = 1.25f;
    float pinSeekerForce = 2;
    float pinSeekerRatio = 0.35f;
    float windfallChance = 0.25f;  // percent

    Engine::Ref<Engine::ParticleSystem> powerParticleSystem;
    Engine::Ref<Engine::ParticleSystem> bounceParticleSystem;
    Engine::Ref<Engine::ParticleSystem> growParticleSystem;
    Engine::Ref<Engine::ParticleSystem> pinSeekerParticleSystem;
    Engine::Ref<Engine::ParticleSystem> windfallParticleSystem;
    Engine::Ref<Engine::ParticleSystem> nitroParticleSystem;
    Engine::Ref<Engine::ParticleSystem> stickyParticleSystem;
    Engine::Ref<Engine::ParticleSystem> restackParticleSystem;
    Engine::Ref<Engine::ParticleSystem> topDeckParticleSystem;
    Engine::Ref<Engine::ParticleSystem> doubleParticleSystem;

    // ---- state ----
    Engine::Ref<IBall> ball;
    Engine::Ref<FrameManager> frameManager;
    // The round manager's, taken at creation.
    Engine::Ref<SkillTree> skillTree;

    bool powerIsOnCooldown = false;
    bool bounceIsOnCooldown = false;
    bool pinSeekerIsOnCooldown = false;
    bool nitroIsOnCooldown = false;

    bool isGambler = false;
    bool isGrow = false;
    bool isSticky = false;
    bool isPinSeeker = false;
    bool isWindfall = false;
    bool isConvert = false;
    bool isRestack = false;
    bool isNitro = false;
    bool isTopDeck = false;
    bool isDouble = false;
    bool hasExtraLife = false;

    bool IsGambler() const { return isGambler; }
    void SetIsGambler(bool value) { isGambler = value; }
    bool IsWindfall() const { return isWindfall; }
    void SetIsWindfall(bool value) { isWindfall = value; }
    float WindfallChance() const { return windfallChance; }
    bool IsConvert() const { return isConvert; }
    bool IsRestack() const { return isRestack; }
    bool IsTopDeck() const { return isTopDeck; }
    bool IsExtraLife() const { return hasExtraLife; }
    // Read from the skill tree at each call (false / 0 without one).
    bool IsReroll() const;
    bool IsMass() const;
    float MassBonus() const;

    // The physics layer of the surfaces that hold a sticky ball.
    static constexpr const char* kStickyLayer = "Sticky";
    static constexpr float kCooldown = 2;           // Power, Bounce, Nitro
    static constexpr float kPinSeekerCooldown = 3;  // Homing
    static constexpr float kPinSeekerStartZ = 63.5f;
    static constexpr float kGrowDelay = 0.5f;
    static constexpr float kDoubleDelay = 1;
    static constexpr float kDoubleOffset = 0.67f;
    static constexpr float kDoubleLifetime = 3;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Binds the lane's ball and frame keeper; on the local player's lane listens to the
    // skill picker and takes the extra life from the skill tree.
    void Init(IBall* ball, FrameManager* frameManager, ISkillPicker* skillPicker);
    // Makes a picked skill active with the value of its current level.
    void PickSkill(std::shared_ptr<SkillInstance> skillInstance);
    // At every throw: Grow and Double, some time after the release.
    void ActiveEquippedSkills();
    // At a pin hit (the contact point), each with its own cooldown.
    void Power(Engine::Vector3 collisionPosition);
    void Bounce(Engine::Vector3 collisionPosition);
    void Nitro(Engine::Vector3 collisionPosition);
    // The ball grows, with the effects beside it.
    void Grow();
    // A second, plain physical ball beside the first, for a few seconds.
    void Double();
    // Turns the ball toward the nearest pin ahead.
    void PinSeeker();
    // Keeps the ball on a sticky surface below it.
    void Stick();
    // The extra life is spent.
    void ExtraLife() { hasExtraLife = false; }
    // Plays a skill's particles: at the ball for the skills that follow it, at `position` for
    // Windfall, Restack and TopDeck.
    void PlayParticules(SkillType skillType, Engine::Vector3 position);
    // Every active flag off (the extra life stays).
    void Reset();

    // The copy made by the last Double, while it lasts.
    Engine::GameObject* DoubleCopy() const { return doubleCopy_.Get(); }

private:
    void Unsubscribe();
    void SubscribePinHit(void (SkillManager::*handler)(Engine::Vector3));
    // The ball's rigid body, or null.
    Engine::Rigidbody* BallBody() const;
    // The particle system of a skill type, or null.
    Engine::ParticleSystem* ParticlesOf(SkillType skillType) const;
    // Moves the particles to the ball at each update for `duration` seconds.
    void FollowBall(SkillType skillType, float duration);
    void MoveToBall(SkillType skillType, Engine::Vector3 offset = Engine::Vector3::zero());
    // Ends a cooldown flag `delay` seconds later.
    void StartCooldown(bool SkillManager::*flag, float delay);
    void WarnMissingParticles(SkillType skillType) const;
    // Plays a skill's particles at `position` (a missing system is logged once and skipped).
    void PlayAt(SkillType skillType, Engine::Vector3 position);

    Engine::Ref<ISkillPicker> subscribedPicker_;
    Engine::Ref<FrameManager> subscribedFrames_;
    Engine::Ref<IBall> subscribedBall_;
    Engine::Ref<Engine::GameObject> doubleCopy_;
    mutable uint32_t warnedParticles_ = 0;  // one bit per skill type
};
