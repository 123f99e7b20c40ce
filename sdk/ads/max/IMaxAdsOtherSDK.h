#pragma once

#include <memory>
#include <vector>

#include "sdk/ads/max/IMediationAdapterSDK.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// An SDK that runs beside MAX and joins MAX's entry of the SDK inventory.
class IMaxAdsOtherSDK : public ISDK {
public:
    virtual std::shared_ptr<SdkDescriptor> GetSDKInformation() = 0;
};

// The other SDKs' inventory entries, registered at load time (in place of a type scan).
class MaxAdsOtherSDKs {
public:
    // Once per entry type.
    template <class T>
    static void Register() {
        for (const auto& entry : Entries())
            if (dynamic_cast<const T*>(entry.get())) return;
        Entries().push_back(std::make_shared<T>());
    }
    static const std::vector<std::shared_ptr<IMaxAdsOtherSDK>>& All() { return Entries(); }
    static void Clear() { Entries().clear(); }

private:
    static std::vector<std::shared_ptr<IMaxAdsOtherSDK>>& Entries() {
        static auto* entries = new std::vector<std::shared_ptr<IMaxAdsOtherSDK>>();
        return *entries;
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
