/*
 * Declares the Adjust data types, the static calls that take them, and the controls through which
 * tests steer and inspect those calls. A caller fills a configuration, event, revenue or sharing
 * object and passes it by const reference to Adjust, which records it as text. AdjustStandIn reads
 * that record back, sets how device id requests are answered and raises attribution changes. Both
 * classes are static and work on one process-wide state, so a test that needs a clean start calls
 * Reset.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Vendor::Adjust {

enum class AdjustEnvironment : int32_t { Sandbox = 0, Production = 1 };
// Numbering starts at 1 and runs on from there, which makes Suppress 7.
enum class AdjustLogLevel : int32_t { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

// The cost amount is optional, so an unknown cost can be told apart from a cost of zero.
struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct AdjustUrlStrategy {
    std::vector<std::string> domains;
    bool useSubdomains = false;
    bool isDataResidency = false;
};

struct AdjustConfig {
    // Within the initializers the name in brackets is the parameter, which hides the member of the
    // same name; the token is moved out of it.
    AdjustConfig(std::string appToken, AdjustEnvironment environment, bool allowSuppressLogLevel)
        : appToken(std::move(appToken)),
          environment(environment),
          allowSuppressLogLevel(allowSuppressLogLevel) {}
    std::string appToken;
    AdjustEnvironment environment;
    bool allowSuppressLogLevel;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool costDataInAttribution = false;
    std::string fbAppId;
    // Called on a pool thread, as the SDK's own thread would.
    std::function<void(const AdjustAttribution*)> attributionChangedDelegate;
    bool deferredDeeplinkOpening = true;
    std::optional<AdjustUrlStrategy> urlStrategy;
    bool preinstallTracking = false;
};

struct AdjustEvent {
    explicit AdjustEvent(std::string token) : token(std::move(token)) {}
    // Appends without looking for the key: adding k twice keeps both pairs, in call order.
    void AddCallbackParameter(const std::string& k, const std::string& v) {
        callbackParameters.emplace_back(k, v);
    }
    void AddPartnerParameter(const std::string& k, const std::string& v) {
        partnerParameters.emplace_back(k, v);
    }
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
};

struct AdjustAdRevenue {
    explicit AdjustAdRevenue(std::string source) : source(std::move(source)) {}
    // Sets amount and currency together; until it is called the amount is absent, not zero.
    void SetRevenue(double amount, const std::string& currencyCode) {
        revenue = amount;
        currency = currencyCode;
    }
    std::string source;
    std::optional<double> revenue;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenuePlacement;
    std::string adRevenueUnit;
};

struct AdjustThirdPartySharing {
    // Options stay in one flat list, so a partner with several keys appears once per key.
    void AddGranularOption(const std::string& partner, const std::string& key,
                           const std::string& value) {
        granularOptions.push_back({partner, key, value});
    }
    struct Option {
        std::string partner, key, value;
    };
    std::vector<Option> granularOptions;
};

// The SDK's scene component; with `startManually` off it starts itself from its own settings.
class AdjustBehaviour : public Engine::Component {
public:
    bool startManually = true;
};

// Calls are recorded whether or not InitSdk came first; the configuration matters for the
// attribution callback.
class Adjust {
public:
    static std::string Version() { return "5.6.0"; }
    static void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
    static void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing);
    static void InitSdk(const AdjustConfig& config);
    static void TrackEvent(const AdjustEvent& event);
    static void TrackAdRevenue(const AdjustAdRevenue& revenue);
    static void SetPushToken(const std::string& token);
    // Answered on a pool thread; empty text when the SDK has none.
    static void GetAdid(std::function<void(const std::string&)> callback);
    // Answered on a pool thread; none after the time-out.
    static void GetAdidWithTimeout(int64_t timeoutMs,
                                   std::function<void(const std::optional<std::string>&)> callback);
};

// What tests script and read. Thread-safe.
class AdjustStandIn {
public:
    struct Script {
        std::string adid = "stand-in-adid";
        // Whether a device id request is answered at all, and after how long.
        bool answerAdid = true;
        // Compared with the caller's time-out: a longer delay than that yields no id.
        int64_t adidDelayMs = 0;
    };
    // The live script, not a copy. A request takes its own copy when it is made, so a later change
    // does not affect one already waiting.
    static Script& script();
    // "InitSdk(token,env)", "TrackEvent(token;cb:k=v,...;pp:k=v,...)",
    // "TrackAdRevenue(source,revenue,currency,network,placement,unit)",
    // "Sharing(partner.key=value,...)", "Global(k=v)", "GetAdid()".
    static std::vector<std::string> Calls();
    // An empty prefix matches every call.
    static std::vector<std::string> CallsStartingWith(const std::string& prefix);
    // Empty before the first InitSdk and after Reset; a further InitSdk replaces what was kept.
    static std::optional<AdjustConfig> LastConfig();
    // Raises the kept configuration's attribution callback on a pool thread (after start).
    static bool RaiseAttribution(const std::optional<AdjustAttribution>& attribution);
    // Waits for pending file writes, then restores the default script and forgets calls and
    // configuration. The record file is left in place.
    static void Reset();
};

}  // namespace Vendor::Adjust
