/*
 * Reads the bundled JSON settings into an immutable shared record and picks the key for the
 * running platform. A missing asset and an unreadable one both give nullptr, but only the second
 * is logged as an error.
 */
#include "sdk/ads/appharbr/AppHarbrSettings.h"

#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/core/utils/PlatformUtils.h"

namespace Zantry::Moxel::Ads::Internal {

const std::string& AppHarbrSettings::GetAppKey() const {
    // The result refers to a member, so it must not outlive this settings object.
    return Core::Utils::PlatformUtils::ENGINE_ANDROID ? androidAppKey : iosAppKey;
}

std::shared_ptr<const AppHarbrSettings> AppHarbrSettings::Load(const std::string& resourceName) {
    const auto text = Engine::Resources::LoadText(resourceName);
    if (!text) return nullptr;
    auto settings = Engine::JsonUtility::FromJson<AppHarbrSettings>(*text);
    if (!settings) {
        Moxel::Internal::Ads::AdsLogger::Main().ErrorTag(
            "AppHarbrWrapper", "The settings asset " + resourceName + " could not be read.");
        return nullptr;
    }
    return std::make_shared<const AppHarbrSettings>(std::move(*settings));
}

}  // namespace Zantry::Moxel::Ads::Internal
