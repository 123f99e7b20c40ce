/*
 * Chooses between the iOS and Android ids by a compile-time constant, so each build that is not
 * iOS gets the Android values. The getters return references into the record, valid only while it
 * lives.
 */
#include "sdk/ads/nefta/NeftaConfiguration.h"

#include "engine/storage/RegisterType.h"
#include "sdk/core/utils/PlatformUtils.h"

namespace Zantry::Moxel::Ads::Internal {

namespace {
constexpr bool kIos = ::Zantry::Moxel::Core::Utils::PlatformUtils::ENGINE_IOS;
}

const std::string& NeftaConfiguration::GetAppId() const {
    return kIos ? iosAppId : androidAppId;
}

const std::string& NeftaConfiguration::GetFSAdUnitId() const {
    return kIos ? iosFSAdUnitId : androidFSAdUnitId;
}

const std::string& NeftaConfiguration::GetRVAdUnitId() const {
    return kIos ? iosRVAdUnitId : androidRVAdUnitId;
}

void NeftaConfiguration::RegisterType() {
    Engine::RegisterType<NeftaConfiguration>();
}

}  // namespace Zantry::Moxel::Ads::Internal
