/*
 * Leads a player through the lesson as a chain of delayed calls. TransitionToGame shows the first
 * step and files the lane's creation, GatePassed counts towards NextStep, and NextStep either
 * opens the next step or calls Finish, which clears up and starts the match. The state moves one
 * way, from not started to running to finished, and turns away late gates and repeated starts.
 * stepIndex is shared by the step objects, gate counts, messages and hand clips, so these lists
 * have to be in the same order.
 */
#include "game/match/round/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/ITouchReader.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/SoloLane.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"

using Engine::Delegate;
using Engine::Ref;
using Engine::Vector2;

namespace {

using Touch = Delegate<void(Vector2)>;

void PlayAmbientSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAmbiantSound();
}

}  // namespace

const std::vector<std::string>& TutorialManager::MessageKeys() {
    static const std::vector<std::string> keys = {"Tutorial.Swipe.1", "Tutorial.Swipe.2",
                                                  "Tutorial.Swipe.3"};
    return keys;
}

std::string TutorialManager::HandClipName(int step) {
    switch (step) {
        case 0:
            return "HandAnimSlide";
        case 1:
            return std::string("HandAnim") + "Swipe";
        case 2:
            return std::string("HandAnimAim") + "Swipe";
        default:
            return "";
    }
}

void TutorialManager::Start() {
    tutorialMessages.clear();
    // Without a localizer the keys themselves become the messages.
    const Localizer* localizer = Localizer::Instance();
    for (const std::string& key : MessageKeys())
        tutorialMessages.push_back(localizer ? localizer->GetLocalizedString(key) : key);
}

void TutorialManager::OnDestroy() {
    // The reader would otherwise keep delegates bound to an object that is gone.
    FollowTouches(false);
}

ITouchReader* TutorialManager::TouchReader() {
    if (!touchReader) touchReader = Engine::FindFirstObjectByType<ITouchReader>(true);
    return touchReader.Get();
}

RoundManager* TutorialManager::Round() {
    // An authored manager wins, then the hub's, then one found in the scene. The result is stored,
    // so the search is not repeated while it lives.
    if (!roundManager)
        if (GameManager* hub = GameManager::Instance()) roundManager = hub->roundManager;
    if (!roundManager) roundManager = Engine::FindFirstObjectByType<RoundManager>(true);
    return roundManager.Get();
}

void TutorialManager::FollowTouches(bool follow) {
    // Removal depends on a fresh delegate for the same object and method matching the one added
    // earlier.
    const Touch start = Touch::Bind(this, &TutorialManager::StartInput);
    const Touch end = Touch::Bind(this, &TutorialManager::EndInput);
    // The old subscription goes first even when following again, so a touch is not handled twice.
    // It is taken from followed_ because the public touchReader may have been changed since.
    if (ITouchReader* reader = followed_.Get()) {
        reader->OnStartTouch.Remove(start);
        reader->OnEndTouch.Remove(end);
    }
    followed_ = nullptr;
    if (!follow) return;
    if (ITouchReader* reader = TouchReader()) {
        reader->OnStartTouch.Add(start);
        reader->OnEndTouch.Add(end);
        followed_ = reader;
    }
}

void TutorialManager::ShowStep(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(tutorialSteps.size())) return;
    if (Engine::GameObject* step = tutorialSteps[index].Get()) step->SetActive(shown);
}

void TutorialManager::ShowMessage(int index) {
    if (index < 0 || index >= static_cast<int>(tutorialMessages.size()) || !uiManager) return;
    uiManager->ShowTutorial(tutorialMessages[index], kMessageGrowDuration);
}

void TutorialManager::TransitionToGame() {
    if (state_ != State::NotStarted) {
        // The menu and its tutorial button stay up until the wipe covers them.
        Engine::Debug::Log(
            "TutorialManager: the lesson has already started, TransitionToGame "
            "ignored");
        return;
    }
    Engine::Debug::Log("TutorialManager: TransitionToGame");
    // Set before the delays begin, so a second call during the wipe is turned away and cannot file
    // a second lane.
    state_ = State::Running;
    if (!player) player = Player::Instance();
    if (uiManager) uiManager->TriggerLoadingScreen(true, true, kTransitionDelay);
    stepIndex = 0;
    gateCurrentCount = 0;
    ShowStep(stepIndex, true);
    FollowTouches(true);

    Ref<TutorialManager> self(this);
    ActionScheduler::DelayedCall(kTransitionDelay, gameObject(), [self] {
        // Tested because the manager may be destroyed while the call waits.
        if (!self) return;
        self->ShowMessage(self->stepIndex);
        self->SetAnimationActive(true);
    });
    ActionScheduler::DelayedCall(kTransitionDelay, gameObject(), [self] {
        if (self) self->CreateLane();
    });
}

void TutorialManager::CreateLane() {
    if (uiManager) uiManager->SetMenuActive(false, false);
    PlayAmbientSound();

    const SoloLane solo = SoloLane::Create(lanePrefab, multiplayer.Get(), "TutorialManager");
    laneObject = solo.object;
    lane = solo.lane;
    // The local `solo` holds the player only until this function ends; what stays here is a
    // reference to its ball.
    ball = solo.player ? solo.player->ball : Ref<IBall>();
    solo.Init(mapPack.get(), false);
    if (player) player->SetState(PlayerState::Playing);
    // Only after Init, which gives the driver its player and maps.
    if (ILaneDriver* l = lane.Get()) l->StartPhase(kLessonFrames);
}

void TutorialManager::SetAnimationActive(bool active) {
    Engine::Animation* hand = anim.Get();
    if (!hand) return;
    hand->Stop();
    const std::string name = HandClipName(stepIndex);
    hand->clip = hand->GetClip(name);
    hand->wrapMode = Engine::WrapMode::Loop;
    if (Engine::AnimationState* state = hand->GetState(name))
        state->wrapMode = Engine::WrapMode::Loop;
    // The object first: a hidden object does not play.
    hand->gameObject()->SetActive(active);
    if (active)
        hand->Play(name);
    else
        hand->Stop();
}

void TutorialManager::StartInput(Vector2) {
    // Drops the reminders of earlier releases. With releases at 0 s and 3 s and a touch just
    // before the second, the hand returns at 8 s and not at 5 s.
    if (anim) ActionScheduler::Cancel(anim->gameObject());
    SetAnimationActive(false);
}

void TutorialManager::EndInput(Vector2) {
    if (!anim) return;
    Ref<TutorialManager> self(this);
    ActionScheduler::DelayedCall(kHandReminderDelay, anim->gameObject(), [self] {
        if (self) self->SetAnimationActive(true);
    });
}

void TutorialManager::GatePassed() {
    if (state_ != State::Running) return;
    // A step without an entry in the gate counts ignores its gates.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(stepGateCounts.size())) return;
    gateCurrentCount += 1;
    // The check follows the increment, so a set count of 0 needs one pass, just like 1.
    if (gateCurrentCount >= stepGateCounts[stepIndex]) NextStep();
}

void TutorialManager::NextStep() {
    if (state_ != State::Running) return;
    if (uiManager) uiManager->ShowTutorialValidNotif(kValidNoticeDuration);
    ShowStep(stepIndex, false);
    stepIndex += 1;
    // Passes left over from the same throw start the next step's count: with counts 1, 2, 3, three
    // passes in a row during step 1 end at step 2 with a count of 1.
    gateCurrentCount = 0;
    Engine::Debug::Log("Next Step: " + std::to_string(stepIndex));

    // The index has moved past the last step, so there is nothing to show and the lesson ends.
    if (stepIndex >= static_cast<int>(tutorialSteps.size())) {
        Finish();
        return;
    }
    ShowStep(stepIndex, true);
    // Captured by value, so this call keeps its own message even if another step is passed within
    // the delay. The hand's call below reads the current index instead.
    const int step = stepIndex;
    Ref<TutorialManager> self(this);
    ActionScheduler::DelayedCall(kNextStepDelay, gameObject(), [self, step] {
        if (!self) return;
        self->ShowMessage(step);
        if (IBall* b = self->ball.Get()) b->SetInteractable(step > 0);
    });
    ActionScheduler::DelayedCall(kNextStepDelay, gameObject(), [self] {
        if (self) self->SetAnimationActive(true);
    });
}

void TutorialManager::Finish() {
    // Gates passed during the clearing delay are ignored from here on.
    state_ = State::Finished;
    if (IBall* b = ball.Get()) b->SetInteractable(false);
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetLevelCompleted();
    FollowTouches(false);
    Ref<TutorialManager> self(this);
    ActionScheduler::DelayedCall(kClearDelay, gameObject(), [self] {
        if (!self) return;
        // Filed only when the first delay is over, so the two add up: 2.0 + 0.5 = 2.5 s after the
        // last gate.
        ActionScheduler::DelayedCall(kTransitionDelay, self->gameObject(), [self] {
            if (!self) return;
            // Cancels this very call too; it runs on to its end.
            self->CleanTutoScene();
            // The roster is emptied before the match begins, so the lesson's player is not carried
            // into it.
            if (self->multiplayer) self->multiplayer->ClearPlayers();
            if (RoundManager* round = self->Round())
                round->TransitionToGame(false, -1);
            else
                Engine::Debug::LogWarning("TutorialManager: no round manager for the first match");
            PlayAmbientSound();
        });
    });
}

void TutorialManager::CleanTutoScene() {
    if (Engine::GameObject* go = laneObject.Get()) Engine::Destroy(go);
    laneObject = nullptr;
    lane = nullptr;
    if (Engine::Animation* hand = anim.Get()) {
        // The reminder is filed under the hand, so cancelling this object's calls would not reach
        // it.
        ActionScheduler::Cancel(hand->gameObject());
        Engine::Destroy(hand->gameObject());
    }
    ActionScheduler::Cancel(gameObject());
}
