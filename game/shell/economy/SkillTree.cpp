#include "game/shell/economy/SkillTree.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/EconomyAssets.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

PlayerInfos* SkillTree::Infos() const {
    return playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
}

void SkillTree::Awake() {
    if (skills.empty()) skills = EconomyAssets::Default()->skills;
    Refresh();
    // After init has finished (a scene reload) this runs at once.
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &SkillTree::OnInitFinished));
}

void SkillTree::OnDestroy() {
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &SkillTree::OnInitFinished));
}

void SkillTree::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    const auto config = MonetizationRemoteConfig::config;
    const bool expensive =
        config ? config->expensiveSkills : MonetizationRemoteConfig{}.expensiveSkills;
    // Applied once per scene: the instances built so far are multiplied here, every later
    // Refresh multiplies its fresh copies.
    if (!expensive || expensiveSkills_) return;
    expensiveSkills_ = true;
    ApplySkillChanges();
}

std::vector<std::shared_ptr<SkillInstance>> SkillTree::Skills() const {
    std::vector<std::shared_ptr<SkillInstance>> out;
    for (const auto& skill : skills)
        if (auto instance = GetSkillInstance(skill->type)) out.push_back(instance);
    return out;
}

std::shared_ptr<SkillInstance> SkillTree::GetSkillInstance(SkillType skillType) const {
    auto it = skillInstances.find(skillType);
    return it == skillInstances.end() ? nullptr : it->second;
}

void SkillTree::Refresh() {
    Clear();
    PlayerInfos* infos = Infos();
    for (const auto& skill : skills) {
        const int learnt = infos ? infos->GetSkillLevel(Engine::EnumToString(skill->type)) : 0;
        skillInstances[skill->type] = std::make_shared<SkillInstance>(*skill, learnt);
    }
    if (expensiveSkills_) ApplySkillChanges();
    RefreshSkillStates();
}

void SkillTree::RefreshSkillStates() {
    for (auto& [type, instance] : skillInstances) {
        instance->levelStates.clear();
        for (const SkillLevel& entry : instance->levels) {
            SkillState state = SkillState::Locked;
            if (instance->level >= entry.level) {
                state = SkillState::Acquired;
            } else if (entry.requiredSkills.empty()) {
                state = SkillState::Unlocked;
            } else {
                for (const SkillRequirement& r : entry.requiredSkills) {
                    auto required = GetSkillInstance(r.type);
                    if (required && required->level >= r.level) {
                        state = SkillState::Unlocked;
                        break;
                    }
                }
            }
            instance->levelStates.push_back(state);
        }
    }
}

void SkillTree::UpgradeSkill(const SkillInstance& skillInstance, bool usingRV) {
    // The instance may be a stale copy: act on the tree's own.
    auto instance = GetSkillInstance(skillInstance.type);
    const int next = skillInstance.level + 1;
    Engine::Debug::Log("Upgrade " + std::to_string(skillInstance.id) + " to level " +
                       std::to_string(next));
    if (!instance || !instance->HasNextLevel()) return;
    const size_t index = static_cast<size_t>(instance->level);
    if (index >= instance->levelStates.size() ||
        instance->levelStates[index] != SkillState::Unlocked)
        return;
    PlayerInfos* infos = Infos();
    if (!infos) return;
    if (!usingRV) infos->SetSkillPoints(-instance->levels[index].price);
    infos->SetSkillLevel(Engine::EnumToString(instance->type), instance->level + 1);
    Refresh();
}

bool SkillTree::HasOneSkillUpgradable() const {
    PlayerInfos* infos = Infos();
    const int points = infos ? infos->SkillPoints() : 0;
    for (const auto& [type, instance] : skillInstances) {
        if (!instance->HasNextLevel()) continue;
        const size_t index = static_cast<size_t>(instance->level);
        if (index < instance->levelStates.size() &&
            instance->levelStates[index] == SkillState::Unlocked &&
            instance->levels[index].price <= points)
            return true;
    }
    return false;
}

void SkillTree::ApplySkillChanges() {
    for (auto& [type, instance] : skillInstances)
        instance->ApplyPriceMultiplier(kExpensiveSkillsFactor);
}
