#pragma once

namespace Zantry::Moxel::Internal::Ads {

// Marks a factory whose mediation can serve its network's test ad units.
class ISupportsTestAdUnits {
public:
    virtual ~ISupportsTestAdUnits() = default;
};

}  // namespace Zantry::Moxel::Internal::Ads
