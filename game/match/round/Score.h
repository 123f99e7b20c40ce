#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Label;
}
class Multiplayer;
class RoundManager;

// The one entry through which counted pins become points: every change goes on to the
// roster's totals, and the local player's changes also fill the HUD's score panel (the two
// frames of the phase, an extra-shot block, the match total) with the strike and spare
// celebrations. The total is the local player's since the roster was last cleared, so each
// mode's total starts from 0 and agrees with the standings. A component of the in-game HUD.
// Main thread only.
class Score : public Engine::Component {
public:
    static constexpr int kBlockCount = 3;

    // The first instance of the scene, else the first one found in the scene.
    static Score* Instance();

    // Frame 1, frame 2 and the extra-shot block. Children by index: 0 normal look,
    // 1 extra-shot look, 2 strike mark, 3 spare mark; the count at "Bottom Block/Count Txt".
    // A block with a press animation (IButtonAnimation) pops whenever its points change.
    std::vector<Engine::Ref<Engine::GameObject>> scoreBlocks;
    Engine::Ref<Engine::UI::Label> totalScoreText;
    Engine::Ref<Engine::GameObject> scorePanel;
    Engine::Ref<Engine::GameObject> strikeNotification;
    Engine::Ref<Engine::GameObject> spareNotification;
    Engine::Ref<Engine::ParticleSystem> strikeParticles;
    Engine::Ref<Engine::ParticleSystem> spareConffetisParticles;
    Engine::Ref<Engine::ParticleSystem> strikeConffetisParticles;

    // Taken from the scene when the component starts (or at first use).
    Engine::Ref<RoundManager> roundManager;
    Engine::Ref<Multiplayer> multiplayer;

    // Raised for every change of the local player's points, before the roster's total
    // changes.
    Engine::Event<> onScoreUpdated;

    int PlayerScore() const { return playerScore; }
    const std::vector<int>& FrameScores() const { return frameScores; }
    int FrameIndex() const { return frameIndex; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The local player's frame keeper hands over its frame-finished and extra-shot events:
    // the first moves the panel to the next block, the second shows the extra-shot block.
    // The round's phase start then resets the panel.
    void Init(Engine::Event<>& onFrameFinished, Engine::Event<>& onExtraShot);
    // Points of the current frame of any participant.
    void UpdateScore(int scoreDelta, int playerId, bool isStrike, bool isSpare);
    // Bonus points credited to the previous frame of any participant.
    void UpdatePreviousScore(int scoreDelta, int playerId);
    int GetScore(int playerId) const;
    void Show(bool isActivated);

    void ResetFrameScores();
    // A new roster: the total and the panel start again from 0, as the roster's totals do.
    void ResetTotal();
    void ResetUI();
    void RefreshUI(bool isStrike, bool isSpare, bool isPreviousScore);
    void Strike();
    void Spare();

private:
    void TakeSceneRefs();
    void OnFrameFinished() { ++frameIndex; }
    void OnExtraShot();
    void PopNotification(Engine::GameObject* notice);
    void FollowRoster();
    void ShowTotal();

    int playerScore = 0;
    std::vector<int> frameScores = std::vector<int>(kBlockCount, 0);
    int frameIndex = 0;
    // The roster whose clearing resets the total.
    Engine::Ref<Multiplayer> followedRoster_;
};
