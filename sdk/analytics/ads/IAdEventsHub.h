#pragma once

namespace Zantry::Moxel::Internal::Analytics {

// An ad event hub as the ad analytics manager tears it down.
class IAdEventsHub {
public:
    virtual ~IAdEventsHub() = default;
    // Drops every listener and forgets the cached instance: the next Instance() is a fresh,
    // empty hub, and a late raise on an old reference reaches nobody.
    virtual void Dispose() = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
