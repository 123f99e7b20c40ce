#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/shell/economy/SkillLevel.h"
#include "game/shell/economy/SkillType.h"

// An authored skill with its levels. `level` is the skill's tier in the tree (its row on
// the skill-tree screen); the learnt level is the player's, kept by the skill tree.
struct Skill {
    int id = 0;
    SkillType type = SkillType::Power;
    bool isPassive = false;
    int level = 1;
    std::vector<SkillLevel> levels;
    std::string icon;
    Engine::Color color = Engine::Color::white();
};
