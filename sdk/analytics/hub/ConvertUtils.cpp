/*
 * Converts a byte count to whole megabytes in double precision, settling NaN and both range ends
 * before the integer cast.
 */
#include "sdk/analytics/hub/ConvertUtils.h"

#include <cmath>
#include <limits>

namespace Zantry::Moxel::Internal::Analytics {

int32_t ConvertUtils::ByteToMegaByte(float bytes) {
    const double mb = static_cast<double>(bytes) * (1.0 / 1048576.0);
    // A float beyond the integer range has no defined conversion.
    if (std::isnan(mb)) return 0;
    if (mb >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (mb <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // 1,572,864 bytes are 1.5 MB and give 1; -1.5 MB gives -1.
    return static_cast<int32_t>(mb);
}

}  // namespace Zantry::Moxel::Internal::Analytics
