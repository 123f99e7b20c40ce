#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/packages/PackageVersion.h"

namespace Zantry::Moxel::Packages {

// A part of the SDK that adds itself to the package registry before the splash screen
// and is initialised before the first scene, lowest priority first.
class IPackage {
public:
    virtual ~IPackage() = default;
    // Unique key, e.g. "io.zantry.moxel.core".
    virtual std::string Name() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual PackageVersion Version() const = 0;
    virtual int32_t Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Shutdown() {}
};

}  // namespace Zantry::Moxel::Packages
