#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DateTimeStyles : unsigned {
    None = 0,
    // A text without a zone is local time, resp. UTC time (converted to local time unless
    // AdjustToUniversal is given too).
    AssumeLocal = 1,
    AssumeUniversal = 2,
    // The result is UTC.
    AdjustToUniversal = 4,
    // "Z" gives UTC, an offset gives local time, no zone gives an unspecified kind.
    RoundtripKind = 8,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
    return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00, with the kind of
// clock it was read from. Comparisons look at the ticks only.
//
// Formats ("yyyy-MM-ddTHH:mm:ss.fffZ", "HH:mm:ss", "yyyyMMddHHmmssfff", "dd/MM/yyyy
// HH:mm:ss") take the custom specifiers y M d H h m s f F t K z and the standard ones
// d D t T g G o r s u. Local time follows the process time zone (TZ); nothing here reads
// the process locale.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The minimum date-time, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Ticks outside the representable range are clamped.
    explicit constexpr DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    // Throws ArgumentOutOfRangeException for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    // Of the instant; a local or unspecified value is taken as local time.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    DayOfWeek GetDayOfWeek() const {
        return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
    DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // The day is clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Unspecified counts as local time for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks_, kind);
    }
    // The local time zone's offset from UTC at this instant (taken as UTC).
    static TimeSpan LocalUtcOffset(DateTime utc);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // An empty format is "G". An invalid format throws FormatException.
    std::string ToString(std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::CurrentCulture()) const;

    // ISO 8601 ("2024-05-01T13:45:12.5+02:00", "2024-05-01 13:45", "2024-05-01"), HTTP dates
    // ("Tue, 15 Nov 1994 08:12:31 GMT"), and the culture's date, date-and-time and
    // 12/24-hour forms.
    static std::optional<DateTime> TryParse(
        std::string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture(),
        DateTimeStyles styles = DateTimeStyles::None);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const CultureInfo& culture,
                                                 DateTimeStyles styles = DateTimeStyles::None);

    // Date-times kept in saved state: the round-trip text "o" ("2024-05-01T13:45:12.0000000
    // +02:00" for local time), the same on every device whatever its language. Reading also
    // takes the general form of the device's culture, and then of any known culture, that
    // earlier versions wrote, as local time. None for an empty or unreadable text.
    std::string ToStoredText() const;
    static std::optional<DateTime> ParseStoredText(std::string_view text);

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
