/*
 * Looks up the round manager and the camera afresh on each call, caching nothing, so the answer
 * follows the current scene and callers must test it for null.
 */
#include "game/match/lane/LaneScene.h"

#include "engine/core/Engine.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/GameManager.h"

RoundManager* LaneScene::Round() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->roundManager) return hub->roundManager.Get();
    return Engine::FindFirstObjectByType<RoundManager>(true);
}

CameraMovement* LaneScene::Camera() {
    if (CameraMovement* camera = CameraMovement::Main()) return camera;
    return Engine::FindFirstObjectByType<CameraMovement>(true);
}
