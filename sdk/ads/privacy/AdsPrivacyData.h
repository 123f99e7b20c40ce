#pragma once

#include <string>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/ads/privacy/PrivacyNetwork.h"

namespace Zantry::Moxel::Internal::Ads {

// One ad SDK's privacy-policy data, an asset of the resource folder "AdsPrivacy".
struct AdsPrivacyData {
    std::string sdkName;
    bool isMediation = false;
    std::vector<PrivacyNetwork> networks;

    bool ContainsNetwork(const std::string& name) const;
    // The first network of the same name takes the given one's display name and link.
    void ReplaceNetwork(const PrivacyNetwork& network);
    // By name, letters compared without case first (lower case first on a tie).
    void SortByName();
};

ENGINE_RECORD(AdsPrivacyData, sdkName, isMediation, networks)

}  // namespace Zantry::Moxel::Internal::Ads
