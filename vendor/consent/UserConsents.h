#pragma once

#include <map>
#include <optional>
#include <string>

namespace Vendor::Consent {

// The summary flags of a GDPR consent; each is unknown until the platform knows it.
struct ConsentRecordStatus {
    std::optional<bool> rejectedAny;
    std::optional<bool> consentedAll;
    bool operator==(const ConsentRecordStatus&) const = default;
};

// What one vendor was granted, overall and per purpose.
struct VendorGrant {
    bool granted = false;
    std::map<std::string, bool> purposeGrants;
    bool operator==(const VendorGrant&) const = default;
};

// The player's GDPR consent as the platform stores it.
struct GdprConsentRecord {
    std::string uuid;
    std::string consentString;
    bool applies = true;
    std::map<std::string, VendorGrant> grants;
    std::optional<ConsentRecordStatus> status;
    bool operator==(const GdprConsentRecord&) const = default;
};

// The consents of every campaign the platform ran; only GDPR here.
struct UserConsents {
    std::optional<GdprConsentRecord> gdpr;

    // {"gdpr": {...}} with unknown flags as null.
    std::string ToJson() const;
    bool operator==(const UserConsents&) const = default;
};

}  // namespace Vendor::Consent
