/*
 * Puts the registration behind one function, so callers need no registry header.
 */
#include "sdk/startup/settings/almedia/AlmediaConfiguration.h"

#include "engine/storage/RegisterType.h"

namespace Zantry::Moxel::Almedia {

void RegisterAlmediaRecordTypes() {
    Engine::RegisterType<AlmediaConfiguration>();
}

}  // namespace Zantry::Moxel::Almedia
