#pragma once

#include "game/match/modes/MenuTutorial.h"

// Sends a player who has reached level 2 and never learnt the Power skill to the skill
// tree. It never ends by itself: after its last text the steps only keep everything hidden,
// and it stays active until the scene reloads; the duel leaves the play button alone
// meanwhile.
class TutoSkills : public MenuTutorial {
public:
    static constexpr int kSkillTreeTab = 3;
    static constexpr int kPlayerLevel = 2;
    static constexpr const char* kSkill = "Power";

    void Start() override;
};
