/*
 * Keeps one binding for the whole process; a reset assigns over it, so references to it stay
 * valid.
 */
#include "sdk/ads/contract/AdsManagerBinding.h"

namespace Zantry::Moxel::Internal::Ads {

AdsManagerBinding& AdsManagerBinding::Get() {
    static AdsManagerBinding binding;
    return binding;
}

void AdsManagerBinding::Reset() {
    Get() = AdsManagerBinding{};
}

}  // namespace Zantry::Moxel::Internal::Ads
