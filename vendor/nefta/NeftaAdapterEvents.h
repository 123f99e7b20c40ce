#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vendor/applovin-max/MaxSdk.h"

namespace Vendor::Nefta {

enum class AdType : int32_t { Other = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

// What the SDK advises for the next request of one format.
struct AdInsight {
    AdType _type = AdType::Other;
    // A negative or NaN price means "no floor".
    double _floorPrice = -1;
    int64_t _requestId = 0;

    std::string ToString() const;
};

// The answer to an insights request: one insight per asked format, or none.
struct Insights {
    static constexpr int32_t None = 0;
    static constexpr int32_t Banner = 2;
    static constexpr int32_t Interstitial = 4;
    static constexpr int32_t Rewarded = 8;

    std::shared_ptr<AdInsight> _banner;
    std::shared_ptr<AdInsight> _interstitial;
    std::shared_ptr<AdInsight> _rewarded;
};

struct InitConfiguration {
    std::string _nuid;
    bool _skipOptimization = false;
};

// The plug-in's calls. Main thread; answers come on the main thread.
class NeftaAdapterEvents {
public:
    static void InitWithAppId(const std::string& appId,
                              std::function<void(const InitConfiguration&)> onReady);
    static void EnableLogging(bool enable);
    static void GetInsights(int32_t insights, std::shared_ptr<const AdInsight> previousInsight,
                            std::function<void(const Insights&)> callback);

    static void OnExternalMediationRequest(AdType adType, const std::string& requestedAdUnitId,
                                           double requestedFloorPrice);
    static void OnExternalMediationRequest(AdType adType, const std::string& requestedAdUnitId,
                                           const AdInsight& usedInsight, double customBidFloor);
    static void OnExternalMediationRequestLoaded(const AppLovinMax::AdInfo& ad);
    static void OnExternalMediationRequestFailed(const std::string& adUnitId,
                                                 const AppLovinMax::ErrorInfo& error);
    static void OnExternalMediationClick(const std::string& adUnitId,
                                         const AppLovinMax::AdInfo& ad);
    static void OnExternalMediationImpression(const std::string& adUnitId,
                                              const AppLovinMax::AdInfo& ad);

    static std::string GetNuid(bool present);
};

// What tests script and read. Main thread.
class NeftaStandIn {
public:
    // One scripted answer to an insights request.
    struct InsightsAnswer {
        enum class Kind { Insight, NoInsight, Held };
        Kind kind = Kind::Insight;
        double floorPrice = 0.45;
        float delaySeconds = 0.2f;
    };

    struct Script {
        bool answerInitialization = true;
        float initializationDelaySeconds = 0.1f;
        // Insights: a queue of answers, then `defaultInsights`.
        std::deque<InsightsAnswer> insights;
        InsightsAnswer defaultInsights;
        std::string nuid = "nefta-standin-nuid";
        bool throwOnGetNuid = false;
        bool throwOnEnableLogging = false;
    };

    // An insights request held back: the test answers it (or not) where it likes.
    struct HeldRequest {
        int32_t insights = 0;
        std::function<void(const Insights&)> callback;
    };

    static Script& script();
    // Every call so far, oldest first ("GetInsights(4,none)",
    // "OnExternalMediationRequest(2,u,-1)").
    static const std::vector<std::string>& Calls();
    static void ClearCalls();
    static bool IsInitialized();
    static bool IsLoggingEnabled();
    static std::vector<HeldRequest> TakeHeld();
    // The answer the SDK would give with one insight of `floorPrice` for the asked formats.
    static Insights AnswerFor(int32_t insights, double floorPrice);
    // Calls, script, held requests and pending answers emptied.
    static void Reset();
};

}  // namespace Vendor::Nefta
