/*
 * Answers the host's service calls with inert values: empty bodies, null pointers, false, empty
 * strings and lists. Callbacks passed in are dropped without being called, so no event or
 * completion comes back to the host from here. The privacy core is the one real object with a
 * role: its Instantiate hands out a task whose completion source is private and never completed,
 * so code awaiting that task stays suspended. A test that needs recorded calls or a start-up that
 * can go on needs other services than these.
 */
#pragma once

#include <memory>

#include "engine/sys/TaskCompletionSource.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/startup/ZantryMoxelHostServices.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"

namespace Zantry::Moxel::Testing {

// Host services for scene tests that finish init themselves (ZantryMoxel::Internal::
// FinishInit): the host is created, kept across loads and removes later copies as usual,
// but its start-up holds at the privacy core's instantiation, which never completes, and
// nothing reaches another module, the device or the network. Header-only, for tests.
class HeldStartUpServices final : public ZantryMoxelHostServices {
public:
    std::shared_ptr<const ZantrySettings> LoadSettings() override {
        // Default-constructed settings, a new object on each call, so a caller must not expect two
        // calls to return the same pointer.
        return std::make_shared<ZantrySettings>();
    }
    void BindModules(const std::shared_ptr<const ZantrySettings>&) override {}
    void InitializeEngineThreadExecutor() override {}
    void ConnectZantryOrvelPorts() override {}
    void SubscribeMediationNameChanged(MediationHandler) override {}
    void UpdateAnalyticsMediation(const std::optional<std::string>&) override {}
    // No wrapper is built, so the parent transform is left untouched.
    std::shared_ptr<Ads::Bridge::AdsWrapper> CreateAdsWrapper(Engine::Transform*) override {
        return nullptr;
    }
    std::shared_ptr<IPrivacyConsentInitSteps> CreateConsentInitSteps(
        std::shared_ptr<Ads::Bridge::AdsWrapper>, std::function<void()>) override {
        return nullptr;
    }
    void StartTrackingSdkInitializationLoadingTime() override {}
    void PreloadAnalyticsStorage() override {}
    void InitAnalyticsSession() override {}
    std::shared_ptr<Privacy::IRequest> CreateRequest() override { return nullptr; }
    // Each call makes a new core with its own open task.
    std::shared_ptr<Privacy::IPrivacyCore> CreatePrivacyCore() override {
        return std::make_shared<HeldPrivacyCore>();
    }
    void UpdateConnectivity(Engine::NetworkReachability) override {}
    void TrackApplicationLaunch() override {}
    void TrackEngineStarted() override {}
    // The completion callback is discarded, so work that waits for it does not run.
    void InitZantryOrvel(const std::shared_ptr<const ZantrySettings>&,
                         std::function<void()>) override {}
    void PreloadAds() override {}
    std::optional<std::string> GetSelectedMediationName() override { return std::nullopt; }
    void InstantiateAnalytics(const std::optional<std::string>&) override {}
    void InitAppRater(const ZantrySettings&) override {}
    // Stays false for the whole run, as the game-started handler below is dropped as well.
    bool HasGameStarted() override { return false; }
    std::string GetGamingId() override { return {}; }
    void SubscribeGameStarted(std::function<void()>) override {}
    void SubscribeGameFinished(std::function<void()>) override {}
    void StartPrivacyFlowTimer() override {}
    std::vector<Privacy::PrivacyInfo> GetAdsPrivacyLinks(Ads::Bridge::AdsWrapper&) override {
        return {};
    }
    void InitAudioAdsPopupTrigger(Ads::Bridge::AdsWrapper&) override {}
    void InitCampaignAttribution() override {}
    void StopPrivacyFlowTimer() override {}
    void TrackPrivacyLoadingTime() override {}
    void TrackSdkInitializationLoadingTime() override {}
    void StartPrivacyScreenDisplayingTimer() override {}
    void StopPrivacyScreenDisplayingTimer() override {}
    void RotateStickyDeviceId() override {}
    void EnableEngineAnalytics() override {}
    void AnalyticsOnApplicationFocus(bool) override {}
    void AnalyticsOnApplicationPause(bool) override {}
    void DisposeAnalytics() override {}
    void DisposeAdsWrapper(Ads::Bridge::AdsWrapper&) override {}

private:
    // Overrides only the step that has to hold; its other answers are those of StubPrivacyCore.
    class HeldPrivacyCore final : public Privacy::Testing::StubPrivacyCore {
    public:
        Engine::Task<void> Instantiate(std::shared_ptr<const ZantrySettings>) override {
            return never_.GetTask();
        }

    private:
        // A member and not a local of Instantiate, so the source lives as long as the core that
        // hands out its task.
        Engine::TaskCompletionSource<void> never_;
    };
};

}  // namespace Zantry::Moxel::Testing
