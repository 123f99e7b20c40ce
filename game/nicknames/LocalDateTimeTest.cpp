/*
 * Checks the epoch constant against the chrono calendar, then compares NowTicks with the system's
 * UTC clock under three time zones. ScopedZone switches the process-wide TZ variable for one loop
 * pass and restores it on destruction.
 */
#include "game/nicknames/LocalDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

TEST(LocalDateTimeTest, UnixEpochTicksCountFromTheYearOne) {
    using namespace std::chrono;
    const auto yearOne = sys_days{year{1} / January / 1};
    // Year one lies before 1970, so its count is negative and the minus sign turns it into the
    // distance to the epoch.
    EXPECT_EQ(-duration_cast<seconds>(yearOne.time_since_epoch()).count() *
                  LocalDateTime::kTicksPerSecond,
              LocalDateTime::kUnixEpochTicks);
}

// Puts TZ back as it was, so other tests see the machine's zone.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // Copied into a string, since the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(LocalDateTimeTest, TicksAreLocalTimeInTheCurrentZone) {
    struct Case {
        const char* zone;
        int64_t offsetSeconds;
    };
    // POSIX zone strings count westward, so the sign is reversed: XST-5:30 is 5.5 h ahead of UTC,
    // 5.5 * 3600 = 19800.
    for (const Case& c : {Case{"UTC0", 0}, Case{"XST-5:30", 19800}, Case{"YST8", -28800}}) {
        ScopedZone zone(c.zone);
        const int64_t ticks = LocalDateTime::NowTicks();
        const int64_t utcSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
        const int64_t localSeconds =
            (ticks - LocalDateTime::kUnixEpochTicks) / LocalDateTime::kTicksPerSecond;
        // A minute of slack covers the time between the two readings.
        EXPECT_NEAR(static_cast<double>(localSeconds - utcSeconds),
                    static_cast<double>(c.offsetSeconds), 60.0)
            << c.zone;
    }
}

}  // namespace
