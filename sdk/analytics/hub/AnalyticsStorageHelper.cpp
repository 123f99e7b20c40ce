/*
 * Keeps the analytics counters, dates, level and score in a typed cache in front of a replaceable
 * storage provider. Reads fill the cache on a miss; stored changes go to cache and provider
 * together under one mutex, and SaveStore follows once it is released. That mutex is not
 * recursive, so helpers ending in Locked need it held, while the other methods that take it must
 * be called without it. The round id and the rewarded count are held in the cache alone and do not
 * outlive the process.
 */
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"

#include <algorithm>

#include "engine/storage/Guid.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/LocalPrefsStorageProvider.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// The local calendar day of an instant, as a day number.
int LocalDayNumber(Engine::DateTime utc) {
    // Dividing the ticks of local midnight by the ticks of a day gives neighbouring dates
    // neighbouring numbers. So 23:59 and 00:01 two minutes later differ by 1, while 00:01 and
    // 23:59 of the same date differ by 0.
    return static_cast<int>(AnalyticsClock::ToLocal(utc).Date().Ticks() /
                            Engine::TimeSpan::TicksPerDay);
}
}  // namespace

AnalyticsStorageHelper::AnalyticsStorageHelper()
    : storageProvider_(std::make_shared<LocalPrefsStorageProvider>()) {}

IAnalyticStorage& AnalyticsStorageHelper::Instance() {
    static AnalyticsStorageHelper instance;
    return instance;
}

void AnalyticsStorageHelper::ResetInstance() {
    // The cast holds because Instance always returns its static object of this class. That object
    // is emptied and not replaced, so references to it stay valid.
    auto& self = static_cast<AnalyticsStorageHelper&>(Instance());
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.cache_.clear();
    self.storageProvider_ = std::make_shared<LocalPrefsStorageProvider>();
}

int AnalyticsStorageHelper::ReadIntLocked(const std::string& key, int defaultValue) {
    // An entry of another type counts as a miss and is overwritten with the int read from the
    // provider.
    if (auto it = cache_.find(key); it != cache_.end())
        if (const int* v = std::get_if<int>(&it->second)) return *v;
    const int v = storageProvider_->GetInt(key, defaultValue);
    // The default is cached as well: once a missing key was read with default 1, a later read with
    // default 0 still gives 1.
    cache_[key] = v;
    return v;
}

void AnalyticsStorageHelper::UpdateIntLocked(const std::string& key, int value) {
    cache_[key] = value;
    storageProvider_->SetInt(key, value);
}

// Every change is saved at once, so a process killed later keeps it; the save runs after the
// lock is let go.
void AnalyticsStorageHelper::SaveStore() {
    std::shared_ptr<IStorageProvider> provider;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The copied pointer keeps this provider alive through Save, even if PreLoad or
        // ResetInstance swaps in another meanwhile.
        provider = storageProvider_;
    }
    if (provider) provider->Save();
}

int AnalyticsStorageHelper::ReadInt(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    return ReadIntLocked(key, defaultValue);
}

float AnalyticsStorageHelper::ReadFloat(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end())
        if (const float* v = std::get_if<float>(&it->second)) return *v;
    const float v = storageProvider_->GetFloat(key, defaultValue);
    cache_[key] = v;
    return v;
}

std::string AnalyticsStorageHelper::ReadString(const std::string& key,
                                               const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = cache_.find(key); it != cache_.end())
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    std::string v = storageProvider_->GetString(key, defaultValue);
    cache_[key] = v;
    return v;
}

void AnalyticsStorageHelper::UpdateInt(const std::string& key, int value) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        UpdateIntLocked(key, value);
    }
    SaveStore();
}

// Always from the store, not the cache, so another writer of the key is not overwritten.
int AnalyticsStorageHelper::AddToInt(const std::string& key, int delta) {
    int v = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        v = storageProvider_->GetInt(key, 0) + delta;
        UpdateIntLocked(key, v);
    }
    SaveStore();
    return v;
}

bool AnalyticsStorageHelper::ProviderHasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return storageProvider_->HasKey(key);
}

void AnalyticsStorageHelper::PreLoad(std::shared_ptr<IStorageProvider> storageProvider) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A null argument keeps the current provider. The cache is not cleared here, so a key read
        // before the switch goes on answering with its cached value.
        if (storageProvider) storageProvider_ = std::move(storageProvider);
    }
    // The results are dropped on purpose: these calls only fill the cache. They come after the
    // block because each takes the lock itself.
    GetGameCount();
    GetCurrentLevel();
    GetAppLaunchCount();
    GetFirstAppLaunchDate();
}

int AnalyticsStorageHelper::GetAppLaunchCount() {
    return ReadInt(APP_LAUNCH_COUNT_KEY, 1);
}
bool AnalyticsStorageHelper::IsFirstAppLaunch() {
    return GetAppLaunchCount() == 1;
}
void AnalyticsStorageHelper::IncrementAppLaunchCount() {
    // The addition starts from 0 when the key is missing, while GetAppLaunchCount answers 1. The
    // first increment of a new install therefore stores 1, and IsFirstAppLaunch stays true until
    // the second.
    AddToInt(APP_LAUNCH_COUNT_KEY, 1);
}

std::optional<Engine::DateTime> AnalyticsStorageHelper::ReadDate(const std::string& key) {
    const int stamp = ReadInt(key, 0);
    // A missing key reads as 0, so 0 and negative stamps mean that no date was saved.
    if (stamp < 1) return std::nullopt;
    return Engine::DateTime::FromUnixTimeSeconds(stamp);
}

std::optional<Engine::DateTime> AnalyticsStorageHelper::GetFirstAppLaunchDate() {
    return ReadDate(FIRST_APP_LAUNCH_DATE_KEY);
}
void AnalyticsStorageHelper::SaveFirstAppLaunchDate() {
    UpdateInt(FIRST_APP_LAUNCH_DATE_KEY, AnalyticsClock::NowAsTimeStamp());
}
std::optional<Engine::DateTime> AnalyticsStorageHelper::GetLastActiveDate() {
    return ReadDate(LAST_ACTIVE_DATE_KEY);
}
void AnalyticsStorageHelper::SaveLastActiveDate() {
    UpdateInt(LAST_ACTIVE_DATE_KEY, AnalyticsClock::NowAsTimeStamp());
}

int AnalyticsStorageHelper::DaysSince(const std::string& key) {
    const auto date = ReadDate(key);
    // No saved date gives the same 0 as a date of today; callers that must tell them apart need
    // the date itself.
    if (!date) return 0;
    const int days = LocalDayNumber(AnalyticsClock::UtcNow()) - LocalDayNumber(*date);
    // A clock set back can put the saved day in the future; the negative difference is reported as
    // 0.
    return std::max(0, days);
}

int AnalyticsStorageHelper::GetDaysSinceInstall() {
    return DaysSince(FIRST_APP_LAUNCH_DATE_KEY);
}
int AnalyticsStorageHelper::GetDaysSinceLastSession() {
    return DaysSince(LAST_ACTIVE_DATE_KEY);
}

int AnalyticsStorageHelper::GetActivityDays() {
    // Worked out before the lock is taken, because it goes through ReadInt, which locks the same
    // mutex.
    const int sinceLastSession = GetDaysSinceLastSession();
    const int today = LocalDayNumber(AnalyticsClock::UtcNow());
    int days = 0;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        days = ReadIntLocked(ACTIVITY_DAYS, 0);
        // On a new install this stores 1 and marks today as counted. Without the count but with a
        // last session yesterday, it stores 1, leaves the day unmarked, and the next step raises
        // the total to 2.
        if (days == 0) {
            days = 1;
            changed = true;
            UpdateIntLocked(ACTIVITY_DAYS, days);
            // That first day is today unless the last session lies on an earlier day.
            if (sinceLastSession == 0) UpdateIntLocked(ACTIVITY_DAYS_COUNTED_DAY, today);
        }
        // Only a day after the last one counted is new: with the clock moved back, nothing.
        if (sinceLastSession >= 1 && today > ReadIntLocked(ACTIVITY_DAYS_COUNTED_DAY, 0)) {
            ++days;
            changed = true;
            // Count and counted day change under the same lock. A repeated call on that day finds
            // today no longer greater than the counted day, so the total stays, even if the last
            // active date has not been saved yet.
            UpdateIntLocked(ACTIVITY_DAYS, days);
            UpdateIntLocked(ACTIVITY_DAYS_COUNTED_DAY, today);
        }
    }
    if (changed) SaveStore();
    return days;
}

void AnalyticsStorageHelper::IncrementGameCount() {
    AddToInt(GAME_COUNT_KEY, 1);
}
void AnalyticsStorageHelper::DecreaseGameCount() {
    // Nothing stops the count at zero, so readers must expect a negative value, as GetWinRate
    // does.
    AddToInt(GAME_COUNT_KEY, -1);
}
int AnalyticsStorageHelper::GetGameCount() {
    return ReadInt(GAME_COUNT_KEY, 0);
}
int AnalyticsStorageHelper::IncrementSuccessfulGameCount() {
    return AddToInt(SUCCESSFUL_GAME_COUNT_KEY, 1);
}
int AnalyticsStorageHelper::GetSuccessfulGameCount() {
    return ReadInt(SUCCESSFUL_GAME_COUNT_KEY, 0);
}

double AnalyticsStorageHelper::GetWinRate() {
    const int games = GetGameCount();
    if (games <= 0) return 0.0;
    // The cast avoids integer division: 3 wins in 4 games give 0.75. The cap matters because games
    // can be taken back while wins cannot, so 3 wins in 2 games give 1.0.
    return std::min(1.0, static_cast<double>(GetSuccessfulGameCount()) / games);
}

bool AnalyticsStorageHelper::HasWinRate() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Asks the provider, as the cache may hold a default for a key that was never stored. Both
    // keys must exist.
    return storageProvider_->HasKey(GAME_COUNT_KEY) &&
           storageProvider_->HasKey(SUCCESSFUL_GAME_COUNT_KEY);
}

std::string AnalyticsStorageHelper::GetCurrentLevel() {
    return ReadString(CURRENT_LEVEL_KEY, "");
}
void AnalyticsStorageHelper::UpdateCurrentLevel(const std::string& level) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        cache_[CURRENT_LEVEL_KEY] = level;
        storageProvider_->SetString(CURRENT_LEVEL_KEY, level);
    }
    SaveStore();
}
bool AnalyticsStorageHelper::HasCurrentLevel() {
    return !GetCurrentLevel().empty();
}

float AnalyticsStorageHelper::GetGameHighestScore() {
    return ReadFloat(HIGHEST_SCORE_KEY, 0.0f);
}
bool AnalyticsStorageHelper::HasGameHighestScore() {
    // GetGameHighestScore caches 0 for a missing key, so only the provider can tell a stored score
    // from none.
    return ProviderHasKey(HIGHEST_SCORE_KEY);
}
bool AnalyticsStorageHelper::UpdateGameHighestScore(float score) {
    const float current = GetGameHighestScore();
    // An equal score is written too. A first score of 0 ties with the default 0, creates the key
    // and returns true, after which HasGameHighestScore holds.
    if (!(current > score)) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            cache_[HIGHEST_SCORE_KEY] = score;
            storageProvider_->SetFloat(HIGHEST_SCORE_KEY, score);
        }
        SaveStore();
    }
    return current <= score;
}

std::optional<std::string> AnalyticsStorageHelper::GetGameRoundId() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the cache is consulted, so there is no round id until CreateRoundId or
    // RestoreGameRoundId has run in this process.
    if (auto it = cache_.find(GAME_ROUND_ID_KEY); it != cache_.end())
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}
std::string AnalyticsStorageHelper::CreateRoundId() {
    std::string id = Engine::Guid::NewGuid().ToString();
    RestoreGameRoundId(id);
    return id;
}
void AnalyticsStorageHelper::RestoreGameRoundId(const std::string& roundId) {
    std::lock_guard<std::mutex> lock(mutex_);
    cache_[GAME_ROUND_ID_KEY] = roundId;
}

int AnalyticsStorageHelper::GetRewardedWatchedPerGame() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Inserts 0 only when the key is absent; an existing count is left as it is.
    auto [it, added] = cache_.try_emplace(RV_USED_KEY, 0);
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    it->second = 0;
    return 0;
}
void AnalyticsStorageHelper::IncreaseRewardedWatchedPerGame() {
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, added] = cache_.try_emplace(RV_USED_KEY, 0);
    const int* v = std::get_if<int>(&it->second);
    // An entry that is not an int counts as 0, so the result is then 1.
    it->second = (v ? *v : 0) + 1;
}
void AnalyticsStorageHelper::ResetRewardedWatchedPerGame() {
    std::lock_guard<std::mutex> lock(mutex_);
    cache_[RV_USED_KEY] = 0;
}

}  // namespace Zantry::Moxel::Internal::Analytics
