/*
 * Plays out a matchmaking locally: it creates the participants, lets the opponents join after
 * random delays, and keeps scores and eliminations. StartMatchmaking clears the old roster, adds
 * the local player and then the opponents, and each of them gets its id, name, tier and ball at
 * once. An opponent enters players only when its delayed call fires, and until then lookups by id
 * do not find it. Nicknames are drawn in Awake, while the tier thresholds arrive with the SDK's
 * init event and have defaults until then.
 */
#include "game/match/round/Multiplayer.h"

#include "engine/core/Engine.h"
#include "game/match/round/ClampedRemoteEntry.h"
#include "game/match/round/IBall.h"
#include "game/match/round/Lobby.h"
#include "game/nicknames/PlayerName.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

void Multiplayer::Awake() {
    if (!lobby) lobby = GetComponent<Lobby>();
    players.clear();
    localNicknames.clear();
    // Copies the names into strings of its own, because GetRandomNickname removes each name it
    // hands out.
    for (std::string_view name : PlayerName::GetMultiplayerNames(kNicknameCount, -1))
        localNicknames.emplace_back(name);
    // Until the handler has run, highTierThresholds is empty and GeneratePlayerGameTier uses the
    // built-in table.
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &Multiplayer::OnInitFinished));
}

void Multiplayer::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    // With no remote configuration present, the values of a freshly constructed RemoteConfig are
    // taken.
    highTierThresholds = RemoteConfig::config ? RemoteConfig::config->AIHighTierThresholds
                                              : RemoteConfig{}.AIHighTierThresholds;
}

void Multiplayer::StartMatchmaking(float maxTime, int numberOfPlayers, int difficultyLevel) {
    // The order matters: clearing resets idCount, so the local player, added first, gets id 0, and
    // AddAI reads maximumConnectionTime for its delay. Nine players give ids 0 to 8, eight of them
    // opponents.
    ClearPlayers();
    maximumConnectionTime = maxTime;
    AddPlayer(Engine::Vector3::zero());
    for (int i = 1; i < numberOfPlayers; ++i) AddAI(Engine::Vector3::zero(), difficultyLevel);
    // Set as soon as all participants are created, not when they have all joined.
    isReady = true;
}

void Multiplayer::ClearPlayers() {
    for (auto& go : participantObjects_)
        if (go) Engine::Destroy(go.Get());
    participantObjects_.clear();
    players.clear();
    idCount = 0;
    if (lobby) lobby->Reset();
    // Raised last, so that listeners find the roster already empty and the lobby reset.
    onPlayersCleared.Invoke();
}

void Multiplayer::SpawnParticipant(const std::shared_ptr<OnlinePlayer>& player,
                                   Engine::Vector3 position) {
    if (!playerPrefab.IsSet() || !Engine::Templates::Has(playerPrefab.name)) {
        // Warns once per component instead of once per participant. The player's ball stays null,
        // which is why AddPlayer and AddAI test it before use.
        if (!templateWarned_) {
            templateWarned_ = true;
            Engine::Debug::LogWarning("Multiplayer: no participant template \"" +
                                      playerPrefab.name + "\"; participants have no ball");
        }
        return;
    }
    Engine::GameObject* go =
        Engine::Instantiate(playerPrefab, position, Engine::Quaternion::identity());
    if (!go) return;
    // Remembered apart from the roster, so that ClearPlayers can also destroy the objects of
    // opponents that have not joined yet.
    participantObjects_.emplace_back(go);
    player->ball = go->GetComponentInChildren<IBall>(true);
}

void Multiplayer::AddPlayer(Engine::Vector3 spawnPosition) {
    auto player = std::make_shared<OnlinePlayer>();
    PlayerInfos* infos = PlayerInfos::Instance();
    player->playerName = infos ? infos->playerName : std::string();
    player->score = 0;
    player->connected = true;
    player->isLocalPlayer = true;
    player->id = idCount++;
    SpawnParticipant(player, spawnPosition);
    if (IBall* ball = player->ball.Get()) {
        // The ball is bound to its player before it is locked and disabled.
        ball->InitPlayer(player);
        ball->SetInteractable(false);
        ball->SetEnabled(false, true);
    }
    // The very first game (the tutorial's) fills no lobby slot for the player.
    if (infos && infos->levelId != 0 && lobby)
        lobby->OnPlayerConnected(player, static_cast<int>(players.size()));
    players.push_back(player);
}

void Multiplayer::AddAI(Engine::Vector3 spawnPosition, int difficultyLevel) {
    auto player = std::make_shared<OnlinePlayer>();
    player->playerName = GetRandomNickname();
    player->score = 0;
    // An opponent starts unconnected and outside players; the delayed call below changes both
    // together.
    player->connected = false;
    player->isLocalPlayer = false;
    player->id = idCount++;
    player->AiDifficultyLevel = difficultyLevel;
    player->gameTier = GeneratePlayerGameTier(difficultyLevel);
    SpawnParticipant(player, spawnPosition);
    if (IBall* ball = player->ball.Get()) {
        ball->InitPlayer(player);
        ball->SetEnabled(false, true);
    }
    // With a maximum of 5 each opponent waits between 0.75 and 5 seconds. The delays are drawn
    // separately, so opponents join in random order and a position in players says nothing about
    // the id.
    const float delay = Engine::Random::Range(0.75f, maximumConnectionTime);
    Engine::Ref<Multiplayer> self(this);
    // The callback shares ownership of the player, which keeps it alive while it is not yet in the
    // roster, and checks that the component still exists.
    ActionScheduler::DelayedCall(delay, gameObject(), [self, player] {
        if (!self) return;
        player->connected = true;
        self->players.push_back(player);
        if (self->lobby)
            self->lobby->OnPlayerConnected(player, static_cast<int>(self->players.size()));
    });
}

std::string Multiplayer::GetRandomNickname() {
    // A preset name is used once and then dropped, so only the next opponent gets it.
    if (nextAINickname) {
        std::string name = *nextAINickname;
        nextAINickname.reset();
        return name;
    }
    // Values 0 to 19 out of 0 to 99, so one name in five takes this style, with a number from 0 to
    // 999. It uses up nothing from the list.
    if (Engine::Random::Range(0, 100) < 20)
        return "You #" + std::to_string(Engine::Random::Range(0, 1000));
    // Fifty names cover a scene's matches; should they run out, the style above stands in.
    if (localNicknames.empty()) return "You #" + std::to_string(Engine::Random::Range(0, 1000));
    const int index = Engine::Random::Range(0, static_cast<int>(localNicknames.size()));
    std::string name = localNicknames[index];
    // Removing the name keeps a later opponent from drawing the same entry.
    localNicknames.erase(localNicknames.begin() + index);
    return name;
}

PlayerGameTier Multiplayer::GeneratePlayerGameTier(int difficultyLevel) {
    // Level 0 has no entry in the table, which starts at level 1, and is Low without a draw.
    if (difficultyLevel == 0) return PlayerGameTier::Low;
    const float v = Engine::Random::Range(0.0f, 1.0f);
    static const std::vector<float> kDefault = RemoteConfig{}.AIHighTierThresholds;
    const std::vector<float>& table = highTierThresholds.empty() ? kDefault : highTierThresholds;
    // Level 1 reads entry 0. A level past the end of the list is clamped, and thresholdWarned_
    // keeps the warning from repeating.
    const float t = ClampedRemoteEntry(table, difficultyLevel - 1, 1.0f, thresholdWarned_,
                                       "AIHighTierThresholds");
    // A threshold of 0.75 makes a draw above 0.75 High, one from 0.25 up to it Medium and the rest
    // Low. High is tested first, so a threshold under 0.25 takes from Low too, and a threshold of
    // 1 rules High out.
    if (v > t) return PlayerGameTier::High;
    if (v >= 0.25f) return PlayerGameTier::Medium;
    return PlayerGameTier::Low;
}

std::shared_ptr<OnlinePlayer> Multiplayer::GetPlayer(int id) const {
    // Searches by id because the order of the roster is the order of joining.
    for (const auto& p : players)
        if (p->id == id) return p;
    return nullptr;
}

void Multiplayer::EliminatePlayer(int id) {
    // An id that is not in the roster changes nothing, and that includes an opponent still waiting
    // to connect.
    for (const auto& p : players)
        if (p->id == id) p->isEliminated = true;
}

bool Multiplayer::IsLocalPlayerEliminated() const {
    for (const auto& p : players)
        if (p->isLocalPlayer && p->isEliminated) return true;
    return false;
}

void Multiplayer::UpdateScore(int playerId, int scoreDelta) {
    // A score for an unknown id is dropped without a message.
    if (auto p = GetPlayer(playerId)) p->score += scoreDelta;
}

int Multiplayer::GetScore(int playerId) const {
    auto p = GetPlayer(playerId);
    return p ? p->score : 0;
}

void Multiplayer::UpdatePlayerName(const std::string& name) {
    // Goes to the stored profile only. The local player's roster entry keeps the name AddPlayer
    // gave it until the next matchmaking.
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetPlayerName(name);
}
