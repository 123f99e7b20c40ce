#include "sdk/core/profiling/HttpProfilerMeta.h"

#include <atomic>

namespace Zantry::Moxel::Core::Profiling {

namespace {
std::atomic<int64_t> nextRequestId{0};
}

int64_t HttpProfilerMeta::NextRequestId() {
    return nextRequestId.fetch_add(1, std::memory_order_relaxed) + 1;
}

void HttpProfilerMeta::ResetOnDomainReload() {
    nextRequestId.store(0, std::memory_order_relaxed);
}

}  // namespace Zantry::Moxel::Core::Profiling
