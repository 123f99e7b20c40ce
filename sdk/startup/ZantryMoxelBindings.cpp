/*
 * Keeps one instance, built on first use; Reset assigns over it, so references from Get stay
 * valid.
 */
#include "sdk/startup/ZantryMoxelBindings.h"

namespace Zantry::Moxel {

ZantryMoxelBindings& ZantryMoxelBindings::Get() {
    static ZantryMoxelBindings bindings;
    return bindings;
}

void ZantryMoxelBindings::Reset() {
    Get() = ZantryMoxelBindings{};
}

}  // namespace Zantry::Moxel
