#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/storage/DateTime.h"

// The player's saved state: the only part of the game that touches the engine's key-value
// store. The profile is loaded into fields when the scene starts; keyed families are read
// from the store on demand. Every change is saved at once, so pause or quit lose nothing.
// One per scene; main thread only.
class PlayerInfos : public Engine::Component {
public:
    // The first instance of the scene, else the first one found in the scene.
    static PlayerInfos* Instance();

    // Profile ("Saved..." keys), loaded at creation.
    int levelId = 0;  // finished games
    std::string playerName;
    int coins = 100;
    int gems = 0;
    int skillPoints = 0;
    int trophies = 0;  // league trophies
    int tickets = 0;   // tournament tickets
    int playerLevel = 1;
    int playerLevelProgression = 0;  // experience within the level
    int skinIndex = 0;
    int hairIndex = 0;
    bool isMale = true;
    int tournamentStage = 0;
    int tournamentTrophies = 0;
    int tournamentGameCount = 0;
    bool isTournamentSecondChance = false;
    int previousMapPlayedIndex = 0;
    bool newItemUnlocked = false;
    int dailyRewardIndex = 0;

    // Profile or currencies changed.
    Engine::Event<> onUpdateInfo;
    // A setting changed.
    Engine::Event<> onUpdateSettings;

    void Awake() override;
    void OnDestroy() override;

    int LevelId() const { return levelId; }
    const std::string& PlayerName() const { return playerName; }
    int Coins() const { return coins; }
    int Gems() const { return gems; }
    int SkillPoints() const { return skillPoints; }
    int Trophies() const { return trophies; }
    int Tickets() const { return tickets; }
    int PlayerLevel() const { return playerLevel; }
    int PlayerLevelProgression() const { return playerLevelProgression; }
    int SkinIndex() const { return skinIndex; }
    int HairIndex() const { return hairIndex; }
    bool IsMale() const { return isMale; }
    int TournamentStage() const { return tournamentStage; }
    int TournamentGameCount() const { return tournamentGameCount; }
    bool IsTournamentSecondChance() const { return isTournamentSecondChance; }
    int DailyRewardIndex() const { return dailyRewardIndex; }
    bool IsSoundEnabled() const { return GetSetting("Sound"); }
    bool IsVibrationEnabled() const { return GetSetting("Vibrations"); }
    // Read from the store on every call.
    int TournamentTrophies() const;
    int PlayerPreviousRank() const;

    // Writes made while a batch stands reach the store in one save when the outermost batch
    // ends, so a kill can never keep some of them and lose the others (a match counted
    // without its rewards).
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // Currencies take a signed delta; all but skill points stop at 0.
    void SetCoins(int addedCoins);
    void SetGems(int addedGems);
    void SetSkillPoints(int addedSkillPoints);
    void SetTrophies(int addedTrophies);
    void SetTickets(int addedTickets);
    void SetTournamentTrophies(int addedTrophies);
    void SetTournamentGameCount(int add);
    void SetLevelCompleted();

    void SetLevelId(int id);
    void SetPlayerName(const std::string& name);
    void SetPlayerLevel(int level);
    void SetPlayerLevelProgression(int value);
    void SetSkinIndex(int index);
    void SetHairIndex(int index);
    void SetIsMale(bool value);
    void SetTournamentStage(int stage);
    void SetTournamentSecondChance(bool value);
    void SetPreviousMapPlayedIndex(int index);
    void SetNewItemUnlocked(bool value);
    void SetDailyRewardIndex(int index);
    void SetPlayerPreviousRank(int rank);

    int GetTournamentStageRank(int stage) const;
    void SetTournamentStageRank(int stage, int rank);
    // Deletes the ranks of stages 0 to 3, then clears the second chance and the stage.
    void ClearTournamentStageProgression();

    // How many times an item was obtained.
    void CollectItem(const std::string& itemId, int quantity);
    bool HasItem(const std::string& itemId) const;

    int GetSkillLevel(const std::string& skillId) const;
    void SetSkillLevel(const std::string& skillId, int level);

    // Settings are on until written ("Sound", "Vibrations"; vibrations are switched off on
    // the first launch).
    bool GetSetting(const std::string& settingId) const;
    void SetSetting(const std::string& settingId, bool value);

    // Cached per bag name after the first read.
    int GetLootboxProgressCount(const std::string& lootBoxId);
    void SetLootboxProgressCount(const std::string& lootBoxId, int addedCount);

    // Stamps now; a missing or unreadable stamp reads as the minimum date-time.
    void SetLastUpdatedTime(const std::string& id);
    Engine::DateTime GetLastUpdatedTime(const std::string& id) const;

    // One-shot flags: false until SaveTrigger(id).
    void SaveTrigger(const std::string& id);
    bool HasTriggered(const std::string& id) const;

    // Game-count countdowns; an unsaved one starts at the remote setting playAdGameCount.
    int GetGameCountTrigger(const std::string& id) const;
    void SetGameCountTrigger(const std::string& id, int count);

    int GetRVCount(const std::string& id) const;
    void SetRVCount(const std::string& id, int count);

    int GetMapPlayedCount(const std::string& id) const;
    void IncrementMapPlayedCount(const std::string& id);

    // A JSON record under `key` (public fields by name, enumerations as integers); null when
    // the text is empty, absent or unreadable. T must be registered with Engine::RegisterType.
    template <class T>
    std::shared_ptr<T> LoadObject(const std::string& key) const {
        return std::static_pointer_cast<T>(LoadRecord(key, typeid(T)));
    }
    template <class T>
    void SaveObject(const std::string& key, const T& value) {
        SaveRecord(key, typeid(T), &value);
    }

    // The one-shot flag behind the Novice bag's progress for the first finished game.
    static constexpr const char* kNoviceFirstGameTrigger = "novice_first_game_progress";

private:
    void Load();
    std::shared_ptr<void> LoadRecord(const std::string& key, const std::type_info& type) const;
    void SaveRecord(const std::string& key, const std::type_info& type, const void* value);
    void RaiseUpdateInfo() { onUpdateInfo.Invoke(); }

    std::unordered_map<std::string, int> lootBoxProgress;
};
