#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class IBall;
class RoundManager;
class Score;
class SkillManager;
struct OnlinePlayer;

// The bowling rules of one participant on one lane: counts the throws of the frame, takes
// the pins that fall, decides strikes and spares, credits the bonus of a strike or spare to
// the previous frame, grants the extra shots after the phase's last frame, gives a throw
// back once through the extra life, and adds pins to strong opponents' throws when remote
// configuration asks for it. Every point goes to the score service. Driven by the events of
// the participant's ball. Main thread only.
class FrameManager : public Engine::Component {
public:
    // The opponents' added share of the remaining pins, per AI difficulty level.
    static const std::vector<float>& DefaultAdditionalScoreFactor();

    std::shared_ptr<OnlinePlayer> player;
    Engine::Ref<Score> score;
    Engine::Ref<SkillManager> skillManager;
    Engine::Ref<RoundManager> roundManager;

    int ballThrowIndex = 0;
    int currentFrame = 0;
    int phaseFrameCount = 0;  // -1: a phase without end
    int currentFrameFallenPinCount = 0;
    int numberOfExtraShot = -1;  // -1 none granted; else the extra shots still to throw
    bool previousFrameWasStrike = false;
    bool previousFrameWasSpare = false;
    bool frameProgression = true;
    std::vector<float> additionalScoreFactor = DefaultAdditionalScoreFactor();

    // Raised in subscription order, without arguments.
    Engine::Event<> onPhaseFinished;
    Engine::Event<> onFrameFinished;
    Engine::Event<> onExtraShot;
    Engine::Event<> onExtraLife;

    int BallThrowIndex() const { return ballThrowIndex; }

    void Start() override;
    void OnDestroy() override;

    // Binds the participant and its ball. Called by the lane before the pins are set up, so
    // UpdateFrame runs before the pins' own handler at every reset of the ball.
    void Init(std::shared_ptr<OnlinePlayer> participant, IBall* ball, bool withFrameProgression);
    void StartPhase(int numberOfFrames);

    // Adds n pins to the current frame.
    void UpdateFallenPins(int fallenPinCount);
    // At every throw and wasted throw.
    void UpdateBallThrow();
    // At every reset of the ball (with frame progression): the end of a throw.
    void UpdateFrame();
    void NextFrame(bool wasStrike, bool wasSpare);
    void ApplyAIAdditionalScore(int aiDifficultyLevel);

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void Unsubscribe();
    float FactorFor(int aiDifficultyLevel) const;

    Engine::Ref<IBall> ball_;
    bool subscribedReset_ = false;
    bool initHandlerAdded_ = false;
};
