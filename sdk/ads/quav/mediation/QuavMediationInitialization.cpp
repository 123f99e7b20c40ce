/*
 * Ties the Quav client to the start of another mediation. One load stage registers the remote
 * record types and subscribes to the mediation's start event, and a later event then runs the
 * wrapper's Setup with the consent it carries. A separate stage registers the Quav factory.
 */
#include "sdk/ads/quav/mediation/QuavMediationInitialization.h"

#include <exception>
#include <string>

#include "engine/core/LoadStages.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/quav/mediation/QuavAdsFactory.h"
#include "sdk/ads/quav/mediation/QuavContextSDKConfiguration.h"
#include "sdk/ads/quav/mediation/QuavWrapper.h"

namespace Zantry::Moxel::Internal::Ads {

void QuavMediationInitialization::Initialize() {
    AdsManager::OnMediationInitializationStarted().Add(&OnMediationInitializationStarted);
}

void QuavMediationInitialization::OnMediationInitializationStarted(bool consent) {
    // An exception leaving this handler would travel into the code that raised the mediation's
    // start event, so both kinds are logged and stopped here.
    try {
        QuavWrapper::Setup(QuavSetupMode::WithMediation, consent, nullptr);
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTag(
            TAG, std::string("QUAV setup failed; the mediation continues without QUAV: ") +
                     e.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no text to log.
        AdsLogger::Main().ErrorTag(
            TAG, "QUAV setup failed; the mediation continues without QUAV: unknown exception");
    }
}

void RegisterQuavMediationHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration,
                                 "ZantryMoxel.Ads.Quav.MediationInitialization", [] {
                                     // The record types come first, so they are registered before
                                     // a mediation start can reach the hook.
                                     RegisterQuavRecordTypes();
                                     QuavMediationInitialization::Initialize();
                                 });
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene,
                                 "ZantryMoxel.Ads.Quav.Register",
                                 [] { QuavAdsFactory::Register(); });
}

}  // namespace Zantry::Moxel::Internal::Ads
