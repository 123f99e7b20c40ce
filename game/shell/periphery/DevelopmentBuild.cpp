/*
 * Answers whether this is a development build from a compile-time macro, unless a pinned value
 * overrides it.
 */
#include "game/shell/periphery/DevelopmentBuild.h"

#ifndef BOWLING_DEVELOPMENT_BUILD_ON
// An undefined option counts as a release build.
#define BOWLING_DEVELOPMENT_BUILD_ON 0
#endif

namespace {
std::optional<bool>& Pinned() {
    static std::optional<bool> pinned;
    return pinned;
}
}  // namespace

bool DevelopmentBuild::IsOn() {
    if (Pinned()) return *Pinned();
    return BOWLING_DEVELOPMENT_BUILD_ON != 0;
}

void DevelopmentBuild::Pin(std::optional<bool> on) {
    Pinned() = on;
}
