#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

// One integrated SDK as the debugger's SDK list shows it.
struct SdkDescriptor {
    std::string name;
    std::string enginePackageVersion;
    std::string androidVersion;
    std::string iosVersion;
    std::vector<SdkDescriptor> adNetworks;
    std::vector<SdkDescriptor> otherUtilitySdk;
};

// The least an entry of the SDK inventory offers: its place in the list.
class ISDK {
public:
    virtual ~ISDK() = default;
    virtual int32_t Order() const = 0;
};

// A mediation's entry of the SDK inventory, produced from the project's files; none where
// they are absent (on a device).
class IMediationAdapterSDK : public ISDK {
public:
    virtual MediationType Mediation() const = 0;
    virtual std::shared_ptr<SdkDescriptor> GetSDKInformations() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
