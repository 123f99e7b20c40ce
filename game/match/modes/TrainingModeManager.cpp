#include "game/match/modes/TrainingModeManager.h"

#include "engine/core/Engine.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"

void TrainingModeManager::Start() {
    // The hub reaches the local player through its one instance.
    player = Player::Instance();
    if (trainingModeButton) trainingModeButton->SetActive(true);
}

CameraMovement* TrainingModeManager::Camera() {
    if (!cameraMovement)
        if (GameManager* hub = GameManager::Instance()) cameraMovement = hub->cameraMovement;
    return cameraMovement.Get();
}

void TrainingModeManager::TransitionToGame() {
    // A second press while the wipe comes in would build a second lane over the first.
    if (started_) {
        Engine::Debug::Log("TrainingMode: already started, TransitionToGame ignored");
        return;
    }
    started_ = true;
    Engine::Debug::Log("TrainingMode: TransitionToGame");
    if (uiManager) uiManager->TriggerLoadingScreen(true, true, kTransitionDelay);
    Engine::Ref<TrainingModeManager> self(this);
    ActionScheduler::DelayedCall(kTransitionDelay, gameObject(), [self] {
        if (self) self->StartPractice();
    });
}

void TrainingModeManager::StartPractice() {
    if (menuMap) menuMap->SetActive(false);
    if (uiManager) {
        uiManager->SetMenuActive(false, false);
        uiManager->SetHUDActive(true);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAmbiantSound();

    Engine::GameObject* go = lanePrefab.IsSet()
                                 ? Engine::Instantiate(lanePrefab, Engine::Vector3::zero(),
                                                       Engine::Quaternion::identity())
                                 : nullptr;
    laneObject = go;
    lane = go ? go->GetComponent<ILaneDriver>() : nullptr;
    if (!lane) Engine::Debug::LogWarning("TrainingMode: no lane template to practise on");

    std::shared_ptr<OnlinePlayer> local;
    if (multiplayer) {
        multiplayer->StartMatchmaking(0, 1, 0);
        local = multiplayer->GetPlayer(0);
    }
    ball = local ? local->ball : Engine::Ref<IBall>();
    if (IBall* b = ball.Get()) b->SetEnabled(true, true);
    if (ILaneDriver* l = lane.Get(); l && local) {
        LaneSettings settings;
        settings.player = local;
        if (mapPack) {
            settings.maps = mapPack->maps;
            settings.ballType = mapPack->ballType;
        }
        settings.isPlayerLane = true;
        l->Init(settings, nullptr, true, true, true);
    }
    if (CameraMovement* camera = Camera())
        camera->MoveToTarget(TargetPreset::Idle, kCameraDuration, true);
    if (player) player->SetState(PlayerState::Playing);
    if (ILaneDriver* l = lane.Get()) l->StartPhase(kEndlessPhase);
}
