#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/match/round/MapPack.h"
#include "game/shell/TutorialGame.h"

namespace Engine {
class Animation;
}
class GameUIManager;
class IBall;
class ILaneDriver;
class ITouchReader;
class Multiplayer;
class Player;
class RoundManager;

// The very first game of a new player: a guided throwing lesson on one lane. Each step shows
// its object (with the step's gates), a message and a looping hand animation, and is passed
// when the ball went through the step's gates the set number of times. After the last step
// the lesson counts as the first completed game, is cleared away 2.5 s later, and the first
// league match starts in the same scene life. The lane plays without frame progression and
// the round's tutorial flag is left alone. Every pause is a delayed call filed under this
// object; the hand's reminder is filed under the hand's object, so that a touch postpones
// only the reminder. Main thread only.
class TutorialManager : public TutorialGame {
public:
    static constexpr float kTransitionDelay = 0.5f;  // the wipe covers the screen by then
    static constexpr float kMessageGrowDuration = 0.5f;
    static constexpr float kValidNoticeDuration = 0.5f;
    static constexpr float kNextStepDelay = 2.0f;
    static constexpr float kHandReminderDelay = 5.0f;
    static constexpr float kClearDelay = 2.0f;  // then kTransitionDelay more
    static constexpr int kLessonFrames = 2;

    // The message keys, by step index.
    static const std::vector<std::string>& MessageKeys();
    // The hand's clip of a step; empty for a step without one.
    static std::string HandClipName(int step);

    // ---- authored ----
    std::vector<Engine::Ref<Engine::GameObject>> tutorialSteps;  // shown one at a time
    std::vector<int> stepGateCounts;                             // gate passes per step
    Engine::Template lanePrefab;
    Engine::Ref<Multiplayer> multiplayer;
    std::shared_ptr<const MapPack> mapPack;
    Engine::Ref<GameUIManager> uiManager;
    Engine::Ref<Engine::Animation> anim;  // the hand; may be unset
    // The scene's when unset.
    Engine::Ref<ITouchReader> touchReader;
    Engine::Ref<RoundManager> roundManager;

    // ---- state ----
    int stepIndex = 0;
    int gateCurrentCount = 0;
    std::vector<std::string> tutorialMessages;
    Engine::Ref<ILaneDriver> lane;
    Engine::Ref<Engine::GameObject> laneObject;
    Engine::Ref<IBall> ball;
    Engine::Ref<Player> player;

    void Start() override;
    void OnDestroy() override;

    // Starts the lesson; ignored, with a log line, once a lesson has started in this scene.
    void TransitionToGame() override;
    // One pass of a gate of the current step.
    void GatePassed();
    void NextStep();
    void ResetThrow() { gateCurrentCount = 0; }
    // Touch start and end of the touch reader, followed while the lesson runs.
    void StartInput(Engine::Vector2 touchPosition);
    void EndInput(Engine::Vector2 touchPosition);
    void SetAnimationActive(bool active);
    // Destroys the lesson's lane and the hand and cancels the lesson's pending calls.
    void CleanTutoScene();

    bool IsRunning() const { return state_ == State::Running; }
    bool IsFinished() const { return state_ == State::Finished; }

private:
    enum class State { NotStarted, Running, Finished };

    void CreateLane();
    void FollowTouches(bool follow);
    ITouchReader* TouchReader();
    RoundManager* Round();
    void ShowStep(int index, bool shown);
    void ShowMessage(int index);
    void Finish();

    State state_ = State::NotStarted;
    Engine::Ref<ITouchReader> followed_;
};
