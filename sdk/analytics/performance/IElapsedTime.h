#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// When the platform started the app, and how long the app sat paused before the engine
// ran, both in milliseconds; -1 when the platform cannot tell.
class IElapsedTime {
public:
    virtual ~IElapsedTime() = default;
    // Unix milliseconds.
    virtual int64_t GetStartTimestamp() = 0;
    virtual int64_t GetTotalNativePauseTime() = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
