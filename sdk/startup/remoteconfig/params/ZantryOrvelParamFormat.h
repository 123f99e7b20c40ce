#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Number texts of the request parameters, the same on every device whatever its locale.
struct ZantryOrvelParamFormat {
    // At most two decimals, no trailing zeros, no exponent ("4.2", "40", "0.67").
    static std::string TwoDecimals(double value);
    // The shortest text that reads back as the same value ("0.5", "1e+20").
    static std::string RoundTrip(double value);
    // A finite number in the usual float form (sign, decimals, exponent; surrounding blanks
    // allowed); none for anything else.
    static std::optional<double> ParseFinite(const std::string& text);
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
