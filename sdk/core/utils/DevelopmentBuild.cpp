#include "sdk/core/utils/DevelopmentBuild.h"

#ifndef ZANTRY_DEVELOPMENT_BUILD
#define ZANTRY_DEVELOPMENT_BUILD 1
#endif

namespace Zantry::Moxel::Core::Utils {

namespace {
std::optional<bool>& Pinned() {
    static std::optional<bool> pinned;
    return pinned;
}
}  // namespace

bool DevelopmentBuild::IsDevelopmentBuild() {
    if (Pinned()) return *Pinned();
    return ZANTRY_DEVELOPMENT_BUILD != 0;
}

void DevelopmentBuild::Internal::Pin(std::optional<bool> isDevelopmentBuild) {
    Pinned() = isDevelopmentBuild;
}

}  // namespace Zantry::Moxel::Core::Utils
