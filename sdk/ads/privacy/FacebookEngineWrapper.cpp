/*
 * Hands out one function-local static Android wrapper, built once on the first call, even when
 * threads race, and shared by later callers.
 */
#include "sdk/ads/privacy/FacebookEngineWrapper.h"

#include "sdk/ads/privacy/FacebookEngineWrapperAndroid.h"

namespace Zantry::Moxel::Internal::Ads {

IFacebookEngineWrapper& FacebookEngineWrapper::Instance() {
    static FacebookEngineWrapperAndroid instance;
    return instance;
}

}  // namespace Zantry::Moxel::Internal::Ads
