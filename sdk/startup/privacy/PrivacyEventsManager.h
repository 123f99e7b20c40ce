#pragma once

#include <string>

namespace Zantry::Moxel::Privacy {

// The analytics events of the privacy screens: custom events of type "custom", for
// ZantryAnalytics alone.
class PrivacyEventsManager {
public:
    // "screen_view" {"screen_name": "gdpr_popup", "type": type}
    static void SendGdprPopupDisplayed(const std::string& type);
    // "button_click" {"screen_name": "gdpr_popup", "button": "proceed", "toggle_ads": ..,
    // "toggle_analytics": ..}
    static void SendGdprPopupAccepted(bool adsConsent, bool analyticsConsent);
    // "screen_view" / "button_click" {"screen_name": "learn_more_popup"}
    static void SendLearnMoreDisplayed();
    static void SendLearnMoreBack();
    // "cmp_registered" {"provider": name}
    static void SendCmpRegistered(const std::string& provider);
};

}  // namespace Zantry::Moxel::Privacy
