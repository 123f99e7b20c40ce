#pragma once

#include <memory>

namespace Zantry::Moxel::Internal::Ads {

class IBannerAdapter;

// An adapter that serves banners.
class IBannerProvider {
public:
    virtual ~IBannerProvider() = default;
    virtual std::shared_ptr<IBannerAdapter> GetBannerAdapter() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
