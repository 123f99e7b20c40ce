#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Threading {

// CancelWhenAny: one caller cancelling cancels the shared work. CancelWhenAll: the work is
// cancelled only once every cancellable caller has cancelled.
enum class CancellationPolicy : int32_t { CancelWhenAny = 0, CancelWhenAll = 1 };

}  // namespace Zantry::Moxel::Core::Threading
