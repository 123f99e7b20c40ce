#pragma once

#include "vendor/consent/ConsentAction.h"
#include "vendor/consent/ConsentError.h"
#include "vendor/consent/UserConsents.h"

namespace Vendor::Consent {

// The platform's five callbacks, delivered on the main thread at a frame after the call
// that caused them.
class IConsentListener {
public:
    virtual ~IConsentListener() = default;
    // A message or the privacy manager is on screen.
    virtual void OnConsentUIReady() = 0;
    virtual void OnConsentAction(const ConsentAction& action) = 0;
    virtual void OnConsentError(const ConsentError& error) = 0;
    // The message or privacy manager left the screen.
    virtual void OnConsentUIFinished() = 0;
    // The consents are known: after the player's choice, or at once when no message was due.
    virtual void OnConsentReady(const UserConsents& consents) = 0;
};

}  // namespace Vendor::Consent
