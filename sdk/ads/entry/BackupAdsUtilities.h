#pragma once

namespace Zantry::Moxel::Internal::Ads::Legacy {

// The opt-out ads path of older versions kept a cache folder that is no longer used.
class BackupAdsUtilities {
public:
    static constexpr const char* TAG = "BackupAdsUtilities";
    static constexpr const char* LegacyFolder = "Sorvik";

    // Deletes the folder under the temporary cache folder; a failure is only logged.
    static void CleanCache();
};

}  // namespace Zantry::Moxel::Internal::Ads::Legacy
