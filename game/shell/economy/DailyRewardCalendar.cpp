/*
 * Decides the daily-reward rules from its arguments alone, with the time and the claim flags
 * passed in and nothing stored.
 */
#include "game/shell/economy/DailyRewardCalendar.h"

#include <algorithm>

bool DailyRewardCalendar::IsSameDay(Engine::DateTime stamp, Engine::DateTime now) {
    if (stamp == Engine::DateTime::MinValue()) return false;
    return stamp.Date() == now.Date();
}

std::string DailyRewardCalendar::ExtraRewardFlag(Engine::DateTime now) {
    // Dropping the time of day makes 00:00:01 and 23:59:59 of one date give the same flag.
    const Engine::DateTime midnight =
        Engine::DateTime::SpecifyKind(now.Date(), Engine::DateTimeKind::Local);
    return kExtraRewardFlagPrefix + midnight.ToStoredText();
}

int DailyRewardCalendar::TrackLength(int numberOfDailyRewards, int authored) {
    // std::clamp needs an upper bound not below the lower one, so a negative authored count is
    // raised to 0 first.
    return std::clamp(numberOfDailyRewards, 0, std::max(authored, 0));
}

DailyRewardCalendar::CardState DailyRewardCalendar::GetCardState(int index, int nextIndex,
                                                                 bool dailyClaimed,
                                                                 bool extraUnlocked,
                                                                 bool extraClaimed) {
    if (index < nextIndex) return CardState::Claimed;
    // The extra reward reopens the same card: after the daily claim, card 3 is claimable again
    // while the extra is unlocked and unclaimed.
    if (index == nextIndex && (!dailyClaimed || (extraUnlocked && !extraClaimed)))
        return CardState::Claimable;
    return CardState::Locked;
}
