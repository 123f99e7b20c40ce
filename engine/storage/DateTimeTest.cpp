/*
 * Checks DateTime's tick arithmetic, zone conversion, formatting, parsing and stored text against
 * fixed values. The fixture pins the process to a zone two hours ahead of UTC before a test body
 * runs, and afterwards puts back both the zone and the current culture, so a body may switch
 * cultures freely. Expected local times such as 15:45 for 13:45 UTC hold only under that zone.
 * Equality of two DateTime values compares ticks alone, which is why the kind is checked
 * separately where it matters.
 */
#include "engine/storage/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <locale>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {

const CultureInfo& Culture(const char* name) {
    // The result of Find is dereferenced unchecked, so the name has to be one that Find knows.
    return *CultureInfo::Find(name);
}

const CultureInfo& Inv() {
    return CultureInfo::InvariantCulture();
}

// Local time two hours ahead of UTC, no daylight saving, for the length of a test.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        // The text is copied because the later setenv may invalidate the pointer that getenv
        // returned.
        if (tz) previousTz_ = tz;
        // POSIX zone texts give the amount added to local time to reach UTC, so minus two means
        // two hours ahead. No second zone name follows, hence no daylight saving.
        setenv("TZ", "XYZ-2", 1);
        // Makes the C library take up the changed variable at once.
        tzset();
        previousCulture_ = &CultureInfo::CurrentCulture();
    }
    void TearDown() override {
        // An unset TZ and an empty one mean different zones to the C library, so a variable that
        // was absent is removed again.
        if (hadTz_)
            setenv("TZ", previousTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        CultureInfo::SetCurrentCulture(*previousCulture_);
    }

    // Month, day, hour, minute, second and millisecond all differ, so a mix-up of two of them
    // shows in the results.
    const DateTime utc_{2024, 5, 1, 13, 45, 12, 345, DateTimeKind::Utc};

private:
    bool hadTz_ = false;
    std::string previousTz_;
    const CultureInfo* previousCulture_ = nullptr;
};

TEST_F(DateTimeTest, CountsTicksFromYearOneAndUnixTimeFrom1970) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Ticks(), 621355968000000000);
    // The Unix milliseconds times 10,000 plus the ticks at 1970: 17145711123450000 +
    // 621355968000000000.
    EXPECT_EQ(utc_.Ticks(), 638501679123450000);
    EXPECT_EQ(utc_.ToUnixTimeMilliseconds(), 1714571112345);
    EXPECT_EQ(utc_.ToUnixTimeSeconds(), 1714571112);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1714571112345), utc_);
    // A time before 1970 has a negative Unix time but still a positive tick count, so it is not
    // clamped.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-1).ToUnixTimeSeconds(), -1);

    EXPECT_EQ(utc_.Year(), 2024);
    EXPECT_EQ(utc_.Month(), 5);
    EXPECT_EQ(utc_.Day(), 1);
    // 739006 whole days have passed since 0001-01-01; adding 1 and taking the remainder by 7 gives
    // 3, Wednesday.
    EXPECT_EQ(utc_.GetDayOfWeek(), DayOfWeek::Wednesday);
    // 31 + 29 + 31 + 30 days before May in a leap year, plus 1.
    EXPECT_EQ(utc_.DayOfYear(), 122);
    // February 2024 has no 31st, so the day falls back to 29.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 31).AddDays(1), DateTime(2024, 1, 1));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);

    const int64_t before = DateTime::UtcNow().ToUnixTimeMilliseconds();
    // std::time drops the fraction of the second, so the two readings can differ by almost 1000 ms
    // even when taken together; the 2000 ms limit leaves room for that.
    const int64_t now = static_cast<int64_t>(std::time(nullptr)) * 1000;
    EXPECT_LE(std::llabs(before - now), 2000);
}

TEST_F(DateTimeTest, ConvertsBetweenLocalTimeAndUtc) {
    const DateTime local = utc_.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 15);
    EXPECT_EQ(local.ToUniversalTime(), utc_);
    // The ticks of the two values differ by two hours, yet both name the same instant, so the Unix
    // times agree.
    EXPECT_EQ(local.ToUnixTimeSeconds(), utc_.ToUnixTimeSeconds());
    EXPECT_EQ(DateTime::LocalUtcOffset(utc_), TimeSpan(2, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // Subtraction ignores the kinds and so yields the zone offset plus the short time between the
    // two clock readings.
    EXPECT_LE(
        std::llabs((DateTime::Now() - DateTime::UtcNow()).Ticks() - TimeSpan(2, 0, 0).Ticks()),
        TimeSpan::TicksPerSecond);
}

struct FormatCase {
    const char* format;
    const char* culture;
    const char* expected;
};

TEST_F(DateTimeTest, FormatsTheFormsInUse) {
    // A slash stands for the culture's date separator: the same pattern gives 01/05/2024 in one
    // row and 01.05.2024 for de-DE. Quoted text and a character after a backslash are copied
    // literally. The "r" row keeps English names even under de-DE.
    const FormatCase cases[] = {
        {"HH:mm:ss", "", "13:45:12"},
        {"yyyy-MM-ddTHH:mm:ss.fffZ", "", "2024-05-01T13:45:12.345Z"},
        {"yyyy-MM-ddTHH:mm:ss.fffZ", "fr-FR", "2024-05-01T13:45:12.345Z"},
        {"yyyy-MM-dd HH:mm:ss.fff", "fr-FR", "2024-05-01 13:45:12.345"},
        {"yyyyMMddHHmmssfff", "", "20240501134512345"},
        {"dd/MM/yyyy HH:mm:ss", "", "01/05/2024 13:45:12"},
        {"dd/MM/yyyy HH:mm:ss", "de-DE", "01.05.2024 13:45:12"},
        {"yyyyMMdd-HHmm", "", "20240501-1345"},
        {"HH:mm:ss.fff", "", "13:45:12.345"},
        {"yyyy-MM-dd", "", "2024-05-01"},
        {"hh:mm tt", "en-US", "01:45 PM"},
        {"ss.FFF", "", "12.345"},
        {"'at' H\\h", "", "at 13h"},
        {"r", "de-DE", "Wed, 01 May 2024 13:45:12 GMT"},
        {"o", "", "2024-05-01T13:45:12.3450000Z"},
        {"s", "", "2024-05-01T13:45:12"},
        {"G", "en-US", "5/1/2024 1:45:12 PM"},
        {"G", "de-DE", "01.05.2024 13:45:12"},
        {"G", "", "05/01/2024 13:45:12"},
        {"d", "fr-FR", "01/05/2024"},
        {"T", "en-GB", "13:45:12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.culture);
        EXPECT_EQ(utc_.ToString(c.format, Culture(c.culture)), c.expected);
    }
    // The "o" form ends according to the kind: Z for UTC, the offset for local time, and nothing
    // for an unspecified kind as in the next check.
    EXPECT_EQ(utc_.ToLocalTime().ToString("o", Inv()), "2024-05-01T15:45:12.3450000+02:00");
    EXPECT_EQ(DateTime(2024, 5, 1).ToString("o", Inv()), "2024-05-01T00:00:00.0000000");
    // FFF drops trailing zeros; with a zero fraction the dot before it goes too, leaving 03.
    EXPECT_EQ(DateTime(2024, 5, 1, 1, 2, 3).ToString("ss.FFF", Inv()), "03");
    EXPECT_THROW(utc_.ToString("Q", Inv()), FormatException);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    // The sign covers the whole span: 90.5 seconds are 1 minute and 30.5 seconds, with the
    // fraction written as seven digits of ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(-90.5).ToString(), "-00:01:30.5000000");
}

TEST_F(DateTimeTest, ParsesIsoHttpAndCultureForms) {
    struct Case {
        const char* text;
        DateTimeStyles styles;
        DateTime expected;
    };
    const DateTime noon(2024, 5, 1, 12, 0, 0);
    // Fraction digits past the seventh are cut, not rounded: .123456789 gives 1234567 ticks. 14:00
    // at +02:00 adjusts to 12:00 UTC, while 12:00Z without a style becomes 14:00 local time.
    const Case cases[] = {
        {"2024-05-01T12:00:00", DateTimeStyles::None, noon},
        {"2024-05-01 12:00", DateTimeStyles::None, noon},
        {"2024-05-01T12:00:00.5", DateTimeStyles::None, noon.AddMilliseconds(500)},
        {"2024-05-01T12:00:00.123456789Z", DateTimeStyles::AdjustToUniversal,
         noon.AddTicks(1234567)},
        {"2024-05-01T14:00:00+02:00", DateTimeStyles::AdjustToUniversal, noon},
        {"2024-05-01T12:00:00Z", DateTimeStyles::None, DateTime(2024, 5, 1, 14, 0, 0)},
        {"Wed, 01 May 2024 12:00:00 GMT", DateTimeStyles::AdjustToUniversal, noon},
        {"Tue, 15 Nov 1994 08:12:31 GMT", DateTimeStyles::AdjustToUniversal,
         DateTime(1994, 11, 15, 8, 12, 31)},
        {"05/01/2024 12:00:00", DateTimeStyles::None, noon},
        {"2024-05-01", DateTimeStyles::None, DateTime(2024, 5, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = DateTime::TryParse(c.text, Inv(), c.styles);
        // Ends the test on a failed parse, since the next line dereferences the result.
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Ticks(), c.expected.Ticks()) << v->ToString("o", Inv());
    }
    EXPECT_EQ(DateTime::TryParse("Wed, 01 May 2024 12:00:00 GMT", Inv(),
                                 DateTimeStyles::AdjustToUniversal)
                  ->Kind(),
              DateTimeKind::Utc);
    EXPECT_EQ(DateTime::TryParse("5/1/2024 1:45:12 PM", Culture("en-US"))->Hour(), 13);
    // The day comes first in de-DE; a month-first reading would give January.
    EXPECT_EQ(DateTime::TryParse("01.05.2024 13:45:12", Culture("de-DE"))->Month(), 5);
    for (const char* bad :
         {"", "yesterday", "2024-13-01", "2024-02-30T00:00:00", "2024-05-01T25:00",
          "2024-05-01T12:00:00+", "Wed, 01 Foo 2024 12:00:00 GMT"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::TryParse(bad, Inv()));
    }
    // With no separators in the text, the specifier widths alone split it into 2024, 05, 01, 13,
    // 45, 12 and 345. AssumeUniversal by itself would convert the result to local time, so
    // AdjustToUniversal is added.
    auto exact = DateTime::TryParseExact(
        "20240501134512345", "yyyyMMddHHmmssfff", Inv(),
        DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal);
    ASSERT_TRUE(exact);
    EXPECT_EQ(*exact, utc_);
    EXPECT_EQ(exact->Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, StoredTextSurvivesAChangeOfTheDevicesLanguage) {
    CultureInfo::SetCurrentCulture(Culture("en-US"));
    const DateTime stamp = DateTime(2024, 5, 3, 21, 7, 9, 0, DateTimeKind::Local);
    const std::string text = stamp.ToStoredText();
    EXPECT_EQ(text, "2024-05-03T21:07:09.0000000+02:00");

    // The text was written under en-US and has to read back the same under each culture in the
    // list.
    for (const CultureInfo* c : CultureInfo::All()) {
        SCOPED_TRACE(c->name);
        CultureInfo::SetCurrentCulture(*c);
        auto back = DateTime::ParseStoredText(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, stamp);
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    }
    // UTC and unspecified stamps keep their kind.
    EXPECT_EQ(DateTime::ParseStoredText(utc_.ToStoredText())->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*DateTime::ParseStoredText(utc_.ToStoredText()), utc_);
    // The minimum value has an unspecified kind, so its text carries no zone and must not be
    // shifted by the offset.
    EXPECT_EQ(DateTime::ParseStoredText(DateTime::MinValue().ToStoredText()), DateTime::MinValue());
}

TEST_F(DateTimeTest, OlderStampsInTheDeviceCultureAreStillRead) {
    // What earlier versions wrote: the general form of the culture at the time.
    struct Case {
        const char* writer;
        const char* reader;
    };
    // In the first two rows writer and reader agree; the others need the reading to go beyond the
    // reader's own culture. The en-US text puts the month first, so fr-FR must still yield 3 May
    // and not 5 March.
    const Case cases[] = {{"en-US", "en-US"},
                          {"de-DE", "de-DE"},
                          {"en-US", "fr-FR"},
                          {"ja-JP", "de-DE"},
                          {"ko-KR", "en-GB"}};
    const DateTime stamp(2024, 5, 3, 21, 7, 9, 0, DateTimeKind::Local);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.writer) + " -> " + c.reader);
        // The general form holds no zone, so the local kind checked below has to be supplied by
        // the reader.
        const std::string legacy = stamp.ToString("G", Culture(c.writer));
        CultureInfo::SetCurrentCulture(Culture(c.reader));
        auto back = DateTime::ParseStoredText(legacy);
        ASSERT_TRUE(back) << legacy;
        EXPECT_EQ(*back, stamp) << legacy;
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    }
    for (const char* unreadable : {"", "   ", "not a date", "32/13/2024 99:00:00"})
        EXPECT_FALSE(DateTime::ParseStoredText(unreadable)) << unreadable;
}

// A C++ locale that would change how standard streams write numbers.
struct CommaNumpunct : std::numpunct<char> {
    // Would turn 12.345 into 12,345 in streams that use this locale.
    char do_decimal_point() const override { return ','; }
};

TEST_F(DateTimeTest, IgnoresTheProcessLocale) {
    // The new locale takes ownership of the facet, so it is not deleted here. Streams created from
    // now on start with this locale.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    EXPECT_EQ(utc_.ToString("yyyy-MM-ddTHH:mm:ss.fffZ", Inv()), "2024-05-01T13:45:12.345Z");
    EXPECT_EQ(utc_.ToStoredText(), "2024-05-01T13:45:12.3450000Z");
    EXPECT_EQ(DateTime::ParseStoredText("2024-05-01T13:45:12.3450000Z"), utc_);
    // The fixture does not restore the C++ locale, so this line must be reached; the checks above
    // are EXPECT, which carry on after a failure.
    std::locale::global(previous);
}

}  // namespace
}  // namespace Engine
