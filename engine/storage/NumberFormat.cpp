/*
 * Turns integers and floating-point values into text and text back into numbers, taking signs,
 * separators and symbols from a CultureInfo. A finite value to format first becomes Digits, a
 * string of decimal digits with an exponent; General, Fixed and Custom then round and lay out that
 * string, so their rounding works on decimal characters. StandardFormat decides whether a format
 * is a letter with a precision or a custom pattern, which Sections and ParsePattern take apart.
 * Parsing maps the culture's sign and separators to the plain form std::from_chars reads. Nothing
 * is kept between calls, and the process locale has no influence.
 */
#include "engine/storage/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

// A decimal number as digits: value = 0.d1d2d3... x 10^exponent, so `exponent` digits
// stand before the decimal point. Zero has no digits.
struct Digits {
    // Kept apart from the digits and left set when rounding reaches zero, so code that writes a
    // sign tests IsZero() as well.
    bool negative = false;
    // Characters '0' to '9'. After Trim() neither end holds a zero: 1500 is "15" with exponent 4.
    std::string digits;
    // May be negative or larger than the digit count: 0.05 is "5" with exponent -1.
    int exponent = 0;

    // Relies on Trim() having run, since a digit string such as "000" is not empty.
    bool IsZero() const { return digits.empty(); }
    // Restores the form the other functions expect. Dropping trailing zeros leaves the value
    // alone, but each leading zero dropped must lower the exponent: "05" with exponent 1 and "5"
    // with exponent 0 are both 0.5.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        exponent -= static_cast<int>(lead);
        if (digits.empty()) exponent = 0;
    }
    // Keeps `decimals` digits after the point, the dropped part rounded half away from zero.
    void RoundAt(int decimals) {
        // The count of digits to keep, which is also the index of the first dropped one. 2.675 has
        // exponent 1, so two decimals keep 3 digits and digits[3], the '5', decides.
        const long keep = static_cast<long>(exponent) + decimals;
        // The value is then below a tenth of the last kept place and cannot round up: 0.0004 at
        // two decimals has exponent -3 and keep -1.
        if (keep < 0) {
            digits.clear();
            exponent = 0;
            return;
        }
        if (keep >= static_cast<long>(digits.size())) return;
        // Looking at one digit is enough for half away from zero, because whatever follows a '5'
        // only makes the dropped part larger. With keep 0 the first digit decides.
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            long i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            // The carry ran past the first digit, or no digit was kept. 9.99 at one decimal goes
            // from "99" to "00" and then "100" with exponent 2, which is 10; 0.6 at none becomes
            // "1" with exponent 1.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        // A carry leaves zeros at the end, and cutting can expose zeros that stood inside the
        // number. If nothing is left, this also resets the exponent.
        Trim();
    }
};

// Parses to_chars' scientific output "d.ddde+XX".
Digits FromScientific(const char* begin, const char* end, bool negative) {
    Digits d;
    d.negative = negative;
    const char* e = begin;
    while (e < end && *e != 'e') ++e;
    // Collects the mantissa digits and passes over the decimal point.
    for (const char* p = begin; p < e; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int exp = 0;
    if (e < end) {
        const char* p = e + 1;
        // std::from_chars accepts a minus sign but not a plus, so the plus has to be skipped.
        if (p < end && *p == '+') ++p;
        std::from_chars(p, end, exp);
    }
    // Scientific form has one digit before the point and Digits has none, hence the extra one:
    // "1.5e+03" becomes "15" with exponent 4.
    d.exponent = exp + 1;
    d.Trim();
    return d;
}

// The fewest digits that read back to the same value of type F. The type matters: 0.1f gives "1"
// here, but widened to double it would give 0.10000000149011612.
template <class F>
Digits ShortestDigits(F v) {
    char buf[64];
    // The sign is removed before printing and passed on separately, so the text holds only the
    // magnitude.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientific(buf, r.ptr, std::signbit(v));
}

// Rounds to `count` significant digits. This hides binary noise: 2.675 is stored slightly below
// that value, but 15 digits give "2675" after trimming.
Digits SignificantDigits(double v, int count) {
    char buf[64];
    // The precision counts the digits after the first one, so it is one less than the total.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                           count - 1);
    return FromScientific(buf, r.ptr, std::signbit(v));
}

// Every digit of the binary value (a double has at most 767 significant ones).
Digits ExactDigits(double v) {
    // Room for 771 digits, the point and an exponent of at most five characters, such as "e-308".
    std::vector<char> buf(800);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v),
                           std::chars_format::scientific, 770);
    return FromScientific(buf.data(), r.ptr, std::signbit(v));
}

// Takes the magnitude unsigned, so that the full uint64_t range and the magnitude of the lowest
// int64_t both fit.
Digits IntegerDigits(uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

std::string Grouped(const std::string& integer, const std::string& separator) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        // Counts from the right: a separator goes in where the digits still to come are a multiple
        // of three. For "1234567" that is before indexes 1 and 4.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out.push_back(integer[i]);
    }
    return out;
}

// The integer and fraction digit texts of a rounded number.
void Split(const Digits& d, std::string& integer, std::string& fraction) {
    integer.clear();
    fraction.clear();
    // Zero leaves both texts empty. The callers decide whether a "0" appears.
    if (d.IsZero()) return;
    if (d.exponent > 0) {
        const size_t e = static_cast<size_t>(d.exponent);
        integer = d.digits.substr(0, std::min(e, d.digits.size()));
        // Puts back the trailing zeros that Trim() removed: "15" with exponent 4 is "1500".
        if (e > d.digits.size()) integer.append(e - d.digits.size(), '0');
        if (e < d.digits.size()) fraction = d.digits.substr(e);
    } else {
        // For a value below 1 the integer text stays empty, and the zeros after the point come
        // from the exponent: "5" with exponent -1 gives "05".
        fraction.assign(static_cast<size_t>(-d.exponent), '0');
        fraction += d.digits;
    }
}

// Takes its Digits by value because RoundAt changes them.
std::string Fixed(Digits d, int decimals, bool group, const CultureInfo& c) {
    d.RoundAt(decimals);
    std::string integer, fraction;
    Split(d, integer, fraction);
    if (integer.empty()) integer = "0";
    // Trimmed digits carry no final zeros, so they are filled up here: 1234.5 at two decimals has
    // the fraction "5" and needs "50". RoundAt has made sure that it is never longer than
    // `decimals`.
    if (static_cast<int>(fraction.size()) < decimals)
        fraction.append(static_cast<size_t>(decimals) - fraction.size(), '0');
    // Tested after rounding, so that -0.004 at two decimals gives "0.00" without a sign.
    std::string out = d.negative && !d.IsZero() ? c.number.negativeSign : "";
    out += group ? Grouped(integer, c.number.groupSeparator) : integer;
    if (decimals > 0) out += c.number.decimalSeparator + fraction;
    return out;
}

// The general form: fixed notation unless the value has more integer digits than
// max(its digits, precision) or is below 0.0001.
std::string General(const Digits& d, int precision, const CultureInfo& c) {
    if (d.IsZero()) return "0";
    const int sciExp = d.exponent - 1;
    // A value with more digits than the precision stays in fixed form as long as all its integer
    // digits are known: the float 16777216 has 8 digits against a limit of 7 and is written out.
    const int maxDigits = std::max(static_cast<int>(d.digits.size()), precision);
    std::string out = d.negative ? c.number.negativeSign : "";
    // With a limit of 15, 1e14 has exponent 15 and is written in full, while 1e15 has 16 and
    // becomes "1E+15". At the low end 0.0001 has exponent -3 and stays fixed; 0.00001 has -4.
    if (d.exponent > maxDigits || d.exponent < -3) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) out += c.number.decimalSeparator + d.digits.substr(1);
        const int a = sciExp < 0 ? -sciExp : sciExp;
        out += sciExp < 0 ? "E-" : "E+";
        // The exponent is shown with at least two digits, as in "1E-05".
        if (a < 10) out.push_back('0');
        out += std::to_string(a);
        return out;
    }
    std::string integer, fraction;
    Split(d, integer, fraction);
    out += integer.empty() ? "0" : integer;
    if (!fraction.empty()) out += c.number.decimalSeparator + fraction;
    return out;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatException("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// "F2" -> ('F', 2); none for a custom pattern.
bool StandardFormat(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    const char l = format[0];
    if (!((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'))) return false;
    // -1 tells the caller that no precision was given, so that it can apply its own default.
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        auto r = std::from_chars(format.data() + 1, format.data() + format.size(), p);
        // A letter followed by something other than a number is left to the custom patterns: in
        // "x#" the x is literal text.
        if (r.ec != std::errc() || r.ptr != format.data() + format.size()) return false;
        precision = p;
    }
    // Callers then switch on upper case only, so "n0" and "N0" mean the same.
    letter = static_cast<char>(l >= 'a' ? l - 'a' + 'A' : l);
    return true;
}

// A custom pattern ("0.##", "#,##0", "00"), one section of it.
struct Pattern {
    // Literal text around the number, with quotes and escapes already resolved.
    std::string prefix, suffix;
    // Counts each placeholder from the first '0' on, so "#,##0" gives 1 and "0#" gives 2.
    int integerMin = 0;   // digits always shown before the point
    // The position of the last '0' after the point: "0.0#" gives 1 and "0.#0" gives 2.
    int fractionMin = 0;  // digits always shown after it
    int fractionMax = 0;  // digits shown at most
    bool grouping = false;
};

// Splits a pattern at each ';' that is neither quoted nor escaped. Quotes and backslashes stay in
// the text because ParsePattern still has to read them. The result has at least one section, even
// for an empty format.
std::vector<std::string> Sections(std::string_view format) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '\\' && i + 1 < format.size()) {
            // Copies the escape and its character together, so that an escaped ';' or quote does
            // not act as one.
            out.back().push_back(ch);
            out.back().push_back(format[++i]);
            continue;
        } else if (ch == ';') {
            out.emplace_back();
            continue;
        }
        out.back().push_back(ch);
    }
    return out;
}

// Reads one section in a single pass. Text before the first placeholder or point becomes the
// prefix, and text still held at the end becomes the suffix.
Pattern ParsePattern(std::string_view s) {
    Pattern p;
    bool inNumber = false, afterPoint = false, sawPlaceholder = false, firstZero = false;
    bool pendingComma = false;
    std::string literal;
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '0' || ch == '#') {
            if (!inNumber) {
                p.prefix += literal;
                literal.clear();
            }
            inNumber = true;
            sawPlaceholder = true;
            if (afterPoint) {
                ++p.fractionMax;
                if (ch == '0') p.fractionMin = p.fractionMax;
            } else {
                // A comma means grouping only if an integer placeholder follows it, so it is held
                // as pending until one does.
                if (pendingComma) p.grouping = true;
                pendingComma = false;
                // Once a '0' is seen, later '#' placeholders before the point also count as digits
                // that must be shown.
                if (ch == '0') firstZero = true;
                if (firstZero) ++p.integerMin;
            }
            continue;
        }
        if (ch == '.' && !afterPoint) {
            if (!inNumber) {
                p.prefix += literal;
                literal.clear();
            }
            inNumber = true;
            afterPoint = true;
            continue;
        }
        if (ch == ',' && inNumber && !afterPoint) {
            pendingComma = sawPlaceholder;
            continue;
        }
        if (ch == '\\' && i + 1 < s.size()) {
            literal.push_back(s[++i]);
        } else if (ch == '\'' || ch == '"') {
            const size_t close = s.find(ch, i + 1);
            // An unclosed quote runs to the end of the section.
            const size_t end = close == std::string_view::npos ? s.size() : close;
            literal += s.substr(i + 1, end - i - 1);
            i = end;
        } else {
            literal.push_back(ch);
        }
    }
    if (inNumber)
        p.suffix = literal;
    else
        p.prefix = literal;
    return p;
}

// Formats by pattern. The first section is for positive values, the second for negative ones and
// the third for zero. The section depends on the rounded value, so rounding comes before the
// choice.
std::string Custom(Digits d, std::string_view format, const CultureInfo& c) {
    const std::vector<std::string> sections = Sections(format);
    const std::string* section = &sections[0];
    bool sign = true;
    Pattern p = ParsePattern(*section);
    Digits rounded = d;
    rounded.RoundAt(p.fractionMax);
    // A small value that rounds to nothing counts as zero here, whatever its sign.
    if (sections.size() >= 3 && rounded.IsZero()) {
        section = &sections[2];
    } else if (sections.size() >= 2 && d.negative && !rounded.IsZero()) {
        section = &sections[1];
        // The negative section shows the sign in its own way: -7 in "0.0;(0.0)" is "(7.0)", not
        // "-(7.0)".
        sign = false;
    }
    if (section != &sections[0]) {
        p = ParsePattern(*section);
        // Starts again from the unrounded digits, since the chosen section may ask for more
        // decimals than the first one.
        rounded = d;
        rounded.RoundAt(p.fractionMax);
    }
    std::string integer, fraction;
    Split(rounded, integer, fraction);
    // Without a '0' before the point an empty integer text stays empty, so 0.5 in "#.##" is ".5".
    if (static_cast<int>(integer.size()) < p.integerMin)
        integer.insert(0, static_cast<size_t>(p.integerMin) - integer.size(), '0');
    if (static_cast<int>(fraction.size()) < p.fractionMin)
        fraction.append(static_cast<size_t>(p.fractionMin) - fraction.size(), '0');
    std::string out = sign && rounded.negative && !rounded.IsZero() ? c.number.negativeSign : "";
    out += p.prefix;
    out += p.grouping ? Grouped(integer, c.number.groupSeparator) : integer;
    // The separator appears only with a fraction: 1 in "0.##" is "1", not "1.".
    if (!fraction.empty()) out += c.number.decimalSeparator + fraction;
    out += p.suffix;
    return out;
}

std::string FormatInteger(const Digits& d, std::string_view format, const CultureInfo& c) {
    char letter = 0;
    int precision = -1;
    // The limit of 1000 lies far above the 20 digits of the largest uint64_t, so integers are
    // never written with an exponent.
    if (format.empty()) return General(d, 1000, c);
    if (!StandardFormat(format, letter, precision)) return Custom(d, format, c);
    switch (letter) {
        case 'G':
        case 'R':
            return General(d, 1000, c);
        case 'D': {
            std::string integer, fraction;
            Split(d, integer, fraction);
            if (integer.empty()) integer = "0";
            // The precision counts digits and not the sign, which is added afterwards: -5 with
            // "D3" is "-005".
            if (precision > static_cast<int>(integer.size()))
                integer.insert(0, static_cast<size_t>(precision) - integer.size(), '0');
            return (d.negative && !d.IsZero() ? c.number.negativeSign : "") + integer;
        }
        case 'F':
            return Fixed(d, precision < 0 ? 2 : precision, false, c);
        case 'N':
            return Fixed(d, precision < 0 ? 2 : precision, true, c);
        default:
            BadFormat(format);
    }
}

template <class F>
std::string FormatFloating(F v, std::string_view format, const CultureInfo& c) {
    // NaN and infinity must leave before the digit functions: to_chars writes them as letters, and
    // FromScientific would find no digits and return zero.
    if (std::isnan(v)) return c.number.nanSymbol;
    if (std::isinf(v)) return v > 0 ? c.number.positiveInfinity : c.number.negativeInfinity;
    constexpr bool single = std::is_same_v<F, float>;
    constexpr int generalLimit = single ? 7 : 15;
    char letter = 0;
    int precision = -1;
    // An empty format is handled first because StandardFormat refuses it and it would be taken for
    // a pattern.
    if (format.empty()) return General(ShortestDigits(v), generalLimit, c);
    // Patterns work on the shortened digits, while F and N below use the exact ones. That is why
    // 2.675 is "2.68" with "0.##" but "2.67" with "F2".
    if (!StandardFormat(format, letter, precision))
        return Custom(SignificantDigits(static_cast<double>(v), single ? 7 : 15), format, c);
    switch (letter) {
        case 'G':
            // "G" alone and "G0" fall through to the shortest form.
            if (precision > 0) {
                Digits d = SignificantDigits(static_cast<double>(v), precision);
                return General(d, precision, c);
            }
            [[fallthrough]];
        case 'R':
            return General(ShortestDigits(v), generalLimit, c);
        case 'F':
            return Fixed(ExactDigits(static_cast<double>(v)), precision < 0 ? 2 : precision, false,
                         c);
        case 'N':
            return Fixed(ExactDigits(static_cast<double>(v)), precision < 0 ? 2 : precision, true,
                         c);
        default:
            BadFormat(format);
    }
}

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    // A no-break space is common around numbers in some cultures.
    while (s.size() >= 2 && s.substr(0, 2) == "\xC2\xA0") s.remove_prefix(2);
    while (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0") s.remove_suffix(2);
    return s;
}

// An empty prefix never matches. Otherwise a culture with an empty group separator would make the
// loop in ParseDouble spin without consuming text.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return !prefix.empty() && s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string NumberFormat::ToString(int64_t value, std::string_view format,
                                   const CultureInfo& culture) {
    const bool negative = value < 0;
    // Negating the lowest int64_t directly would overflow. Adding 1 first keeps the negation in
    // range and the last 1 is added unsigned: -5 goes to -4, 4 and then 5.
    const uint64_t magnitude =
        negative ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    return FormatInteger(IntegerDigits(magnitude, negative), format, culture);
}

std::string NumberFormat::ToString(uint64_t value, std::string_view format,
                                   const CultureInfo& culture) {
    return FormatInteger(IntegerDigits(value, false), format, culture);
}

std::string NumberFormat::ToString(double value, std::string_view format,
                                   const CultureInfo& culture) {
    return FormatFloating(value, format, culture);
}

std::string NumberFormat::ToString(float value, std::string_view format,
                                   const CultureInfo& culture) {
    return FormatFloating(value, format, culture);
}

std::optional<int64_t> NumberFormat::ParseInt64(std::string_view text, const CultureInfo& culture) {
    std::string_view s = Trim(text);
    bool negative = false;
    // The culture's own sign comes first because it may be longer than one byte; plain '+' and '-'
    // work in every culture.
    if (StartsWith(s, culture.number.negativeSign)) {
        negative = true;
        s.remove_prefix(culture.number.negativeSign.size());
    } else if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Only one sign is taken, so "--1" and a lone "-" end here.
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    uint64_t magnitude = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // Refuses overflow and leftover characters alike. Group separators are leftovers too, so
    // "1,234" is no integer.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    if (negative) {
        // The negative side reaches one further than the positive: 9223372036854775808 is accepted
        // only with a minus sign.
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1)
            return std::nullopt;
        // Subtracts 1 before the cast, because the largest allowed magnitude does not fit in
        // int64_t.
        return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
    }
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::optional<int32_t> NumberFormat::ParseInt32(std::string_view text, const CultureInfo& culture) {
    auto v = ParseInt64(text, culture);
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text, const CultureInfo& culture) {
    std::string_view s = Trim(text);
    const auto& n = culture.number;
    const auto& inv = CultureInfo::InvariantCulture().number;
    // The symbols are compared with the whole text before a sign is stripped, as a negative
    // infinity symbol can contain one. The invariant symbols are accepted in each culture.
    for (const auto* info : {&n, &inv}) {
        if (s == info->nanSymbol) return std::numeric_limits<double>::quiet_NaN();
        if (s == info->positiveInfinity) return std::numeric_limits<double>::infinity();
        if (s == info->negativeInfinity) return -std::numeric_limits<double>::infinity();
    }
    // The number rewritten for std::from_chars, with '.' as its point, no grouping and no leading
    // plus.
    std::string ascii;
    if (StartsWith(s, n.negativeSign)) {
        ascii.push_back('-');
        s.remove_prefix(n.negativeSign.size());
    } else if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        if (s.front() == '-') ascii.push_back('-');
        s.remove_prefix(1);
    }
    bool digits = false, point = false;
    while (!s.empty()) {
        const char ch = s.front();
        if (ch >= '0' && ch <= '9') {
            ascii.push_back(ch);
            digits = true;
            s.remove_prefix(1);
        } else if (!point && StartsWith(s, n.decimalSeparator)) {
            ascii.push_back('.');
            point = true;
            s.remove_prefix(n.decimalSeparator.size());
        } else if (!point && digits && StartsWith(s, n.groupSeparator)) {
            s.remove_prefix(n.groupSeparator.size());
        } else {
            break;
        }
    }
    // At least one digit is needed on either side of the point: ".5" passes and "." does not.
    if (!digits) return std::nullopt;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        ascii.push_back('e');
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            // Unlike a leading plus, a plus in the exponent is accepted by std::from_chars.
            ascii.push_back(s.front());
            s.remove_prefix(1);
        }
        bool expDigits = false;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            ascii.push_back(s.front());
            s.remove_prefix(1);
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (!s.empty()) return std::nullopt;
    double value = 0;
    auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (r.ptr != ascii.data() + ascii.size()) return std::nullopt;
    // Out of range reads as infinity or zero, the way number parsers of managed runtimes do.
    if (r.ec == std::errc::result_out_of_range) {
        const bool tiny = ascii.find("e-") != std::string::npos;
        const bool negative = !ascii.empty() && ascii[0] == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (r.ec != std::errc()) return std::nullopt;
    return value;
}

double NumberFormat::RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double r = std::round(value);
    // std::round moves halves away from zero, so exact halves take another way. Half of such a
    // value ends in .25 or .75 and is no tie: 2.5 gives 1.25, 1 and 2, while 3.5 gives 1.75, 2 and
    // 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return r;
}

}  // namespace Engine
