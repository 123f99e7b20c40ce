#pragma once

#include <optional>
#include <string>

#include "engine/storage/Record.h"
#include "sdk/startup/privacy/PrivacyConsent.h"

namespace Zantry::Moxel::Privacy {

// The consent platform's answer: whether it asked the player (a message was shown), the
// choices, and whether it failed.
struct CmpConsent {
    bool consentUpdated = false;
    std::optional<PrivacyConsent> privacyConsent;
    bool HasError = false;

    // {"consentUpdated":..,"privacyConsent":{..} or null,"HasError":..}
    std::string ToJson() const;
};
ENGINE_RECORD(CmpConsent, consentUpdated, privacyConsent, HasError)

}  // namespace Zantry::Moxel::Privacy
