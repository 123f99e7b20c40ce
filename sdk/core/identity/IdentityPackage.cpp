/*
 * Wires up the identity service: start-up clears the static state and offers the package to a
 * registry, and Initialize then builds the service from the custom providers gathered in between.
 * One static struct, without a lock, holds both the provider list and the service. Providers
 * belong after the start-up reset, which drops the list, and before Initialize, which hands it to
 * the selector.
 */
#include "sdk/core/identity/IdentityPackage.h"

#include <mutex>

#include "engine/core/Exceptions.h"
#include "sdk/core/identity/IdentityService.h"
#include "sdk/core/identity/IdentitySettingsAsset.h"
#include "sdk/core/identity/auth/GoogleSignInAuthConfig.h"
#include "sdk/core/identity/auth/UserAuthProviderSelector.h"
#include "sdk/core/identity/stickyid/EngineMainThread.h"
#include "sdk/core/keychain/IKeychainService.h"
#include "sdk/core/packages/IPackageRegistry.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/settings/SettingsAsset.h"

namespace Zantry::Identity {

namespace {
using Moxel::Core::ZantryMoxelServices;

struct StaticState {
    std::vector<std::shared_ptr<UserAuthProvider::IUserAuthProvider>> customProviders;
    std::shared_ptr<IIdentityService> service;
};
// Built on the first call, so RegisterAuthProvider also works from another file's static
// initializer.
StaticState& S() {
    static StaticState state;
    return state;
}
}  // namespace

void IdentityPackage::Initialize() {
    // Without a settings asset, both static values keep what they had.
    if (auto settings = Moxel::Core::Settings::SettingsAsset<IdentitySettingsAsset>::Load()) {
        UserAuthProvider::GoogleSignInAuthConfig::WebClientId = settings->GoogleSignInWebClientId;
        UserAuthProvider::GoogleSignInAuthConfig::TokenMode = settings->GoogleSignInTokenMode;
    }
    auto keychain = ZantryMoxelServices::Get<Moxel::Core::Keychain::IKeychainService>();
    auto selector = std::make_shared<UserAuthProviderSelector>(S().customProviders);
    auto service = std::make_shared<Identity::IdentityService>(selector, keychain);
    S().service = service;
    ZantryMoxelServices::Add<IIdentityService>(service);
}

void IdentityPackage::ResetForDomainReload() {
    // Drops only the references held here; the locator's own entry is not touched by this line.
    S() = StaticState();
}

void IdentityPackage::RegisterAuthProvider(
    std::shared_ptr<UserAuthProvider::IUserAuthProvider> provider) {
    if (!provider)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'provider')");
    S().customProviders.push_back(std::move(provider));
}

std::shared_ptr<IIdentityService> IdentityPackage::IdentityService() {
    // A service set by Initialize or SetIdentityService wins over the locator. Setting null makes
    // the next read ask the locator again.
    if (!S().service) S().service = ZantryMoxelServices::Get<IIdentityService>();
    return S().service;
}

void IdentityPackage::SetIdentityService(std::shared_ptr<IIdentityService> service) {
    S().service = std::move(service);
}

void IdentityPackage::OnSubsystemRegistration() {
    // Goes first, so a provider or service left from an earlier run is gone before the package is
    // registered.
    ResetForDomainReload();
    TryRegister();
    StickyId::Android::EngineMainThread::Capture();
}

void IdentityPackage::TryRegister() {
    std::shared_ptr<Moxel::Packages::IPackageRegistry> registry;
    if (!ZantryMoxelServices::TryGet(registry) || !registry) return;
    std::shared_ptr<IdentityPackage> existing;
    if (!registry->TryGetPackage(existing))
        registry->AddPackage(std::make_shared<IdentityPackage>());
}

}  // namespace Zantry::Identity
