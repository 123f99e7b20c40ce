/*
 * Writes the consent structs as compact JSON and names the action types. The JSON is built from
 * the inside out, purposes into grants and grants into the GDPR object, in a type that keeps
 * insertion order.
 */
#include "vendor/consent/UserConsents.h"

#include <nlohmann/json.hpp>

#include "vendor/consent/ConsentAction.h"

namespace Vendor::Consent {

namespace {
// An unknown flag becomes null, so a reader can tell it from a real false.
nlohmann::ordered_json Flag(const std::optional<bool>& flag) {
    return flag ? nlohmann::ordered_json(*flag) : nlohmann::ordered_json(nullptr);
}
}  // namespace

std::string UserConsents::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Without a GDPR record the result is {"gdpr":null}; the key is present either way.
    if (!gdpr) {
        out["gdpr"] = nullptr;
    } else {
        nlohmann::ordered_json g = nlohmann::ordered_json::object();
        g["uuid"] = gdpr->uuid;
        g["consentString"] = gdpr->consentString;
        g["applies"] = gdpr->applies;
        nlohmann::ordered_json grants = nlohmann::ordered_json::object();
        // Both maps iterate in key order, so equal consents give equal text. A vendor without
        // purposes still gets an empty object.
        for (const auto& [vendor, grant] : gdpr->grants) {
            nlohmann::ordered_json purposes = nlohmann::ordered_json::object();
            for (const auto& [purpose, granted] : grant.purposeGrants) purposes[purpose] = granted;
            grants[vendor] = {{"granted", grant.granted}, {"purposeGrants", purposes}};
        }
        g["grants"] = grants;
        // A null consentStatus means no status at all, whereas a status with unknown flags is an
        // object holding nulls.
        if (gdpr->status)
            g["consentStatus"] = {{"rejectedAny", Flag(gdpr->status->rejectedAny)},
                                  {"consentedAll", Flag(gdpr->status->consentedAll)}};
        else
            g["consentStatus"] = nullptr;
        out["gdpr"] = g;
    }
    // Indent -1 keeps the text on one line. The replace handler swaps invalid UTF-8 for the
    // replacement character, where the default handler would throw.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const char* ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::AcceptAll:
            return "AcceptAll";
        case ActionType::RejectAll:
            return "RejectAll";
        case ActionType::ShowPrivacyManager:
            return "ShowPrivacyManager";
        case ActionType::Dismiss:
            return "Dismiss";
    }
    // Reached by a value outside the enum, such as a cast integer.
    return "Unknown";
}

}  // namespace Vendor::Consent
