#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "sdk/core/packages/IPackage.h"

namespace Zantry::Moxel::Internal::Profiling {

// The HTTP profiler's package. Its load-time hook adds nothing in this build, so it never
// enters the package registry and none of its operations runs at start-up.
class HttpProfilingPackage final : public Packages::IPackage {
public:
    static constexpr const char* kName = "io.zantry.moxel.http-profiler";

    std::string Name() const override { return kName; }
    std::string DisplayName() const override { return "HTTP Profiler"; }
    Packages::PackageVersion Version() const override { return {1, 0, 0}; }
    int32_t Priority() const override { return std::numeric_limits<int32_t>::min() + 1; }
    void Initialize() override {}
    // Stops the profiler in the service locator, if any, and removes it.
    void Shutdown() override;

    // Before the splash screen: a build with a profiler would add the package here.
    static void RegisterPackage() {}
};

// Registers the profiling layer's load-time hooks: the request-id reset at subsystem
// registration and the package hook before the splash screen. The app calls it once.
void RegisterHttpProfilingHooks();

}  // namespace Zantry::Moxel::Internal::Profiling
