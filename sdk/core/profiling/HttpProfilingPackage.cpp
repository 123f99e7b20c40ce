#include "sdk/core/profiling/HttpProfilingPackage.h"

#include <memory>

#include "engine/core/LoadStages.h"
#include "sdk/core/profiling/HttpProfilerMeta.h"
#include "sdk/core/profiling/IHttpProfiler.h"
#include "sdk/core/services/ZantryMoxelServices.h"

namespace Zantry::Moxel::Internal::Profiling {

void HttpProfilingPackage::Shutdown() {
    using Core::ZantryMoxelServices;
    std::shared_ptr<Core::Profiling::IHttpProfiler> profiler;
    if (!ZantryMoxelServices::TryGet(profiler) || !profiler) return;
    profiler->Stop();
    ZantryMoxelServices::Remove<Core::Profiling::IHttpProfiler>();
}

void RegisterHttpProfilingHooks() {
    using ::Engine::LoadStage;
    using ::Engine::LoadStages;
    LoadStages::Register(LoadStage::SubsystemRegistration, "ZantryMoxel.HttpProfiler.Reset",
                         &Core::Profiling::HttpProfilerMeta::ResetOnDomainReload);
    LoadStages::Register(LoadStage::BeforeSplashScreen, "ZantryMoxel.HttpProfiler.RegisterPackage",
                         &HttpProfilingPackage::RegisterPackage);
}

}  // namespace Zantry::Moxel::Internal::Profiling
