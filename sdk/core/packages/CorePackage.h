#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "sdk/core/packages/IPackage.h"

namespace Zantry::Moxel::Core {

// The first package: bootstraps the registry, the settings and the diagnostics service at
// load time, and registers the core services when the packages initialise.
class CorePackage final : public Packages::IPackage {
public:
    static constexpr const char* kName = "io.zantry.moxel.core";

    std::string Name() const override { return kName; }
    std::string DisplayName() const override { return "Zantry Moxel Core"; }
    Packages::PackageVersion Version() const override { return {0, 9, 10}; }
    int32_t Priority() const override { return std::numeric_limits<int32_t>::min(); }

    // The lifecycle service first, with the shutdown of all packages on its quit event;
    // then the connectivity and trusted-time services; then the keychain (the plug-in's when
    // ready, else the file keychain) and the compressed file system over it.
    void Initialize() override;

    // Subsystem registration: platform facts, the package registry, the settings and the
    // diagnostics service with its engine-log capture.
    static void Bootstrap();
    // Before the splash screen: adds the core package unless it is there.
    static void RegisterPackage();
    // Before the first scene: initialises every package, once.
    static void InitializePackages();
    // At application quit: shuts the packages down, then disposes every service.
    static void ShutdownPackages();
};

}  // namespace Zantry::Moxel::Core
