#include "game/match/round/RoundManager.h"

#include <string>

#include "engine/core/Debug.h"

void RoundManager::TransitionToGame(bool isClassicMode, int aiDifficultyLevel) {
    Engine::Debug::Log(std::string("RoundManager: TransitionToGame(") +
                       (isClassicMode ? "True" : "False") + ", " +
                       std::to_string(aiDifficultyLevel) + ")");
}
