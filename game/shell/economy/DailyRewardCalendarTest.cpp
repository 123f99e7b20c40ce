/*
 * Checks the calendar rules with fixed dates and flags, so no test reads the current time. The day
 * and card rules run as tables whose rows name themselves in a failure message. The flag and the
 * track length are checked by direct calls.
 */
#include <gtest/gtest.h>

#include "engine/storage/DateTime.h"
#include "game/shell/economy/DailyRewardCalendar.h"

namespace {

using Engine::DateTime;
using State = DailyRewardCalendar::CardState;

TEST(DailyRewardCalendarTest, ADayIsClaimedOnlyWhileTheStampHasTodaysDate) {
    struct Case {
        const char* name;
        DateTime stamp;
        DateTime now;
        bool claimed;
    };
    // The rows tell date equality apart from elapsed time and order: 23:59 and 00:01 are two
    // minutes apart yet not the same day, while a stamp at 18:00 still counts when the clock reads
    // 08:00 on that date.
    const Case cases[] = {
        {"never claimed", DateTime::MinValue(), DateTime(2024, 5, 1, 10, 0, 0), false},
        {"earlier today", DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 1, 23, 59, 59), true},
        {"23:59 then 00:01", DateTime(2024, 5, 1, 23, 59, 0), DateTime(2024, 5, 2, 0, 1, 0), false},
        {"a week later", DateTime(2024, 5, 1, 12, 0, 0), DateTime(2024, 5, 8, 12, 0, 0), false},
        {"clock moved back a day", DateTime(2024, 5, 2, 9, 0, 0), DateTime(2024, 5, 1, 9, 0, 0),
         false},
        {"clock moved back within the day", DateTime(2024, 5, 2, 18, 0, 0),
         DateTime(2024, 5, 2, 8, 0, 0), true},
        {"clock moved back a year", DateTime(2025, 5, 1, 9, 0, 0), DateTime(2024, 5, 1, 9, 0, 0),
         false},
        {"new year", DateTime(2024, 12, 31, 23, 59, 59), DateTime(2025, 1, 1, 0, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyRewardCalendar::IsSameDay(c.stamp, c.now), c.claimed) << c.name;
}

TEST(DailyRewardCalendarTest, TheExtraRewardFlagChangesWithTheDateOnly) {
    // One second after midnight and one second before the next are the far ends of a date, and
    // `next` lies just two seconds past `night`.
    const DateTime morning(2024, 5, 1, 0, 0, 1, 0, Engine::DateTimeKind::Local);
    const DateTime night(2024, 5, 1, 23, 59, 59, 0, Engine::DateTimeKind::Local);
    const DateTime next(2024, 5, 2, 0, 0, 1, 0, Engine::DateTimeKind::Local);
    const std::string flag = DailyRewardCalendar::ExtraRewardFlag(morning);
    EXPECT_EQ(flag, DailyRewardCalendar::ExtraRewardFlag(night));
    EXPECT_NE(flag, DailyRewardCalendar::ExtraRewardFlag(next));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // text after the seconds is left open.
    EXPECT_EQ(flag.rfind("extra_daily_reward_2024-05-01T00:00:00", 0), 0u) << flag;
    // The date reads back from the flag in the stored form.
    auto parsed = DateTime::ParseStoredText(flag.substr(std::string("extra_daily_reward_").size()));
    // A fatal check, because the next line dereferences the result.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Date(), morning.Date());
}

TEST(DailyRewardCalendarTest, TrackLengthIsTheSettingCappedByWhatIsAuthored) {
    EXPECT_EQ(DailyRewardCalendar::TrackLength(20, 25), 20);
    EXPECT_EQ(DailyRewardCalendar::TrackLength(20, 12), 12);
    EXPECT_EQ(DailyRewardCalendar::TrackLength(0, 20), 0);
    // The negative setting is lifted to 0 by the lower bound, not by the authored count.
    EXPECT_EQ(DailyRewardCalendar::TrackLength(-3, 20), 0);
}

TEST(DailyRewardCalendarTest, CardStates) {
    struct Case {
        int index, next;
        bool claimed, unlocked, extraClaimed;
        State expected;
    };
    // Card 2 stays claimed with every flag set, as its index is tested before the flags. Card 3
    // steps through the day: claimable, locked after the daily claim, claimable with the extra
    // unlocked, locked once that is taken. Card 4 is locked even with nothing claimed, since only
    // the next card can open.
    const Case cases[] = {
        {0, 3, false, false, false, State::Claimed},   {2, 3, true, true, true, State::Claimed},
        {3, 3, false, false, false, State::Claimable}, {3, 3, true, false, false, State::Locked},
        {3, 3, true, true, false, State::Claimable},   {3, 3, true, true, true, State::Locked},
        {4, 3, false, false, false, State::Locked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyRewardCalendar::GetCardState(c.index, c.next, c.claimed, c.unlocked,
                                                    c.extraClaimed),
                  c.expected)
            << "card " << c.index << " next " << c.next;
}

}  // namespace
