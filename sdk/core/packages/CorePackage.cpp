#include "sdk/core/packages/CorePackage.h"

#include <memory>

#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/diagnostics/DiagnosticsService.h"
#include "sdk/core/io/CompressedFileSystem.h"
#include "sdk/core/keychain/AndroidKeychainService.h"
#include "sdk/core/keychain/FileKeychainService.h"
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

namespace {
// The plug-in's keychain when it is ready, else one kept in "keychain.dat" through a file
// system of its own (without a keychain: that file is never encrypted).
std::shared_ptr<Keychain::IKeychainService> SelectKeychain() {
    auto android = std::make_shared<Keychain::AndroidKeychainService>();
    if (android->IsReady()) return android;
    android->Dispose();
    return std::make_shared<Keychain::FileKeychainService>(
        std::make_shared<IO::CompressedFileSystem>(), Compression::CompressionAlgo::None);
}
}  // namespace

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

    // The keychain and the file system each run in a guard of their own, so that a failure
    // of one never leaves the steps after it out.
    std::shared_ptr<Keychain::IKeychainService> keychain;
    try {
        keychain = SelectKeychain();
        ZantryMoxelServices::Add<Keychain::IKeychainService>(keychain);
    } catch (const std::exception& e) {
        keychain.reset();
        Diagnostics::CoreLogger::Core().Exception(e, "Failed to register the keychain service.");
    }

    // The registered keychain holds the file system's encryption key; without one the file
    // system still serves unencrypted files.
    try {
        auto fileSystem = keychain ? std::make_shared<IO::CompressedFileSystem>(keychain)
                                   : std::make_shared<IO::CompressedFileSystem>();
        ZantryMoxelServices::Add<IO::ICompressedFileSystem>(fileSystem);
    } catch (const std::exception& e) {
        Diagnostics::CoreLogger::Core().Exception(e,
                                                  "Failed to register the compressed file system.");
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
