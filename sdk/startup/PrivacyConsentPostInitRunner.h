#pragma once

#include <functional>
#include <memory>

#include "sdk/startup/IPrivacyConsentInitSteps.h"
#include "sdk/startup/PostConsentInitOutcome.h"

namespace Zantry::Moxel {

// Runs the three post-consent steps, each isolated so that a failing one never keeps init
// from finishing: the analytics-consent subscribers, then analytics and ads in one guarded
// block, then the rewards-partner module. Main thread.
class PrivacyConsentPostInitRunner {
public:
    PrivacyConsentPostInitRunner(std::shared_ptr<IPrivacyConsentInitSteps> steps,
                                 std::function<void(bool)> notifyAnalyticsConsent);

    // The outcome of the analytics-and-ads block.
    PostConsentInitOutcome Run(const ZantrySettings& settings, const Privacy::GdprConsent& consent);

private:
    std::shared_ptr<IPrivacyConsentInitSteps> steps_;
    std::function<void(bool)> notifyAnalyticsConsent_;
};

}  // namespace Zantry::Moxel
