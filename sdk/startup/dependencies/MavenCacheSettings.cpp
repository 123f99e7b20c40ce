/*
 * Loads the cache settings from a JSON asset, falling back to the class's defaults for whatever
 * cannot be used.
 */
#include "sdk/startup/dependencies/MavenCacheSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace Zantry::Moxel::Build {

MavenCacheSettings MavenCacheSettings::Load() {
    const auto text = Engine::Resources::LoadText(kResourceName);
    if (!text) return {};
    return FromJson(*text);
}

MavenCacheSettings MavenCacheSettings::FromJson(const std::string& text) {
    MavenCacheSettings s;
    // Parsing without exceptions gives a discarded value for bad JSON, which is not an object
    // either, so one check covers both cases.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Engine::Debug::LogWarning(std::string(kResourceName) +
                                  " is not a settings object; using the defaults");
        return s;
    }
    // Each key is taken only if it has the expected type; otherwise that field alone keeps its
    // default.
    if (auto it = j.find("_enabled"); it != j.end() && it->is_boolean()) s._enabled = *it;
    if (auto it = j.find("_environment"); it != j.end() && it->is_number_integer()) {
        const int e = *it;
        // Only 0 to 2 name an environment; a value such as 3 leaves Development.
        if (e >= 0 && e <= 2) s._environment = static_cast<MavenCacheEnvironment>(e);
    }
    if (auto it = j.find("_localRepositoryUrl"); it != j.end() && it->is_string())
        s._localRepositoryUrl = *it;
    if (auto it = j.find("_includeAuthentication"); it != j.end() && it->is_boolean())
        s._includeAuthentication = *it;
    return s;
}

}  // namespace Zantry::Moxel::Build
