#pragma once

#include <memory>

#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/privacy/IPrivacyCore.h"

namespace Zantry::Moxel::Debugger {

// The privacy core when one is registered; none otherwise (a page still builds).
inline std::shared_ptr<Privacy::IPrivacyCore> PrivacyCoreOrNone() {
    std::shared_ptr<Privacy::IPrivacyCore> core;
    Core::ZantryMoxelServices::TryGet(core);
    return core;
}

}  // namespace Zantry::Moxel::Debugger
