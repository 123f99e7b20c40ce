#pragma once

#include <string>

#include "engine/storage/DateTime.h"

// The day rules of the daily rewards: one claim per calendar day of the device's local
// clock, compared by date only, so a claim at 23:59 and one at 00:01 both count, and a
// clock moved back keeps the day claimed only while its date is the stamp's.
class DailyRewardCalendar {
public:
    DailyRewardCalendar() = delete;

    static constexpr const char* kDailyRewardStampId = "daily_reward";
    static constexpr const char* kExtraRewardFlagPrefix = "extra_daily_reward_";

    enum class CardState { Claimed, Claimable, Locked };

    // Whether a stamp falls on today's date (the minimum date-time of a missing stamp never
    // does).
    static bool IsSameDay(Engine::DateTime stamp, Engine::DateTime now);
    // The one-shot flag of today's extra reward: the prefix and today at midnight in the
    // stored date-time form.
    static std::string ExtraRewardFlag(Engine::DateTime now);
    // The track in use: the first numberOfDailyRewards rewards, all of them when fewer are
    // authored (none for a negative setting).
    static int TrackLength(int numberOfDailyRewards, int authored);
    // Card i while `nextIndex` is the next reward to claim.
    static CardState GetCardState(int index, int nextIndex, bool dailyClaimed, bool extraUnlocked,
                                  bool extraClaimed);
};
