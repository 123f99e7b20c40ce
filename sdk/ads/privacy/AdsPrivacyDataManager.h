#pragma once

#include <string>
#include <vector>

#include "sdk/ads/privacy/AdsPrivacyData.h"

namespace Zantry::Moxel::Internal::Ads {

// The privacy-policy data of the ad SDKs in the build, read from the resources at each
// call. Main thread.
class AdsPrivacyDataManager {
public:
    static constexpr const char* TAG = "AdsPrivacyDataManager";
    static constexpr const char* Folder = "AdsPrivacy";
    static constexpr const char* TamselNetworkKey = "TAMSEL";
    static constexpr bool IsTamselInBuild = true;

    // Every asset of the folder, by file name; an unreadable one is logged and skipped.
    static std::vector<AdsPrivacyData> GetAllPrivacySettingsData();
    // The networks of all assets, asset by asset, duplicates kept.
    static std::vector<PrivacyNetwork> GetPrivacyPolicyUrls();
    static bool IsListed(const PrivacyNetwork& network, bool tamselInBuild);
    // Removes the networks named `key` from each asset; the assets that lost one.
    static std::vector<AdsPrivacyData*> RemovePrivacyData(std::vector<AdsPrivacyData>& assets,
                                                          const std::string& key);
};

}  // namespace Zantry::Moxel::Internal::Ads
