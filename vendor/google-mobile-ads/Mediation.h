#pragma once

#include <map>
#include <string>

// The consent calls of the SDK's mediation adapters, one class per mediated network.
namespace Vendor::GoogleMobileAds::Mediation {

struct EngineAds {
    static void SetConsentMetaData(const std::string& key, bool value);
};
struct LiftoffMonetize {
    static void SetGDPRStatus(bool consent, const std::string& messageVersion);
    static void SetCCPAStatus(bool consent);
};
struct AppLovin {
    static void SetHasUserConsent(bool consent);
    static void SetDoNotSell(bool doNotSell);
};
struct IronSource {
    static void SetConsent(bool consent);
    static void SetMetaData(const std::string& key, const std::string& value);
};
struct Mintegral {
    static void SetConsentStatus(bool consent);
    static void SetDoNotTrackStatus(bool doNotTrack);
};
struct Moloco {
    static void SetDoNotSell(bool doNotSell);
};
struct Pangle {
    // A number, not a flag like most of its neighbours, and recorded as that number.
    static void SetPAConsent(int consent);
};
struct DTExchange {
    static void SetGDPRConsent(bool consent);
    static void SetCCPAString(const std::string& usPrivacy);
    static void ClearCCPAString();
};
struct InMobi {
    // The map is sorted by key, so the recorded text doesn't depend on insertion order.
    static void UpdateGDPRConsent(const std::map<std::string, std::string>& consent);
};

}  // namespace Vendor::GoogleMobileAds::Mediation
