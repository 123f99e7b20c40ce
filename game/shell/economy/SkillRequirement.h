#pragma once

#include "game/shell/economy/SkillType.h"

// A skill that must be learnt up to a level.
struct SkillRequirement {
    SkillType type = SkillType::Power;
    int level = 1;
};
