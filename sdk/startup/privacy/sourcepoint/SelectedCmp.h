#pragma once

#include <cstdint>

namespace Zantry::Moxel::Privacy {

// The consent-management platforms the SDK can wrap.
enum class SelectedCmp : int32_t { Sourcepoint = 0 };

}  // namespace Zantry::Moxel::Privacy
