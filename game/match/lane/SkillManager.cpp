#include "game/match/lane/SkillManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ISkillPicker.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/economy/SkillInstance.h"
#include "game/shell/economy/SkillTree.h"

using Engine::Delegate;

namespace {

int LevelOf(const SkillTree* tree, SkillType type) {
    if (!tree) return 0;
    auto instance = tree->GetSkillInstance(type);
    return instance ? instance->level : 0;
}

void PlayAt(const Engine::Ref<Engine::ParticleSystem>& particles, Engine::Vector3 position) {
    if (!particles) return;
    particles->transform()->SetPosition(position);
    particles->Play();
}

}  // namespace

void SkillManager::Awake() {
    if (!skillTree)
        if (RoundManager* round = LaneScene::Round()) skillTree = round->GetComponent<SkillTree>();
}

void SkillManager::OnDestroy() {
    Unsubscribe();
}

void SkillManager::Unsubscribe() {
    if (ISkillPicker* picker = subscribedPicker_.Get())
        picker->onSkillPicked.Remove(
            Delegate<void(std::shared_ptr<SkillInstance>)>::Bind(this, &SkillManager::PickSkill));
    if (FrameManager* frames = subscribedFrames_.Get())
        frames->onExtraLife.Remove(Delegate<void()>::Bind(this, &SkillManager::ExtraLife));
    subscribedPicker_ = nullptr;
    subscribedFrames_ = nullptr;
}

bool SkillManager::IsReroll() const {
    return LevelOf(skillTree.Get(), SkillType::Reroll) > 0;
}

bool SkillManager::IsMass() const {
    return LevelOf(skillTree.Get(), SkillType::Mass) > 0;
}

float SkillManager::MassBonus() const {
    if (!skillTree) return 0;
    auto instance = skillTree->GetSkillInstance(SkillType::Mass);
    return instance ? instance->GetCurrentValue() : 0;
}

void SkillManager::Init(IBall* laneBall, FrameManager* frames, ISkillPicker* skillPicker) {
    Engine::Debug::Log("SkillManager: Init");
    Unsubscribe();
    ball = laneBall;
    frameManager = frames;
    const bool localBall = frames && frames->player && frames->player->isLocalPlayer;
    if (localBall && skillTree) {
        if (skillPicker) {
            skillPicker->onSkillPicked.Add(Delegate<void(std::shared_ptr<SkillInstance>)>::Bind(
                this, &SkillManager::PickSkill));
            subscribedPicker_ = skillPicker;
        }
        hasExtraLife = LevelOf(skillTree.Get(), SkillType::ExtraLife) > 0;
    }
    if (frames) {
        frames->onExtraLife.Add(Delegate<void()>::Bind(this, &SkillManager::ExtraLife));
        subscribedFrames_ = frames;
    }
}

void SkillManager::PickSkill(std::shared_ptr<SkillInstance> skillInstance) {
    if (!skillInstance) return;
    Engine::Debug::Log("Picked skill: " + std::to_string(skillInstance->id));
    const float v = skillInstance->GetCurrentValue();
    switch (skillInstance->type) {
        case SkillType::Power:
            powerForce = v;
            break;
        case SkillType::Bounce:
            bounceForce = v;
            break;
        case SkillType::Grow:
            isGrow = true;
            growFactor = v;
            break;
        case SkillType::Gambler:
            isGambler = true;
            break;
        case SkillType::Windfall:
            isWindfall = true;
            windfallChance = v;
            break;
        case SkillType::Convert:
            isConvert = true;
            break;
        case SkillType::Sticky:
            isSticky = true;
            break;
        case SkillType::Homing:
            isPinSeeker = true;
            pinSeekerRatio = v;
            break;
        case SkillType::Restack:
            isRestack = true;
            break;
        case SkillType::Nitro:
            isNitro = true;
            nitroForce = v;
            break;
        case SkillType::TopDeck:
            isTopDeck = true;
            break;
        case SkillType::Double:
            isDouble = true;
            break;
        default:
            break;
    }
}

void SkillManager::PlayParticules(SkillType skillType, Engine::Vector3 position) {
    const Engine::Vector3 atBall = ball ? ball->transform()->position() : position;
    switch (skillType) {
        case SkillType::Power:
            PlayAt(powerParticleSystem, atBall);
            break;
        case SkillType::Bounce:
            PlayAt(bounceParticleSystem, atBall);
            break;
        case SkillType::Grow:
            PlayAt(growParticleSystem, atBall);
            break;
        case SkillType::Sticky:
            PlayAt(stickyParticleSystem, atBall);
            break;
        case SkillType::Homing:
            PlayAt(pinSeekerParticleSystem, atBall);
            break;
        case SkillType::Nitro:
            PlayAt(nitroParticleSystem, atBall);
            break;
        case SkillType::Windfall:
            PlayAt(windfallParticleSystem, position);
            break;
        case SkillType::Restack:
            PlayAt(restackParticleSystem, position);
            break;
        case SkillType::TopDeck:
            PlayAt(topDeckParticleSystem, position);
            break;
        default:
            break;
    }
}

void SkillManager::Reset() {
    isTopDeck = isDouble = isGambler = isGrow = isSticky = false;
    isPinSeeker = isWindfall = isConvert = isRestack = isNitro = false;
}
