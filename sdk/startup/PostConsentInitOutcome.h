#pragma once

namespace Zantry::Moxel {

// How the post-consent steps went: what the init result reports and whether the
// SDK-initialisation loading time is sent.
struct PostConsentInitOutcome {
    bool AnalyticsProvidersInitializedSuccessfully = false;
    // Only "ads start did not throw": the mediation may still fail later, asynchronously.
    bool AdsInitializedSuccessfully = false;
    bool ShouldSendZmInitLoadingTimeEvent = false;

    static constexpr PostConsentInitOutcome None() { return {}; }
    bool operator==(const PostConsentInitOutcome&) const = default;
};

}  // namespace Zantry::Moxel
