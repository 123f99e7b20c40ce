#pragma once

namespace Zantry::Moxel::Internal::Ads {

// Quav as a bidder beside MAX or Google Mobile Ads: when that mediation starts its SDK, the
// Quav client is set up in WithMediation mode, and a failure never reaches the mediation.
class QuavMediationInitialization {
public:
    static constexpr const char* TAG = "QuavMediationInitialization";

    // At the earliest load stage; stays subscribed for the process.
    static void Initialize();
    static void OnMediationInitializationStarted(bool consent);
};

// Registers the Quav factory and the with-mediation hook at their load stages, and the
// Quav remote record types.
void RegisterQuavMediationHooks();

}  // namespace Zantry::Moxel::Internal::Ads
