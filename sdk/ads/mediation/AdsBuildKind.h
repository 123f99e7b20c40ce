#pragma once

#include <optional>

namespace Zantry::Moxel::Internal::Ads {

// Whether this is a debug build, for the ads debug switches: the development-build option.
class AdsBuildKind {
public:
    static bool IsDebugBuild();

    struct Internal {
        // Pins the answer (tests); none goes back to the build's own.
        static void SetDebugBuild(std::optional<bool> isDebugBuild);
    };
};

}  // namespace Zantry::Moxel::Internal::Ads
