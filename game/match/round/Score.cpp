/*
 * Keeps the local player's points, per frame block and in total, and passes every participant's
 * points on to the Multiplayer roster. A lane calls UpdateScore with the pins; id 0 also updates
 * the blocks, the total and the effects, while other ids go straight to the roster. Two events
 * reset it: a phase start clears the blocks but keeps the total, and a cleared roster clears both.
 * The round manager and the roster are looked up when needed, so Score can exist before them.
 */
#include "game/match/round/Score.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/RoundManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/IButtonAnimation.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

Ref<Score> instance;

// A missing block or a block with fewer children gives null, which lets SetChildActive skip parts
// a layout does not have.
GameObject* Child(GameObject* block, int index) {
    if (!block || index >= block->transform()->childCount()) return nullptr;
    return block->transform()->GetChild(index)->gameObject();
}
void SetChildActive(GameObject* block, int index, bool active) {
    if (GameObject* child = Child(block, index)) child->SetActive(active);
}
Engine::UI::Label* CountLabel(GameObject* block) {
    if (!block) return nullptr;
    Engine::Transform* t = block->transform()->Find("Bottom Block/Count Txt");
    return t ? t->gameObject()->GetComponent<Engine::UI::Label>() : nullptr;
}
void Play(const Ref<Engine::ParticleSystem>& particles) {
    if (particles) particles->Play();
}

}  // namespace

Score* Score::Instance() {
    // Covers calls made before Awake has run, such as when the panel sits under a hidden HUD.
    if (!instance) instance = Engine::FindFirstObjectByType<Score>(true);
    return instance.Get();
}

void Score::Awake() {
    // The first one registered stays; a second Score does not replace it.
    if (!instance) instance = this;
}

void Score::Start() {
    TakeSceneRefs();
}

void Score::OnDestroy() {
    // A Score that was never the registered one must not clear the reference to the one that is.
    if (instance.Get() == this) instance = nullptr;
    if (Multiplayer* roster = followedRoster_.Get())
        roster->onPlayersCleared.Remove(Engine::Delegate<void()>::Bind(this, &Score::ResetTotal));
}

void Score::TakeSceneRefs() {
    // References already set are kept. The hub's are preferred, and a scene search is the last
    // resort. Because UpdateScore calls this again, a roster created later is still picked up.
    if (!roundManager) {
        GameManager* hub = GameManager::Instance();
        roundManager = hub && hub->roundManager ? hub->roundManager.Get()
                                                : Engine::FindFirstObjectByType<RoundManager>(true);
    }
    if (!multiplayer) {
        GameManager* hub = GameManager::Instance();
        if (hub && hub->multiplayer) multiplayer = hub->multiplayer.Get();
    }
    if (!multiplayer) {
        multiplayer = roundManager ? roundManager->GetComponent<Multiplayer>() : nullptr;
        if (!multiplayer) multiplayer = Engine::FindFirstObjectByType<Multiplayer>(true);
    }
    FollowRoster();
}

void Score::FollowRoster() {
    // This runs on every score update, so the check keeps ResetTotal from being added again for
    // the same roster.
    if (followedRoster_.Get() == multiplayer.Get()) return;
    const auto reset = Engine::Delegate<void()>::Bind(this, &Score::ResetTotal);
    if (Multiplayer* old = followedRoster_.Get()) old->onPlayersCleared.Remove(reset);
    followedRoster_ = multiplayer;
    if (Multiplayer* roster = followedRoster_.Get()) roster->onPlayersCleared.Add(reset);
}

void Score::Init(Engine::Event<>& onFrameFinished, Engine::Event<>& onExtraShot) {
    // The references must be resolved first: without a round manager the phase-start reset below
    // is not connected.
    TakeSceneRefs();
    onFrameFinished.Add(Engine::Delegate<void()>::Bind(this, &Score::OnFrameFinished));
    onExtraShot.Add(Engine::Delegate<void()>::Bind(this, &Score::OnExtraShot));
    if (roundManager)
        roundManager->onStartPhase.Add(
            Engine::Delegate<void()>::Bind(this, &Score::ResetFrameScores));
}

void Score::OnExtraShot() {
    // The third block stays hidden after ResetUI until an extra shot is earned.
    if (scoreBlocks.size() > 2 && scoreBlocks[2]) scoreBlocks[2]->SetActive(true);
}

void Score::UpdateScore(int scoreDelta, int playerId, bool isStrike, bool isSpare) {
    if (playerId == 0) {
        if (isStrike)
            Strike();
        else if (isSpare)
            Spare();
        // Once frameIndex has passed the last block, points go only into the total.
        if (frameIndex < kBlockCount) frameScores[frameIndex] += scoreDelta;
        playerScore += scoreDelta;
        // Listeners run before the roster is credited below, so during this call playerScore holds
        // the new total while GetScore still returns the roster's earlier one.
        onScoreUpdated.Invoke();
        if (frameIndex < kBlockCount)
            RefreshUI(isStrike, isSpare, false);
        else
            ShowTotal();
    }
    TakeSceneRefs();
    if (multiplayer) multiplayer->UpdateScore(playerId, scoreDelta);
}

void Score::UpdatePreviousScore(int scoreDelta, int playerId) {
    if (playerId == 0 && frameIndex < kBlockCount) {
        // A bonus always follows a finished frame; at the phase's first block there is none.
        if (frameIndex >= 1) frameScores[frameIndex - 1] += scoreDelta;
        onScoreUpdated.Invoke();
        playerScore += scoreDelta;
        RefreshUI(false, false, true);
    } else if (playerId == 0) {
        // Past the blocks (a phase without end) the bonus still counts in the total shown,
        // which would otherwise fall behind the roster's.
        onScoreUpdated.Invoke();
        playerScore += scoreDelta;
        ShowTotal();
    }
    TakeSceneRefs();
    if (multiplayer) multiplayer->UpdateScore(playerId, scoreDelta);
}

int Score::GetScore(int playerId) const {
    // Being const, this cannot store what the search finds, so it searches on each call until the
    // roster is set. With no roster the score is 0.
    if (multiplayer) return multiplayer->GetScore(playerId);
    Multiplayer* roster = Engine::FindFirstObjectByType<Multiplayer>(true);
    return roster ? roster->GetScore(playerId) : 0;
}

void Score::Show(bool isActivated) {
    if (scorePanel) scorePanel->SetActive(isActivated);
}

void Score::RefreshUI(bool isStrike, bool isSpare, bool isPreviousScore) {
    // A bonus redraws the block before the current one. At the first block that gives -1, which
    // the range check turns away.
    const int index = isPreviousScore ? frameIndex - 1 : frameIndex;
    if (index < 0 || index >= static_cast<int>(scoreBlocks.size())) return;
    GameObject* block = scoreBlocks[index].Get();
    if (!block) return;
    // Both number looks are hidden so that the strike or spare mark takes their place.
    if (isStrike || isSpare) {
        SetChildActive(block, 0, false);
        SetChildActive(block, 1, false);
    }
    if (isStrike) SetChildActive(block, 2, true);
    if (isSpare) SetChildActive(block, 3, true);
    if (frameIndex < kBlockCount)
        if (Engine::UI::Label* count = CountLabel(block))
            count->text = std::to_string(frameScores[index]);
    ShowTotal();
    // The block that just changed pops, when its look carries the press animation.
    if (auto* pop = block->GetComponent<IButtonAnimation>()) pop->ButtonAnimation();
}

void Score::ResetFrameScores() {
    // Sets the size as well as the values, so every index below kBlockCount is valid afterwards.
    // playerScore is left alone, as the total runs on across phases.
    frameScores.assign(kBlockCount, 0);
    frameIndex = 0;
    ResetUI();
}

void Score::ShowTotal() {
    if (totalScoreText) totalScoreText->text = std::to_string(playerScore);
}

void Score::ResetTotal() {
    playerScore = 0;
    ShowTotal();
    ResetFrameScores();
}

void Score::ResetUI() {
    for (int i = 0; i < static_cast<int>(scoreBlocks.size()); ++i) {
        GameObject* block = scoreBlocks[i].Get();
        if (!block) continue;
        if (Engine::UI::Label* count = CountLabel(block)) count->text = std::to_string(0);
        // Blocks 0 and 1 show child 0 and hide child 1. Block 2 does the reverse, so its extra
        // look is ready when OnExtraShot reveals it.
        SetChildActive(block, 0, i != 2);
        SetChildActive(block, 2, false);
        SetChildActive(block, 3, false);
        SetChildActive(block, 1, i == 2);
        if (i == 2) block->SetActive(false);
    }
}

void Score::Strike() {
    Play(strikeParticles);
    // A strike also plays the spare's confetti, under its own.
    Play(spareConffetisParticles);
    Play(strikeConffetisParticles);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCrowdCheerSound(true);
    PopNotification(strikeNotification.Get());
}

void Score::Spare() {
    Engine::Debug::Log("Spare");
    Play(spareConffetisParticles);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCrowdCheerSound(false);
    PopNotification(spareNotification.Get());
}

void Score::PopNotification(GameObject* notice) {
    if (!notice) return;
    Engine::Transform* t = notice->transform();
    // Stops a show still running; otherwise its shrink and final hide would act on the notice that
    // has just been restarted.
    Tweens::Kill(t);
    t->SetLocalScale(Engine::Vector3::zero());
    notice->SetActive(true);
    // The notice may be destroyed while the tweens run, so each callback checks this Ref first.
    Ref<GameObject> shown(notice);
    // Grows for 0.5 s, holds for 1 s and shrinks for 0.5 s, so the notice is hidden about 2 s
    // after it appeared.
    Tweens::Scale(t, 1.0f, 0.5f)->SetEase(Ease::InCubic).OnComplete([shown] {
        if (!shown) return;
        Tweens::Scale(shown->transform(), 0.0f, 0.5f)
            ->SetEase(Ease::OutCubic)
            .SetDelay(1.0f)
            .OnComplete([shown] {
                if (shown) shown->SetActive(false);
            });
    });
}
