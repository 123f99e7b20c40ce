#pragma once

namespace Zantry::Moxel::Internal::Ads {

// Plugs the ads manager into ZantryAds (its constructor and the rewarded availability
// watcher) and registers the banner-background template. The app calls it once while it
// composes, before the SDK host starts.
void RegisterAdsHooks();

}  // namespace Zantry::Moxel::Internal::Ads
