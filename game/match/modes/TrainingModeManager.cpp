/*
 * Turns a menu press into a one-player practice lane. Start shows the button, TransitionToGame
 * raises the loading screen and files a delayed call, and StartPractice then swaps menu for HUD,
 * builds the lane and starts its phase. The started_ flag links the two: once set it is not
 * cleared here, so one instance builds at most one lane.
 */
#include "game/match/modes/TrainingModeManager.h"

#include "engine/core/Engine.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/SoloLane.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameUIManager.h"

void TrainingModeManager::Start() {
    // The hub reaches the local player through its one instance.
    player = Player::Instance();
    if (trainingModeButton) trainingModeButton->SetActive(true);
}

// An authored camera wins; otherwise the main one is looked up on first use and kept. A failed
// lookup is tried again on the next call.
CameraMovement* TrainingModeManager::Camera() {
    if (!cameraMovement) cameraMovement = CameraMovement::Main();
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
    // The call runs half a second later, so it tests the reference before touching the object.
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

    const SoloLane solo = SoloLane::Create(lanePrefab, multiplayer.Get(), "TrainingMode");
    laneObject = solo.object;
    lane = solo.lane;
    // Without a player there is no ball either, and the next line then enables nothing.
    ball = solo.player ? solo.player->ball : Engine::Ref<IBall>();
    if (IBall* b = ball.Get()) b->SetEnabled(true, true);
    // Init hands the lane its maps and ball type, so it has to come before StartPhase below.
    solo.Init(mapPack.get(), true);
    if (CameraMovement* camera = Camera())
        camera->MoveToTarget(TargetPreset::Idle, kCameraDuration, true);
    if (player) player->SetState(PlayerState::Playing);
    if (ILaneDriver* l = lane.Get()) l->StartPhase(kEndlessPhase);
    if (menuReturnButton) menuReturnButton->SetActive(true);
}
