#pragma once

#include <optional>
#include <string>

#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/contract/AdTimer.h"
#include "sdk/ads/contract/ZantryErrorAdInfo.h"

namespace Zantry::Moxel::Internal::Ads {

// One format object of a mediation as the controllers, the manager and the ads debugger
// reach it. Main thread.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    // The id of the current load; empty when none.
    virtual std::string LoadedAdId() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsLoaded() const = 0;
    virtual AdLoadingState GetState() const = 0;
    virtual AdTimer GetLoadingTime() const = 0;
    // The loaded ad's network; empty when nothing is loaded.
    virtual std::string GetNetworkName() const = 0;
    // The loaded ad's revenue; none when nothing is loaded or the mediation gives none.
    virtual std::optional<double> GetRevenue() const = 0;
    virtual std::optional<ZantryErrorAdInfo> GetLastError() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
