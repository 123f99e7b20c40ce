#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zantry::Moxel::Internal::Ads {
class IFacebookEngineWrapper;
}

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// The player's consent passed to each network the SDK mediates, through that network's own
// consent call. One network failing (its adapter missing from the build) never stops the
// others. Main thread.
class AdMobNetworkConsent {
public:
    static constexpr const char* TAG = "AdMobNetworkConsent";
    static constexpr const char* LIFTOFF_CONSENT_MESSAGE_VERSION = "1.0";
    static constexpr int PANGLE_PA_NO_SELL = 0;
    static constexpr int PANGLE_PA_SELL = 1;

    static void Apply(bool consent, bool isCcpaApplicable, bool isGdprApplicable,
                      IFacebookEngineWrapper* meta);
    static bool TryApply(const std::string& network, const std::function<void()>& step);
    static bool DoNotSell(bool consent, bool isCcpaApplicable) {
        return isCcpaApplicable && !consent;
    }
    static std::string UsPrivacyString(bool doNotSell) { return doNotSell ? "1YYN" : "1YNN"; }
    static int PanglePaConsent(bool doNotSell) {
        return doNotSell ? PANGLE_PA_NO_SELL : PANGLE_PA_SELL;
    }
    static std::vector<std::pair<std::string, bool>> EngineAdsMetaData(bool consent,
                                                                       bool isCcpaApplicable);
    static std::map<std::string, std::string> InMobiConsent(bool consent, bool isGdprApplicable);
};

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
