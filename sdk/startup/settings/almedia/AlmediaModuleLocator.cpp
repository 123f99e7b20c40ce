/*
 * Forwards each call to one shared slot, which holds the module and sends its warnings to the ads
 * log.
 */
#include "sdk/startup/settings/almedia/AlmediaModuleLocator.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/startup/settings/ModuleSlot.h"

namespace Zantry::Moxel::Almedia {

namespace {
ModuleSlot<IAlmediaModule>& Slot() {
    // Built on first use, so it does not depend on the order in which other statics are
    // initialised.
    static ModuleSlot<IAlmediaModule> slot([](const std::string& message) {
        Internal::Ads::AdsLogger::Main().WarnTag("Almedia", message);
    });
    return slot;
}
}  // namespace

bool AlmediaModuleLocator::IsRegistered() {
    return Slot().IsRegistered();
}

bool AlmediaModuleLocator::TryGet(std::shared_ptr<IAlmediaModule>& module) {
    return Slot().TryGet(module);
}

void AlmediaModuleLocator::Register(std::shared_ptr<IAlmediaModule> module) {
    Slot().Register(std::move(module));
}

void AlmediaModuleLocator::Clear() {
    Slot().Clear();
}

}  // namespace Zantry::Moxel::Almedia
