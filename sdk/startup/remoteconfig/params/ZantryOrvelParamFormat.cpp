/*
 * Converts doubles to text and back with to_chars and from_chars, which ignore the locale, so the
 * decimal sign is a point everywhere.
 */
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Zantry::Moxel::Internal::ZantryOrvel {

std::string ZantryOrvelParamFormat::TwoDecimals(double value) {
    if (!std::isfinite(value)) return RoundTrip(value);
    // The longest finite double has 309 digits before the point; with sign, point and two decimals
    // that is 313 characters, so the buffer suffices.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 2);
    std::string text(buffer.data(), result.ptr);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the loop above from eating whole digits: 40 is written as "40.00", becomes
    // "40." and then "40", not "4".
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string ZantryOrvelParamFormat::RoundTrip(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<double> ZantryOrvelParamFormat::ParseFinite(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    // from_chars does not accept a leading plus, so it is skipped here.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return std::nullopt;
    // Only digits, a point, a sign and an exponent: no "inf", "nan" or hex forms.
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
    // The whole text must be consumed: "1.2.3" stops after "1.2" and gives none, and "1e999" fails
    // as out of range.
    if (result.ec != std::errc() || result.ptr != text.data() + end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
