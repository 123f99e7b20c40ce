#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/packages/IPackage.h"

namespace Zantry::Moxel::Privacy {

// Adds the consent platform's wrapper to the locator under IConsentManagementProvider, so
// the consent gate takes the platform path whenever GDPR applies.
class PrivacyPackage final : public Packages::IPackage {
public:
    static constexpr const char* kName = "Zantry.Privacy";

    std::string Name() const override { return kName; }
    std::string DisplayName() const override { return kName; }
    Packages::PackageVersion Version() const override { return {1, 0, 0}; }
    int32_t Priority() const override { return 0; }
    void Initialize() override;
    void Shutdown() override {}

    // Before the splash screen: adds the package to the registry unless it is there.
    static void RegisterPackage();
};

// The privacy module's load-time hook (the package before the splash screen) and the
// privacy screens' templates. The app calls it once, before the player boots.
void RegisterPrivacyHooks();

}  // namespace Zantry::Moxel::Privacy
