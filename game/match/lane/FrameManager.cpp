/*
 * Turns ball events into frames. A throw or wasted throw raises the throw index, pins arriving
 * through UpdateFallenPins are added to the frame and scored at once, and the ball's reset runs
 * UpdateFrame, which credits bonuses and decides whether NextFrame is due. The order matters:
 * strike and spare are told apart by the throw index at the moment the tenth pin is counted. Init
 * must come before StartPhase, which reads frameProgression. Without frame progression pins are
 * still scored, but there are no strikes, spares, bonuses or frame ends.
 */
#include "game/match/lane/FrameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/StringFormat.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/IBall.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/Score.h"
#include "game/shell/RemoteConfig.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Delegate;
using Zantry::Moxel::ZantryMoxel;

namespace {

constexpr int kRackSize = 10;
constexpr int kAiStrikeChance = 25;  // percent, on the first throw of a frame

}  // namespace

const std::vector<float>& FrameManager::DefaultAdditionalScoreFactor() {
    static const std::vector<float> factors{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
    return factors;
}

void FrameManager::Start() {
    initHandlerAdded_ = true;
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &FrameManager::OnInitFinished));
}

void FrameManager::OnDestroy() {
    if (initHandlerAdded_)
        ZantryMoxel::UnSubscribeOnInitFinishedEvent(
            ZantryMoxel::InitHandler::Bind(this, &FrameManager::OnInitFinished));
    Unsubscribe();
}

void FrameManager::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    if (RemoteConfig::config) additionalScoreFactor = RemoteConfig::config->AIAdditionalScoreFactor;
}

void FrameManager::Unsubscribe() {
    IBall* ball = ball_.Get();
    if (!ball) return;
    const auto onThrow = Delegate<void()>::Bind(this, &FrameManager::UpdateBallThrow);
    ball->onBallThrow.Remove(onThrow);
    ball->onThrowWasted.Remove(onThrow);
    if (subscribedReset_)
        ball->onReset.Remove(Delegate<void()>::Bind(this, &FrameManager::UpdateFrame));
    subscribedReset_ = false;
    ball_ = nullptr;
}

void FrameManager::Init(std::shared_ptr<OnlinePlayer> participant, IBall* ball,
                        bool withFrameProgression) {
    // Drops the handlers of the ball bound before, so a second Init does not count each throw
    // twice.
    Unsubscribe();
    player = std::move(participant);
    if (!score) score = Score::Instance();
    if (!roundManager) roundManager = LaneScene::Round();
    skillManager = GetComponent<SkillManager>();
    frameProgression = withFrameProgression;
    if (player && player->isLocalPlayer && score) score->Init(onFrameFinished, onExtraShot);
    ball_ = ball;
    if (!ball) return;
    const auto onThrow = Delegate<void()>::Bind(this, &FrameManager::UpdateBallThrow);
    ball->onBallThrow.Add(onThrow);
    ball->onThrowWasted.Add(onThrow);
    if (frameProgression) {
        ball->onReset.Add(Delegate<void()>::Bind(this, &FrameManager::UpdateFrame));
        subscribedReset_ = true;
    }
}

void FrameManager::StartPhase(int numberOfFrames) {
    currentFrame = 0;
    phaseFrameCount = numberOfFrames;
    previousFrameWasStrike = false;
    previousFrameWasSpare = false;
    // Without progression UpdateBallThrow never raises the index, so it starts at 1 and stays
    // there.
    ballThrowIndex = frameProgression ? 0 : 1;
    currentFrameFallenPinCount = 0;
    // Must be -1 and not 0: UpdateFrame takes 0 to mean that the last extra shot is thrown, and
    // would end each frame after its first throw.
    numberOfExtraShot = -1;
}

void FrameManager::UpdateFallenPins(int n) {
    if (n < 0) return;
    // A count that would pass ten is dropped whole, not cut down: with 8 pins down, 3 more leave
    // the frame at 8.
    if (frameProgression && (n > kRackSize || currentFrameFallenPinCount + n > kRackSize)) return;

    const std::string name = player ? player->playerName : std::string();
    const int playerScore = player ? player->score : 0;
    Engine::Debug::Log(Engine::Format(
        "UpdateFallenPins {0}: {1}, currentFrameFallenPinCount: {2}, ballThrowIndex: {3}, "
        "currentScore: {4}",
        name, n, currentFrameFallenPinCount, ballThrowIndex, playerScore));

    currentFrameFallenPinCount += n;
    int delta = n;
    bool isStrike = false;
    bool isSpare = false;
    if (currentFrameFallenPinCount == kRackSize && frameProgression) {
        const bool convert = skillManager && skillManager->isConvert;
        // Convert makes ten pins on a later throw score as a strike, but UpdateFrame still closes
        // that frame as a spare.
        if (ballThrowIndex == 1 || convert) {
            isStrike = true;
            // The extra 10 goes to the score only; the frame's pin count, from which the previous
            // frame's bonus is taken, is not raised.
            if (skillManager && skillManager->isGambler) delta = n + 10;
        } else {
            isSpare = true;
        }
    }
    if (score) score->UpdateScore(delta, player ? player->id : 0, isStrike, isSpare);
}

void FrameManager::UpdateBallThrow() {
    if (!frameProgression) return;
    ballThrowIndex += 1;
    if (numberOfExtraShot > 0) numberOfExtraShot -= 1;
}

void FrameManager::UpdateFrame() {
    if (!frameProgression) return;
    const int id = player ? player->id : 0;

    // Extra life: a throw without any pin is given back, once.
    if (ballThrowIndex >= 1 && skillManager && skillManager->hasExtraLife &&
        currentFrameFallenPinCount == 0) {
        Engine::Debug::Log("Extra life");
        // Lowering the index makes the next throw repeat this one, and returning here skips both
        // the bonus and the frame's end.
        ballThrowIndex -= 1;
        onExtraLife.Invoke();
        return;
    }

    const bool advanced = RemoteConfig::config && RemoteConfig::config->advancedDifficulty;
    if (advanced && player && !player->isLocalPlayer) {
        if (ballThrowIndex < 1) {
            if (numberOfExtraShot == 0) NextFrame(false, false);
            return;
        }
        // Must run before the counts are read below, so that added pins can complete a strike or
        // spare and enter the bonus.
        ApplyAIAdditionalScore(player->AiDifficultyLevel);
    }

    const int i = ballThrowIndex;
    const int c = currentFrameFallenPinCount;
    // A spare earns the next throw, a strike the whole next frame, credited at that frame's second
    // throw, or at its first if all ten fall. After a strike, throws of 3 and 4 add 7 to the frame
    // before.
    if (score) {
        if (i == 1 && previousFrameWasSpare)
            score->UpdatePreviousScore(c, id);
        else if (i == 1 && previousFrameWasStrike && c >= kRackSize)
            score->UpdatePreviousScore(c, id);
        else if (i == 2 && previousFrameWasStrike)
            score->UpdatePreviousScore(c, id);
    }

    if (i == 2)
        NextFrame(false, c == kRackSize);
    else if (i == 1 && c == kRackSize)
        NextFrame(true, false);
    else if (i > 2)
        NextFrame(false, false);
    else if (numberOfExtraShot == 0)
        NextFrame(false, false);
}

void FrameManager::NextFrame(bool wasStrike, bool wasSpare) {
    currentFrameFallenPinCount = 0;
    ballThrowIndex = 0;
    currentFrame += 1;
    // In the tutorial the previous-frame flags are not set here, so a strike or spare earns no
    // bonus.
    if (roundManager && roundManager->IsTutorial()) return;

    // The equality grants extra shots only for the phase's last frame. In a two-frame phase a
    // strike there raises currentFrame to 2 and gives two shots; the frame they form raises it to
    // 3 and ends the phase, even if the first shot is a strike and one is left over.
    if (currentFrame == phaseFrameCount && (wasStrike || wasSpare)) {
        numberOfExtraShot = wasStrike ? 2 : 1;
        onExtraShot.Invoke();
    } else if (currentFrame >= phaseFrameCount && phaseFrameCount > 0) {
        onPhaseFinished.Invoke();
        if (RoundManager* round = roundManager.Get())
            round->PlayerCompletedPhase(player ? player->id : 0);
        return;
    }
    previousFrameWasStrike = wasStrike;
    previousFrameWasSpare = wasSpare;
    onFrameFinished.Invoke();
}

float FrameManager::FactorFor(int level) const {
    if (level >= 0 && level < static_cast<int>(additionalScoreFactor.size()))
        return additionalScoreFactor[level];
    // The list comes from remote configuration: a level it does not cover takes the built-in
    // factor rather than reading past the list.
    const auto& defaults = DefaultAdditionalScoreFactor();
    // Level -1 takes the first factor, level 9 the last.
    const int at = std::clamp(level, 0, static_cast<int>(defaults.size()) - 1);
    Engine::Debug::LogWarning("FrameManager: no additional score factor for AI level " +
                              std::to_string(level) + "; the built-in one is used");
    return defaults[at];
}

void FrameManager::ApplyAIAdditionalScore(int aiDifficultyLevel) {
    if (!player || player->gameTier != PlayerGameTier::High) return;
    const int c = currentFrameFallenPinCount;
    if (c == kRackSize) return;
    const int i = ballThrowIndex;
    const int r = kRackSize - c;
    const float f = FactorFor(aiDifficultyLevel);
    // With 4 pins down and factor 0.5, r is 6, a is 3 and m is 1. Range excludes its upper bound,
    // so the a + 1 below allows 1 to 3 added pins.
    const int a = static_cast<int>(f * static_cast<float>(r));
    const int m = a / 2;

    int added = 0;
    if (i == 1 && Engine::Random::Range(0, 100) < kAiStrikeChance) {
        added = r;
        Engine::Debug::Log(
            Engine::Format("AI additional score {0}: {1} (Strike), currentScore: {2}, "
                           "currentFrameFallenPinCount: {3}, ballThrowIndex: {4}",
                           player->playerName, r, player->score, c, i));
    } else {
        added = Engine::Random::Range(m, a + 1);
        Engine::Debug::Log(
            Engine::Format("AI additional score {0}: {1} ({2} - {3}), currentScore: {4}, "
                           "currentFrameFallenPinCount: {5}, ballThrowIndex: {6}",
                           player->playerName, added, m, a, player->score, c, i));
    }
    // UpdateFallenPins scores the added pins like real ones, so a full r at index 1 becomes a
    // strike.
    UpdateFallenPins(added);
}
