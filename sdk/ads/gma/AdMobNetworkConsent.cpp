/*
 * Translates the player's consent and the applicable privacy laws into the form that each mediated
 * network expects. Apply derives one do-not-sell flag and then runs one step per network through
 * TryApply, which logs a failure and lets the next step run. The helpers that build metadata only
 * compute values and keep no state, so Apply can be repeated whenever consent changes.
 */
#include "sdk/ads/gma/AdMobNetworkConsent.h"

#include <exception>
#include <stdexcept>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/privacy/IFacebookEngineWrapper.h"
#include "vendor/google-mobile-ads/Mediation.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

namespace Net = Vendor::GoogleMobileAds::Mediation;

std::vector<std::pair<std::string, bool>> AdMobNetworkConsent::EngineAdsMetaData(
    bool consent, bool isCcpaApplicable) {
    // The privacy.consent value is the opposite of do-not-sell: it is false only when CCPA applies
    // and consent is missing, so (false, true) gives false and (false, false) gives true.
    return {{"user.nonbehavioral", false},
            {"gdpr.consent", consent},
            {"privacy.consent", !isCcpaApplicable || consent}};
}

std::map<std::string, std::string> AdMobNetworkConsent::InMobiConsent(bool consent,
                                                                      bool isGdprApplicable) {
    return {{"gdpr_consent_available", consent ? "true" : "false"},
            {"gdpr", isGdprApplicable ? "1" : "0"}};
}

// Returns whether the step ran to its end. Calls made before a throw within the same step stay in
// effect, since nothing is rolled back.
bool AdMobNetworkConsent::TryApply(const std::string& network, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(TAG, "Could not pass the consent to " + network + ": " + e.what());
    } catch (...) {
        AdsLogger::Main().ErrorTag(TAG, "Could not pass the consent to " + network + ": unknown error");
    }
    return false;
}

void AdMobNetworkConsent::Apply(bool consent, bool isCcpaApplicable, bool isGdprApplicable,
                                IFacebookEngineWrapper* meta) {
    const bool doNotSell = DoNotSell(consent, isCcpaApplicable);
    TryApply("Meta", [&] {
        // A missing wrapper is turned into an exception so that it is logged like any other
        // failing network and the rest still get their consent.
        if (!meta) throw std::runtime_error("the Meta consent wrapper is missing");
        meta->SetConsent(consent);
        meta->SetDoNotSell(doNotSell);
    });
    TryApply("Engine Ads", [&] {
        for (const auto& [key, value] : EngineAdsMetaData(consent, isCcpaApplicable))
            Net::EngineAds::SetConsentMetaData(key, value);
    });
    TryApply("Liftoff Monetize", [&] {
        Net::LiftoffMonetize::SetGDPRStatus(consent, LIFTOFF_CONSENT_MESSAGE_VERSION);
        // This call takes the permission to sell, so the flag is inverted here.
        Net::LiftoffMonetize::SetCCPAStatus(!doNotSell);
    });
    TryApply("AppLovin", [&] {
        Net::AppLovin::SetHasUserConsent(consent);
        Net::AppLovin::SetDoNotSell(doNotSell);
    });
    TryApply("IronSource", [&] {
        Net::IronSource::SetConsent(consent);
        Net::IronSource::SetMetaData("do_not_sell", doNotSell ? "true" : "false");
        Net::IronSource::SetMetaData("is_child_directed", "false");
    });
    TryApply("Mintegral", [&] {
        Net::Mintegral::SetConsentStatus(consent);
        Net::Mintegral::SetDoNotTrackStatus(doNotSell);
    });
    TryApply("Moloco", [&] { Net::Moloco::SetDoNotSell(doNotSell); });
    TryApply("Pangle", [&] { Net::Pangle::SetPAConsent(PanglePaConsent(doNotSell)); });
    TryApply("DT Exchange", [&] {
        Net::DTExchange::SetGDPRConsent(consent);
        // Where CCPA applies the string follows the choice: consent gives "1YNN" and refusal
        // "1YYN". Otherwise the string is cleared, so one set by an earlier call does not linger.
        if (isCcpaApplicable)
            Net::DTExchange::SetCCPAString(UsPrivacyString(doNotSell));
        else
            Net::DTExchange::ClearCCPAString();
    });
    TryApply("InMobi",
             [&] { Net::InMobi::UpdateGDPRConsent(InMobiConsent(consent, isGdprApplicable)); });
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
