#pragma once

#include <optional>

// Whether the game was built as a development build (the build option
// BOWLING_DEVELOPMENT_BUILD). The developer tools that edit the player's state exist only
// there.
class DevelopmentBuild {
public:
    static bool IsOn();
    // Pins the answer (tests); none goes back to the build's own.
    static void Pin(std::optional<bool> on);
};
