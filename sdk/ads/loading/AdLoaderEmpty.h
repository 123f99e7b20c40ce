#pragma once

#include "sdk/ads/loading/IAdLoader.h"

namespace Zantry::Moxel::Internal::Ads {

// Never loads: the mediation's SDK reloads by itself, or another part drives the loads.
class AdLoaderEmpty final : public IAdLoader {
public:
    void StartLoad() override {}
    void ContinueLoad() override {}
};

}  // namespace Zantry::Moxel::Internal::Ads
