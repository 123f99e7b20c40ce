/*
 * Turns what happens on the privacy screens into custom analytics events. Each method builds the
 * property set for one event and passes it to PrivacyBindings, which does nothing while no tracker
 * is bound. The methods keep no state, so calling one twice sends the event twice, and callers
 * take care of order and repetition.
 */
#include "sdk/startup/privacy/PrivacyEventsManager.h"

#include "sdk/startup/privacy/PrivacyBindings.h"

namespace Zantry::Moxel::Privacy {

namespace {
constexpr const char* kCustom = "custom";
}

void PrivacyEventsManager::SendGdprPopupDisplayed(const std::string& type) {
    PrivacyBindings::TrackCustomEvent(
        "screen_view", kCustom,
        EventContextProperties{{"screen_name", std::string("gdpr_popup")}, {"type", type}});
}

void PrivacyEventsManager::SendGdprPopupAccepted(bool adsConsent, bool analyticsConsent) {
    // The two toggles are sent as booleans, and a refusal is reported like an acceptance, with
    // false in them.
    PrivacyBindings::TrackCustomEvent("button_click", kCustom,
                                      EventContextProperties{
                                          {"screen_name", std::string("gdpr_popup")},
                                          {"button", std::string("proceed")},
                                          {"toggle_ads", adsConsent},
                                          {"toggle_analytics", analyticsConsent},
                                      });
}

void PrivacyEventsManager::SendLearnMoreDisplayed() {
    PrivacyBindings::TrackCustomEvent(
        "screen_view", kCustom,
        EventContextProperties{{"screen_name", std::string("learn_more_popup")}});
}

void PrivacyEventsManager::SendLearnMoreBack() {
    // Only the event name separates this from the displayed event, as both carry the same screen
    // name.
    PrivacyBindings::TrackCustomEvent(
        "button_click", kCustom,
        EventContextProperties{{"screen_name", std::string("learn_more_popup")}});
}

void PrivacyEventsManager::SendCmpRegistered(const std::string& provider) {
    PrivacyBindings::TrackCustomEvent("cmp_registered", kCustom,
                                      EventContextProperties{{"provider", provider}});
}

}  // namespace Zantry::Moxel::Privacy
