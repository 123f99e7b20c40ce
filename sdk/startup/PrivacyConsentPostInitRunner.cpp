#include "sdk/startup/PrivacyConsentPostInitRunner.h"

#include <exception>
#include <string>

#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel {

namespace {
constexpr const char* kTag = "ZantryMoxelBehaviour";

// Runs `step`; a failure is logged at exception level with `message` + its text.
template <class F>
bool Guarded(const char* message, F&& step) {
    auto& log = Core::ZantryMoxelLogger::Main();
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        log.ExceptionTag(e, kTag, std::string(message) + e.what());
    } catch (...) {
        log.Exception(std::string("[") + kTag + "] " + message + "unknown exception");
    }
    return false;
}
}  // namespace

PrivacyConsentPostInitRunner::PrivacyConsentPostInitRunner(
    std::shared_ptr<IPrivacyConsentInitSteps> steps,
    std::function<void(bool)> notifyAnalyticsConsent)
    : steps_(std::move(steps)), notifyAnalyticsConsent_(std::move(notifyAnalyticsConsent)) {}

PostConsentInitOutcome PrivacyConsentPostInitRunner::Run(const ZantrySettings& settings,
                                                         const Privacy::GdprConsent& consent) {
    // 1. The analytics-consent subscribers (crash reporting among them).
    if (notifyAnalyticsConsent_)
        Guarded("Analytics consent subscriber failed (init continues): ",
                [&] { notifyAnalyticsConsent_(consent.ExplicitConsentGivenForAnalytics); });

    // 2. Analytics, then ads. When analytics throws, ads are not started in this pass; when
    // ads throw, the analytics result already known stands.
    bool analyticsOk = false;
    PostConsentInitOutcome outcome;
    const bool blockOk = Guarded("Post-consent subsystem init failed (analytics or ads): ", [&] {
        analyticsOk = steps_->InitAnalytics(consent);
        steps_->InitAds(settings, consent);
    });
    if (blockOk)
        // "Ads ok" means only that the ads start did not throw: a mediation that fails
        // later, asynchronously, still reads as started here.
        outcome = {analyticsOk, true, analyticsOk};
    else
        outcome = {analyticsOk, false, analyticsOk};

    // 3. The rewards-partner module.
    Guarded("Post-consent Almedia init failed (ignored): ",
            [&] { steps_->InitAlmedia(settings, consent); });
    return outcome;
}

}  // namespace Zantry::Moxel
