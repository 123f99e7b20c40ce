#pragma once

#include <string>
#include <vector>

namespace Vendor::Consent {

// The legislations the platform runs campaigns for.
enum class CampaignType { Gdpr = 0, Usnat = 1 };

// Which set of campaigns the platform serves: the live ones or the staging ones.
enum class CampaignsEnv { Public = 0, Stage = 1 };

struct TargetingParam {
    std::string key;
    std::string value;
    bool operator==(const TargetingParam&) const = default;
};

// One campaign to load, with the targeting parameters the platform's scenarios match on.
struct Campaign {
    CampaignType type = CampaignType::Gdpr;
    std::vector<TargetingParam> targetingParams;
    bool operator==(const Campaign&) const = default;
};

}  // namespace Vendor::Consent
