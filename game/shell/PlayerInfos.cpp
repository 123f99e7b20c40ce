/*
 * Holds the player's progress and writes it to PlayerPrefs. Load copies the main values into
 * fields, and their setters update field and preference together; values kept per id, such as
 * items, skills and triggers, are mostly read from the preferences on demand. Writes go through
 * small helpers that save at once unless a SaveBatch is open. Changes to coins, gems, skill
 * points, trophies and tickets also raise the update event. Whole records are stored as JSON text,
 * for which their type must be registered first.
 */
#include "game/shell/PlayerInfos.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/TypeRegistry.h"
#include "game/shell/MonetizationRemoteConfig.h"

using Engine::PlayerPrefs;

namespace {

Engine::Ref<PlayerInfos> instance;

// Counts the open SaveBatch objects of the whole process, not of one PlayerInfos. While it is
// above 0, SaveNow does nothing.
int openBatches = 0;

// Every write is saved at once (or with its batch): there is no other save point.
void SaveNow() {
    if (openBatches == 0) PlayerPrefs::Save();
}
void WriteInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    SaveNow();
}
void WriteString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
    SaveNow();
}
int ReadInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
// Only a stored 1 reads as true; any other stored number is false.
bool ReadFlag(const std::string& key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

// Stage 2 gives "SavedTournamentStage2Rank". Reading, writing and clearing share this function, so
// the key can't drift apart between them.
std::string StageRankKey(int stage) {
    return "SavedTournamentStage" + std::to_string(stage) + "Rank";
}

}  // namespace

PlayerInfos::SaveBatch::SaveBatch() {
    ++openBatches;
}

// Batches may nest: when an inner one ends, the count goes from 2 to 1 and nothing is saved; the
// outer one takes it to 0 and saves once.
PlayerInfos::SaveBatch::~SaveBatch() {
    if (--openBatches == 0) PlayerPrefs::Save();
}

// May find the component before its Awake has run. Awake then sees itself as the instance and does
// not take itself for a duplicate.
PlayerInfos* PlayerInfos::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<PlayerInfos>();
    return instance.Get();
}

void PlayerInfos::Awake() {
    Load();
    if (instance && instance.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void PlayerInfos::OnDestroy() {
    // A duplicate being destroyed must leave the reference to the surviving instance alone.
    if (instance.Get() == this) instance = nullptr;
}

// Fills the fields from the preferences, with defaults for a first launch, and then settles three
// things that have to be written: the name, the Novice head start and the vibration setting.
void PlayerInfos::Load() {
    levelId = ReadInt("SavedLevelId", 0);
    // A number is drawn at every load, but the name built from it only counts while no name is
    // stored.
    const std::string defaultName = "You #" + std::to_string(Engine::Random::Range(1000, 9999));
    playerName = PlayerPrefs::GetString("SavedPlayerName", defaultName);
    coins = ReadInt("SavedCoins", 100);
    gems = ReadInt("SavedGems", 0);
    skillPoints = ReadInt("SavedSkillPoints", 0);
    trophies = ReadInt("SavedTrophies", 0);
    tickets = ReadInt("SavedTickets", 0);
    playerLevel = ReadInt("SavedPlayerLevel", 1);
    playerLevelProgression = ReadInt("SavedPlayerLevelProgression", 0);
    skinIndex = ReadInt("SavedSkinIndex", 0);
    hairIndex = ReadInt("SavedHairIndex", 0);
    isMale = ReadFlag("SavedIsMale", true);
    tournamentStage = ReadInt("SavedTournamentStage", 0);
    tournamentTrophies = ReadInt("SavedTournamentTrophies", 0);
    tournamentGameCount = ReadInt("SavedTournamentGameCount", 0);
    isTournamentSecondChance = ReadFlag("SavedTournamentSecondChance", false);
    previousMapPlayedIndex = ReadInt("SavedPreviousMapPlayedIndex", 0);
    newItemUnlocked = ReadFlag("SavedNewItemUnlocked", false);
    dailyRewardIndex = ReadInt("SavedDailyRewardIndex", 0);
    // The first launch stores the generated name.
    SetPlayerName(playerName);

    // The Novice bag's head start for the first finished game is granted once: relaunches
    // and reloads before the first league game must not add it again.
    // The flag and the progress go into the same save.
    if (levelId == 1 && !HasTriggered(kNoviceFirstGameTrigger)) {
        // A stored 0 means "triggered", see HasTriggered. SaveTrigger would save the flag by
        // itself, and a stop before the next line would then lose the grant for good.
        PlayerPrefs::SetInt(std::string("HasTriggered") + kNoviceFirstGameTrigger, 0);
        SetLootboxProgressCount("Novice", 2);
    }

    // Vibrations start switched off; every other setting reads as on until written.
    if (ReadInt("SettingVibrations", -1) == -1) WriteInt("SettingVibrations", 0);
}

// Reads the preference, not the field; SetTournamentTrophies keeps the two equal.
int PlayerInfos::TournamentTrophies() const {
    return ReadInt("SavedTournamentTrophies", 0);
}
// No field mirrors this rank, so it is looked up at each call.
int PlayerInfos::PlayerPreviousRank() const {
    return ReadInt("PlayerPreviousRank", 986430);
}

// Takes a change, not a new total, and stops at zero: with 30 coins, -50 gives -20 and is stored
// as 0. The log shows the requested change, not the part that was applied.
void PlayerInfos::SetCoins(int addedCoins) {
    coins += addedCoins;
    Engine::Debug::Log("SetCoins: " + std::to_string(addedCoins));
    coins = std::max(coins, 0);
    WriteInt("SavedCoins", coins);
    RaiseUpdateInfo();
}

// Works on a change like SetCoins: 5 gems and -8 end at 0.
void PlayerInfos::SetGems(int addedGems) {
    Engine::Debug::Log("SetGems: " + std::to_string(addedGems));
    gems = std::max(gems + addedGems, 0);
    WriteInt("SavedGems", gems);
    RaiseUpdateInfo();
}

void PlayerInfos::SetSkillPoints(int addedSkillPoints) {
    skillPoints += addedSkillPoints;
    WriteInt("SavedSkillPoints", skillPoints);
    RaiseUpdateInfo();
}

void PlayerInfos::SetTrophies(int addedTrophies) {
    trophies = std::max(trophies + addedTrophies, 0);
    WriteInt("SavedTrophies", trophies);
    RaiseUpdateInfo();
}

void PlayerInfos::SetTickets(int addedTickets) {
    tickets = std::max(tickets + addedTickets, 0);
    WriteInt("SavedTickets", tickets);
    RaiseUpdateInfo();
}

void PlayerInfos::SetTournamentTrophies(int addedTrophies) {
    tournamentTrophies = std::max(tournamentTrophies + addedTrophies, 0);
    WriteInt("SavedTournamentTrophies", tournamentTrophies);
    RaiseUpdateInfo();
}

// Adds to the count without raising the update event, so a display that depends on it must be
// refreshed by the caller.
void PlayerInfos::SetTournamentGameCount(int add) {
    tournamentGameCount += add;
    WriteInt("SavedTournamentGameCount", tournamentGameCount);
}

// Level 0 becomes 1 after the first completion, which is the value Load looks for before it grants
// the Novice head start.
void PlayerInfos::SetLevelCompleted() {
    SetLevelId(levelId + 1);
}

// Replaces the id outright; the setters from here to SetDailyRewardIndex store the given value
// without a range check or an update event.
void PlayerInfos::SetLevelId(int id) {
    levelId = id;
    WriteInt("SavedLevelId", levelId);
}

void PlayerInfos::SetPlayerName(const std::string& name) {
    playerName = name;
    WriteString("SavedPlayerName", playerName);
}

void PlayerInfos::SetPlayerLevel(int level) {
    playerLevel = level;
    WriteInt("SavedPlayerLevel", playerLevel);
}

void PlayerInfos::SetPlayerLevelProgression(int value) {
    playerLevelProgression = value;
    WriteInt("SavedPlayerLevelProgression", playerLevelProgression);
}

void PlayerInfos::SetSkinIndex(int index) {
    skinIndex = index;
    WriteInt("SavedSkinIndex", skinIndex);
}

void PlayerInfos::SetHairIndex(int index) {
    hairIndex = index;
    WriteInt("SavedHairIndex", hairIndex);
}

void PlayerInfos::SetIsMale(bool value) {
    isMale = value;
    WriteInt("SavedIsMale", value ? 1 : 0);
}

void PlayerInfos::SetTournamentStage(int stage) {
    tournamentStage = stage;
    WriteInt("SavedTournamentStage", tournamentStage);
}

void PlayerInfos::SetTournamentSecondChance(bool value) {
    isTournamentSecondChance = value;
    WriteInt("SavedTournamentSecondChance", value ? 1 : 0);
}

void PlayerInfos::SetPreviousMapPlayedIndex(int index) {
    previousMapPlayedIndex = index;
    WriteInt("SavedPreviousMapPlayedIndex", previousMapPlayedIndex);
}

void PlayerInfos::SetNewItemUnlocked(bool value) {
    newItemUnlocked = value;
    WriteInt("SavedNewItemUnlocked", value ? 1 : 0);
}

void PlayerInfos::SetDailyRewardIndex(int index) {
    dailyRewardIndex = index;
    WriteInt("SavedDailyRewardIndex", dailyRewardIndex);
}

// Only the preference is written, because PlayerPreviousRank reads it from there.
void PlayerInfos::SetPlayerPreviousRank(int rank) {
    WriteInt("PlayerPreviousRank", rank);
}

int PlayerInfos::GetTournamentStageRank(int stage) const {
    return ReadInt(StageRankKey(stage), 0);
}

void PlayerInfos::SetTournamentStageRank(int stage, int rank) {
    WriteInt(StageRankKey(stage), rank);
}

// Removes the ranks of stages 0 to 3, which then read as 0, and returns to stage 0 without a
// second chance. Outside a batch this saves three times; an open SaveBatch joins them into one
// save.
void PlayerInfos::ClearTournamentStageProgression() {
    for (int stage = 0; stage < 4; ++stage) PlayerPrefs::DeleteKey(StageRankKey(stage));
    SaveNow();
    SetTournamentSecondChance(false);
    SetTournamentStage(0);
}

// Adds to the stored amount: 3 owned and 2 collected give 5. An item that was never collected
// counts from 0.
void PlayerInfos::CollectItem(const std::string& itemId, int quantity) {
    WriteInt("Item" + itemId, ReadInt("Item" + itemId, 0) + quantity);
}

bool PlayerInfos::HasItem(const std::string& itemId) const {
    // An entry alone is not enough: a stored amount of 0 or less reads as not owned.
    return ReadInt("Item" + itemId, 0) > 0;
}

int PlayerInfos::GetSkillLevel(const std::string& skillId) const {
    return ReadInt("SkillLevel" + skillId, 0);
}

void PlayerInfos::SetSkillLevel(const std::string& skillId, int level) {
    WriteInt("SkillLevel" + skillId, level);
}

// An unwritten setting reads as on. "Vibrations" is the exception, because Load writes a 0 for it
// on the first launch.
bool PlayerInfos::GetSetting(const std::string& settingId) const {
    return ReadInt("Setting" + settingId, 1) == 1;
}

void PlayerInfos::SetSetting(const std::string& settingId, bool value) {
    PlayerPrefs::SetInt("Setting" + settingId, value ? 1 : 0);
    // The preference is set before the event, so a listener that calls GetSetting already gets the
    // new value.
    onUpdateSettings.Invoke();
    SaveNow();
}

// The first request for an id reads the preference and caches the count; later ones come from the
// map. A count changed directly in the preferences is therefore not noticed once its id is cached.
int PlayerInfos::GetLootboxProgressCount(const std::string& lootBoxId) {
    auto it = lootBoxProgress.find(lootBoxId);
    if (it == lootBoxProgress.end())
        it = lootBoxProgress.emplace(lootBoxId, ReadInt("LootboxProgressCount" + lootBoxId, 0))
                 .first;
    return it->second;
}

// Takes an addition, not a total: a count of 1 and an addition of 2 store 3. Map and preference
// are updated together, which keeps the cached count right.
void PlayerInfos::SetLootboxProgressCount(const std::string& lootBoxId, int addedCount) {
    const int count = GetLootboxProgressCount(lootBoxId) + addedCount;
    lootBoxProgress[lootBoxId] = count;
    WriteInt("LootboxProgressCount" + lootBoxId, count);
}

void PlayerInfos::SetLastUpdatedTime(const std::string& id) {
    // Culture-free text, so a change of device language never makes a stamp unreadable.
    WriteString("LastTriggeredTime" + id, Engine::DateTime::Now().ToStoredText());
}

// A missing or unreadable stamp comes back as the minimum date-time, so an id that was never
// stamped looks as if it was last updated very long ago. Only the unreadable case logs a warning.
Engine::DateTime PlayerInfos::GetLastUpdatedTime(const std::string& id) const {
    const std::string text = PlayerPrefs::GetString("LastTriggeredTime" + id);
    if (text.empty()) return Engine::DateTime::MinValue();
    if (auto stamp = Engine::DateTime::ParseStoredText(text)) return *stamp;
    Engine::Debug::LogWarning("PlayerInfos: unreadable time stamp \"" + text + "\" for " + id +
                              "; read as the minimum date-time");
    return Engine::DateTime::MinValue();
}

void PlayerInfos::SaveTrigger(const std::string& id) {
    WriteInt("HasTriggered" + id, 0);
}

// The stored flag is reversed: 0 means triggered, and a missing entry reads as 1, not triggered.
// Code that writes this key directly has to keep to that.
bool PlayerInfos::HasTriggered(const std::string& id) const {
    return ReadInt("HasTriggered" + id, 1) == 0;
}

// A stored count wins, then the filled remote config, then the built-in default of -1 while the
// config is still null. The fallback is not written back, so an id without a stored count follows
// a later config.
int PlayerInfos::GetGameCountTrigger(const std::string& id) const {
    const int fallback = MonetizationRemoteConfig::config
                             ? MonetizationRemoteConfig::config->playAdGameCount
                             : MonetizationRemoteConfig{}.playAdGameCount;
    return ReadInt("GameCountTrigger" + id, fallback);
}

void PlayerInfos::SetGameCountTrigger(const std::string& id, int count) {
    WriteInt("GameCountTrigger" + id, count);
}

int PlayerInfos::GetRVCount(const std::string& id) const {
    return ReadInt("RVCount" + id, 0);
}

void PlayerInfos::SetRVCount(const std::string& id, int count) {
    WriteInt("RVCount" + id, count);
}

int PlayerInfos::GetMapPlayedCount(const std::string& id) const {
    return ReadInt("MapPlayedCount" + id, 0);
}

// The first call for a map reads 0 and stores 1.
void PlayerInfos::IncrementMapPlayedCount(const std::string& id) {
    WriteInt("MapPlayedCount" + id, GetMapPlayedCount(id) + 1);
}

// Returns null for an unregistered type, a missing entry or text that is not a JSON object. The
// result carries no static type, so the caller must cast it to the same type it passed in.
std::shared_ptr<void> PlayerInfos::LoadRecord(const std::string& key,
                                              const std::type_info& type) const {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    if (!info || !info->isRecord()) {
        Engine::Debug::LogError("PlayerInfos: LoadObject of a type that is not registered (" + key +
                                ")");
        return nullptr;
    }
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return nullptr;
    Engine::JsonReadResult result;
    auto json = Engine::JsonUtility::Parse(text, &result);
    if (!json || !json->is_object()) {
        Engine::Debug::LogWarning("PlayerInfos: the saved record " + key +
                                  " is not a JSON object; ignored");
        return nullptr;
    }
    Engine::AnyRecord record = info->ReadJson(*json, result);
    // Errors inside the object are only logged; the record that was read is still returned.
    if (!result.ok()) Engine::Debug::LogWarning("PlayerInfos: " + key + ": " + result.ErrorText());
    return record.shared();
}

// The value must point to an object of exactly the given type, since the void pointer hides any
// mismatch from the compiler. For an unregistered type nothing is written and an earlier entry
// stays as it was.
void PlayerInfos::SaveRecord(const std::string& key, const std::type_info& type,
                             const void* value) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    if (!info || !info->isRecord()) {
        Engine::Debug::LogError("PlayerInfos: SaveObject of a type that is not registered (" + key +
                                ")");
        return;
    }
    WriteString(key, Engine::JsonUtility::Dump(info->WriteJson(value)));
}
