/*
 * Reads the settings asset from a JSON text resource and shares one immutable copy between
 * callers. Only a successful read is cached, so a failed one is repeated at the next call.
 */
#include "sdk/ads/entry/AdsPrefabsSettings.h"

#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
std::shared_ptr<const AdsPrefabsSettings>& Cached() {
    static std::shared_ptr<const AdsPrefabsSettings> cached;
    return cached;
}
}  // namespace

std::shared_ptr<const AdsPrefabsSettings> AdsPrefabsSettings::Instance() {
    // Taken by reference, so the assignment below fills the static slot itself.
    auto& cached = Cached();
    if (cached) return cached;
    const auto text = Engine::Resources::LoadText(NAME);
    if (!text) return nullptr;
    auto settings = Engine::JsonUtility::FromJson<AdsPrefabsSettings>(*text);
    if (!settings) {
        // Unlike a missing asset, which returns null silently, unreadable text is logged, and
        // again on each call until it parses.
        AdsLogger::Main().ErrorTag(NAME,
                                   "The settings asset AdsPrefabsSettings could not be read.");
        return nullptr;
    }
    cached = std::make_shared<const AdsPrefabsSettings>(std::move(*settings));
    return cached;
}

void AdsPrefabsSettings::Internal::ResetCache() {
    // Callers that still hold the old pointer keep valid settings; only later Instance calls load
    // afresh.
    Cached().reset();
}

}  // namespace Zantry::Moxel::Internal::Ads
