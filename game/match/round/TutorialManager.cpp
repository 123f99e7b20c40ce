#include "game/match/round/TutorialManager.h"

#include "engine/core/Debug.h"

void TutorialManager::TransitionToGame() {
    Engine::Debug::Log("TutorialManager: TransitionToGame");
}
