/*
 * Reads the project id from an API key, but only after the shape of the whole key has been
 * checked. TryParse removes the environment prefix, and HexGuid converts each run of digits.
 */
#include "sdk/replay/core/ReplayProjectIdentity.h"

#include <algorithm>
#include <cctype>

namespace OstrimCore {

namespace {
constexpr size_t kRunLength = 32;

std::optional<Engine::Guid> HexGuid(std::string_view digits) {
    const bool hex = std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (digits.size() != kRunLength || !hex) return std::nullopt;
    return Engine::Guid::TryParse(digits);
}
}  // namespace

bool ReplayProjectIdentity::TryParse(const std::optional<std::string>& key, Engine::Guid& project) {
    project = Engine::Guid::Empty();
    if (!key) return false;
    std::string_view rest;
    for (const std::string_view prefix : {DevelopmentPrefix, StagingPrefix, LivePrefix}) {
        if (std::string_view(*key).starts_with(prefix)) {
            rest = std::string_view(*key).substr(prefix.size());
            break;
        }
    }
    // An unknown prefix leaves `rest` empty and fails here too. The dot sits at index 64, so at
    // least 66 characters are needed; testing the size first keeps the index in range.
    if (rest.size() <= 2 * kRunLength + 1 || rest[2 * kRunLength] != '.') return false;
    const auto projectId = HexGuid(rest.substr(0, kRunLength));
    const auto keyId = HexGuid(rest.substr(kRunLength, kRunLength));
    if (!projectId || !keyId) return false;
    project = *projectId;
    return true;
}

}  // namespace OstrimCore
