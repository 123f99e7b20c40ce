#include "sdk/core/profiling/HttpProfiler.h"

#include <utility>

namespace Zantry::Moxel::Core::Profiling {

HttpProfiler::HttpProfiler(std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService)
    : lifecycleService_(std::move(lifecycleService)) {}

}  // namespace Zantry::Moxel::Core::Profiling
