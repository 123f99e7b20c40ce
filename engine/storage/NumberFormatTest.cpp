/*
 * Checks number formatting and parsing against fixed expected texts and values, mostly through
 * tables of value, format, culture and result. The cases sit at the borders where the code changes
 * its path: fixed against exponent form, exact against shortened digits, and the ends of the
 * integer ranges. Two tests change global settings, the process locale and the current culture,
 * and set them back before they end.
 */
#include "engine/storage/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/storage/StringFormat.h"

namespace Engine {
namespace {

// Looks a culture up by name, with "" for the invariant one. An unknown name throws, so a misspelt
// table row fails its test and no null pointer is dereferenced.
const CultureInfo& Culture(const char* name) {
    const CultureInfo* c = CultureInfo::Find(name);
    if (!c) throw std::runtime_error(std::string("no culture ") + name);
    return *c;
}

const CultureInfo& Inv() {
    return CultureInfo::InvariantCulture();
}

// One row: `value` written with `format` in the culture of that name must give `expected`.
struct DoubleCase {
    double value;
    const char* format;
    const char* culture;
    const char* expected;
};

TEST(NumberFormat, FormatsDoubles) {
    // The same value can differ by format: 2.675 is "2.68" by pattern, which rounds 15 significant
    // digits, and "2.67" with "F2", which sees the stored value just below 2.675. 0.125 is exact
    // in binary, so both round it up to "0.13".
    const DoubleCase cases[] = {
        // request parameters and marks: "0.##" and round trip, never the device's culture
        {0.5, "0.##", "", "0.5"},
        {2.675, "0.##", "", "2.68"},
        {1.0, "0.##", "", "1"},
        {1234.5678, "0.##", "", "1234.57"},
        {0.001, "0.##", "", "0"},
        {-0.001, "0.##", "", "0"},
        {-1.5, "0.##", "", "-1.5"},
        {0.125, "0.##", "", "0.13"},
        {1234.5, "0.##", "fr-FR", "1234,5"},
        {0.000123, "0.########", "", "0.000123"},
        {0.5, "#.##", "", ".5"},
        {1234.5, "#,##0.00", "en-US", "1,234.50"},
        {2.5, "0", "", "3"},
        {-7.0, "0.0;(0.0)", "", "(7.0)"},
        {0.1, "R", "", "0.1"},
        {1.0 / 3.0, "R", "", "0.3333333333333333"},
        {1e20, "R", "", "1E+20"},
        {1e-5, "R", "", "1E-05"},
        {123456789.125, "", "", "123456789.125"},
        {100000000000000.0, "", "", "100000000000000"},
        {1e15, "", "", "1E+15"},
        {0.0001, "", "", "0.0001"},
        {-60.0, "R", "", "-60"},
        {0.5, "", "de-DE", "0,5"},
        // fixed decimals round the exact binary value half away from zero
        {0.125, "F2", "", "0.13"},
        {2.675, "F2", "", "2.67"},
        {1.0, "F2", "", "1.00"},
        {3.14159, "F2", "de-DE", "3,14"},
        {-0.004, "F2", "", "0.00"},
        {1234.5, "N2", "en-US", "1,234.50"},
        {1234.5, "n0", "en-US", "1,235"},
        {std::numeric_limits<double>::quiet_NaN(), "", "", "NaN"},
        {-std::numeric_limits<double>::infinity(), "", "", "-Infinity"},
    };
    for (const auto& c : cases) {
        // All rows share one EXPECT_EQ line, so the trace names the row that failed.
        SCOPED_TRACE(std::string(c.format) + " " + c.culture + " " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::ToString(c.value, c.format, Culture(c.culture)), c.expected);
    }
}

// Floats must keep their own shortest digits and the limit of 7; widening them to double first
// would show digits that a float does not hold.
TEST(NumberFormat, FormatsFloatsAsFloats) {
    EXPECT_EQ(NumberFormat::ToString(0.1f, "R", Inv()), "0.1");
    // Eight digits raise the limit from 7 to 8, so the number is written out.
    EXPECT_EQ(NumberFormat::ToString(16777216.0f, "", Inv()), "16777216");
    // One digit, "1", with exponent 8 is beyond the limit of 7, so the exponent form is used.
    EXPECT_EQ(NumberFormat::ToString(1e7f, "", Inv()), "1E+07");
    EXPECT_EQ(NumberFormat::ToString(1.5e-5f, "", Inv()), "1.5E-05");
    EXPECT_EQ(NumberFormat::ToString(1.1f, "0.##", Inv()), "1.1");
    EXPECT_EQ(NumberFormat::ToString(2.5f, "", Culture("fr-FR")), "2,5");
}

// The value is a long long, which can be a different type from int64_t; the ToString template then
// forwards it.
struct IntegerCase {
    long long value;
    const char* format;
    const char* culture;
    const char* expected;
};

TEST(NumberFormat, FormatsIntegersWithTheCulturesDigitGrouping) {
    // The last row is the lowest 64-bit value, written as a subtraction because
    // 9223372036854775808 is too large for a long long literal.
    const IntegerCase cases[] = {
        {1234567, "n0", "en-US", "1,234,567"},
        {1234567, "n0", "de-DE", "1.234.567"},
        {1234567, "n0", "fr-FR", "1\u202F234\u202F567"},
        {1234567, "N0", "", "1,234,567"},
        {-1234, "n0", "en-US", "-1,234"},
        {999, "n0", "en-US", "999"},
        {5, "00", "", "05"},
        {123, "00", "", "123"},
        {5, "D2", "", "05"},
        {-5, "D3", "", "-005"},
        {7, "0", "", "7"},
        {7, "0.##", "", "7"},
        {42, "F2", "de-DE", "42,00"},
        {-9223372036854775807LL - 1, "", "", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.culture + " " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::ToString(c.value, c.format, Culture(c.culture)), c.expected);
    }
    // The largest uint64_t lies above the int64_t range and has to go through the unsigned
    // overload.
    EXPECT_EQ(NumberFormat::ToString(uint64_t{18446744073709551615ULL}, "", Inv()),
              "18446744073709551615");
    // A single letter is read as a standard format, so an unknown one throws and is not taken for
    // literal text.
    EXPECT_THROW(NumberFormat::ToString(1, "Q", Inv()), FormatException);
    // "D" is for integers only; floating-point values refuse it.
    EXPECT_THROW(NumberFormat::ToString(1.5, "D2", Inv()), FormatException);
}

TEST(NumberFormat, ParsesInvariantNumbers) {
    // The spaces are trimmed and the group separator dropped, which leaves "-1234.5e1".
    EXPECT_EQ(NumberFormat::ParseDouble(" -1,234.5e1 "), -12345.0);
    EXPECT_EQ(NumberFormat::ParseDouble("+.5"), 0.5);
    EXPECT_EQ(NumberFormat::ParseDouble("3,5", Culture("de-DE")), 3.5);
    EXPECT_EQ(NumberFormat::ParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*NumberFormat::ParseDouble("NaN")));
    // Among these, "1e" has no exponent digits, "1.2.3" has a second point, "0x10" stops at the x,
    // and ",5" has a group separator before any digit.
    for (const char* bad : {"", " ", "abc", "1e", "1.2.3", "--1", "1 2", "0x10", ",5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NumberFormat::ParseDouble(bad));
    }
    EXPECT_EQ(NumberFormat::ParseInt64(" -42 "), -42);
    EXPECT_EQ(NumberFormat::ParseInt64("-9223372036854775808"), INT64_MIN);
    // One above the largest int64_t; the same digits are valid with the minus sign in the line
    // before.
    EXPECT_FALSE(NumberFormat::ParseInt64("9223372036854775808"));
    EXPECT_FALSE(NumberFormat::ParseInt64("4.0"));
    // Fits in 64 bits, so ParseInt64 accepts it and the range check in ParseInt32 turns it down.
    EXPECT_FALSE(NumberFormat::ParseInt32("2147483648"));
    EXPECT_EQ(NumberFormat::ParseInt32("+2147483647"), 2147483647);
}

TEST(NumberFormat, RoundsHalfToEven) {
    // Covers ties on both sides of zero, values near a tie, and 1e300, which has no fraction to
    // round. The result for -0.4 is a negative zero, which compares equal to 0.
    const std::pair<double, double> cases[] = {{2.5, 2},   {3.5, 4},      {-2.5, -2}, {-3.5, -4},
                                               {0.5, 0},   {1.5, 2},      {2.4, 2},   {2.6, 3},
                                               {-0.4, -0}, {1e300, 1e300}};
    for (auto [in, out] : cases) EXPECT_EQ(NumberFormat::RoundHalfToEven(in), out) << in;
}

// A C++ locale with a comma decimal point and dot grouping, as some device locales have.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Each character is a group size as a number, so "\3" means groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, IgnoresTheProcessLocale) {
    // The locale takes ownership of the new facet and deletes it when it is no longer used.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    // Copied into a string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Where the machine has such a C locale, switch it too.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_ALL, name)) break;
    // A stream takes the global locale when it is built, so the probe has to be created after the
    // switch.
    std::ostringstream probe;
    probe << 1.5;  // the global locale is in force for new streams

    EXPECT_EQ(NumberFormat::ToString(1234.5, "0.##", Inv()), "1234.5");
    EXPECT_EQ(NumberFormat::ToString(0.1, "R", Inv()), "0.1");
    EXPECT_EQ(NumberFormat::ToString(int64_t{1234567}, "n0", Inv()), "1,234,567");
    EXPECT_EQ(NumberFormat::ParseDouble("1.25"), 1.25);
    // Format must ignore the process locale too, with and without a format after the colon.
    EXPECT_EQ(Format(Inv(), "{0} {1:F2}", 2.5, 3.14159), "2.5 3.14");

    // Both locales go back before the last check. The EXPECT macros do not leave the test on
    // failure, so this point is reached even if one of them fails.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(probe.str(), "1,5");  // the test did change the process locale
}

TEST(CultureInfo, FindsCulturesByTheirDeviceNames) {
    // Names are matched with an underscore and an encoding suffix, in lower case, and by language
    // alone.
    EXPECT_EQ(CultureInfo::Find("fr_FR.UTF-8")->name, "fr-FR");
    EXPECT_EQ(CultureInfo::Find("de-de")->name, "de-DE");
    EXPECT_EQ(CultureInfo::Find("pt")->name, "pt-BR");
    EXPECT_TRUE(CultureInfo::Find("")->IsInvariant());
    EXPECT_FALSE(CultureInfo::Find("xx-YY"));

    const CultureInfo& before = CultureInfo::CurrentCulture();
    CultureInfo::SetCurrentCulture(Culture("de-DE"));
    // No culture is passed, so the comma comes from the current culture set just before.
    EXPECT_EQ(NumberFormat::ToString(1.5), "1,5");
    EXPECT_EQ(Format("{0}", 1.5), "1,5");
    CultureInfo::SetCurrentCulture(before);
}

}  // namespace
}  // namespace Engine
