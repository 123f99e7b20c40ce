/*
 * Resolves the version string on first request and keeps it until it is reset.
 */
#include "sdk/startup/ZantryVersion.h"

#include <optional>

#include "engine/core/Resources.h"

namespace Zantry::Moxel {

namespace {
std::optional<std::string>& Cached() {
    static std::optional<std::string> version;
    return version;
}

// Cuts at the first CR or LF, then strips spaces and tabs: " 1.2 \r\nx" gives "1.2", and a blank
// first line gives an empty string.
std::string FirstLineTrimmed(const std::string& text) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}
}  // namespace

const std::string& ZantryVersion::GetVersion() {
    auto& cached = Cached();
    if (!cached) {
        std::string version;
        if (auto text = Engine::Resources::LoadText(NAME)) version = FirstLineTrimmed(*text);
        // A missing resource and a blank first line both arrive here as empty.
        cached = version.empty() ? std::string(BUILT_VERSION) : version;
    }
    return *cached;
}

// References returned earlier by GetVersion dangle after this.
void ZantryVersion::Reset() {
    Cached().reset();
}

}  // namespace Zantry::Moxel
