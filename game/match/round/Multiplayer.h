#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/PlayerGameTier.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class Lobby;

// The roster of a match and its staged matchmaking: nothing goes over a network. The local
// player joins at once; each simulated opponent exists from the start (id, ball) but
// "connects", and so enters the roster and every standing, after a random delay. Sits on
// the round manager's object. Main thread only.
class Multiplayer : public Engine::Component {
public:
    static constexpr int kNicknameCount = 50;

    // One participant: its ball (with the bowler) among the template's children.
    Engine::Template playerPrefab;
    Engine::Ref<Lobby> lobby;  // of the same object
    // In joining order: the local player first, then the opponents as they connect.
    std::vector<std::shared_ptr<OnlinePlayer>> players;
    bool isReady = false;
    float maximumConnectionTime = 3.0f;
    int idCount = 0;
    std::vector<std::string> localNicknames;
    std::vector<float> highTierThresholds;
    std::optional<std::string> nextAINickname;

    // Finds the lobby, draws the nicknames (reseeding the shared generator from the clock)
    // and registers the handler that copies the tier thresholds from remote configuration.
    void Awake() override;

    // Clears the roster, then adds the local player and numberOfPlayers - 1 opponents.
    void StartMatchmaking(float maxTime, int numberOfPlayers, int difficultyLevel);
    // Destroys every participant's object, empties the roster and resets the lobby.
    void ClearPlayers();
    // Raised at the end of every ClearPlayers: every total starts again from 0.
    Engine::Event<> onPlayersCleared;

    // Null when no participant has that id.
    std::shared_ptr<OnlinePlayer> GetPlayer(int id) const;
    // A new list in roster order.
    std::vector<std::shared_ptr<OnlinePlayer>> GetPlayers() const { return players; }
    void EliminatePlayer(int id);
    bool IsLocalPlayerEliminated() const;
    void UpdateScore(int playerId, int scoreDelta);
    // 0 when no participant has that id.
    int GetScore(int playerId) const;
    // Saves the local player's new name.
    void UpdatePlayerName(const std::string& name);
    // The next opponent created takes this name (a duel rematch keeps its rival).
    void SetNextAINickname(const std::string& nickname) { nextAINickname = nickname; }

    std::string GetRandomNickname();
    PlayerGameTier GeneratePlayerGameTier(int difficultyLevel);
    void AddPlayer(Engine::Vector3 spawnPosition);
    void AddAI(Engine::Vector3 spawnPosition, int difficultyLevel);

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    // Creates a participant's object and binds its ball; null ball without a template.
    void SpawnParticipant(const std::shared_ptr<OnlinePlayer>& player, Engine::Vector3 position);

    std::vector<Engine::Ref<Engine::GameObject>> participantObjects_;
    bool thresholdWarned_ = false;
    bool templateWarned_ = false;
};
