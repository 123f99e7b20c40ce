#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "sdk/analytics/hub/IAnalyticStorage.h"

namespace Zantry::Moxel::Internal::Analytics {

// The analytics counters: persisted values in the storage provider, every value read or
// written also kept in memory. One lock guards the cache and each read-modify-write, so the
// counters are safe from any thread; the lock is held only around the store itself.
//
// Day counts compare local calendar days on both sides (a stored instant and today are
// both read on the device's calendar) and never go below 0, so a clock moved back or a
// time-zone change cannot make "days since install" negative. An activity day is counted
// at most once per calendar day: the day last counted is kept under ACTIVITY_DAYS_COUNTED_DAY.
class AnalyticsStorageHelper final : public IAnalyticStorage {
public:
    static constexpr const char* GAME_COUNT_KEY = "ZantryMoxel_GameCount";
    static constexpr const char* SUCCESSFUL_GAME_COUNT_KEY = "ZantryMoxel_SuccessfulGameCount";
    static constexpr const char* CURRENT_LEVEL_KEY = "ZantryMoxel_Level";
    static constexpr const char* APP_LAUNCH_COUNT_KEY = "ZantryMoxel_AppLaunchCount";
    static constexpr const char* HIGHEST_SCORE_KEY = "ZantryMoxel_HighScore";
    static constexpr const char* FIRST_APP_LAUNCH_DATE_KEY = "ZantryMoxel_FirstAppLaunchDate";
    static constexpr const char* LAST_ACTIVE_DATE_KEY = "ZantryMoxel_LastActiveDate";
    static constexpr const char* ACTIVITY_DAYS = "Activity_Days";
    static constexpr const char* ACTIVITY_DAYS_COUNTED_DAY = "Activity_Days_LastCountedDay";
    static constexpr const char* GAME_ROUND_ID_KEY = "GameRoundId";
    static constexpr const char* RV_USED_KEY = "RvUsed";

    AnalyticsStorageHelper();

    // The process-wide store, created on first use.
    static IAnalyticStorage& Instance();
    // Empties the process-wide store's cache and gives it the default provider (tests).
    static void ResetInstance();

    void PreLoad(std::shared_ptr<IStorageProvider> storageProvider) override;
    int GetAppLaunchCount() override;
    bool IsFirstAppLaunch() override;
    void IncrementAppLaunchCount() override;
    std::optional<Engine::DateTime> GetFirstAppLaunchDate() override;
    void SaveFirstAppLaunchDate() override;
    std::optional<Engine::DateTime> GetLastActiveDate() override;
    void SaveLastActiveDate() override;
    int GetDaysSinceInstall() override;
    int GetDaysSinceLastSession() override;
    int GetActivityDays() override;
    void IncrementGameCount() override;
    void DecreaseGameCount() override;
    int GetGameCount() override;
    int IncrementSuccessfulGameCount() override;
    int GetSuccessfulGameCount() override;
    double GetWinRate() override;
    bool HasWinRate() override;
    std::string GetCurrentLevel() override;
    void UpdateCurrentLevel(const std::string& level) override;
    bool HasCurrentLevel() override;
    float GetGameHighestScore() override;
    bool HasGameHighestScore() override;
    bool UpdateGameHighestScore(float score) override;
    std::optional<std::string> GetGameRoundId() override;
    std::string CreateRoundId() override;
    void RestoreGameRoundId(const std::string& roundId) override;
    void IncreaseRewardedWatchedPerGame() override;
    void ResetRewardedWatchedPerGame() override;
    int GetRewardedWatchedPerGame() override;

private:
    using Value = std::variant<int, float, std::string>;

    // Each takes the lock.
    int ReadInt(const std::string& key, int defaultValue);
    float ReadFloat(const std::string& key, float defaultValue);
    std::string ReadString(const std::string& key, const std::string& defaultValue);
    void UpdateInt(const std::string& key, int value);
    int AddToInt(const std::string& key, int delta);
    bool ProviderHasKey(const std::string& key);
    std::optional<Engine::DateTime> ReadDate(const std::string& key);
    int DaysSince(const std::string& key);
    // Lock held.
    int ReadIntLocked(const std::string& key, int defaultValue);
    void UpdateIntLocked(const std::string& key, int value);
    void SaveStore();

    std::mutex mutex_;
    std::map<std::string, Value> cache_;
    std::shared_ptr<IStorageProvider> storageProvider_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
