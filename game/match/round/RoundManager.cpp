/*
 * Drives a match as a chain of delayed steps: matchmaking, map choice, lanes, set-up, then one or
 * more phases. The start methods set the mode flags that later steps branch on, so the flags must
 * be in place before the chain begins. A phase opens in StartPhase, counts finishers in
 * PlayerCompletedPhase and closes in EndPhase, which leads to the next phase or to the end of the
 * match. Meanwhile Update waits for the loading wipe and acts on balls whose turn has stalled.
 */
#include "game/match/round/RoundManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/EndGameUI.h"
#include "game/match/round/EquippedBallNotif.h"
#include "game/match/round/GameTimer.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/ISkillPicker.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/round/Lobby.h"
#include "game/match/round/MapSelector.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/Player.h"
#include "game/match/round/RoundNotif.h"
#include "game/match/round/RoundResultUI.h"
#include "game/match/round/Score.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/economy/PlayerLevel.h"
#include "game/shell/economy/SkillTree.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::Delegate;
using Engine::Ref;
using Zantry::Moxel::EventContextProperties;
using Zantry::Moxel::ZantryMoxel;

namespace {

constexpr float kWipeDuration = 0.5f;
constexpr float kLobbyDelay = 0.5f;
constexpr float kReelSlide = 0.5f;
constexpr float kReelSpin = 5.0f;
// Counted from the map step, not from the reel's stop. It must stay above kReelSlide, because the
// pack is chosen 0.5 s after the map step and GameStart reads that choice.
constexpr float kLaneStepAfterMapStep = 6.5f;
constexpr float kStandingsDuration = 5.0f;
constexpr float kTurnDuration = 15.0f;
constexpr float kTurnShowAfter = 5.0f;
// A wipe that never goes (a panel whose tween was killed) must not hold play for ever.
constexpr float kWipeWaitLimit = 3.0f;

// Before a config exists, a default-built record answers, so the default value is kept in the
// record type alone.
bool FinalRoundAdEnabled() {
    return MonetizationRemoteConfig::config ? MonetizationRemoteConfig::config->finalRoundAd
                                            : MonetizationRemoteConfig{}.finalRoundAd;
}
bool SkillTournamentEnabled() {
    return RemoteConfig::config ? RemoteConfig::config->skillTournamentEnabled
                                : RemoteConfig{}.skillTournamentEnabled;
}

}  // namespace

void RoundManager::Awake() {
    // The hub starts the league match of the load after the tutorial through the round.
    GameManager::leagueMatchStart() = [] {
        // The manager is looked up when the hook runs instead of being captured, so the hook holds
        // no pointer to one that has since been destroyed. False tells the caller that no match
        // was started.
        GameManager* hub = GameManager::Instance();
        if (!hub || !hub->roundManager) return false;
        hub->roundManager->TransitionToGame(false, -1);
        return true;
    };
    FindCollaborators();
}

// Fills only empty references, so those set beforehand win. It runs at Awake and again at each
// accepted start, which picks up objects that did not exist the first time.
void RoundManager::FindCollaborators() {
    if (!multiplayer) multiplayer = GetComponent<Multiplayer>();
    if (!lobby) lobby = GetComponent<Lobby>();
    if (!mapSelector) mapSelector = GetComponent<MapSelector>();
    if (!playerLevel) playerLevel = GetComponent<PlayerLevel>();
    if (!gameTimer) gameTimer = GetComponent<GameTimer>();
    if (!skillTree) skillTree = GetComponent<SkillTree>();
    if (!endGameUI) endGameUI = Engine::FindFirstObjectByType<EndGameUI>(true);
    GameManager* hub = GameManager::Instance();
    if (!uiManager && hub) uiManager = hub->uiManager;
    if (!uiManager) uiManager = Engine::FindFirstObjectByType<GameUIManager>(true);
    if (!cameraMovement) cameraMovement = CameraMovement::Main();
    if (!cameraMovement) cameraMovement = Engine::FindFirstObjectByType<CameraMovement>(true);
    if (!player) player = Player::Instance();
    if (!score) score = Score::Instance();
    if (!leagueManager) leagueManager = Engine::FindFirstObjectByType<LeagueManager>(true);
    // These three are components on the UI manager's object, so they can be looked up only after
    // uiManager has been resolved above.
    if (uiManager) {
        if (!roundResultUI) roundResultUI = uiManager->GetComponent<RoundResultUI>();
        if (!equippedBallNotif) equippedBallNotif = uiManager->GetComponent<EquippedBallNotif>();
        if (!roundNotif) roundNotif = uiManager->GetComponent<RoundNotif>();
    }
}

// Without a selected league the difficulty is 0.
int RoundManager::SelectedLeagueDifficulty() const {
    LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    return league ? league->aiDifficultyLevel : 0;
}

// ---- start of a match ----

bool RoundManager::RefuseSecondStart() const {
    if (!matchStarting_) return false;
    Engine::Debug::Log("RoundManager: a match is already under way; the second start is ignored");
    return true;
}

void RoundManager::TransitionToGame(bool classicMode, int aiDifficultyLevel) {
    // A second press of a play button before the wipe covers the menu would schedule a
    // second lobby, a second map pick and a second row of lanes.
    if (RefuseSecondStart()) return;
    // Set here and not in the tournament or duel start: both call this method after their own
    // check, and would be refused by the check above if they had set it.
    matchStarting_ = true;
    Engine::Debug::Log(std::string("RoundManager: TransitionToGame(") +
                       (classicMode ? "True" : "False") + ", " + std::to_string(aiDifficultyLevel) +
                       ")");
    FindCollaborators();
    isClassicMode = classicMode;
    if (uiManager) uiManager->TriggerLoadingScreen(true, true, kWipeDuration);

    // With a duration of 2.4 the matchmaking step runs at 0.5 s, the sound at 2.9 s and the map
    // step at 3.9 s.
    const float d = findingPlayerDuration;
    // The delayed calls hold a Ref and test it, since the manager may be gone by the time they
    // run.
    Ref<RoundManager> self(this);
    ActionScheduler::DelayedCall(kLobbyDelay, gameObject(), [self, aiDifficultyLevel] {
        if (self) self->StartMatchmakingStep(aiDifficultyLevel);
    });
    ActionScheduler::DelayedCall(kLobbyDelay + d, gameObject(), [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMatchmakingDoneSound();
    });
    ActionScheduler::DelayedCall(kLobbyDelay + d + 1.0f, gameObject(), [self] {
        if (self) self->MapStep();
    });
}

void RoundManager::TransitionToTournamentGame(int aiDifficultyLevel,
                                              PackList tournamentAuthorizedMapPacks) {
    // Checked here as well as in TransitionToGame, because the mode and the packs are written
    // before that call; a refused press would otherwise change the match under way.
    if (RefuseSecondStart()) return;
    isTournamentMode = true;
    authorizedMapPacks = std::move(tournamentAuthorizedMapPacks);
    TransitionToGame(false, aiDifficultyLevel);
}

// A duel is a two-player match of one phase on the classic map. Its first phase is also its last,
// so EndPhase ends the match without eliminating anyone, and classic mode keeps it out of the
// final-maps step. The level -1 asks for the selected league's difficulty.
void RoundManager::TransitionToDuel(float matchmakingDuration) {
    if (RefuseSecondStart()) return;
    isDuelMode = true;
    findingPlayerDuration = matchmakingDuration;
    numberOfPlayers = 2;
    numberOfPhase = 1;
    TransitionToGame(true, -1);
}

void RoundManager::StartMatchmakingStep(int aiDifficultyLevel) {
    if (menuMap) menuMap->SetActive(false);
    if (uiManager) uiManager->SetMenuActive(false, true);
    if (!isDuelMode && lobby) lobby->SetLobbyActive(true, 0.5f);
    if (player) player->SetState(PlayerState::Lobby);
    // Only a negative level falls back to the league; 0 is a level of its own and is passed on.
    const int level = aiDifficultyLevel < 0 ? SelectedLeagueDifficulty() : aiDifficultyLevel;
    // A duel gives the search half the time, 1.2 s of 2.4, while the steps scheduled in
    // TransitionToGame still wait for the whole duration.
    const float maxTime = isDuelMode ? findingPlayerDuration * 0.5f : findingPlayerDuration;
    if (multiplayer)
        multiplayer->StartMatchmaking(maxTime, numberOfPlayers, level);
    else
        Engine::Debug::LogWarning("RoundManager: no Multiplayer on the round manager's object");
    if (isDuelMode) onDuelMatchmaking.Invoke();
}

// The null pack is what later marks the classic map: GameStart then reports "classic" and uses
// BallType::Ball.
void RoundManager::UseClassicMap() {
    currentMapPack = nullptr;
    currentMaps = {classicMap};
}

void RoundManager::MapStep() {
    Ref<RoundManager> self(this);
    auto laneStepAfter = [this, self](float delay) {
        ActionScheduler::DelayedCall(delay, gameObject(), [self] {
            if (self) self->LaneStep();
        });
    };
    if (isClassicMode) {
        UseClassicMap();
        laneStepAfter(0);
        return;
    }
    if (uiManager) {
        uiManager->SetBackgroundActive(false);
        uiManager->SetDarkBackgroundActive(true);
    }
    // The choice narrows in order: unlocked packs the tournament allows, then every unlocked pack,
    // then the classic map.
    PackList packs = GetPlayableMapPacks();
    // With nothing to pick from (a tournament whose packs the league has not unlocked, or
    // a ladder without packs) the reel would have no card to stop on.
    if (packs.empty() && authorizedMapPacks && leagueManager) {
        LeagueItem* league = leagueManager->SelectedLeague();
        packs = leagueManager->GetUnlockedMappacks(league ? league->rank : 0);
        if (!packs.empty())
            Engine::Debug::LogWarning(
                "RoundManager: no unlocked pack is allowed by the tournament; every unlocked "
                "pack is played");
    }
    if (packs.empty()) {
        Engine::Debug::LogWarning("RoundManager: no map pack to play; the classic map is used");
        UseClassicMap();
        laneStepAfter(0);
        return;
    }
    if (mapSelector) mapSelector->SetActive(true, packs, kReelSlide);
    if (lobby) lobby->SetLobbyActive(false, 0.5f);
    ActionScheduler::DelayedCall(kReelSlide, gameObject(), [self, packs] {
        if (!self) return;
        int index = self->mapSelector ? self->mapSelector->Select(kReelSpin) : 0;
        // A missing selector or an index out of range falls back to the first pack. Entry 0
        // exists, because an empty list has returned above.
        if (index < 0 || index >= static_cast<int>(packs.size())) index = 0;
        self->currentMapPack = packs[index];
        self->currentMaps = self->currentMapPack->maps;
        if (PlayerInfos* infos = PlayerInfos::Instance())
            infos->SaveTrigger(self->currentMapPack->nameLocalizationKey);
    });
    laneStepAfter(kLaneStepAfterMapStep);
}

void RoundManager::LaneStep() {
    if (!lanePrefab.IsSet() || !Engine::Templates::Has(lanePrefab.name)) {
        if (!laneTemplateWarned_) {
            laneTemplateWarned_ = true;
            Engine::Debug::LogWarning("RoundManager: no lane template \"" + lanePrefab.name + "\"");
        }
    } else {
        // Lane i stands i * laneWidth to the right of the first: with a width of 4, three lanes
        // sit at offsets 0, 4 and 8.
        const Engine::Vector3 origin =
            laneFirstPosition ? laneFirstPosition->position() : transform()->position();
        for (int i = 0; i < numberOfPlayers; ++i) {
            const Engine::Vector3 at =
                origin + Engine::Vector3::right() * (static_cast<float>(i) * laneWidth);
            Engine::GameObject* go =
                Engine::Instantiate(lanePrefab, at, Engine::Quaternion::identity(), transform());
            // An object without a lane component is left out of lanes, so GameStart may find fewer
            // lanes than players and has to limit its loop by both counts.
            ILaneDriver* lane = go ? go->GetComponent<ILaneDriver>() : nullptr;
            if (lane)
                lanes.emplace_back(lane);
            else
                Engine::Debug::LogWarning("RoundManager: the lane template has no lane component");
        }
    }
    if (uiManager) uiManager->TriggerLoadingScreen(true, true, kWipeDuration);
    Ref<RoundManager> self(this);
    // This runs even when no lane could be made. The wait matches the wipe's duration, so the menu
    // gives way to the HUD once the wipe has had time to cover it.
    ActionScheduler::DelayedCall(kWipeDuration, gameObject(), [self] {
        if (self) self->GameStart();
    });
}

void RoundManager::GameStart() {
    if (lobby) lobby->SetLobbyActive(false, 0);
    if (uiManager) {
        uiManager->SetMenuActive(false, false);
        uiManager->SetDarkBackgroundActive(false);
    }
    if (mapSelector) mapSelector->SetActive(false, std::nullopt, kReelSlide);
    if (uiManager) uiManager->SetHUDActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAmbiantSound();

    PlayerInfos* infos = PlayerInfos::Instance();
    const std::string level = std::to_string(infos ? infos->levelId : 0);
    LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    EventContextProperties context;
    context.Set("player_level", level);
    context.Set("player_league", league ? league->name : std::string());
    context.Set("game_mappack", currentMapPack ? currentMapPack->name : std::string("classic"));
    if (isDuelMode) context.Set("game_mode", std::string("pvp_duel"));
    ZantryMoxel::OnGameStarted(level, context);

    // Each swap draws over the whole range, as the lanes have always been dealt.
    const int laneCount = static_cast<int>(lanes.size());
    // Maps participants to lanes: an order of 2, 0, 1 seats participant 0 on lane 2, participant 1
    // on lane 0 and participant 2 on lane 1.
    std::vector<int> order(laneCount);
    for (int i = 0; i < laneCount; ++i) order[i] = i;
    for (int i = 0; i < laneCount; ++i)
        std::swap(order[i], order[Engine::Random::Range(0, laneCount)]);

    const BallType ballType = currentMapPack ? currentMapPack->ballType : BallType::Ball;
    for (int k = 0; k < numberOfPlayers && k < laneCount; ++k) {
        ILaneDriver* lane = lanes[order[k]].Get();
        if (!lane) continue;
        LaneSettings settings;
        settings.player = multiplayer ? multiplayer->GetPlayer(k) : nullptr;
        settings.maps = currentMaps;
        // Participant 0 is the local player, so its lane is the player's lane wherever the shuffle
        // put it.
        settings.isPlayerLane = k == 0;
        settings.ballType = ballType;
        lane->Init(settings, skillPicker.Get(), roundNotif.Get());
    }
    // The ball plays only in the Playing state, so this holds it back until StartPhase, through
    // the skill picking and any wait for the wipe.
    if (player) player->SetState(PlayerState::Spectating);

    auto local = multiplayer ? multiplayer->GetPlayer(0) : nullptr;
    playerBall = local ? local->ball : Ref<IBall>();
    if (IBall* ball = playerBall.Get()) {
        if (EquippedBallNotif* notif = equippedBallNotif.Get()) {
            ball->onBallThrow.Add(Delegate<void()>::Bind(notif, &EquippedBallNotif::HideNotif));
            ball->onBallUpdate.Add(Delegate<void(std::shared_ptr<const BallItem>)>::Bind(
                notif, &EquippedBallNotif::ShowNotif));
        }
        // These two handlers run the turn timer: a reset ball starts it and a throw stops it.
        ball->onReset.Add(Delegate<void()>::Bind(this, &RoundManager::OnLocalBallReset));
        ball->onBallThrow.Add(Delegate<void()>::Bind(this, &RoundManager::OnLocalBallThrow));
    }

    Ref<RoundManager> self(this);
    if (isDuelMode) {
        // A duel does not start play by itself; it begins when a listener of this event calls the
        // callback it is given.
        onDuelReadyToPlay.Invoke([self] {
            if (self) self->PlayGame();
        });
        return;
    }
    const int localLevel =
        playerLevel ? playerLevel->playerLevel : (infos ? infos->playerLevel : 1);
    const int powerLevel = infos ? infos->GetSkillLevel("Power") : 0;
    // Level 2 with Power 0 plays at once, while level 2 with Power 1, or level 3 with Power 0,
    // goes to the skill picker. With neither a level component nor player data the values are 1
    // and 0, so play starts at once.
    if (isClassicMode || (isTournamentMode && !SkillTournamentEnabled()) ||
        (localLevel <= 2 && powerLevel == 0))
        PlayGame();
    else
        SkillPicking();
}

void RoundManager::OnLocalBallReset() {
    if (!gameTimer) return;
    Ref<RoundManager> self(this);
    // A ball that has come back opens a new turn, which OnTurnTimeout ends after 15 s unless a
    // throw stops the timer first.
    gameTimer->StartTimer(
        [self] {
            if (self) self->OnTurnTimeout();
        },
        kTurnDuration, kTurnShowAfter, true);
}

void RoundManager::OnLocalBallThrow() {
    if (gameTimer) gameTimer->StopTimer();
}

void RoundManager::OnTurnTimeout() {
    IBall* ball = playerBall.Get();
    if (!ball) return;
    // Restarts the local player's watch entry, id 0, so that WatchTurns counts a full limit again
    // after this timeout.
    MarkTurn(0, false);
    ball->WasteThrow();
    ball->Reset(1.0f, true);
}

void RoundManager::SkillPicking() {
    Ref<RoundManager> self(this);
    ActionScheduler::DelayedCall(0.1f, gameObject(), [self] {
        if (!self) return;
        if (self->cameraMovement) self->cameraMovement->SetTravellingMode(true, false);
        ISkillPicker* picker = self->skillPicker.Get();
        if (!picker) {
            // Without a panel nothing would ever start play.
            Engine::Debug::LogWarning("RoundManager: no skill picker; play starts at once");
            self->PlayGame();
            return;
        }
        picker->Show(self->isTournamentMode);
        picker->onAllSkillsPicked.Add(Delegate<void()>::Bind(self.Get(), &RoundManager::PlayGame));
    });
}

void RoundManager::PlayGame() {
    // Takes back the subscription made in SkillPicking, using a delegate with the same target and
    // method, so that a later event from the picker cannot start play a second time.
    if (ISkillPicker* picker = skillPicker.Get())
        picker->onAllSkillsPicked.Remove(Delegate<void()>::Bind(this, &RoundManager::PlayGame));
    // The loading wipe is still up, so the start is left to Update, which checks each frame.
    if (uiManager && uiManager->IsLoadingScreenActive()) {
        waitingForWipe_ = true;
        waitingForWipeSince_ = Engine::Time::time();
        return;
    }
    BeginPlay();
}

void RoundManager::BeginPlay() {
    // Cleared before the phase starts; while the flag is set, Update would call this again on
    // every frame.
    waitingForWipe_ = false;
    ZantryMoxel::OnGameInteractable();
    StartPhase();
}

void RoundManager::Update() {
    if (waitingForWipe_) {
        const bool covered = uiManager && uiManager->IsLoadingScreenActive();
        if (!covered) {
            // Play starts as soon as the wipe is gone or there is no UI manager to ask. A wait
            // begun at 10 s is cut short once the time passes 13 s.
            BeginPlay();
        } else if (Engine::Time::time() - waitingForWipeSince_ > kWipeWaitLimit) {
            Engine::Debug::LogWarning("RoundManager: the loading wipe is still up; play starts");
            BeginPlay();
        }
    }
    // Turns are not watched between phases, when nobody is due to throw, nor in the tutorial.
    if (phaseRunning_ && !isTutorial) WatchTurns();
}

// ---- turns ----

void RoundManager::WatchBalls() {
    if (!multiplayer) return;
    for (const auto& participant : multiplayer->GetPlayers()) {
        IBall* ball = participant ? participant->ball.Get() : nullptr;
        if (!ball) continue;
        // This runs at every phase start, so balls already watched are skipped; otherwise their
        // handlers would be added again each phase.
        const bool known = std::any_of(turns_.begin(), turns_.end(),
                                       [ball](const TurnWatch& t) { return t.ball.Get() == ball; });
        if (known) continue;
        TurnWatch watch;
        watch.ball = ball;
        watch.playerId = participant->id;
        watch.since = Engine::Time::time();
        turns_.push_back(watch);
        const int id = participant->id;
        const auto* owner = static_cast<const Engine::Object*>(this);
        // The handlers capture the id rather than a pointer to the entry, because turns_ may move
        // its entries when it grows. MarkTurn finds the entry by id each time.
        ball->onBallThrow.Add(Delegate<void()>::Keyed(owner, [this, id] { MarkTurn(id, true); }));
        ball->onReset.Add(Delegate<void()>::Keyed(owner, [this, id] { MarkTurn(id, false); }));
    }
}

void RoundManager::MarkTurn(int playerId, bool thrown) {
    for (TurnWatch& t : turns_)
        if (t.playerId == playerId) {
            // Both events restart the clock: after a throw it measures the roll, and after a reset
            // the time until the next throw.
            t.thrown = thrown;
            t.since = Engine::Time::time();
        }
}

void RoundManager::WatchTurns() {
    const float now = Engine::Time::time();
    for (TurnWatch& t : turns_) {
        IBall* ball = t.ball.Get();
        // Participants who have finished the phase, or are out of the match, owe no throw and must
        // not have their ball reset.
        if (!ball || t.completed) continue;
        auto participant = multiplayer ? multiplayer->GetPlayer(t.playerId) : nullptr;
        if (!participant || participant->isEliminated) continue;
        const bool local = participant->isLocalPlayer;
        // A ball on its way has one limit for everybody; a ball still waiting has separate limits
        // for the local player and for opponents.
        const float limit = t.thrown ? rollLimit : (local ? localTurnLimit : opponentTurnLimit);
        if (now - t.since < limit) continue;
        // Restarted before acting, so a ball that stays stuck is handled once per limit and not on
        // every frame.
        t.since = now;
        if (t.thrown) {
            Engine::Debug::LogWarning("RoundManager: the throw of " + participant->playerName +
                                      " has not come back; its ball is reset");
            ball->Reset(0, true);
        } else if (local) {
            Engine::Debug::LogWarning(
                "RoundManager: nobody threw the local ball; the turn "
                "times out");
            // The local player's missed turn counts as a wasted throw, while an opponent's ball is
            // only reset.
            OnTurnTimeout();
        } else {
            Engine::Debug::LogWarning("RoundManager: " + participant->playerName +
                                      " did not throw; its ball is reset");
            ball->Reset(0, true);
        }
    }
}

// ---- phases ----

void RoundManager::StartPhase() {
    // The transition gets the number before the increment, 0 for the first phase. From the next
    // lines on currentPhase counts from 1, which the last-phase checks here and in EndPhase rely
    // on.
    if (uiManager) uiManager->TriggerPhaseTransition(currentPhase, 0.75f);
    playerCompletedCurrentPhaseCount = 0;
    currentPhase += 1;
    // Comes before the loop below, so that balls met for the first time start the phase with
    // cleared entries too.
    WatchBalls();
    phaseRunning_ = true;
    for (TurnWatch& t : turns_) {
        t.completed = false;
        t.thrown = false;
        t.since = Engine::Time::time();
    }
    if (player) player->SetState(PlayerState::Playing);
    playerFinishedPhase = false;
    if (score) score->Show(true);
    if (gameTimer) gameTimer->SetEnabled(true);

    // The last phase of a non-classic match swaps in the final maps, and FinalMapsStep then raises
    // onMapSelection itself. Later phases that do not take this branch raise it directly, and a
    // first phase that does not take it raises nothing here.
    if (!isClassicMode && currentPhase == numberOfPhase) {
        if (!FinalRoundAdEnabled() || isTournamentMode) {
            FinalMapsStep();
        } else {
            // The phase starts at once; the final maps follow the advert, whatever it did.
            Ref<RoundManager> self(this);
            // Shared by all copies of the callback, so even if it is called twice the final maps
            // are drawn and handed out once.
            auto done = std::make_shared<bool>(false);
            ZantryMoxel::ShowInterstitial(
                [self, done](bool) {
                    if (*done || !self) return;
                    *done = true;
                    self->FinalMapsStep();
                },
                false, "final_round_ad");
        }
    } else if (currentPhase > 1) {
        onMapSelection.Invoke();
    }
    onStartPhase.Invoke();
}

void RoundManager::FinalMapsStep() {
    std::vector<Engine::Template> maps = SelectRandomFinalMaps();
    if (maps.empty()) {
        Engine::Debug::LogWarning("RoundManager: no final maps; the lanes keep their maps");
        maps = currentMaps;
    }
    // Stored before the lanes and listeners are told, so that a listener reading currentMaps sees
    // the new ones.
    currentMaps = maps;
    for (auto& lane : lanes)
        if (lane) lane->SetMapMack(currentMaps);
    onMapSelection.Invoke();
}

std::vector<Engine::Template> RoundManager::SelectRandomFinalMaps() const {
    if (isClassicMode)
        return finalClassicMapPack ? finalClassicMapPack->maps : std::vector<Engine::Template>{};
    // Works on a copy, because each draw erases its entry and the pack itself must stay whole.
    std::vector<Engine::Template> pool =
        finalMapPack ? finalMapPack->maps : std::vector<Engine::Template>{};
    std::vector<Engine::Template> result;
    // Draws two different entries of the pool: from three maps, the second draw picks among the
    // two left. A pool of one yields one map, and an empty pool none.
    for (int n = 0; n < 2 && !pool.empty(); ++n) {
        const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[index]);
        pool.erase(pool.begin() + index);
    }
    return result;
}

RoundManager::PackList RoundManager::GetPlayableMapPacks() const {
    PackList packs;
    if (leagueManager) {
        LeagueItem* league = leagueManager->SelectedLeague();
        // Without a selected league the packs of rank 0 are taken.
        packs = leagueManager->GetUnlockedMappacks(league ? league->rank : 0);
    }
    if (authorizedMapPacks) {
        const PackList& allowed = *authorizedMapPacks;
        // Packs are compared by pointer, so an allowed pack must be the same object the league
        // manager returns. The unlocked packs keep their order, and a list that is set but empty
        // removes them all.
        std::erase_if(packs, [&allowed](const std::shared_ptr<const MapPack>& pack) {
            return std::find(allowed.begin(), allowed.end(), pack) == allowed.end();
        });
    }
    return packs;
}

// Counts one finisher and closes the phase when the count reaches numberOfPlayers. It must be
// called once per participant and phase, since a repeated id is counted again.
void RoundManager::PlayerCompletedPhase(int playerId) {
    playerCompletedCurrentPhaseCount += 1;
    for (TurnWatch& t : turns_)
        if (t.playerId == playerId) t.completed = true;
    if (playerId == 0) {
        if (gameTimer) {
            gameTimer->StopTimer();
            // The local player has no turns left in this phase; StartPhase enables the timer
            // again.
            gameTimer->SetEnabled(false);
        }
        if (equippedBallNotif) equippedBallNotif->HideNotif();
        playerFinishedPhase = true;
        if (player) player->SetState(PlayerState::Spectating);
    }
    if (playerCompletedCurrentPhaseCount == numberOfPlayers) {
        EndPhase();
        // EndPhase has already lowered numberOfPlayers or ended the match, so the progress update
        // below must not run after it.
        return;
    }
    // Progress is shown only once the local player is done: first for its own finish, then for
    // each opponent who finishes after it.
    if (playerFinishedPhase && playerCompletedCurrentPhaseCount <= numberOfPlayers &&
        currentPhase <= 3 && roundResultUI)
        roundResultUI->PlayerFinishedPhase(playerCompletedCurrentPhaseCount, numberOfPlayers,
                                           playerId == 0);
}

// Sorts by score, highest first, in place. Entries must not be null, as the scores are read
// without a check.
void RoundManager::SortByTotal(PlayerList& players) {
    auto laterIsHigher = [&players](size_t a, size_t b) {
        // Equal scores are not exchanged, so two tied players keep their order.
        if (players[b]->score > players[a]->score) std::swap(players[a], players[b]);
    };
    const size_t n = players.size();
    if (n == 2) {
        laterIsHigher(0, 1);
    } else if (n == 3) {
        laterIsHigher(0, 1);
        // With three entries a tie can turn round: A 10, B 10, C 20 becomes C, B, A, because this
        // step swaps A with C. A stable sort would give C, A, B.
        laterIsHigher(0, 2);
        laterIsHigher(1, 2);
    } else {
        std::stable_sort(players.begin(), players.end(),
                         [](const auto& a, const auto& b) { return a->score > b->score; });
    }
}

void RoundManager::EndPhase() {
    Engine::Debug::Log("End phase");
    // Stops WatchTurns, so no ball is reset while the standings are up.
    phaseRunning_ = false;
    if (player) player->SetState(PlayerState::Spectating);
    if (score) score->Show(false);

    PlayerList standings = multiplayer ? multiplayer->GetPlayers() : PlayerList{};
    SortByTotal(standings);
    // A second copy of the roster: the three-entry exchange steps depend on the input order.
    PlayerList survivors;
    if (multiplayer)
        for (const auto& p : multiplayer->GetPlayers())
            if (!p->isEliminated) survivors.push_back(p);
    SortByTotal(survivors);

    // Checked before the cut, so nobody is eliminated after the last phase and all survivors go
    // into the final result.
    if (currentPhase >= numberOfPhase) {
        if (roundResultUI) roundResultUI->Show(false);
        EndMatch(survivors, true);
        return;
    }

    // The line moves up by three places each phase: with 12 in the standings it is 9 after phase 1
    // and 6 after phase 2. It counts from the whole roster, including those eliminated earlier.
    const int cutLineIndex = static_cast<int>(standings.size()) - currentPhase * 3;
    if (roundResultUI) {
        roundResultUI->UpdateRoundResult(standings, cutLineIndex);
        roundResultUI->Show(true);
    }
    // The lowest three survivors go: of nine, those at indices 6, 7 and 8. The minimum keeps the
    // start index from going below 0 when fewer than three are left.
    const int eliminated = std::min<int>(3, static_cast<int>(survivors.size()));
    for (int i = static_cast<int>(survivors.size()) - eliminated;
         i < static_cast<int>(survivors.size()); ++i)
        if (multiplayer) multiplayer->EliminatePlayer(survivors[i]->id);
    // The next phase ends when this many have finished, so the count must follow the cut: nine
    // players become six.
    numberOfPlayers -= 3;
    for (auto& lane : lanes) {
        if (!lane || lane->PlayedId() == -1 || !multiplayer) continue;
        auto participant = multiplayer->GetPlayer(lane->PlayedId());
        // Runs after the roster has been updated, since a lane learns of the elimination from its
        // participant's flag.
        if (participant && participant->isEliminated) lane->EliminatePlayer();
    }

    Ref<RoundManager> self(this);
    // The list was made before the cut, so a local player who has just been eliminated still
    // appears in the result given to EndMatch. The entries are shared, so their flags are current.
    ActionScheduler::DelayedCall(kStandingsDuration, gameObject(), [self, survivors] {
        if (!self) return;
        if (self->roundResultUI) self->roundResultUI->Show(false);
        if (self->multiplayer && self->multiplayer->IsLocalPlayerEliminated())
            self->EndMatch(survivors, false);
        else
            self->StartPhase();
    });
}

// Hands the sorted players to the tournament's or the ordinary ending. The flag is true after the
// last phase and false when the local player went out earlier.
void RoundManager::EndMatch(PlayerList players, bool final) {
    if (isTournamentMode)
        EndTournamentRound(std::move(players), final);
    else
        EndRound(std::move(players), final);
}
