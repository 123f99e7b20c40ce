#pragma once

#include "sdk/startup/PostConsentInitOutcome.h"
#include "sdk/startup/ZantryMoxelInitCallbackResult.h"
#include "sdk/startup/settings/GdprConsent.h"

namespace Zantry::Moxel {

class ZantryMoxelInitCallbackResultFactory {
public:
    // The consent's flags and country code with the post-consent steps' outcome.
    static ZantryMoxelInitCallbackResult FromConsent(const Privacy::GdprConsent& consent,
                                                     const PostConsentInitOutcome& outcome);
};

}  // namespace Zantry::Moxel
