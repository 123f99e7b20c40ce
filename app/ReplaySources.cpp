/*
 * Installs two callbacks in the game manager's replay sources. Each one asks its SDK when called,
 * not when bound, so a consent choice made later shows up without binding again.
 */
#include "app/ReplaySources.h"

#include "game/shell/GameManager.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "vendor/consent/ConsentPlatform.h"

namespace App {

void BindReplaySources() {
    using Sources = GameManager::ReplaySources;
    Sources& sources = GameManager::replaySources();
    sources.analyticsUserId = [] {
        return Zantry::Moxel::Internal::Analytics::AnalyticsUserIdHelper::GetUserId();
    };
    sources.gdprConsents = []() -> std::optional<Sources::GdprConsents> {
        const auto consents = Vendor::Consent::ConsentPlatform::Instance().GetLocalConsents();
        // A record without its status carries no consents yet.
        if (!consents || !consents->gdpr || !consents->gdpr->status) return std::nullopt;
        Sources::GdprConsents out;
        // Creates the map even if the record lists no grants: a completed record with no vendors
        // gives an empty map, not an absent one.
        out.vendorGrants.emplace();
        for (const auto& [vendor, grant] : consents->gdpr->grants)
            (*out.vendorGrants)[vendor] = grant.granted;
        return out;
    };
}

}  // namespace App
