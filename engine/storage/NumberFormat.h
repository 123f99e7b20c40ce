#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/CultureInfo.h"

namespace Engine {

// Numbers as text in the formats the game and the SDK use, in a given culture:
//
//   ""  "G"  "R"   shortest text that reads back to the same value ("0.1", "1E+20")
//   "F2"  "N0"  "D2"   fixed decimals; with the culture's digit grouping; integer padding
//   "0"  "00"  "0.##"  "#,##0.00"  custom patterns: '0' a digit always shown, '#' a digit
//                      shown when significant, '.' the decimal point, ',' grouping,
//                      '\' and quotes for literal text
//
// Standard formats round the exact value half away from zero ("F2" of 0.125 is "0.13").
// Custom patterns round the value's first 15 significant digits (7 for float) half away
// from zero, so "0.##" of 2.675 is "2.68". An unknown format throws FormatException.
class NumberFormat {
public:
    static std::string ToString(int64_t value, std::string_view format = {},
                                const CultureInfo& culture = CultureInfo::CurrentCulture());
    static std::string ToString(uint64_t value, std::string_view format = {},
                                const CultureInfo& culture = CultureInfo::CurrentCulture());
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) static std::string
        ToString(T value, std::string_view format = {},
                 const CultureInfo& culture = CultureInfo::CurrentCulture()) {
        if constexpr (std::is_signed_v<T>)
            return ToString(static_cast<int64_t>(value), format, culture);
        else
            return ToString(static_cast<uint64_t>(value), format, culture);
    }
    static std::string ToString(double value, std::string_view format = {},
                                const CultureInfo& culture = CultureInfo::CurrentCulture());
    static std::string ToString(float value, std::string_view format = {},
                                const CultureInfo& culture = CultureInfo::CurrentCulture());

    // Integer text: white space around it and a leading sign allowed. None when the text
    // holds anything else or the value does not fit.
    static std::optional<int64_t> ParseInt64(
        std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());
    static std::optional<int32_t> ParseInt32(
        std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());
    // Decimal text: white space, a leading sign, digit grouping, the decimal separator and an
    // exponent allowed; also the culture's NaN and infinity symbols.
    static std::optional<double> ParseDouble(
        std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());

    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfToEven(double value);
};

}  // namespace Engine
