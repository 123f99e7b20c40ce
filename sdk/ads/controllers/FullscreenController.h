#pragma once

#include <memory>
#include <string>

#include "sdk/ads/controllers/BaseAdController.h"
#include "sdk/ads/controllers/IFullscreenController.h"

namespace Zantry::Moxel::Internal::Ads {

// A controller over the primary and the second format object of a full-screen format.
class FullscreenController : public BaseAdController, public IFullscreenController {
public:
    using BaseAdController::BaseAdController;

protected:
    // The ad a show uses: the only loaded one, or, with both loaded, the second when both
    // revenues are known and the second's is at least the primary's (a tie goes to the
    // second; an unknown revenue or NaN to the primary). With nothing loaded, the primary.
    template <class T>
    static std::shared_ptr<T> GetBestAd(const std::shared_ptr<T>& primary,
                                        const std::shared_ptr<T>& second) {
        if (!second || !second->IsLoaded()) return primary;
        if (!primary || !primary->IsLoaded()) return second;
        const auto primaryRevenue = primary->GetRevenue();
        const auto secondRevenue = second->GetRevenue();
        if (primaryRevenue && secondRevenue && *secondRevenue >= *primaryRevenue) return second;
        return primary;
    }

    // The best ad's loaded id (empty without one). The unit asked about plays no part: with
    // two units the id may be the other unit's ad's.
    template <class T>
    static std::string ImpressionIdOfBestAd(const std::shared_ptr<T>& primary,
                                            const std::shared_ptr<T>& second) {
        const auto best = GetBestAd(primary, second);
        return best ? best->LoadedAdId() : std::string();
    }
};

}  // namespace Zantry::Moxel::Internal::Ads
