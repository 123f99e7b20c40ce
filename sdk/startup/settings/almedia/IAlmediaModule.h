#pragma once

#include "sdk/startup/settings/GdprConsent.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Almedia {

// The rewards-partner module, optional: the post-consent runner starts it when one is
// registered with AlmediaModuleLocator. None is part of this build.
class IAlmediaModule {
public:
    virtual ~IAlmediaModule() = default;
    virtual void Initialize(const ZantrySettings& settings,
                            const Privacy::GdprConsent& consent) = 0;
};

}  // namespace Zantry::Moxel::Almedia
