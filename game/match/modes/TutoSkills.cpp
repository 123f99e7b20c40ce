/*
 * Opens the skill-tree tutorial for a player at exactly level 2 with Power still at 0; at level 3
 * it no longer starts.
 */
#include "game/match/modes/TutoSkills.h"

#include "engine/core/Engine.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/PlayerLevel.h"

void TutoSkills::Start() {
    PlayerLevel* level = Level();
    PlayerInfos* infos = Infos();
    if (!level || !infos) return;
    if (level->playerLevel != kPlayerLevel || infos->GetSkillLevel(kSkill) != 0) return;
    Engine::Debug::Log("TutoSkills: start");
    Begin(kSkillTreeTab);
    FollowProfile();
}
