/*
 * Stops the ad before calling onClose, which may be left empty.
 */
#include "sdk/ads/fake/FakeClosableAd.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

void FakeClosableAd::Close() {
    StopAd();
    if (onClose) onClose();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
