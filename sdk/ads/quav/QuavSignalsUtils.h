#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/DateTime.h"

namespace Zantry::QUAV::Internal {

// A document or a part of one: members keep the order they were added in.
using QuavSignalsMap = nlohmann::ordered_json;

struct QuavSignalsConstants {
    static constexpr size_t SESSION_CAPACITY = 20;
};

class QuavSignalsUtils {
public:
    // Adds the text unless it is null or empty; then the default, when one is given.
    static void AddIfNotNull(QuavSignalsMap& map, std::string_view key,
                             const std::optional<std::string>& text,
                             const std::optional<std::string>& defaultValue = std::nullopt);
    template <class T>
    static void AddIfNotNull(QuavSignalsMap& map, std::string_view key,
                             const std::optional<T>& value) {
        if (value) map[std::string(key)] = *value;
    }

    // "yyyy-MM-ddTHH:mm:ss.fffZ" of fr-FR unless another culture is given: the same text on
    // every device, whatever its language.
    static std::string ToIsoFormat(const Engine::DateTime& dateTime,
                                   const Engine::CultureInfo* culture = nullptr);

    static int ToInt(bool flag) { return flag ? 1 : 0; }
    static std::optional<int> ToInt(const std::optional<bool>& flag) {
        if (!flag) return std::nullopt;
        return ToInt(*flag);
    }

    // Compact JSON, no white space; floating values in their shortest round-trip form with
    // ".0" after a whole value. A value that is not finite is written as null.
    static std::string ToJson(const QuavSignalsMap& value);

    // The UTC clock of the collectors; tests may replace it (null restores the real one).
    static Engine::DateTime UtcNow();
    static void SetUtcClockForTests(std::function<Engine::DateTime()> clock);
};

}  // namespace Zantry::QUAV::Internal
