#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/startup/dependencies/SDK.h"

namespace Zantry::Moxel::Build {

// One platform's side of an ad network: the network SDK, its adapter and whether the
// publisher certified that pair.
struct AdNetworkPlatform {
    std::string version;
    std::string adapterVersion;
    bool certified = false;
};

struct AdNetworkSDK {
    std::string name;
    AdNetworkPlatform ios;
    AdNetworkPlatform android;
};

struct MediationSDK {
    std::string name;
    SDKVersions versions;
    std::vector<AdNetworkSDK> adNetworks;
    std::vector<SDK> otherUtilitySdk;
};

// The list of SDKs the build integrates, as the build pipeline writes it (the resource
// "ZantryMoxelSDKs").
struct ZantryMoxelSDKs {
    static constexpr const char* RESOURCE = "ZantryMoxelSDKs";
    std::string zmVersion;
    std::string lastUpdateDate;
    std::vector<MediationSDK> ads;
    std::vector<SDK> analytics;
    std::vector<SDK> crashlytics;
    std::vector<SDK> audioAds;
    std::vector<SDK> consentManagementProvider;

    // The resource's list; none when it is missing or unreadable (logged).
    static std::shared_ptr<const ZantryMoxelSDKs> Load();
    // A malformed text gives none; a member of the wrong kind is skipped.
    static std::shared_ptr<ZantryMoxelSDKs> FromJson(std::string_view text);
};

}  // namespace Zantry::Moxel::Build
