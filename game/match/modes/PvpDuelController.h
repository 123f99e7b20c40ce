#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/match/modes/PvpAvatar.h"

namespace Engine::UI {
class Button;
}
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
struct OnlinePlayer;
class Multiplayer;
class PvpCountdownView;
class PvpResultView;
class PvpScoreBarView;
class PvpVersusView;
class RoundManager;

// The one-against-one duel against a simulated rival: it takes the menu's play button (or
// its own entry button), runs the versus screen, the countdown, the live score bar and the
// result with its claim and rematch offers. One per scene.
class PvpDuelController : public Engine::Component {
public:
    static constexpr float CountdownDelay = 0.7f;
    static constexpr float MaxMatchmakingWaitSeconds = 10;
    static constexpr int HairsPerBodyType = 6;

    static PvpDuelController* _instance;

    // ---- scene-wired ----
    Engine::Ref<Engine::GameObject> _entryButtonRoot;
    Engine::Ref<Engine::UI::Button> _entryButton;
    Engine::Ref<PvpVersusView> _versusView;
    Engine::Ref<PvpCountdownView> _countdownView;
    Engine::Ref<PvpScoreBarView> _scoreBarView;
    Engine::Ref<PvpResultView> _resultView;
    std::vector<std::string> _faceSprites;
    std::vector<std::string> _hairSprites;
    std::string _searchingLabel = "FINDING RIVAL...";
    std::string _foundLabel = "RIVAL FOUND!";

    // ---- run time ----
    Engine::Ref<RoundManager> _roundManager;
    Engine::Ref<Multiplayer> _multiplayer;
    std::shared_ptr<OnlinePlayer> _localPlayer;
    std::shared_ptr<OnlinePlayer> _rivalPlayer;
    PvpAvatar _localAvatar;
    PvpAvatar _rivalAvatar;
    bool _rivalAvatarResolved = false;
    bool _isPlaying = false;
    bool _isInitialised = false;

    // Asked by the menu's play button first: true when the duel took the press.
    static bool TryStartFromPlayButton();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The play button's press as this controller answers it (the first check, that a
    // controller exists, is the static one's).
    virtual bool TryStart();
    bool IsAvailable() const;
    void OnEntryPressed();
    void StartDuel(bool playStartSound);
    void Claim(int coins);
    void Rematch();
    void Continue(bool showInterstitial);

    PvpAvatar GetAvatar(int faceIndex, int hairIndex, bool isFemale) const;
    PvpAvatar GetPlayerAvatar(const OnlinePlayer& participant) const;
    PvpAvatar GetBotAvatar(const std::string& nickname) const;
    static int GetLetterIndex(char letter, int max);
    // None for a missing or empty list; the index is clamped into it.
    static std::string GetSprite(const std::vector<std::string>& sprites, int index);

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void OnDuelMatchmaking();
    void OnDuelReadyToPlay(std::function<void()> startPlay);
    void OnDuelEnd(std::vector<std::shared_ptr<OnlinePlayer>> players);
    Engine::Routine VersusSequence();
    bool FindParticipants();
    void ResolveRivalAvatar();
    void ReloadScene();

    std::shared_ptr<Engine::Coroutine> versus_;
    bool subscribedToRound_ = false;
};
