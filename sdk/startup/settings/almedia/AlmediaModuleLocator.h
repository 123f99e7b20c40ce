#pragma once

#include <memory>

#include "sdk/startup/settings/almedia/IAlmediaModule.h"

namespace Zantry::Moxel::Almedia {

// The rewards partner's slot: at most one module, empty in this build. Main thread.
class AlmediaModuleLocator {
public:
    static bool IsRegistered();
    static bool TryGet(std::shared_ptr<IAlmediaModule>& module);
    // A null module is ignored with a warning; a different module replaces the registered
    // one with a warning; the same module again changes nothing.
    static void Register(std::shared_ptr<IAlmediaModule> module);
    static void Clear();
};

}  // namespace Zantry::Moxel::Almedia
