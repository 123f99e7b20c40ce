#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

class IAudioAdsTimeProvider {
public:
    virtual ~IAudioAdsTimeProvider() = default;
    // Unix seconds.
    virtual int32_t Now() const = 0;
    // Real seconds since the application started.
    virtual float TimeSinceStartup() const = 0;
};

// The system clock and the engine's real time since start-up.
class AudioAdsTimeProvider final : public IAudioAdsTimeProvider {
public:
    int32_t Now() const override;
    float TimeSinceStartup() const override;
};

}  // namespace Zantry::Moxel::Internal::Ads
