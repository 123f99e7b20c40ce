#pragma once

namespace Zantry::Moxel::Privacy {

// A change of the two choices made in the privacy settings.
struct PrivacyUpdate {
    bool adsConsent = false;
    bool analyticsConsent = false;
    bool operator==(const PrivacyUpdate&) const = default;
};

}  // namespace Zantry::Moxel::Privacy
