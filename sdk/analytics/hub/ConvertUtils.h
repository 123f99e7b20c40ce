#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

class ConvertUtils {
public:
    // Whole megabytes (1 MB = 1,048,576 bytes), cut toward zero; out-of-range values clamp.
    static int32_t ByteToMegaByte(float bytes);
};

}  // namespace Zantry::Moxel::Internal::Analytics
