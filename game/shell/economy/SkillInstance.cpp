#include "game/shell/economy/SkillInstance.h"

#include <algorithm>

SkillInstance::SkillInstance(const Skill& skill, int learntLevel)
    : id(skill.id),
      type(skill.type),
      isPassive(skill.isPassive),
      icon(skill.icon),
      color(skill.color),
      level(learntLevel) {
    levels.reserve(skill.levels.size());
    for (const SkillLevel& l : skill.levels) levels.push_back(l.Clone());
}

std::shared_ptr<SkillInstance> SkillInstance::Clone() const {
    return std::make_shared<SkillInstance>(*this);
}

float SkillInstance::GetCurrentValue() const {
    if (levels.empty()) return 0;
    // A saved level beyond the authored ones (the asset lost a level) reads the last one.
    const int index = std::clamp(level, 1, static_cast<int>(levels.size())) - 1;
    return levels[static_cast<size_t>(index)].value;
}

void SkillInstance::ApplyPriceMultiplier(float multiplier) {
    for (SkillLevel& l : levels)
        l.price = static_cast<int>(static_cast<float>(l.price) * multiplier);
}
