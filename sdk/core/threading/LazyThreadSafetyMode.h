#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Threading {

// None: one thread only. PublicationOnly: racing threads may each run the factory, the
// first value published wins. ExecutionAndPublication: the factory runs at most once.
enum class LazyThreadSafetyMode : int32_t {
    None = 0,
    PublicationOnly = 1,
    ExecutionAndPublication = 2
};

}  // namespace Zantry::Moxel::Core::Threading
