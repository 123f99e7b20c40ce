#pragma once

namespace Zantry::Moxel::Internal::Ads::MaxAds {

// Registers the AppLovin MAX mediation with the mediation choice at load time, before the
// SDK host preloads it in the first scene.
void RegisterMaxAdsHooks();

}  // namespace Zantry::Moxel::Internal::Ads::MaxAds
