#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class PlayerInfos;

// Turns experience into player levels, one skill point per level gained. Level and
// progress are copied from the player state at creation (it must be created first) and
// saved at every change. Main thread only.
class PlayerLevel : public Engine::Component {
public:
    // Entry k - 1 is the experience that finishes level k; the content's table when empty.
    std::vector<int> requiredExperiencePerLevel;
    int playerLevel = 1;
    int playerLevelProgression = 0;  // experience gathered within the current level
    // The player state; the scene's when not set.
    Engine::Ref<PlayerInfos> playerInfos;

    Engine::Event<> onLevelUp;

    void Awake() override;

    int Level() const { return playerLevel; }
    int LevelProgression() const { return playerLevelProgression; }
    int RequiredExperience() const { return GetLevelExperience(playerLevel); }

    // With n entries: entry level - 1 while level < n, else the last entry + 10 x
    // (level - n).
    int GetLevelExperience(int level) const;
    // Adds experience; gains at most one level per call, carrying the excess over.
    void AddExperience(int experience);

private:
    PlayerInfos* Infos() const;
};
