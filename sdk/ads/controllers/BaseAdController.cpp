/*
 * Answers from the one format object held, or with an empty id and "not loaded" when there is
 * none.
 */
#include "sdk/ads/controllers/BaseAdController.h"

#include "sdk/ads/formats/IAdAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

std::string BaseAdController::GetImpressionId(const std::string&) {
    return _adAdapter ? _adAdapter->LoadedAdId() : std::string();
}

bool BaseAdController::IsLoaded() {
    return _adAdapter && _adAdapter->IsLoaded();
}

}  // namespace Zantry::Moxel::Internal::Ads
