/*
 * Removes one leftover folder from the temporary cache and reports file-system trouble as a
 * warning instead of an exception.
 */
#include "sdk/ads/entry/BackupAdsUtilities.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Application.h"
#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads::Legacy {

void BackupAdsUtilities::CleanCache() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::path(Engine::Application::temporaryCachePath()) / LegacyFolder;
    // The error_code overloads do not throw on file-system errors. A missing folder leaves the
    // code clear, so nothing is logged, while a failed lookup skips the removal but still reaches
    // the warning.
    if (fs::exists(folder, error)) fs::remove_all(folder, error);
    if (error)
        AdsLogger::Main().WarnTag(TAG,
                                  "Failed to clear legacy opt-out ads cache: " + error.message());
}

}  // namespace Zantry::Moxel::Internal::Ads::Legacy
