#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Guid.h"

namespace OstrimCore {

// The project an API key belongs to. A key is an environment prefix, the project id and the
// key id (32 hexadecimal digits each), a "." and a secret of at least one character.
struct ReplayProjectIdentity {
    static constexpr std::string_view DevelopmentPrefix = "ostdev_";
    static constexpr std::string_view StagingPrefix = "oststage_";
    static constexpr std::string_view LivePrefix = "ostlive_";

    // `project` is the empty GUID unless the key has that shape.
    static bool TryParse(const std::optional<std::string>& key, Engine::Guid& project);
};

}  // namespace OstrimCore
