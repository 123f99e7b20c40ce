#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/economy/Skill.h"
#include "game/shell/economy/SkillInstance.h"
#include "game/shell/economy/SkillType.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class PlayerInfos;

// The player's skills: one instance per authored skill with its learnt level and the state
// of every level, learnt level by level for skill points or after a rewarded video. The
// learnt levels are saved under "SkillLevel" + the type name. Main thread only.
class SkillTree : public Engine::Component {
public:
    // The price factor of every level while the remote setting `expensiveSkills` is on.
    static constexpr float kExpensiveSkillsFactor = 1.5f;

    // The authored skills in authored order; the content's skills when none are set.
    std::vector<std::shared_ptr<const Skill>> skills;
    // The player state; the scene's when not set.
    Engine::Ref<PlayerInfos> playerInfos;
    std::map<SkillType, std::shared_ptr<SkillInstance>> skillInstances;

    // Builds the tree and subscribes the init-finished handler (the expensive-skills
    // setting).
    void Awake() override;
    void OnDestroy() override;

    // A new list of every instance, in authored order.
    std::vector<std::shared_ptr<SkillInstance>> Skills() const;
    // Null when the tree has no such skill. An instance is replaced by a fresh one at every
    // Refresh (after each upgrade).
    std::shared_ptr<SkillInstance> GetSkillInstance(SkillType skillType) const;
    void Refresh();
    void RefreshSkillStates();
    // Learns the next level when it is Unlocked: pays its price in skill points unless the
    // rewarded video was watched (the screen checks the points).
    void UpgradeSkill(const SkillInstance& skillInstance, bool usingRV);
    bool HasOneSkillUpgradable() const;
    void ApplySkillChanges();
    void Clear() { skillInstances.clear(); }

    bool ExpensiveSkillsApply() const { return expensiveSkills_; }

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    PlayerInfos* Infos() const;

    bool expensiveSkills_ = false;
};
