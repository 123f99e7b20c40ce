#pragma once

#include <optional>

namespace Zantry::Moxel::Internal::Ads {

class IAdAdapter;

class CpmUtilities {
public:
    // The larger known revenue of the two loaded ads; none when neither has one. A revenue
    // of 0 counts.
    static std::optional<double> GetBestLoadedCpm(const IAdAdapter* ad1, const IAdAdapter* ad2);
};

}  // namespace Zantry::Moxel::Internal::Ads
