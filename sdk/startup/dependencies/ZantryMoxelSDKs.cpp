/*
 * Builds the list of integrated SDKs from a JSON asset. Load fetches the text and logs problems,
 * while FromJson does the conversion through small helpers that each take a parent object and a
 * key. The helpers give empty values for missing or wrongly typed parts, so a gap in the data does
 * not lose the rest.
 */
#include "sdk/startup/dependencies/ZantryMoxelSDKs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel::Build {

namespace {
using Json = nlohmann::json;

std::string Text(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The values are placed by position and must follow the member order of SDKVersions: engine, ios,
// android.
SDKVersions Versions(const Json& j) {
    const auto it = j.find("versions");
    if (it == j.end() || !it->is_object()) return {};
    return {Text(*it, "engine"), Text(*it, "ios"), Text(*it, "android")};
}

// Entries that are not objects are skipped, but an object without a name is still listed, with an
// empty name.
std::vector<SDK> Sdks(const Json& j, const char* key) {
    std::vector<SDK> list;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return list;
    for (const auto& item : *it)
        if (item.is_object()) list.push_back({Text(item, "name"), Versions(item)});
    return list;
}

AdNetworkPlatform Platform(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return {};
    const auto certified = it->find("certified");
    // Certified is true only for a JSON true; a missing key or a string such as "true" gives
    // false.
    return {Text(*it, "version"), Text(*it, "adapterVersion"),
            certified != it->end() && certified->is_boolean() && certified->get<bool>()};
}
}  // namespace

// Returns null only when the text is not a JSON object. An empty object gives a result with empty
// strings and lists.
std::shared_ptr<ZantryMoxelSDKs> ZantryMoxelSDKs::FromJson(std::string_view text) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    auto sdks = std::make_shared<ZantryMoxelSDKs>();
    sdks->zmVersion = Text(j, "zmVersion");
    sdks->lastUpdateDate = Text(j, "lastUpdateDate");
    if (const auto ads = j.find("ads"); ads != j.end() && ads->is_array()) {
        for (const auto& m : *ads) {
            if (!m.is_object()) continue;
            // The ad networks start empty here and are filled in below, before the finished
            // mediation is moved into the list.
            MediationSDK mediation{Text(m, "name"), Versions(m), {}, Sdks(m, "otherUtilitySdk")};
            if (const auto nets = m.find("adNetworks"); nets != m.end() && nets->is_array())
                for (const auto& n : *nets)
                    if (n.is_object())
                        mediation.adNetworks.push_back(
                            {Text(n, "name"), Platform(n, "ios"), Platform(n, "android")});
            sdks->ads.push_back(std::move(mediation));
        }
    }
    sdks->analytics = Sdks(j, "analytics");
    sdks->crashlytics = Sdks(j, "crashlytics");
    sdks->audioAds = Sdks(j, "audioAds");
    sdks->consentManagementProvider = Sdks(j, "consentManagementProvider");
    return sdks;
}

// Callers must check for null, which stands for both an absent and an unreadable asset. The log
// tells them apart: a warning for the first, an error for the second.
std::shared_ptr<const ZantryMoxelSDKs> ZantryMoxelSDKs::Load() {
    const auto text = Engine::Resources::LoadText(RESOURCE);
    if (!text) {
        Core::ZantryMoxelLogger::Main().Warn(std::string(RESOURCE) + " is missing");
        return nullptr;
    }
    auto sdks = FromJson(*text);
    if (!sdks) Core::ZantryMoxelLogger::Main().Error(std::string(RESOURCE) + " could not be read");
    return sdks;
}

}  // namespace Zantry::Moxel::Build
