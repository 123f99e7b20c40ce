#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/shell/economy/Skill.h"
#include "game/shell/economy/SkillLevel.h"
#include "game/shell/economy/SkillState.h"
#include "game/shell/economy/SkillType.h"

// The player's copy of one skill: the learnt level and the state of every level. The
// levels are copies of the asset's, so price changes never reach the asset.
class SkillInstance {
public:
    SkillInstance() = default;
    SkillInstance(const Skill& skill, int learntLevel);
    virtual ~SkillInstance() = default;
    SkillInstance(const SkillInstance&) = default;
    SkillInstance& operator=(const SkillInstance&) = default;

    int id = 0;
    SkillType type = SkillType::Power;
    bool isPassive = false;
    std::vector<SkillLevel> levels;
    std::string icon;
    Engine::Color color = Engine::Color::white();
    int level = 0;  // learnt level, 0 when not learnt
    std::vector<SkillState> levelStates;

    // A shallow copy.
    virtual std::shared_ptr<SkillInstance> Clone() const;

    // The value of the learnt level, or of the first level when the skill is not learnt
    // (0 for a skill without levels).
    float GetCurrentValue() const;
    // Every level's price becomes the integer part of price x multiplier.
    void ApplyPriceMultiplier(float multiplier);
    // Whether a next level exists.
    bool HasNextLevel() const { return level < static_cast<int>(levels.size()); }
};
