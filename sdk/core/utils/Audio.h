#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Utils {

// Device audio facts for telemetry.
class Audio {
public:
    // The media volume as a whole percentage, 0 to 100; 0 when it cannot be read.
    static int32_t GetVolume();
};

}  // namespace Zantry::Moxel::Core::Utils
