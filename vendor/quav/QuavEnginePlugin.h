#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace Vendor::Quav {

// The stand-in for the Quav ad network's Android plug-in, registered with the bridge as
// io.quav.engineplugin.publisher.QuavEnginePlugin. It keeps the SDK parameters and the
// last publisher-signal document, asks the ad server (QuavPluginSettings) for ads off the
// main thread, and reports every event as one flat JSON text through the callback handed
// to initialize, on a thread of its own.
//
// Exchange with the ad server: POST of {"format": "interstitial" | "rewarded",
// "sdkParameters": {key: value}, "publisherSignals": the last document's text or null,
// "testMode": flag}. 200 with {"id", "revenue", "creativeId"} is an ad; 204 is no fill.
class QuavEnginePlugin {
public:
    static constexpr const char* kClassName = "io.quav.engineplugin.publisher.QuavEnginePlugin";

    // The "adFormat" texts of the events and the "format" of the ad request.
    static constexpr const char* kInterstitialFormat = "interstitial";
    static constexpr const char* kRewardedFormat = "rewarded";

    // "errorCode" of the load-failed events. An HTTP error status is passed as is.
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorTimeout = -1001;
    static constexpr int kErrorNetwork = -1009;
    static constexpr int kErrorInvalidResponse = -1010;
    static constexpr int kErrorNoAdServer = -1100;
    static constexpr int kErrorLoadInProgress = -1200;

    // What the plug-in was told, for tests and the debug text.
    static std::map<std::string, std::string> SdkParameters();
    static std::optional<std::string> LastPublisherSignals();
    static bool TestMode();
    static bool VerboseLogging();

    // The thread every event is reported on.
    static std::thread::id CallbackThreadId();
    // Waits until the plug-in's thread has reported everything handed to it so far.
    static bool WaitUntilIdle(std::chrono::milliseconds limit);

    // Forgets the callback, the parameters, the document and every ad; results of loads
    // still in flight are dropped (tests).
    static void ResetForTests();
};

// Registers the stand-in with the Android bridge.
void RegisterQuavPlugin();

}  // namespace Vendor::Quav
