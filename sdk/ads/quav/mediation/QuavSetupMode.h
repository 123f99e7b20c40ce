#pragma once

namespace Zantry::Moxel::Internal::Ads {

// Standalone: Quav is the mediation and its plug-in is started here; WithMediation: Quav
// bids inside another mediation, which starts the plug-in itself.
enum class QuavSetupMode { WithMediation = 0, Standalone = 1 };

}  // namespace Zantry::Moxel::Internal::Ads
