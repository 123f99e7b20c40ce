/*
 * Converts between tick counts, calendar fields and text for dates and durations. A date is a
 * count of 100-nanosecond ticks from the start of year 1 plus a kind that says how to relate it to
 * UTC. Formatting expands a one-letter format into a pattern and walks that pattern; exact parsing
 * walks the same pattern language, collects fields into a Parsed and lets Build check them and
 * settle the time zone. Looser parsing tries ISO text first and culture patterns later. Zone
 * offsets come from the process time zone, looked up at a UTC instant.
 */
#include "engine/storage/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

// Entry m - 1 is the number of days before month m, and the last entry is the length of the year.
// The difference of two neighbours is therefore the length of a month.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Used for every culture, both when writing and when reading month names.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The order has to match the numeric values of GetDayOfWeek(), which FormatCustom uses as the
// index.
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Separators are quoted so that no culture's date or time separator can replace them.
constexpr const char* kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
// GMT needs its quotes, since a bare M would be a month specifier. MatchLiteral also recognises
// the zone by receiving the quoted word whole.
constexpr const char* kRfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

struct DateParts {
    int year, month, day, dayOfYear;
};

// Peels off 400-year, 100-year, 4-year and 1-year blocks from the day count, leaving a zero-based
// day of the year in n. The year blocks count from year 1, hence the + 1 in the result.
DateParts GetDateParts(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4 although the cycle
    // has centuries 0 to 3. Without the clamp, 31 December of year 400 would land in the next
    // year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Same correction for the last day of a leap year: day 1460 of a 4-year block divided by 365
    // gives 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    // The fourth year of a block is a leap year, except in the last block of a century (y4 == 24),
    // where it is one in the fourth century alone: 2000 is, 1900 is not.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // Finds the month whose range holds n. With n = 59, a common year gives m = 3 and day 1 (1
    // March), a leap year gives m = 2 and day 59 - 31 + 1 = 29.
    int m = 1;
    while (n >= days[m]) ++m;
    return {static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), m,
            static_cast<int>(n - days[m - 1] + 1), static_cast<int>(n + 1)};
}

// The month test must come before the DaysInMonth call, which throws for a month outside 1 to 12.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// The inverse of GetDateParts for a date that has passed ValidDate; month indexes the table
// unchecked.
int64_t DateToTicks(int year, int month, int day) {
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t y = year - 1;
    // Days in the full years before this one, with their leap days, plus the days passed in this
    // year. For 1 January 1970, y is 1969 and n = 718685 + 492 - 19 + 4 = 719162.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Rounds toward negative infinity, where C++ division rounds toward zero. Half a second before the
// Unix epoch is then second -1, not second 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset of the process time zone at a UTC instant, in ticks.
int64_t OffsetTicksAt(int64_t utcTicks) {
    const std::time_t t = static_cast<std::time_t>(
        FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    // If the system cannot convert the instant, the offset is zero and local time equals UTC.
    if (!localtime_r(&t, &tm)) return 0;
    // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving time in force at
    // that instant.
    return static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// The width counts digits and not the minus sign. Longer numbers are kept whole: 7 at width 2
// gives "07", 2024 at width 3 gives "2024".
void Pad(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out.push_back('-');
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// A run of the same letter forms one specifier, so its length tells "d" from "dd" and "dddd".
int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// The returned view may point into format, the culture, storage or a literal. The caller has to
// keep the first three alive while it uses the pattern. When invariant comes back true, the
// pattern must be applied with the invariant culture.
std::string_view ExpandStandard(std::string_view format, const CultureInfo& c, std::string& storage,
                                bool& invariant) {
    invariant = false;
    // A single character is read as the name of a standard format. To use one specifier alone as a
    // custom pattern, write it with a percent sign, as in "%d".
    if (format.size() != 1) return format;
    const auto& d = c.dateTime;
    switch (format[0]) {
        case 'd':
            return d.shortDatePattern;
        case 'D':
            return d.longDatePattern;
        case 't':
            return d.shortTimePattern;
        case 'T':
            return d.longTimePattern;
        case 'g':
            // A combined pattern exists nowhere else, so it is built in the caller's string, which
            // then backs the view.
            storage = d.shortDatePattern + " " + d.shortTimePattern;
            return storage;
        case 'G':
            storage = d.shortDatePattern + " " + d.longTimePattern;
            return storage;
        case 'f':
            storage = d.longDatePattern + " " + d.shortTimePattern;
            return storage;
        case 'F':
            storage = d.longDatePattern + " " + d.longTimePattern;
            return storage;
        case 'o':
        case 'O':
            invariant = true;
            return kRoundTrip;
        case 'r':
        case 'R':
            invariant = true;
            return kRfc1123;
        case 's':
            invariant = true;
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            invariant = true;
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            BadFormat();
    }
}

// Width is the number of z letters. An offset of two hours gives "+2", "+02" and "+02:00" for
// widths 1, 2 and 3; minutes appear from width 3 on.
void AppendOffset(std::string& out, int64_t offsetTicks, int width) {
    out.push_back(offsetTicks < 0 ? '-' : '+');
    const int64_t minutes =
        (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    Pad(out, minutes / 60, width >= 2 ? 2 : 1);
    if (width >= 3) {
        out.push_back(':');
        Pad(out, minutes % 60, 2);
    }
}

// Walks the pattern one specifier at a time. Each case appends its text and moves i past what it
// used, so a new case must advance i or the loop will not end. Names come from the fixed English
// tables; the culture supplies separators and day-half designators.
std::string FormatCustom(const DateTime& dt, std::string_view f, const CultureInfo& c) {
    std::string out;
    const DateParts p = GetDateParts(dt.Ticks());
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RepeatCount(f, i);
        switch (ch) {
            case 'y':
                // Up to two letters keep the last two digits of the year: 2005 gives "5" for "y"
                // and "05" for "yy".
                if (n <= 2)
                    Pad(out, p.year % 100, n);
                else
                    Pad(out, p.year, n);
                i += static_cast<size_t>(n);
                break;
            case 'M':
                if (n <= 2)
                    Pad(out, p.month, n);
                else
                    out += n == 3 ? kMonthAbbrev[p.month - 1] : kMonthNames[p.month - 1];
                i += static_cast<size_t>(n);
                break;
            case 'd':
                if (n <= 2) {
                    Pad(out, p.day, n);
                } else {
                    const int w = static_cast<int>(dt.GetDayOfWeek());
                    out += n == 3 ? kDayAbbrev[w] : kDayNames[w];
                }
                i += static_cast<size_t>(n);
                break;
            case 'h': {
                const int h = dt.Hour() % 12;
                // The 12-hour clock has no zero: hours 0 and 12 are both written as 12, and 13
                // becomes 1.
                Pad(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
                i += static_cast<size_t>(n);
                break;
            }
            case 'H':
                Pad(out, dt.Hour(), n >= 2 ? 2 : 1);
                i += static_cast<size_t>(n);
                break;
            case 'm':
                Pad(out, dt.Minute(), n >= 2 ? 2 : 1);
                i += static_cast<size_t>(n);
                break;
            case 's':
                Pad(out, dt.Second(), n >= 2 ? 2 : 1);
                i += static_cast<size_t>(n);
                break;
            case 'f':
            case 'F': {
                if (n > 7) BadFormat();
                int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
                // A fraction holds seven digits, so the surplus low ones are cut, not rounded:
                // 1234567 ticks with "fff" become 123.
                for (int k = n; k < 7; ++k) fraction /= 10;
                std::string digits;
                Pad(digits, fraction, n);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // When the fraction vanishes, the decimal point before it goes too, so
                    // "ss.FFF" writes a whole second as "05" and not "05.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                i += static_cast<size_t>(n);
                break;
            }
            case 't': {
                const std::string& d =
                    dt.Hour() < 12 ? c.dateTime.amDesignator : c.dateTime.pmDesignator;
                if (n == 1)
                    out += d.substr(0, 1);
                else
                    out += d;
                i += static_cast<size_t>(n);
                break;
            }
            case 'K':
                // Utc writes Z and Local writes its offset. An Unspecified value writes nothing,
                // which lets a reader tell the three apart.
                if (dt.Kind() == DateTimeKind::Utc)
                    out.push_back('Z');
                else if (dt.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetTicksAt(dt.ToUniversalTime().Ticks()), 3);
                i += static_cast<size_t>(n);
                break;
            case 'z': {
                const int64_t offset = dt.Kind() == DateTimeKind::Utc
                                           ? OffsetTicksAt(dt.Ticks())
                                           : OffsetTicksAt(dt.ToUniversalTime().Ticks());
                AppendOffset(out, offset, n);
                i += static_cast<size_t>(n);
                break;
            }
            case 'g':
                out += "A.D.";
                i += static_cast<size_t>(n);
                break;
            case ':':
                out += c.dateTime.timeSeparator;
                ++i;
                break;
            case '/':
                out += c.dateTime.dateSeparator;
                ++i;
                break;
            case '\'':
            case '"': {
                const size_t close = f.find(ch, i + 1);
                if (close == std::string_view::npos) BadFormat();
                // Quoted text is copied as it stands, with no escapes inside; the other kind of
                // quote may appear in it.
                out += f.substr(i + 1, close - i - 1);
                i = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) BadFormat();
                out.push_back(f[i + 1]);
                i += 2;
                break;
            case '%':
                // Dropped from the output; it is there to make a one-specifier pattern longer than
                // one character.
                ++i;
                break;
            default:
                // Everything else is copied byte by byte, which carries multi-byte UTF-8
                // characters through unchanged.
                out.push_back(ch);
                ++i;
                break;
        }
    }
    return out;
}

// --- Parsing ----------------------------------------------------------------------------

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Returns a narrower view of the same text, so the caller's buffer must stay alive.
std::string_view TrimText(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

char LowerAscii(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    // An empty prefix counts as no match, so an empty designator cannot match at every position.
    if (prefix.empty() || s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(s[i]) != LowerAscii(prefix[i])) return false;
    return true;
}

// Fields collected from text before any check of the calendar. Parts that the text or pattern does
// not give keep these defaults, so a time alone falls on 1 January of year 1.
struct Parsed {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    int pm = -1;           // -1 no designator, 0 am, 1 pm
    bool twelveHour = false;
    bool hasZone = false;
    // Set along with hasZone when the zone was written as Z, GMT or UTC. Build uses it to tell
    // such text from a numeric offset of zero.
    bool zulu = false;
    int64_t offset = 0;  // ticks
};

// Takes as many digits as it can up to maxDigits and removes them from s. With fewer than
// minDigits it fails and leaves s alone. Callers ask for seven digits at most, so value cannot
// overflow.
bool ReadNumber(std::string_view& s, int minDigits, int maxDigits, int64_t& value) {
    int n = 0;
    value = 0;
    while (n < maxDigits && n < static_cast<int>(s.size()) && s[static_cast<size_t>(n)] >= '0' &&
           s[static_cast<size_t>(n)] <= '9') {
        value = value * 10 + (s[static_cast<size_t>(n)] - '0');
        ++n;
    }
    if (n < minDigits) return false;
    s.remove_prefix(static_cast<size_t>(n));
    return true;
}

// Accepts Z, +h, +hh, +hhmm and +hh:mm. A failure may leave s partly consumed, so the caller has
// to give up on the whole text.
bool ReadOffset(std::string_view& s, Parsed& r) {
    if (!s.empty() && (s.front() == 'Z' || s.front() == 'z')) {
        s.remove_prefix(1);
        r.hasZone = r.zulu = true;
        r.offset = 0;
        return true;
    }
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    int64_t h = 0, m = 0;
    if (!ReadNumber(s, 1, 2, h)) return false;
    if (!s.empty() && s.front() == ':') s.remove_prefix(1);
    // Minutes are optional, but once a digit follows they need two: "+0530" is 5 h 30 min, while
    // "+530" reads 53 hours, finds a lone 0 and fails.
    if (!s.empty() && s.front() >= '0' && s.front() <= '9' && !ReadNumber(s, 2, 2, m)) return false;
    if (h > 14 || m > 59) return false;
    r.hasZone = true;
    // Positive means east of UTC: "-03:30" gives -(3 * 60 + 30) = -210 minutes, in ticks.
    r.offset = (h * 60 + m) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
    return true;
}

// Takes the first name that is a prefix of the text, not the longest. Callers therefore try full
// names before abbreviations; otherwise "March" would match "Mar" and leave "ch" behind.
bool ReadName(std::string_view& s, const char* const* names, int count, int& index) {
    for (int k = 0; k < count; ++k)
        if (StartsWithIgnoreCase(s, names[k])) {
            s.remove_prefix(std::string_view(names[k]).size());
            index = k;
            return true;
        }
    return false;
}

// Compares letters without ASCII case. A space in the literal stands for one or more whitespace
// characters in the text.
bool MatchLiteral(std::string_view& s, std::string_view literal, Parsed& r) {
    for (size_t k = 0; k < literal.size(); ++k) {
        const char ch = literal[k];
        if (IsSpace(ch)) {
            if (s.empty() || !IsSpace(s.front())) return false;
            while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
            continue;
        }
        if (s.empty() || LowerAscii(s.front()) != LowerAscii(ch)) return false;
        s.remove_prefix(1);
    }
    // Reached by quoted literals in a pattern. Unquoted letters arrive here one at a time and
    // cannot form the word.
    if (literal == "GMT" || literal == "UTC") {
        r.hasZone = r.zulu = true;
        r.offset = 0;
    }
    return true;
}

// The reading counterpart of FormatCustom. It consumes s from the front as it walks the pattern
// and returns false at the first mismatch. It checks shape and not ranges: month 13 passes here
// and is refused by Build.
bool ParseWithPattern(std::string_view s, std::string_view f, const CultureInfo& c, Parsed& r) {
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RepeatCount(f, i);
        int64_t v = 0;
        switch (ch) {
            case 'y':
                if (n <= 2) {
                    if (!ReadNumber(s, 1, 2, v)) return false;
                    // Two-digit years are split at 50: 49 means 2049 and 50 means 1950.
                    r.year = static_cast<int>(v < 50 ? 2000 + v : 1900 + v);
                } else {
                    // Three letters ask for exactly three digits, four or more for exactly four.
                    if (!ReadNumber(s, n >= 4 ? 4 : n, n >= 4 ? 4 : n, v)) return false;
                    r.year = static_cast<int>(v);
                }
                break;
            case 'M':
                if (n <= 2) {
                    // One or two digits are accepted whichever of "M" and "MM" the pattern has;
                    // days and time fields work the same way.
                    if (!ReadNumber(s, 1, 2, v)) return false;
                    r.month = static_cast<int>(v);
                } else {
                    int index = 0;
                    if (!ReadName(s, kMonthNames, 12, index) &&
                        !ReadName(s, kMonthAbbrev, 12, index))
                        return false;
                    r.month = index + 1;
                }
                break;
            case 'd':
                if (n <= 2) {
                    if (!ReadNumber(s, 1, 2, v)) return false;
                    r.day = static_cast<int>(v);
                } else {
                    int index = 0;
                    // The weekday must be a known name, but it is not stored or compared with the
                    // date.
                    if (!ReadName(s, kDayNames, 7, index) && !ReadName(s, kDayAbbrev, 7, index))
                        return false;
                }
                break;
            case 'h':
            case 'H':
                if (!ReadNumber(s, 1, 2, v)) return false;
                r.hour = static_cast<int>(v);
                if (ch == 'h') r.twelveHour = true;
                break;
            case 'm':
                if (!ReadNumber(s, 1, 2, v)) return false;
                r.minute = static_cast<int>(v);
                break;
            case 's':
                if (!ReadNumber(s, 1, 2, v)) return false;
                r.second = static_cast<int>(v);
                break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                std::string_view before = s;
                // "f" needs exactly n digits, while "F" takes up to n and may find none, matching
                // text from which trailing zeros were dropped.
                if (!ReadNumber(s, ch == 'f' ? n : 0, n, v)) return false;
                const int digits = static_cast<int>(before.size() - s.size());
                // Scales what was read to ticks: "25" becomes 2500000, a quarter of a second.
                for (int k = digits; k < 7; ++k) v *= 10;
                r.fraction = v;
                break;
            }
            case 't': {
                const std::string& am = c.dateTime.amDesignator;
                const std::string& pm = c.dateTime.pmDesignator;
                const std::string_view a = n == 1 ? std::string_view(am).substr(0, 1) : am;
                const std::string_view p = n == 1 ? std::string_view(pm).substr(0, 1) : pm;
                // The longer designator is tried first, am winning a tie, so that one which is a
                // prefix of the other cannot match too early.
                if (StartsWithIgnoreCase(s, a) && a.size() >= p.size()) {
                    s.remove_prefix(a.size());
                    r.pm = 0;
                } else if (StartsWithIgnoreCase(s, p)) {
                    s.remove_prefix(p.size());
                    r.pm = 1;
                } else if (StartsWithIgnoreCase(s, a)) {
                    s.remove_prefix(a.size());
                    r.pm = 0;
                } else {
                    return false;
                }
                break;
            }
            case 'K':
                // The zone is optional for K, since Unspecified values are written without one.
                // The z specifier below insists on it.
                if (!s.empty() &&
                    (s.front() == 'Z' || s.front() == 'z' || s.front() == '+' ||
                     s.front() == '-') &&
                    !ReadOffset(s, r))
                    return false;
                break;
            case 'z':
                if (!ReadOffset(s, r)) return false;
                break;
            case ':':
                if (!MatchLiteral(s, c.dateTime.timeSeparator, r)) return false;
                break;
            case '/':
                if (!MatchLiteral(s, c.dateTime.dateSeparator, r)) return false;
                break;
            case '\'':
            case '"': {
                const size_t close = f.find(ch, i + 1);
                if (close == std::string_view::npos) return false;
                if (!MatchLiteral(s, f.substr(i + 1, close - i - 1), r)) return false;
                // Quotes, escapes and plain characters set i themselves and continue, skipping the
                // common advance by n after the switch.
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= f.size() || !MatchLiteral(s, f.substr(i + 1, 1), r)) return false;
                i += 2;
                continue;
            case '%':
                ++i;
                continue;
            default:
                if (!MatchLiteral(s, f.substr(i, 1), r)) return false;
                ++i;
                continue;
        }
        i += static_cast<size_t>(n);
    }
    // Text left over after the pattern is a failure, so a date-only pattern does not accept a date
    // with a time.
    return s.empty();
}

// Turns parsed fields into a value, or nothing if a field is out of range. A zone in the text
// takes precedence over the Assume styles, which apply to text without one.
std::optional<DateTime> Build(const Parsed& r, DateTimeStyles styles) {
    int hour = r.hour;
    if (r.twelveHour || r.pm >= 0) {
        if (r.pm >= 0) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13. Doing this here, after the
            // whole text is read, lets a designator stand before the hour, as in ko-KR.
            hour = hour % 12 + (r.pm == 1 ? 12 : 0);
        }
    }
    if (!ValidDate(r.year, r.month, r.day) || hour > 23 || r.minute > 59 || r.second > 59)
        return std::nullopt;
    const int64_t ticks = DateToTicks(r.year, r.month, r.day) + hour * TimeSpan::TicksPerHour +
                          r.minute * TimeSpan::TicksPerMinute +
                          r.second * TimeSpan::TicksPerSecond + r.fraction;
    const bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    if (r.hasZone) {
        // The fields are wall-clock time in the written zone, so removing the offset gives UTC:
        // 10:00+02:00 is 08:00 UTC.
        const DateTime utc(ticks - r.offset, DateTimeKind::Utc);
        // With RoundtripKind, Z text stays Utc while text with a numeric offset becomes Local,
        // which restores the kind that the "o" format wrote.
        if (adjust || (r.zulu && HasStyle(styles, DateTimeStyles::RoundtripKind))) return utc;
        return utc.ToLocalTime();
    }
    // If both Assume styles are given, this one wins.
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        const DateTime utc(ticks, DateTimeKind::Utc);
        return adjust ? utc : utc.ToLocalTime();
    }
    if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        const DateTime local(ticks, DateTimeKind::Local);
        return adjust ? local.ToUniversalTime() : local;
    }
    return DateTime(ticks, DateTimeKind::Unspecified);
}

// yyyy-MM-dd[(T| )HH:mm[:ss[.f+]]][Z|+hh:mm|+hhmm|+hh]
bool ParseIso(std::string_view s, Parsed& r) {
    // Field widths are fixed here, so "2024-5-1" is not ISO and is left to the culture patterns.
    // The fields may be partly filled on failure; callers then discard them.
    int64_t v = 0;
    if (!ReadNumber(s, 4, 4, v)) return false;
    r.year = static_cast<int>(v);
    if (s.empty() || s.front() != '-') return false;
    s.remove_prefix(1);
    if (!ReadNumber(s, 2, 2, v)) return false;
    r.month = static_cast<int>(v);
    if (s.empty() || s.front() != '-') return false;
    s.remove_prefix(1);
    if (!ReadNumber(s, 2, 2, v)) return false;
    r.day = static_cast<int>(v);
    if (s.empty()) return true;
    // A zone may follow the date directly, as in "2024-05-01Z"; the time is then midnight in that
    // zone.
    if (s.front() != 'T' && s.front() != 't' && s.front() != ' ')
        return ReadOffset(s, r) && s.empty();
    s.remove_prefix(1);
    if (!ReadNumber(s, 2, 2, v)) return false;
    r.hour = static_cast<int>(v);
    if (s.empty() || s.front() != ':') return false;
    s.remove_prefix(1);
    if (!ReadNumber(s, 2, 2, v)) return false;
    r.minute = static_cast<int>(v);
    if (!s.empty() && s.front() == ':') {
        s.remove_prefix(1);
        if (!ReadNumber(s, 2, 2, v)) return false;
        r.second = static_cast<int>(v);
        if (!s.empty() && (s.front() == '.' || s.front() == ',')) {
            s.remove_prefix(1);
            int64_t fraction = 0;
            int digits = 0;
            while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
                // Digits past the seventh are below one tick.
                if (digits < 7) fraction = fraction * 10 + (s.front() - '0');
                // Counts the ignored digits too, so the scaling loop below adds nothing once seven
                // or more were read. For ".5" it multiplies six times and gives 5000000 ticks.
                ++digits;
                s.remove_prefix(1);
            }
            if (digits == 0) return false;
            for (int k = digits; k < 7; ++k) fraction *= 10;
            r.fraction = fraction;
        }
    }
    if (s.empty()) return true;
    return ReadOffset(s, r) && s.empty();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // All fields are checked before any arithmetic, because DateToTicks indexes its month table
    // without a check.
    if (!ValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an "
            "un-representable DateTime.");
    ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

// The clock's count since the Unix epoch is cut to whole ticks and moved to the year 1 origin.
DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto since =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + since.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond,
                    DateTimeKind::Utc);
}

// Goes through ToUniversalTime(), so an Unspecified value is taken as local time. Rounding down
// keeps instants before 1970 in the second they belong to.
int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime().ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

int DateTime::Year() const {
    return GetDateParts(ticks_).year;
}
int DateTime::Month() const {
    return GetDateParts(ticks_).month;
}
int DateTime::Day() const {
    return GetDateParts(ticks_).day;
}
int DateTime::DayOfYear() const {
    return GetDateParts(ticks_).dayOfYear;
}

// Keeps the time of day and the kind, and shortens the day when the target month lacks it. A
// result outside years 1 to 9999 becomes the nearest end of the range.
DateTime DateTime::AddMonths(int months) const {
    const DateParts p = GetDateParts(ticks_);
    // Months on a zero-based scale. For 31 January 2024 plus one month, total is 24289, which
    // gives year 2024 and month 2; the day then drops from 31 to 29.
    int64_t total = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
    int year = static_cast<int>(total / 12);
    int month = static_cast<int>(total % 12) + 1;
    if (year < 1) return MinValue();
    if (year > 9999) return DateTime(MaxTicks, kind_);
    const int day = std::min(p.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// Local and Unspecified values are both read as wall-clock time in the process zone.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Offsets are looked up by UTC instant, which is not known yet, so the local ticks serve as a
    // first guess and the offset is looked up again at the estimate. If a zone goes from +1 to +2
    // at 01:00 UTC, local 01:30 first gets +2 and 23:30 UTC; the second lookup there gives +1 and
    // the right answer, 00:30 UTC.
    const int64_t first = OffsetTicksAt(ticks_);
    int64_t utc = ticks_ - first;
    const int64_t second = OffsetTicksAt(utc);
    if (second != first) utc = ticks_ - second;
    return DateTime(utc, DateTimeKind::Utc);
}

// An Unspecified value is read as UTC here, the opposite of ToUniversalTime(). Converting one back
// and forth therefore does not start from the same assumption.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + OffsetTicksAt(ticks_), DateTimeKind::Local);
}

// The ticks are used as UTC without looking at the kind, so a Local value must be converted first.
TimeSpan DateTime::LocalUtcOffset(DateTime utc) {
    return TimeSpan(OffsetTicksAt(utc.Ticks()));
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Throws for a bad month but accepts any year. February 2024 is 60 - 31 = 29.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    // Must live until FormatCustom returns, because pattern may be a view into it.
    std::string storage;
    bool invariant = false;
    const std::string_view pattern =
        ExpandStandard(format.empty() ? "G" : format, culture, storage, invariant);
    return FormatCustom(*this, pattern, invariant ? CultureInfo::InvariantCulture() : culture);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const CultureInfo& culture, DateTimeStyles styles) {
    std::string storage;
    bool invariant = false;
    std::string_view pattern;
    try {
        pattern = ExpandStandard(format, culture, storage, invariant);
    } catch (const FormatException&) {
        return std::nullopt;
    }
    Parsed r;
    if (!ParseWithPattern(TrimText(text), pattern,
                          invariant ? CultureInfo::InvariantCulture() : culture, r))
        return std::nullopt;
    // Without this, text ending in Z would come back converted to local time.
    if (format == "o" || format == "O") styles = styles | DateTimeStyles::RoundtripKind;
    return Build(r, styles);
}

// Tries ISO text, then the HTTP date form, then date and time patterns of the given culture, then
// the invariant ones. The given culture goes first because the same digits can differ:
// "03/04/2024" is 3 April in en-GB and 4 March in the invariant culture.
std::optional<DateTime> DateTime::TryParse(std::string_view text, const CultureInfo& culture,
                                           DateTimeStyles styles) {
    const std::string_view s = TrimText(text);
    if (s.empty()) return std::nullopt;
    Parsed iso;
    // Text of ISO shape is settled here: 2024-02-30 yields no value and no other pattern is tried.
    if (ParseIso(s, iso)) return Build(iso, styles);
    if (auto http = TryParseExact(s, "ddd, d MMM yyyy H:mm:ss 'GMT'",
                                  CultureInfo::InvariantCulture(), styles))
        return http;
    const CultureInfo* cultures[] = {&culture, &CultureInfo::InvariantCulture()};
    for (const CultureInfo* c : cultures) {
        const auto& d = c->dateTime;
        for (const std::string& pattern :
             {d.shortDatePattern + " " + d.longTimePattern,
              d.shortDatePattern + " " + d.shortTimePattern, d.shortDatePattern})
            if (auto v = TryParseExact(s, pattern, *c, styles)) return v;
        // Avoids a second pass with the same patterns when the caller passed the invariant
        // culture.
        if (c->IsInvariant()) break;
    }
    return std::nullopt;
}

// Writes a form that does not vary with the culture, such as "2024-05-01T09:05:00.0000000Z".
// ParseStoredText() reads it back with the same ticks for Utc and Unspecified values.
std::string DateTime::ToStoredText() const {
    return ToString("o", CultureInfo::InvariantCulture());
}

std::optional<DateTime> DateTime::ParseStoredText(std::string_view text) {
    const std::string_view s = TrimText(text);
    if (s.empty()) return std::nullopt;
    Parsed iso;
    if (ParseIso(s, iso)) return Build(iso, DateTimeStyles::RoundtripKind);
    // Earlier versions wrote the device culture's general form ("G"): try the culture of
    // this device first, since the text was most likely written in it, then every other.
    auto tryCulture = [&s](const CultureInfo& c) -> std::optional<DateTime> {
        const std::string pattern = c.dateTime.shortDatePattern + " " + c.dateTime.longTimePattern;
        // These patterns carry no zone, so the text is taken as local time of the process zone.
        return TryParseExact(s, pattern, c, DateTimeStyles::AssumeLocal);
    };
    const CultureInfo& current = CultureInfo::CurrentCulture();
    if (auto v = tryCulture(current)) return v;
    // The remaining cultures are tried in table order and the first that fits wins, so an
    // ambiguous day and month follow that order. The current culture is skipped by address, as it
    // has already failed.
    for (const CultureInfo* c : CultureInfo::All())
        if (c != &current)
            if (auto v = tryCulture(*c)) return v;
    return std::nullopt;
}

// --- TimeSpan -----------------------------------------------------------------------------

namespace {
// Rounds to the nearest tick: 1.5 seconds become 15000000.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Written as a negated range test so that NaN, for which both comparisons are false, throws
    // too. The limits lie just inside the int64_t range, which keeps the cast below defined.
    if (!(ticks > -9.2e18 && ticks < 9.2e18))
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(ticks));
}
}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

// Gives [-][d.]hh:mm:ss[.fffffff]. Days and fraction are left out when zero: 1 day, 2 h, 3 min and
// 4.5 s gives "1.02:03:04.5000000".
std::string TimeSpan::ToString() const {
    std::string out;
    int64_t t = ticks_;
    if (t < 0) {
        out.push_back('-');
        t = -t;
    }
    const int64_t days = t / TicksPerDay;
    if (days > 0) out += std::to_string(days) + ".";
    Pad(out, t / TicksPerHour % 24, 2);
    out.push_back(':');
    Pad(out, t / TicksPerMinute % 60, 2);
    out.push_back(':');
    Pad(out, t / TicksPerSecond % 60, 2);
    if (t % TicksPerSecond != 0) {
        out.push_back('.');
        Pad(out, t % TicksPerSecond, 7);
    }
    return out;
}

}  // namespace Engine
