#pragma once

#include "vendor/consent/Campaign.h"

namespace Vendor::Consent {

enum class ActionType { AcceptAll = 11, RejectAll = 13, ShowPrivacyManager = 12, Dismiss = 15 };

// What the player did on a message.
struct ConsentAction {
    CampaignType campaign = CampaignType::Gdpr;
    ActionType type = ActionType::Dismiss;
};

// "AcceptAll", "RejectAll", ...
const char* ActionTypeName(ActionType type);

}  // namespace Vendor::Consent
