/*
 * Turns an event's JSON text into a flat map of typed values and reads single members back with a
 * default for whatever is missing or unusable. The number readers first write the value as text
 * and then parse that text, so a JSON number and a quoted number follow the same rules. Both
 * parsers share ParseDecimal, which reduces the text to a sign, digits and a power of ten. The
 * integer parser can then check range and fraction exactly, and the floating one gets a plain form
 * for from_chars. Nothing is kept between calls.
 */
#include "sdk/ads/quav/QuavSdkUtils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Zantry::QUAV::Internal {

namespace {
// Folds a null map, a missing key and a JSON null into one null result, so the readers need a
// single check. The pointer refers into the map and is valid as long as that entry is.
const QuavValue* Find(const QuavEventMap* map, std::string_view key) {
    if (!map) return nullptr;
    auto it = map->find(key);
    if (it == map->end() || std::holds_alternative<std::monostate>(it->second)) return nullptr;
    return &it->second;
}

std::string_view Trim(std::string_view s) {
    return QuavSdkUtils::TrimWhiteSpace(s);
}

// The invariant culture's currency sign, U+00A4.
constexpr std::string_view kCurrency = "\xC2\xA4";

// A number as its significant digits and a power of ten: value = digits * 10^exponent.
struct Decimal {
    // Stays set for a negative zero, which ParseInvariantDouble relies on.
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int64_t exponent = 0;
};

// Peels off the currency sign, then parentheses or a sign, and reads what is left from front to
// back. For example "(1,234.50)" becomes negative, digits "123450", exponent -2. Gives none unless
// the whole text is used up.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.starts_with(kCurrency))
        s = Trim(s.substr(kCurrency.size()));
    else if (s.ends_with(kCurrency))
        s = Trim(s.substr(0, s.size() - kCurrency.size()));
    Decimal d;
    // Allows one sign notation per number: "(-5)" and "-5-" are both refused.
    bool signSeen = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        d.negative = true;
        signSeen = true;
        s = Trim(s.substr(1, s.size() - 2));
    }
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        if (signSeen) return std::nullopt;
        d.negative = s.front() == '-';
        signSeen = true;
        s = Trim(s.substr(1));
    }
    if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
        if (signSeen) return std::nullopt;
        d.negative = s.back() == '-';
        s = Trim(s.substr(0, s.size() - 1));
    }
    size_t i = 0;
    bool anyDigit = false;
    std::string digits;
    int64_t fractionDigits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            anyDigit = true;
        } else if (c == ',' && anyDigit) {
            // Accepted after the first digit of the integer part without checking group sizes, so
            // "1,2,3" reads as 123.
            continue;  // group separator
        } else {
            break;
        }
    }
    // Fraction digits join the same string and are merely counted, so "12.5" gives "125" with one
    // fraction digit. Both "5." and ".5" pass, while a lone "." fails the digit check below.
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            digits.push_back(s[i]);
            ++fractionDigits;
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        const size_t start = i;
        // Further digits are consumed but no longer added once the exponent reaches a million. It
        // thus stays below ten million and cannot overflow, however long the text is.
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            if (exponent < 1'000'000) exponent = exponent * 10 + (s[i] - '0');
        if (i == start) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    // Leftover characters make the text invalid, as in "12px".
    if (i != s.size()) return std::nullopt;
    // "0.05" arrives as "005" and leaves "5" with exponent -2. A text of zeros leaves no digits,
    // which both parsers test for before anything else.
    const size_t firstNonZero = digits.find_first_not_of('0');
    d.digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
    d.exponent = exponent - fractionDigits;
    return d;
}

// Without a precision argument to_chars writes the shortest text that reads back as the same
// double, which fits easily in the buffer.
std::string ShortestDouble(double v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// The JSON parser stores non-negative integers as unsigned and negative ones as signed, so 5
// arrives as uint64_t and -5 as int64_t. Arrays and objects fall to the default case and are kept
// as text.
QuavValue ValueOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return std::monostate{};
        case nlohmann::json::value_t::boolean:
            return j.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return j.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            return j.get<uint64_t>();
        case nlohmann::json::value_t::number_float:
            return j.get<double>();
        case nlohmann::json::value_t::string:
            return j.get<std::string>();
        default:
            return j.dump();
    }
}
}  // namespace

std::optional<QuavEventMap> QuavSdkUtils::ParseEventMap(const std::string& json) {
    const nlohmann::json parsed = nlohmann::json::parse(json);
    if (!parsed.is_object()) return std::nullopt;
    QuavEventMap map;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) map.emplace(it.key(), ValueOf(*it));
    return map;
}

std::string QuavSdkUtils::ToInvariantString(const QuavValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(uint64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            // These texts contain no digits, so ParseDecimal refuses them and the number readers
            // fall back to their default.
            if (std::isnan(v)) return "NaN";
            if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
            return ShortestDouble(v);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

std::string QuavSdkUtils::GetStringFromDictionary(const QuavEventMap* map, std::string_view key,
                                                  const std::string& defaultValue) {
    const QuavValue* v = Find(map, key);
    if (!v) return defaultValue;
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    return ToInvariantString(*v);
}

bool QuavSdkUtils::GetBoolFromDictionary(const QuavEventMap* map, std::string_view key,
                                         bool defaultValue) {
    const QuavValue* v = Find(map, key);
    if (!v) return defaultValue;
    if (const auto* b = std::get_if<bool>(v)) return *b;
    // Needs a name of its own, because the trimmed view below points into it.
    const std::string text = ToInvariantString(*v);
    const std::string_view t = Trim(text);
    // Lowers the first argument only, so the second must already be in lower case. The cast is
    // needed because tolower is undefined for negative char values.
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (equalsIgnoringCase(t, "true")) return true;
    if (equalsIgnoringCase(t, "false")) return false;
    // Numbers end up here as well: 1 becomes the text "1" and gives the default, not true.
    return defaultValue;
}

int32_t QuavSdkUtils::GetIntFromDictionary(const QuavEventMap* map, std::string_view key,
                                           int32_t defaultValue) {
    const QuavValue* v = Find(map, key);
    if (!v) return defaultValue;
    return ParseInvariantInt(ToInvariantString(*v)).value_or(defaultValue);
}

double QuavSdkUtils::GetDoubleFromDictionary(const QuavEventMap* map, std::string_view key,
                                             double defaultValue) {
    const QuavValue* v = Find(map, key);
    if (!v) return defaultValue;
    return ParseInvariantDouble(ToInvariantString(*v)).value_or(defaultValue);
}

// Works on digits rather than through a double, so nothing is rounded. "1.50e1" has digits "150"
// and exponent -1; the dropped digit is a zero, so the result is 15. "1.5" would drop a 5 and
// gives none.
std::optional<int32_t> QuavSdkUtils::ParseInvariantInt(std::string_view text) {
    std::optional<Decimal> d = ParseDecimal(text);
    if (!d) return std::nullopt;
    std::string digits = d->digits;
    if (digits.empty()) return 0;
    if (d->exponent < 0) {
        // Only zeros may follow the decimal point.
        const auto drop = static_cast<size_t>(-d->exponent);
        // More places than digits means a value below one that is not zero, such as "0.05".
        if (drop > digits.size()) return std::nullopt;
        if (digits.find_first_not_of('0', digits.size() - drop) != std::string::npos)
            return std::nullopt;
        digits.resize(digits.size() - drop);
        if (digits.empty()) return 0;
    } else {
        // An int32_t has at most ten digits. Checking before the append keeps a text like
        // "1e999999" from building a huge string.
        if (digits.size() + static_cast<size_t>(d->exponent) > 10) return std::nullopt;
        digits.append(static_cast<size_t>(d->exponent), '0');
    }
    // Ten digits fit in an int64_t, so the loop below cannot overflow.
    if (digits.size() > 10) return std::nullopt;
    int64_t magnitude = 0;
    for (char c : digits) magnitude = magnitude * 10 + (c - '0');
    const int64_t value = d->negative ? -magnitude : magnitude;
    // Compared after the sign is applied, so "-2147483648" is accepted and "2147483648" is not.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<double> QuavSdkUtils::ParseInvariantDouble(std::string_view text) {
    std::optional<Decimal> d = ParseDecimal(text);
    if (!d) return std::nullopt;
    if (d->digits.empty()) return d->negative ? -0.0 : 0.0;
    // Rebuilds the number without separators, currency or parentheses: "(1,234.5)" becomes
    // "-12345e-1". from_chars ignores the locale, so the result does not depend on the device's
    // settings.
    const std::string normal =
        (d->negative ? "-" : "") + d->digits + "e" + std::to_string(d->exponent);
    double value = 0;
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // A number too large for a double, such as "1e400", gives none instead of infinity.
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Works on single bytes: the space and the range from tab to carriage return. The result is a view
// into the argument, so the text behind it must outlive it.
std::string_view QuavSdkUtils::TrimWhiteSpace(std::string_view s) {
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace Zantry::QUAV::Internal
