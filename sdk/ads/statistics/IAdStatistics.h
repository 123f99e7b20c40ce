/*
 * Declares the interface of a single count, through which AdStatistics reads and changes it
 * without knowing how it is kept.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

// One persistent count.
class IAdStatistics {
public:
    virtual ~IAdStatistics() = default;
    virtual void Set(int32_t value) = 0;
    virtual int32_t Get() const = 0;
    virtual void Increment(int32_t increment) = 0;
    virtual void Decrement(int32_t decrement) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
