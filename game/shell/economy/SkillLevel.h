#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/economy/SkillRequirement.h"

// One learnable level of a skill. A level is learnable once any one of its requirements is
// met (or when it has none).
struct SkillLevel {
    int level = 1;  // from 1
    int price = 0;  // skill points
    float value = 0;
    std::string valueDescription;
    std::vector<SkillRequirement> requiredSkills;

    // A member-wise copy.
    SkillLevel Clone() const { return *this; }
};
