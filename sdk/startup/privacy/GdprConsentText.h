#pragma once

#include <string>

#include "sdk/startup/settings/GdprConsent.h"

namespace Zantry::Moxel::Privacy {

// The consent's text form for the host's log line: "Applicable: True, Ads: False, Analytics:
// False, Embargoed: False,Ads Enforcement: TrueAdjust Enforcement: TrueCountry Code: FR"
// (the pieces are joined as they are; no code prints as nothing).
std::string ToString(const GdprConsent& consent);

}  // namespace Zantry::Moxel::Privacy
