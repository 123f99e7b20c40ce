#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Zantry::QUAV::Internal {

// One member of a parsed event: null, a flag, an integer, a floating value or a text. A
// nested array or object is kept as its JSON text.
using QuavValue = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string>;
using QuavEventMap = std::map<std::string, QuavValue, std::less<>>;

// Readers of a parsed event. A null map, a missing key or a null value gives the default.
class QuavSdkUtils {
public:
    // The JSON object's members; none when the text is JSON but not an object (null
    // included). A text that is not JSON throws.
    static std::optional<QuavEventMap> ParseEventMap(const std::string& json);

    // The value written as text in the invariant culture: "True"/"False", integers in
    // decimal, floating values in their shortest round-trip form.
    static std::string ToInvariantString(const QuavValue& value);

    static std::string GetStringFromDictionary(const QuavEventMap* map, std::string_view key,
                                               const std::string& defaultValue);
    // A JSON boolean as is; any other value's text as "true"/"false" in any case.
    static bool GetBoolFromDictionary(const QuavEventMap* map, std::string_view key,
                                      bool defaultValue);
    // The value's text parsed with every number style (white space, signs, parentheses,
    // group separators, decimal point, exponent, currency sign); a fraction that is not
    // zero, or a value out of range, gives the default.
    static int32_t GetIntFromDictionary(const QuavEventMap* map, std::string_view key,
                                        int32_t defaultValue);
    static double GetDoubleFromDictionary(const QuavEventMap* map, std::string_view key,
                                          double defaultValue);

    static std::optional<int32_t> ParseInvariantInt(std::string_view text);
    // Without the white space around it.
    static std::string_view TrimWhiteSpace(std::string_view text);
    static std::optional<double> ParseInvariantDouble(std::string_view text);
};

}  // namespace Zantry::QUAV::Internal
