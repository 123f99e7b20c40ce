#pragma once

#include <optional>

namespace Zantry::Moxel::Core::Utils {

// Whether this is a development build (the build option BOWLING_DEVELOPMENT_BUILD). The
// ads debug switches and the debugger's access gate read this one fact, so a build that
// serves fake ads also counts as a debug build everywhere.
class DevelopmentBuild {
public:
    static bool IsDevelopmentBuild();

    struct Internal {
        // Pins the answer (tests); none goes back to the build's own.
        static void Pin(std::optional<bool> isDevelopmentBuild);
    };
};

}  // namespace Zantry::Moxel::Core::Utils
