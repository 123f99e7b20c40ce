#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/DateTime.h"
#include "sdk/analytics/hub/IStorageProvider.h"

namespace Zantry::Moxel::Internal::Analytics {

// The persistent analytics counters every event draws its player context from.
class IAnalyticStorage {
public:
    virtual ~IAnalyticStorage() = default;
    // A given provider replaces the current one; then the common values are cached.
    virtual void PreLoad(std::shared_ptr<IStorageProvider> storageProvider) = 0;
    virtual int GetAppLaunchCount() = 0;
    virtual bool IsFirstAppLaunch() = 0;
    virtual void IncrementAppLaunchCount() = 0;
    // UTC; none before the first save.
    virtual std::optional<Engine::DateTime> GetFirstAppLaunchDate() = 0;
    virtual void SaveFirstAppLaunchDate() = 0;
    virtual std::optional<Engine::DateTime> GetLastActiveDate() = 0;
    virtual void SaveLastActiveDate() = 0;
    virtual int GetDaysSinceInstall() = 0;
    virtual int GetDaysSinceLastSession() = 0;
    virtual int GetActivityDays() = 0;
    virtual void IncrementGameCount() = 0;
    virtual void DecreaseGameCount() = 0;
    virtual int GetGameCount() = 0;
    virtual int IncrementSuccessfulGameCount() = 0;
    virtual int GetSuccessfulGameCount() = 0;
    virtual double GetWinRate() = 0;
    virtual bool HasWinRate() = 0;
    virtual std::string GetCurrentLevel() = 0;
    virtual void UpdateCurrentLevel(const std::string& level) = 0;
    virtual bool HasCurrentLevel() = 0;
    virtual float GetGameHighestScore() = 0;
    virtual bool HasGameHighestScore() = 0;
    // True when the score is at least the stored best (and it is then stored).
    virtual bool UpdateGameHighestScore(float score) = 0;
    virtual std::optional<std::string> GetGameRoundId() = 0;
    virtual std::string CreateRoundId() = 0;
    virtual void RestoreGameRoundId(const std::string& roundId) = 0;
    virtual void IncreaseRewardedWatchedPerGame() = 0;
    virtual void ResetRewardedWatchedPerGame() = 0;
    virtual int GetRewardedWatchedPerGame() = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
