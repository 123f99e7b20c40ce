/*
 * Turns one log argument into text under a placeholder format such as F2, D3 or X. ToString picks
 * the branch by the type held in value_: text and bool ignore the format, integers go to Integer,
 * and doubles are handled in place with the same Fixed and Grouped helpers. Standard parses the
 * format for both number paths, and a format or kind they do not handle falls back to the plain
 * text instead of failing.
 */
#include "sdk/core/diagnostics/FormatArg.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
// Numbers are written culture-free: "." for decimals, "," between thousands.

std::string Shortest(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), v);
    // to_chars writes no terminating zero, so the end comes from res.ptr; 1e+20 then becomes
    // 1E+20.
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string Fixed(double v, int decimals) {
    // Standard lets through at most two precision digits, so the longest text is a sign, 309
    // digits, a point and 99 decimals, which fits.
    char buf[512];
    std::snprintf(buf, sizeof(buf), "%.*f", decimals, v);
    return buf;
}

std::string Grouped(const std::string& fixed) {
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t dot = fixed.find('.');
    size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
    std::string out = fixed.substr(0, start);
    // A comma goes in where the number of integer digits still to come is a multiple of three:
    // 1234567.50 has 6 left after the 1 and 3 left after the 4, giving 1,234,567.50.
    for (size_t i = start; i < intEnd; ++i) {
        out += fixed[i];
        size_t left = intEnd - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    out += fixed.substr(intEnd);
    return out;
}

// "F2" -> ('F', 2); a missing precision gives -1. False when it is not such a format.
bool Standard(std::string_view format, char& kind, int& precision) {
    if (format.empty() || format.size() > 3) return false;
    kind = format[0];
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        auto res = std::from_chars(format.data() + 1, format.data() + format.size(), p);
        // The number must reach the end of the format, so F2x is rejected rather than read as F2.
        if (res.ec != std::errc() || res.ptr != format.data() + format.size()) return false;
        precision = p;
    }
    return true;
}

// Signed values come in `v`, unsigned ones in `u`.
std::string Integer(bool isSigned, long long v, unsigned long long u, std::string_view fmt) {
    char kind = 0;
    int precision = -1;
    const std::string plain = isSigned ? std::to_string(v) : std::to_string(u);
    if (!Standard(fmt, kind, precision)) return plain;
    switch (kind) {
        case 'D':
        case 'd': {
            // The sign is set aside so that zeros go between it and the digits: -5 under D3 gives
            // -005.
            const bool neg = isSigned && v < 0;
            std::string digits = neg ? plain.substr(1) : plain;
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, precision - digits.size(), '0');
            return (neg ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            char buf[32];
            // A negative value shows its 64-bit two's complement, so -1 under X is sixteen F
            // digits.
            const unsigned long long bits = isSigned ? static_cast<unsigned long long>(v) : u;
            std::snprintf(buf, sizeof(buf), kind == 'X' ? "%llX" : "%llx", bits);
            std::string digits = buf;
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, precision - digits.size(), '0');
            return digits;
        }
        case 'F':
        case 'f':
            return Fixed(isSigned ? static_cast<double>(v) : static_cast<double>(u),
                         precision < 0 ? 2 : precision);
        case 'N':
        case 'n':
            return Grouped(Fixed(isSigned ? static_cast<double>(v) : static_cast<double>(u),
                                 precision < 0 ? 2 : precision));
        default:
            return plain;
    }
}
}  // namespace

// The text is made here, so the argument does not refer to the exception afterwards.
FormatArg::FormatArg(const std::exception& exception)
    : value_(ExceptionExtensions::ToText(exception)) {}

std::string FormatArg::ToString(std::string_view format) const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    if (auto* i = std::get_if<long long>(&value_)) return Integer(true, *i, 0, format);
    if (auto* u = std::get_if<unsigned long long>(&value_)) return Integer(false, 0, *u, format);
    const double d = std::get<double>(value_);
    char kind = 0;
    int precision = -1;
    // NaN and infinities skip the format, since Fixed would give the C library's spelling of them.
    if (!std::isfinite(d) || !Standard(format, kind, precision)) return Shortest(d);
    switch (kind) {
        case 'F':
        case 'f':
            return Fixed(d, precision < 0 ? 2 : precision);
        case 'N':
        case 'n':
            return Grouped(Fixed(d, precision < 0 ? 2 : precision));
        default:
            return Shortest(d);
    }
}

}  // namespace Zantry::Moxel::Core::Diagnostics
