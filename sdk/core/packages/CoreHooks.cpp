/*
 * Ties three static CorePackage functions to engine load stages; none of them runs during the
 * registration itself. Bootstrap needs the earliest stage, since the other two fetch the package
 * registry that it adds.
 */
#include "sdk/core/packages/CoreHooks.h"

#include "engine/core/LoadStages.h"
#include "sdk/core/packages/CorePackage.h"

namespace Zantry::Moxel::Core {

void RegisterCoreHooks() {
    using ::Engine::LoadStage;
    using ::Engine::LoadStages;
    LoadStages::Register(LoadStage::SubsystemRegistration, "ZantryMoxel.Core.Bootstrap",
                         &CorePackage::Bootstrap);
    LoadStages::Register(LoadStage::BeforeSplashScreen, "ZantryMoxel.Core.RegisterPackage",
                         &CorePackage::RegisterPackage);
    LoadStages::Register(LoadStage::BeforeFirstScene, "ZantryMoxel.Core.InitializePackages",
                         &CorePackage::InitializePackages);
}

}  // namespace Zantry::Moxel::Core
