/*
 * Keeps a working copy of level and progress, filled from the player state in Awake and written
 * back by AddExperience. Thresholds come from the table through GetLevelExperience, which extends
 * it by a formula past its end. Listeners of onLevelUp run last, when the copy and the player
 * state already hold the new level.
 */
#include "game/shell/economy/PlayerLevel.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/EconomyAssets.h"

namespace {
// What a level asks for when the table is missing: the table is content and must not be
// empty, but a missing file must not stop the game.
constexpr int kFallbackExperience = 100;
constexpr int kExperiencePerLevelBeyondTable = 10;
}  // namespace

PlayerInfos* PlayerLevel::Infos() const {
    return playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
}

void PlayerLevel::Awake() {
    if (requiredExperiencePerLevel.empty())
        requiredExperiencePerLevel = EconomyAssets::Default()->requiredExperiencePerLevel;
    if (requiredExperiencePerLevel.empty())
        Engine::Debug::LogError("PlayerLevel: no experience table; every level asks " +
                                std::to_string(kFallbackExperience));
    if (PlayerInfos* infos = Infos()) {
        playerLevel = infos->PlayerLevel();
        playerLevelProgression = infos->PlayerLevelProgression();
    }
}

int PlayerLevel::GetLevelExperience(int level) const {
    const int n = static_cast<int>(requiredExperiencePerLevel.size());
    if (n == 0) return kFallbackExperience;
    if (level < 1) level = 1;
    if (level < n) return requiredExperiencePerLevel[static_cast<size_t>(level - 1)];
    // With {100, 200}, level 2 takes the last entry plus 10 x 0 = 200, and level 3 gives 210.
    return requiredExperiencePerLevel.back() + kExperiencePerLevelBeyondTable * (level - n);
}

void PlayerLevel::AddExperience(int experience) {
    PlayerInfos* infos = Infos();
    playerLevelProgression += experience;
    // Saved before the level check, so a call that gains no level still keeps its progress.
    if (infos) infos->SetPlayerLevelProgression(playerLevelProgression);
    // Read before the level goes up: the amount subtracted belongs to the level being finished.
    const int required = GetLevelExperience(playerLevel);
    if (playerLevelProgression < required) return;
    playerLevelProgression -= required;
    ++playerLevel;
    if (infos) {
        infos->SetPlayerLevel(playerLevel);
        infos->SetPlayerLevelProgression(playerLevelProgression);
        // Adds one point to the total; it does not set the total to 1.
        infos->SetSkillPoints(1);
    }
    onLevelUp.Invoke();
}
