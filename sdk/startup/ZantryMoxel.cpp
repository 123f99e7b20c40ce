#include "sdk/startup/ZantryMoxel.h"

#include "engine/core/Debug.h"
#include "sdk/startup/HandledAction.h"

namespace Zantry::Moxel {

namespace {
void LogSubscriberError(const std::string& tag, const std::string& text) {
    Engine::Debug::LogError("Main: [" + tag + "] Exception caught: " + text);
}

struct FacadeState {
    HandledAction<ZantryMoxelInitCallbackResult> initFinished{"ZantryMoxelBehaviour",
                                                              LogSubscriberError};
    std::optional<ZantryMoxelInitCallbackResult> result;
    Engine::Event<> privacyClosed;
    std::function<bool(const std::type_info&, void*)> itemReader;
    ZantryMoxel::Internal::Backends backends;
};
FacadeState& F() {
    static FacadeState s;
    return s;
}
}  // namespace

void ZantryMoxel::SubscribeOnInitFinishedEvent(InitHandler handler) {
    if (F().result) {
        HandledAction<ZantryMoxelInitCallbackResult> once("ZantryMoxelBehaviour",
                                                          LogSubscriberError);
        once.Add(std::move(handler));
        once.Invoke(*F().result);
        return;
    }
    F().initFinished.Add(std::move(handler));
}

void ZantryMoxel::UnSubscribeOnInitFinishedEvent(const InitHandler& handler) {
    F().initFinished.Remove(handler);
}

bool ZantryMoxel::IsInitialized() {
    return F().result.has_value();
}

void ZantryMoxel::ReadItem(const std::type_info& type, void* item) {
    if (F().itemReader) F().itemReader(type, item);
}

void ZantryMoxel::OnGameStarted(const std::string& levelNumber,
                                const EventContextProperties& eventContextProperties) {
    if (!IsInitialized())
        Engine::Debug::LogError(
            "Main: [ZantryMoxel] OnGameStarted is called too early. Please subscribe to "
            "ZantryMoxel.SubscribeOnInitFinishedEvent and wait until the Zantry Moxel is "
            "initialized.");
    if (F().backends.gameStarted) F().backends.gameStarted(levelNumber, eventContextProperties);
}

void ZantryMoxel::OnGameInteractable() {
    if (F().backends.gameInteractable) F().backends.gameInteractable();
}

void ZantryMoxel::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                 const EventContextProperties& eventContextProperties) {
    if (F().backends.gameFinished)
        F().backends.gameFinished(levelComplete, score, levelNumber, eventContextProperties);
}

void ZantryMoxel::TrackCustomEventWithContext(
    const std::string& eventName, const EventContextProperties& eventContextProperties) {
    if (F().backends.customEvent) F().backends.customEvent(eventName, eventContextProperties);
}

void ZantryMoxel::ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                                   const std::string& interstitialType) {
    if (F().backends.showInterstitial) {
        F().backends.showInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
        return;
    }
    // No ads module yet: the request completes at once, not shown.
    if (onComplete) onComplete(false);
}

void ZantryMoxel::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                    const std::string& rewardedType) {
    if (F().backends.showRewardedVideo) {
        F().backends.showRewardedVideo(std::move(onComplete), rewardedType);
        return;
    }
    if (onComplete) onComplete(false);
}

void ZantryMoxel::OnRewardedVideoButtonShown(const std::string& rewardedType) {
    if (F().backends.rewardedVideoButtonShown) F().backends.rewardedVideoButtonShown(rewardedType);
}

bool ZantryMoxel::IsRewardedVideoAvailable() {
    return F().backends.isRewardedVideoAvailable && F().backends.isRewardedVideoAvailable();
}

void ZantryMoxel::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    if (F().backends.showPrivacySettings) {
        F().backends.showPrivacySettings(std::move(onSettingsClosed));
        return;
    }
    Engine::Debug::LogWarning(
        "Main: [ZantryMoxel] ShowGDPRSettings: the privacy module is not running");
    if (onSettingsClosed) onSettingsClosed();
}

void ZantryMoxel::SubscribeToOnPrivacyClosed(Engine::Delegate<void()> handler) {
    F().privacyClosed.Add(std::move(handler));
}
void ZantryMoxel::UnsubscribeToOnPrivacyClosed(const Engine::Delegate<void()>& handler) {
    F().privacyClosed.Remove(handler);
}

bool ZantryMoxel::UserRequestedToBeForgotten() {
    return F().backends.userRequestedToBeForgotten && F().backends.userRequestedToBeForgotten();
}
bool ZantryMoxel::AnalyticsConsentGiven() {
    return F().backends.analyticsConsentGiven && F().backends.analyticsConsentGiven();
}

void ZantryMoxel::Internal::FinishInit(const ZantryMoxelInitCallbackResult& result) {
    if (F().result) return;
    F().result = result;
    auto handlers = std::move(F().initFinished);
    F().initFinished =
        HandledAction<ZantryMoxelInitCallbackResult>("ZantryMoxelBehaviour", LogSubscriberError);
    handlers.Invoke(result);
}

const std::optional<ZantryMoxelInitCallbackResult>& ZantryMoxel::Internal::result() {
    return F().result;
}

void ZantryMoxel::Internal::Reset() {
    F().initFinished.Clear();
    F().result.reset();
    F().privacyClosed.Clear();
}

void ZantryMoxel::Internal::RaisePrivacyClosed() {
    F().privacyClosed.Invoke();
}

void ZantryMoxel::Internal::SetItemReader(
    std::function<bool(const std::type_info&, void*)> reader) {
    F().itemReader = std::move(reader);
}

ZantryMoxel::Internal::Backends& ZantryMoxel::Internal::backends() {
    return F().backends;
}

}  // namespace Zantry::Moxel
