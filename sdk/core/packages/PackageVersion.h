#pragma once

#include <string>

namespace Zantry::Moxel::Packages {

// A package's version: major.minor.build.
struct PackageVersion {
    int Major = 0;
    int Minor = 0;
    int Build = 0;

    std::string ToString() const {
        return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
    }
    bool operator==(const PackageVersion&) const = default;
};

}  // namespace Zantry::Moxel::Packages
