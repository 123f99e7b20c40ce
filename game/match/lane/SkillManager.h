#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shell/economy/SkillType.h"

namespace Engine {
class ParticleSystem;
}
class FrameManager;
class IBall;
class ISkillPicker;
class SkillInstance;
class SkillTree;

// The skill state of one lane: which picked skills are active, their values, and the extra
// life of the ExtraLife skill. Frame scoring, the pins, the lane and the ball read the flags.
// Only the local player's lane receives picks; opponents' lanes keep every skill off. The
// effects on the ball and the pins (pushes, homing, growth, the copy of the ball) are not
// carried out here yet.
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

    void Awake() override;
    void OnDestroy() override;

    // Binds the lane's ball and frame keeper; on the local player's lane listens to the
    // skill picker and takes the extra life from the skill tree.
    void Init(IBall* ball, FrameManager* frameManager, ISkillPicker* skillPicker);
    // Makes a picked skill active with the value of its current level.
    void PickSkill(std::shared_ptr<SkillInstance> skillInstance);
    // The extra life is spent.
    void ExtraLife() { hasExtraLife = false; }
    // Plays a skill's particles: at the ball for the skills that follow it, at `position` for
    // Windfall, Restack and TopDeck.
    void PlayParticules(SkillType skillType, Engine::Vector3 position);
    // Every active flag off (the extra life stays).
    void Reset();

private:
    void Unsubscribe();
    Engine::Ref<ISkillPicker> subscribedPicker_;
    Engine::Ref<FrameManager> subscribedFrames_;
};
