/*
 * Puts the privacy package into the package registry at start-up and lets it supply the consent
 * provider. RegisterPrivacyHooks comes first and hands RegisterPackage to the engine's
 * before-splash stage. Initialize later adds the provider to the services under its interface, so
 * users need not know the concrete class.
 */
#include "sdk/startup/privacy/sourcepoint/PrivacyPackage.h"

#include <memory>

#include "engine/core/LoadStages.h"
#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/privacy/IConsentManagementProvider.h"
#include "sdk/startup/privacy/sourcepoint/CmpSelector.h"
#include "sdk/startup/privacy/sourcepoint/Sourcepoint.h"
#include "sdk/startup/privacy/sourcepoint/SourcepointConfiguration.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"

namespace Zantry::Moxel::Privacy {

void PrivacyPackage::Initialize() {
    switch (CmpSelector::GetSelectedCmp()) {
        case SelectedCmp::Sourcepoint:
            Core::ZantryMoxelServices::Add<IConsentManagementProvider>(
                std::make_shared<Sourcepoint::Sourcepoint>());
            break;
    }
}

void PrivacyPackage::RegisterPackage() {
    auto registry = Core::ZantryMoxelServices::Get<Packages::IPackageRegistry>();
    // The pointer's type tells the registry which package to look for; a second run finds it and
    // adds nothing.
    std::shared_ptr<PrivacyPackage> existing;
    if (!registry->TryGetPackage(existing))
        registry->AddPackage(std::make_shared<PrivacyPackage>());
}

void RegisterPrivacyHooks() {
    Sourcepoint::SourcepointConfiguration::RegisterType();
    UI::PrivacyCanvasTemplates::Register();
    Engine::LoadStages::Register(Engine::LoadStage::BeforeSplashScreen,
                                 "ZantryMoxel.Privacy.RegisterPackage",
                                 &PrivacyPackage::RegisterPackage);
}

}  // namespace Zantry::Moxel::Privacy
