/*
 * Keeps one session object alive across scene loads and appends the player's level id after each
 * load that finds player state. Awake subscribes the kept instance and OnDestroy unsubscribes it.
 */
#include "game/shell/GameSession.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/shell/PlayerInfos.h"

namespace {
Engine::Ref<GameSession> instance;

using LoadedHandler = Engine::Delegate<void(Engine::Scene, Engine::LoadSceneMode)>;
}  // namespace

GameSession* GameSession::Instance() {
    return instance.Get();
}

bool GameSession::IsFirstLevelLoad(int levelId) const {
    // With loadedLevels at 3, 3, 4, level 4 gives true, while 3 (seen twice) and 5 (never seen)
    // give false.
    return std::count(loadedLevels.begin(), loadedLevels.end(), levelId) == 1;
}

void GameSession::Awake() {
    if (instance && instance.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(gameObject());
    Engine::SceneManager::sceneLoaded().AddOnce(
        LoadedHandler::Bind(this, &GameSession::OnSceneLoaded));
}

void GameSession::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; it must not clear the kept instance.
    if (instance.Get() != this) return;
    Engine::SceneManager::sceneLoaded().Remove(
        LoadedHandler::Bind(this, &GameSession::OnSceneLoaded));
    instance = nullptr;
}

void GameSession::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos) {
        Engine::Debug::LogWarning("GameSession: no player state in the loaded scene");
        return;
    }
    loadedLevels.push_back(infos->levelId);
}
