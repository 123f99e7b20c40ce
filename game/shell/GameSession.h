#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

// The one game component kept across scene loads: the player's finished-game count at
// every scene load, for the between-games offers. The first instance wins.
class GameSession : public Engine::Component {
public:
    // The kept instance (no scene lookup).
    static GameSession* Instance();

    std::vector<int> loadedLevels;

    int LoadedLevelsCount() const { return static_cast<int>(loadedLevels.size()); }
    // True when exactly one scene load saw `levelId`.
    bool IsFirstLevelLoad(int levelId) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
};
