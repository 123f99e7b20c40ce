#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/ads/quav/QuavSignalsUtils.h"

namespace Zantry::QUAV::ContextSDK {

// A context-signal map: text keys, typed values.
using QuavContextSignals = Internal::QuavSignalsMap;

struct QuavContextSDKConfig {
    static constexpr uint32_t DefaultDelay = 150;
    bool enabled = true;
    // Issued by the context-signals vendor; none is built in.
    std::string licenseKey;
    uint32_t delay = DefaultDelay;  // milliseconds
};

struct QuavContextSDKTriggerNames {
    static constexpr const char* TriggerBeforeBidRequest = "before_bid_request";
    static constexpr const char* TriggerADLoadRequest = "ad_load_request";
    static constexpr const char* TriggerADLoaded = "ad_loaded";
    static constexpr const char* TriggerADShown = "ad_shown";
    static constexpr const char* TriggerADShowFailed = "ad_show_failed";
    static constexpr const char* TriggerADClicked = "ad_clicked";
    static constexpr const char* TriggerADClosed = "ad_closed";
    static constexpr const char* Unknown = "unknown";
};

// The vendor SDK as the adapter sees it.
class IQuavContextSDK {
public:
    using SignalsCallback = std::function<void(const QuavContextSignals&)>;
    virtual ~IQuavContextSDK() = default;
    virtual void Initialize(const std::string& licenseKey, uint32_t delay) = 0;
    virtual void GetSignals(const std::string& trigger, const std::optional<std::string>& adId,
                            const std::optional<std::string>& placement,
                            SignalsCallback callback) = 0;
    virtual QuavContextSignals GetLatestSignals() = 0;
};

// The vendor has no SDK for this platform: nothing is set up and no signal ever arrives.
class QuavContextSDKUnsupportedPlatform final : public IQuavContextSDK {
public:
    void Initialize(const std::string&, uint32_t) override {}
    void GetSignals(const std::string&, const std::optional<std::string>&,
                    const std::optional<std::string>&, SignalsCallback) override {}
    QuavContextSignals GetLatestSignals() override { return QuavContextSignals::object(); }
    bool IsInitialized() const { return false; }
    std::string ContextSDKVersion() const { return {}; }
    std::string ContextSDKLicenseKey() const { return {}; }
};

// Configured once; forwards each ad trigger with the ad's id and placement and keeps the
// latest signals and placement for the document and the debugger page.
class QuavContextSDK {
public:
    QuavContextSDK();
    explicit QuavContextSDK(std::unique_ptr<IQuavContextSDK> platformSdk);

    // Only the first call counts. Throws on a null configuration.
    void Initialize(const QuavContextSDKConfig* config);
    void RefreshSignal(const std::string& trigger, const std::optional<std::string>& id,
                       const std::optional<std::string>& placement);
    QuavContextSignals GetLatestSignals();
    bool IsInitialized() const { return _isInitialized; }

    static QuavContextSDKConfig LoadedContextSDKConfig();
    static QuavContextSignals LatestSignals();
    static std::optional<std::string> LatestPlacement();
    static bool IsSdkInitialized() { return false; }
    static std::string SDKLicenseKey() { return {}; }
    static std::string SDKVersion() { return {}; }

    // Back to the process's starting values (tests).
    static void ResetForTests();

private:
    bool _isInitialized = false;
    std::unique_ptr<IQuavContextSDK> _platformSdk;
};

class QuavContextSdkUtils {
public:
    // Each text as a flag, else a 32-bit integer, else a 32-bit floating value, else the text.
    static QuavContextSignals ConvertToTypedValues(const std::map<std::string, std::string>& map);
};

}  // namespace Zantry::QUAV::ContextSDK
