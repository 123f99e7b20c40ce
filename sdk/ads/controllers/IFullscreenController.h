#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Zantry::Moxel::Internal::Ads {

class ILoadable;

// A full-screen format controller as the replacement rule and the availability watcher see
// it.
class IFullscreenController {
public:
    virtual ~IFullscreenController() = default;
    // The revenue of the best loaded ad; none without one.
    virtual std::optional<double> GetRevenue() = 0;
    // The format objects that can be watched, primary first.
    virtual std::vector<std::shared_ptr<ILoadable>> GetLoadables() = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
