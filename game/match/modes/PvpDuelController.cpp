/*
 * Runs a duel from the button press to the scene reload. A press or a queued rematch leads to
 * StartDuel, which hands over to the round manager; the round calls back for matchmaking,
 * readiness and the end, and those callbacks drive the views. The two participants are looked up
 * again where needed, since they may not have joined yet. What a rematch carries across the reload
 * is kept in the static PvpDuelSession, because this component does not outlive the scene. Delayed
 * callbacks that use the controller hold a Ref to it and check it first.
 */
#include "game/match/modes/PvpDuelController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Button.h"
#include "game/match/modes/AvatarLetter.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/match/modes/PvpCountdownView.h"
#include "game/match/modes/PvpDuelSession.h"
#include "game/match/modes/PvpIds.h"
#include "game/match/modes/PvpResultView.h"
#include "game/match/modes/PvpScoreBarView.h"
#include "game/match/modes/PvpVersusView.h"
#include "game/match/modes/TutoSkills.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/PvpDuelConfig.h"
#include "game/match/round/PvpDuelOutcome.h"
#include "game/match/round/RoundManager.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/SkinManager.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Delegate;
using Zantry::Moxel::EventContextProperties;
using Zantry::Moxel::ZantryMoxel;

PvpDuelController* PvpDuelController::_instance = nullptr;

namespace {

// In seconds. A rematch shuffles portraits for this long instead of the configured matchmaking
// time.
constexpr float kRematchShuffleSeconds = 0.6f;
constexpr float kRematchStartDelay = 0.6f;
// Lower bound for showing the revealed rival, however late the rival was found.
constexpr float kMinVersusHold = 0.8f;
constexpr float kClaimContinueDelay = 1;

void TrackDuelEvent(const std::string& name, const EventContextProperties& properties = {}) {
    ZantryMoxel::TrackCustomEventWithContext(name, properties, std::string(PvpIds::EventType));
}

// The local participant and the first other one.
void FindPair(const std::vector<std::shared_ptr<OnlinePlayer>>& players,
              std::shared_ptr<OnlinePlayer>& local, std::shared_ptr<OnlinePlayer>& rival) {
    // Cleared first, so an incomplete list gives null and not a participant left from an earlier
    // call. Null entries are skipped, and the first of each kind wins.
    local.reset();
    rival.reset();
    for (const auto& participant : players) {
        if (!participant) continue;
        if (participant->isLocalPlayer) {
            if (!local) local = participant;
        } else if (!rival) {
            rival = participant;
        }
    }
}

// The hub's reference is preferred; the scene is searched only when there is no hub or its field
// is unset. With no tutorial found, the answer is false.
bool SkillTutorialActive() {
    GameManager* hub = GameManager::Instance();
    TutoSkills* skills = hub && hub->tutoSkills ? hub->tutoSkills.Get()
                                                : Engine::FindFirstObjectByType<TutoSkills>();
    return skills && skills->IsTutorialActive();
}

}  // namespace

bool PvpDuelController::TryStartFromPlayButton() {
    if (!_instance) return false;
    return _instance->TryStart();
}

bool PvpDuelController::TryStart() {
    // A duel already under way counts as started, so a second press returns true without beginning
    // another session.
    if (_roundManager && _roundManager->IsDuelMode()) return true;
    if (!IsAvailable() || !PvpDuelConfig::GetIsMainPlayMode() || SkillTutorialActive())
        return false;
    // Begin belongs to a fresh duel only. The rematch path in OnInitFinished calls StartDuel
    // without it, so that the session's rival and rematch count still apply.
    PvpDuelSession::Begin();
    StartDuel(false);
    return true;
}

void PvpDuelController::Awake() {
    _instance = this;
    // A static function is registered, not a bound one. It looks up _instance at each press, so it
    // returns false once the controller is destroyed.
    GameManager::playButtonTakeOver() = &PvpDuelController::TryStartFromPlayButton;
    // Authored references win, then the hub's, then a search of the scene. OnEnable needs
    // _roundManager, so it has to be resolved here.
    if (GameManager* hub = GameManager::Instance()) {
        if (!_roundManager) _roundManager = hub->roundManager;
        if (!_multiplayer) _multiplayer = hub->multiplayer;
    }
    if (!_roundManager) _roundManager = Engine::FindFirstObjectByType<RoundManager>();
    if (!_multiplayer && _roundManager)
        _multiplayer = _roundManager->gameObject()->GetComponent<Multiplayer>();
    // Hidden until OnInitFinished knows whether duels are available.
    if (_entryButtonRoot) _entryButtonRoot->SetActive(false);
    if (_entryButton)
        _entryButton->onClick.AddListener(
            Delegate<void()>::Bind(this, &PvpDuelController::OnEntryPressed));
    // Comes before the subscription, because OnInitFinished reads the config.
    PvpDuelConfig::Init();
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &PvpDuelController::OnInitFinished));
}

void PvpDuelController::OnEnable() {
    RoundManager* round = _roundManager.Get();
    // The flag pairs each subscription with one removal; without it a repeated enable would add
    // the handlers twice and each duel event would run twice.
    if (!round || subscribedToRound_) return;
    subscribedToRound_ = true;
    round->onDuelMatchmaking.Add(
        Delegate<void()>::Bind(this, &PvpDuelController::OnDuelMatchmaking));
    round->onDuelReadyToPlay.Add(
        Delegate<void(std::function<void()>)>::Bind(this, &PvpDuelController::OnDuelReadyToPlay));
    round->onDuelEnd.Add(Delegate<void(std::vector<std::shared_ptr<OnlinePlayer>>)>::Bind(
        this, &PvpDuelController::OnDuelEnd));
}

void PvpDuelController::OnDisable() {
    RoundManager* round = _roundManager.Get();
    if (!round || !subscribedToRound_) return;
    subscribedToRound_ = false;
    // Built from the same object and methods as in OnEnable; a handler added there needs its
    // counterpart here.
    round->onDuelMatchmaking.Remove(
        Delegate<void()>::Bind(this, &PvpDuelController::OnDuelMatchmaking));
    round->onDuelReadyToPlay.Remove(
        Delegate<void(std::function<void()>)>::Bind(this, &PvpDuelController::OnDuelReadyToPlay));
    round->onDuelEnd.Remove(Delegate<void(std::vector<std::shared_ptr<OnlinePlayer>>)>::Bind(
        this, &PvpDuelController::OnDuelEnd));
}

void PvpDuelController::OnDestroy() {
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &PvpDuelController::OnInitFinished));
    // Another controller may have registered itself by now, and its entry must stay.
    if (_instance == this) _instance = nullptr;
}

void PvpDuelController::Update() {
    if (!_isPlaying || !_scoreBarView) return;
    // Lookup is repeated only while one of the two is missing. After that the scores are read
    // straight from the shared participants each frame, until OnDuelEnd clears _isPlaying.
    if (!_localPlayer || !_rivalPlayer) FindParticipants();
    if (_localPlayer && _rivalPlayer)
        _scoreBarView->SetScores(_localPlayer->score, _rivalPlayer->score);
}

// Needs a finished SDK start, the config switch and enough progress. With a minimum of 5, a
// levelId of 4 is refused and 5 is accepted. Without PlayerInfos the answer is false.
bool PvpDuelController::IsAvailable() const {
    const PlayerInfos* infos = PlayerInfos::Instance();
    return _isInitialised && PvpDuelConfig::GetIsEnabled() && infos &&
           infos->levelId >= PvpDuelConfig::GetMinPlayerLevel();
}

void PvpDuelController::OnEntryPressed() {
    if (!IsAvailable() || (_roundManager && _roundManager->IsDuelMode())) return;
    PvpDuelSession::Begin();
    StartDuel(true);
}

void PvpDuelController::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    _isInitialised = true;
    const bool available = IsAvailable();
    // The separate entry button shows only when the play button does not start duels itself, so
    // there is one way in at a time.
    if (_entryButtonRoot)
        _entryButtonRoot->SetActive(available && !PvpDuelConfig::GetIsMainPlayMode());
    if (!available || !PvpDuelSession::IsRematch) return;
    // Consumed before the delayed start, so that one request leads to one duel and the next scene
    // load does not repeat it.
    PvpDuelSession::ConsumeRematch();
    Engine::Ref<PvpDuelController> self(this);
    ActionScheduler::DelayedCall(kRematchStartDelay, gameObject(), [self] {
        if (self) self->StartDuel(true);
    });
}

void PvpDuelController::StartDuel(bool playStartSound) {
    const PlayerInfos* infos = PlayerInfos::Instance();
    // GetAvatar takes a female flag while the profile stores a male one, hence the negation.
    _localAvatar = infos ? GetAvatar(infos->skinIndex, infos->hairIndex, !infos->isMale)
                         : GetAvatar(0, 0, false);
    // A placeholder until ResolveRivalAvatar runs. Clearing the flag and both participants keeps
    // the previous rival out of this duel.
    _rivalAvatar = GetAvatar(0, 0, false);
    _rivalAvatarResolved = false;
    _localPlayer.reset();
    _rivalPlayer.reset();
    // Asks for the rival remembered by the session under the same name; this is done before
    // TransitionToDuel sets the round going.
    if (!PvpDuelSession::RivalName.empty() && _multiplayer)
        _multiplayer->SetNextAINickname(PvpDuelSession::RivalName);
    TrackDuelEvent(PvpDuelSession::RematchCount > 0 ? PvpIds::EventDuelRematch
                                                    : PvpIds::EventDuelStart);

    GameManager* hub = GameManager::Instance();
    if (hub && hub->mainMenuUI) hub->mainMenuUI->Show(false);
    if (hub && hub->SkinCamera) hub->SkinCamera->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAmbiantSound();
        if (playStartSound) audio->PlayStartGameSound();
    }
    if (_entryButtonRoot) _entryButtonRoot->SetActive(false);

    Engine::Debug::Log("[PvpDuelController] Duel started" +
                       std::string(PvpDuelSession::RematchCount > 0 ? " (rematch)" : ""));
    // The same total that VersusSequence shares out between shuffling and holding. Change both
    // together, or the versus screen and the round drift apart.
    if (_roundManager)
        _roundManager->TransitionToDuel(PvpDuelConfig::GetMatchmakingSeconds() +
                                        PvpDuelConfig::GetVersusHoldSeconds());
    else
        Engine::Debug::LogWarning("[PvpDuelController] No round manager to start the duel");
}

void PvpDuelController::OnDuelMatchmaking() {
    std::vector<std::string> names;
    std::vector<PvpAvatar> avatars;
    // Names and avatars are filled in step, so entry i of one belongs to entry i of the other.
    // Each view is copied into a string that the list owns.
    for (std::string_view name : PlayerName::GetMultiplayerNames(20, -1)) {
        names.emplace_back(name);
        avatars.push_back(GetBotAvatar(names.back()));
    }
    const PlayerInfos* infos = PlayerInfos::Instance();
    if (_versusView)
        _versusView->Show(infos ? infos->playerName : std::string(), _localAvatar, avatars, names,
                          _searchingLabel);
    // Only one sequence may run, or an older one could dismiss the screen of the newer.
    if (versus_) StopCoroutine(versus_);
    versus_ = StartCoroutine(VersusSequence());
}

Engine::Routine PvpDuelController::VersusSequence() {
    const float shuffle = PvpDuelSession::RematchCount > 0 ? kRematchShuffleSeconds
                                                           : PvpDuelConfig::GetMatchmakingSeconds();
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    float elapsed = 0;
    while (true) {
        elapsed = static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - start);
        // The order of the tests matters: no rival is accepted before the shuffle time is over,
        // and a rival found in the same frame as the timeout still wins.
        if (elapsed >= shuffle && FindParticipants()) break;
        if (elapsed > MaxMatchmakingWaitSeconds) {
            Engine::Debug::LogException(
                Engine::TimeoutException("[PvpDuelController] No rival found for the duel."), this);
            // Giving up closes the screen and ends the sequence; no rival is stored in the
            // session.
            if (_versusView) _versusView->Dismiss();
            co_return;
        }
        co_await Engine::NextFrame();
    }
    // Remembered for a possible rematch, where StartDuel passes it on as the next nickname.
    PvpDuelSession::SetRival(_rivalPlayer->playerName);
    ResolveRivalAvatar();
    if (_versusView) _versusView->RevealRival(_rivalPlayer->playerName, _rivalAvatar, _foundLabel);
    // The hold fills what is left of the planned total. With 3 s of matchmaking and 2 s of hold, a
    // rival found at 3 s is shown for 2 s, one found at 4.5 s for 0.8 s instead of 0.5 s, and a
    // rematch rival found at 0.6 s for 4.4 s.
    const float hold =
        std::max(kMinVersusHold, PvpDuelConfig::GetMatchmakingSeconds() +
                                     PvpDuelConfig::GetVersusHoldSeconds() - elapsed);
    co_await Engine::WaitForSeconds(hold);
    if (_versusView) _versusView->Dismiss();
}

bool PvpDuelController::FindParticipants() {
    Multiplayer* multiplayer = _multiplayer.Get();
    if (!multiplayer) return false;
    FindPair(multiplayer->players, _localPlayer, _rivalPlayer);
    return _localPlayer && _rivalPlayer;
}

void PvpDuelController::ResolveRivalAvatar() {
    if (!_rivalPlayer) return;
    _rivalAvatar = GetPlayerAvatar(*_rivalPlayer);
    _rivalAvatarResolved = true;
}

void PvpDuelController::OnDuelReadyToPlay(std::function<void()> startPlay) {
    // The lookup comes first, so both participants are refreshed even when the avatar is known.
    // Resolving here covers a round that is ready before VersusSequence has revealed the rival.
    if (FindParticipants() && !_rivalAvatarResolved) ResolveRivalAvatar();
    Engine::Ref<PvpDuelController> self(this);
    ActionScheduler::DelayedCall(CountdownDelay, gameObject(), [self, startPlay] {
        if (!self) return;
        auto onGo = [self, startPlay] {
            // Play starts first and does not depend on the controller still being there; the check
            // after it guards only the score bar and the flag.
            if (startPlay) startPlay();
            if (!self) return;
            if (self->_scoreBarView) {
                const std::string local = self->_localPlayer ? self->_localPlayer->playerName : "";
                const std::string rival = self->_rivalPlayer ? self->_rivalPlayer->playerName : "";
                self->_scoreBarView->Show(local, self->_localAvatar, rival, self->_rivalAvatar);
            }
            // Set only now, so Update leaves the score bar alone during the countdown.
            self->_isPlaying = true;
        };
        // Without a countdown view play starts right after the delay.
        if (self->_countdownView)
            self->_countdownView->Play(PvpDuelConfig::GetCountdownFrom(), onGo);
        else
            onGo();
    });
}

void PvpDuelController::OnDuelEnd(std::vector<std::shared_ptr<OnlinePlayer>> players) {
    // Stops Update from writing scores to a bar that is being hidden.
    _isPlaying = false;
    if (_scoreBarView) _scoreBarView->Hide();

    std::shared_ptr<OnlinePlayer> local, rival;
    // Reads the final list handed in by the round, not the members, and a missing participant
    // counts as a score of 0.
    FindPair(players, local, rival);
    const int localScore = local ? local->score : 0;
    const int rivalScore = rival ? rival->score : 0;
    const PvpDuelConfig& config = *PvpDuelConfig::GetConfig();
    const bool victory = PvpDuelOutcome::IsVictory(localScore, rivalScore);
    const int coins = PvpDuelOutcome::GetCoins(victory, config);
    const int trophies = PvpDuelOutcome::GetTrophies(victory, config);
    // The reward is paid before the result view opens, so it does not depend on which button is
    // pressed there.
    if (PlayerInfos* infos = PlayerInfos::Instance()) {
        infos->SetCoins(coins);
        infos->SetTrophies(trophies);
    }

    const bool video = ZantryMoxel::IsRewardedVideoAvailable();
    // The two offers exclude each other: a winner may claim, a loser may ask for a rematch. Both
    // need a video ready, and a multiplier of 1 would add nothing to claim.
    const bool canClaim = victory && video && config.claimMultiplier > 1;
    const bool canRematch = !victory && video && config.rematchEnabled;
    if (canClaim) ZantryMoxel::OnRewardedVideoButtonShown(PvpIds::RvClaimPlacement);
    if (canRematch) ZantryMoxel::OnRewardedVideoButtonShown(PvpIds::RvRematchPlacement);

    EventContextProperties properties;
    properties.Set("won", victory);
    properties.Set("player_score", static_cast<int32_t>(localScore));
    properties.Set("rival_score", static_cast<int32_t>(rivalScore));
    properties.Set("rematch_count", static_cast<int32_t>(PvpDuelSession::RematchCount));
    TrackDuelEvent(PvpIds::EventDuelFinish, properties);
    Engine::Debug::Log("[PvpDuelController] Duel finished: " + std::to_string(localScore) + " - " +
                       std::to_string(rivalScore) + (victory ? " (won)" : " (lost)"));

    if (!_resultView) return;
    PvpResultData data;
    data.IsVictory = victory;
    data.LocalName = local ? local->playerName : "";
    data.LocalAvatar = _localAvatar;
    data.LocalScore = localScore;
    data.RivalName = rival ? rival->playerName : "";
    data.RivalAvatar = _rivalAvatar;
    data.RivalScore = rivalScore;
    data.Coins = coins;
    data.Trophies = trophies;
    data.CanClaim = canClaim;
    data.ClaimMultiplier = config.claimMultiplier;
    data.CanRematch = canRematch;
    Engine::Ref<PvpDuelController> self(this);
    _resultView->Show(
        data,
        [self, coins] {
            if (self) self->Claim(coins);
        },
        [self] {
            if (self) self->Rematch();
        },
        [self] {
            if (self) self->Continue(true);
        });
}

void PvpDuelController::Claim(int coins) {
    Engine::Ref<PvpDuelController> self(this);
    ZantryMoxel::ShowRewardedVideo(
        [self, coins](bool watched) {
            if (!self) return;
            // An unfinished video gives nothing, and the buttons come back so the player can
            // choose again.
            if (!watched) {
                if (self->_resultView) self->_resultView->SetButtonsInteractable(true);
                return;
            }
            const PvpDuelConfig& config = *PvpDuelConfig::GetConfig();
            // OnDuelEnd has already paid the base coins, so only the bonus is added here, while
            // the view shows the multiplied amount: 20 coins at a multiplier of 3 show as 60.
            if (PlayerInfos* infos = PlayerInfos::Instance())
                infos->SetCoins(PvpDuelOutcome::GetClaimBonusCoins(coins, config));
            if (self->_resultView) self->_resultView->SetCoins(coins * config.claimMultiplier);
            ActionScheduler::DelayedCall(kClaimContinueDelay, self->gameObject(), [self] {
                // Passes false because the player has just watched a video; no interstitial
                // follows.
                if (self) self->Continue(false);
            });
        },
        PvpIds::RvClaimPlacement);
}

void PvpDuelController::Rematch() {
    Engine::Ref<PvpDuelController> self(this);
    ZantryMoxel::ShowRewardedVideo(
        [self](bool watched) {
            if (!self) return;
            if (!watched) {
                if (self->_resultView) self->_resultView->SetButtonsInteractable(true);
                return;
            }
            // The request has to be queued before the reload, since OnInitFinished picks it up in
            // the next scene life.
            PvpDuelSession::QueueRematch();
            PvpDuelSession::End();
            self->ReloadScene();
        },
        PvpIds::RvRematchPlacement);
}

void PvpDuelController::Continue(bool showInterstitial) {
    PvpDuelSession::End();
    if (!showInterstitial) {
        ReloadScene();
        return;
    }
    // Whatever the advert did, the duel is over: the scene reloads.
    ZantryMoxel::ShowInterstitial(
        [](bool) {
            // Goes to the hub directly, as the callback captures nothing and so works even after
            // this component is gone.
            if (GameManager* hub = GameManager::Instance()) hub->LoadNextLevel();
        },
        false, PvpIds::InterstitialPlacement);
}

void PvpDuelController::ReloadScene() {
    if (GameManager* hub = GameManager::Instance())
        hub->LoadNextLevel();
    else
        Engine::Debug::LogWarning("[PvpDuelController] No game hub to reload the scene");
}

int PvpDuelController::GetLetterIndex(char letter, int max) {
    return AvatarLetterIndex(letter, max);
}

std::string PvpDuelController::GetSprite(const std::vector<std::string>& sprites, int index) {
    // Clamping needs at least one entry, so an empty list is answered first with an empty name,
    // which means no sprite. Otherwise an index out of range takes the nearest end: 7 in a list of
    // 3 gives entry 2.
    if (sprites.empty()) return {};
    return sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

PvpAvatar PvpDuelController::GetAvatar(int faceIndex, int hairIndex, bool isFemale) const {
    // The hair list holds the male styles first and the female ones after them. The index is
    // clamped before the offset is added, so a large one cannot cross into the other half: if
    // HairsPerBodyType were 5, index 7 would become 4, or 9 for a female.
    const int hair =
        std::clamp(hairIndex, 0, HairsPerBodyType - 1) + (isFemale ? HairsPerBodyType : 0);
    return {GetSprite(_faceSprites, faceIndex), GetSprite(_hairSprites, hair)};
}

PvpAvatar PvpDuelController::GetPlayerAvatar(const OnlinePlayer& participant) const {
    int face = 0, hair = 0;
    bool isMale = true;
    const SkinManager* skins = SkinManager::Instance();
    // Indexes known for the participant's id are preferred; otherwise the portrait is derived from
    // the name.
    if (skins && skins->TryGetAvatarIndexes(participant.id, face, hair, isMale))
        return GetAvatar(face, hair, !isMale);
    return GetBotAvatar(participant.playerName);
}

// The same nickname gives the same portrait, so a name seen while shuffling keeps its face when
// revealed. The first letter picks the face, the second the hair and the third the body type.
// Missing letters count as 'a', and names under three bytes are male.
PvpAvatar PvpDuelController::GetBotAvatar(const std::string& nickname) const {
    const char first = nickname.size() > 0 ? nickname[0] : 'a';
    const char second = nickname.size() > 1 ? nickname[1] : 'a';
    // 110 is 'n' in ASCII: "Sunny" is female, "Robin" with its 'b' (98) is male. The cast makes
    // bytes above 127 compare as large values even where char is signed.
    const bool female = nickname.size() >= 3 && static_cast<unsigned char>(nickname[2]) >= 110;
    return GetAvatar(GetLetterIndex(first, 4), GetLetterIndex(second, 5), female);
}
