#pragma once

#include <memory>

#include "sdk/startup/settings/almedia/INativeBridge.h"

namespace Zantry::Moxel::Almedia {

// Gives the partner SDK its one native bridge. The bridge lives on a persistent scene
// object "AlmediaLink"; when that object or its component was destroyed, the next call
// builds both again. Main thread.
class NativeBridgeFactory {
public:
    static std::shared_ptr<INativeBridge> Create();
    // Forgets the bridge (a new process, for tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Almedia
