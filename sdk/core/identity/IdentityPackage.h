#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/identity/IIdentityService.h"
#include "sdk/core/packages/IPackage.h"
#include "sdk/core/packages/IPackageDomainReloadListener.h"

namespace Zantry::Identity {

struct PackageInfo {
    static constexpr Moxel::Packages::PackageVersion Version{0, 4, 5};
};

// The identity package: right after the core package (whose keychain it needs) it builds
// the sign-in providers and adds the identity service as IIdentityService.
class IdentityPackage final : public Moxel::Packages::IPackage,
                              public Moxel::Packages::IPackageDomainReloadListener {
public:
    static constexpr const char* kName = "io.zantry.identity";

    std::string Name() const override { return kName; }
    std::string DisplayName() const override { return "Zantry Identity"; }
    Moxel::Packages::PackageVersion Version() const override { return PackageInfo::Version; }
    int32_t Priority() const override { return std::numeric_limits<int32_t>::min() + 1; }
    // Copies the settings' sign-in configuration, takes the keychain from the locator (fails
    // without one), builds the selector and adds the identity service.
    void Initialize() override;
    void OnDomainReload() override { ResetForDomainReload(); }
    // Clears the static state.
    static void ResetForDomainReload();

    // Appends a custom sign-in provider; one registered after Initialize is not picked up.
    static void RegisterAuthProvider(std::shared_ptr<UserAuthProvider::IUserAuthProvider> provider);
    // The service, fetched from the locator on first read (which fails when none was added).
    static std::shared_ptr<IIdentityService> IdentityService();
    static void SetIdentityService(std::shared_ptr<IIdentityService> service);

    // Subsystem registration: clears the static state, captures the main thread, tries to
    // register.
    static void OnSubsystemRegistration();
    // Adds the package when the locator has a registry without one.
    static void TryRegister();
};

}  // namespace Zantry::Identity
