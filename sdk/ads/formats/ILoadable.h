#pragma once

#include <optional>

#include "engine/core/Event.h"

namespace Zantry::Moxel::Internal::Ads {

// A format object whose loads and show ends can be watched (rewarded availability).
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual Engine::Event<>& LoadStarted() = 0;
    virtual Engine::Event<>& LoadSuccess() = 0;
    virtual Engine::Event<>& LoadFailed() = 0;
    // Raised once per resolved show request with its outcome.
    virtual Engine::Event<bool>& ShowStopped() = 0;
    virtual bool IsLoaded() const = 0;
    virtual std::optional<double> GetRevenue() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
