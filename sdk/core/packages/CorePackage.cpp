#include "sdk/core/packages/CorePackage.h"

#include <memory>

#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/diagnostics/DiagnosticsService.h"
#include "sdk/core/lifecycle/EngineLifecycleService.h"
#include "sdk/core/net/ConnectivityService.h"
#include "sdk/core/packages/PackageRegistry.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"
#include "sdk/core/settings/ZantryCoreSettings.h"
#include "sdk/core/trustedtime/EngineTrustedTimeProvider.h"
#include "sdk/core/trustedtime/TrustedTimeService.h"
#include "sdk/core/utils/PlatformUtils.h"

namespace Zantry::Moxel::Core {

void CorePackage::Initialize() {
    auto lifecycle = std::make_shared<Engine::EngineLifecycleService>();
    lifecycle->OnApplicationQuitEvent().Add(
        ::Engine::Delegate<void()>(&CorePackage::ShutdownPackages));
    ZantryMoxelServices::Add<Engine::IEngineLifecycleService>(lifecycle);

    // Each later step in its own guard: one failing service never keeps out the next.
    auto settings = Settings::SettingsAsset<Settings::CoreSettings>::Load();
    std::shared_ptr<Net::IConnectivityService> connectivity;
    try {
        connectivity = Net::ConnectivityService::FromSettings(lifecycle, settings);
        ZantryMoxelServices::Add<Net::IConnectivityService>(connectivity);
    } catch (const std::exception& e) {
        Diagnostics::CoreLogger::Core().Exception(e, "Failed to add the connectivity service");
    }
    try {
        ZantryMoxelServices::Add<TrustedTime::ITrustedTimeService>(
            std::make_shared<TrustedTime::TrustedTimeService>(
                lifecycle, connectivity, std::make_shared<TrustedTime::EngineTrustedTimeProvider>(),
                TrustedTime::TrustedTimeEndpoints::FromSettings(settings.get())));
    } catch (const std::exception& e) {
        Diagnostics::CoreLogger::Core().Exception(e, "Failed to add the trusted time service");
    }
}

void CorePackage::Bootstrap() {
    Utils::PlatformUtils::Initialize();
    ZantryMoxelServices::Add<Packages::IPackageRegistry>(
        std::make_shared<Packages::PackageRegistry>());
    auto settings = Settings::ZantryCoreSettings::Load();
    ZantryMoxelServices::Add<Settings::IZantryCoreSettings>(settings);
    ZantryMoxelServices::Add<Diagnostics::IZantryLogSettings>(settings);
    auto diagnostics = std::make_shared<Diagnostics::DiagnosticsService>(*settings);
    ZantryMoxelServices::Add<Diagnostics::IDiagnosticsService>(diagnostics);
    diagnostics->StartCaptureEngineLogs();
    diagnostics->StartListeningForApplicationLogs();
}

void CorePackage::RegisterPackage() {
    auto registry = ZantryMoxelServices::Get<Packages::IPackageRegistry>();
    std::shared_ptr<CorePackage> existing;
    if (!registry->TryGetPackage(existing)) registry->AddPackage(std::make_shared<CorePackage>());
}

void CorePackage::InitializePackages() {
    auto registry = ZantryMoxelServices::Get<Packages::IPackageRegistry>();
    if (!registry->IsInitialized()) registry->Initialize();
}

void CorePackage::ShutdownPackages() {
    std::shared_ptr<Packages::IPackageRegistry> registry;
    if (ZantryMoxelServices::TryGet(registry)) registry->Shutdown();
    ZantryMoxelServices::DisposeAll();
}

}  // namespace Zantry::Moxel::Core
