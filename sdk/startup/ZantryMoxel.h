#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/startup/ZantryMoxelInitCallbackResult.h"

namespace Zantry::Moxel {

// The SDK's one static entry point for the game. Every operation forwards to the module
// behind it; where that module is not running yet the operation takes the module's
// "not there" answer (an ad show completes at once with false, a read gives the default).
class ZantryMoxel {
public:
    using InitHandler = Engine::Delegate<void(const ZantryMoxelInitCallbackResult&)>;

    // Runs once, in subscription order, each handler guarded; the same handler is kept
    // once; after init finished a new handler runs at once, during this call.
    static void SubscribeOnInitFinishedEvent(InitHandler handler);
    static void UnSubscribeOnInitFinishedEvent(const InitHandler& handler);
    static bool IsInitialized();

    // The remote-setting record of type T, or a default-constructed one.
    template <class T>
    static T GetItemOrDefault() {
        T item{};
        ReadItem(typeid(T), &item);
        return item;
    }

    static void OnGameStarted(const std::string& levelNumber,
                              const EventContextProperties& eventContextProperties);
    static void OnGameInteractable();
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const EventContextProperties& eventContextProperties);
    static void TrackCustomEventWithContext(const std::string& eventName,
                                            const EventContextProperties& eventContextProperties);

    static void ShowInterstitial(std::function<void(bool)> onComplete,
                                 bool ignoreConditions = false,
                                 const std::string& interstitialType = "");
    static void ShowRewardedVideo(std::function<void(bool)> onComplete,
                                  const std::string& rewardedType = "");
    static void OnRewardedVideoButtonShown(const std::string& rewardedType);
    static bool IsRewardedVideoAvailable();

    static void ShowGDPRSettings(std::function<void()> onSettingsClosed);
    static void SubscribeToOnPrivacyClosed(Engine::Delegate<void()> handler);
    static void UnsubscribeToOnPrivacyClosed(const Engine::Delegate<void()>& handler);
    static bool UserRequestedToBeForgotten();
    static bool AnalyticsConsentGiven();

    // Seams for the SDK's own modules (the host, remote configuration, ads, analytics,
    // privacy) to plug in behind the operations above.
    struct Internal {
        // The host raises init-finished with the result built from the consent.
        static void FinishInit(const ZantryMoxelInitCallbackResult& result);
        static const std::optional<ZantryMoxelInitCallbackResult>& result();
        // Forgets init state and subscribers (a new process, for tests).
        static void Reset();
        static void RaisePrivacyClosed();

        // Fills `item` (of the given type) from the applied configuration; false when the
        // configuration has no record of that type.
        static void SetItemReader(std::function<bool(const std::type_info&, void*)> reader);

        struct Backends {
            std::function<void(const std::string&, const EventContextProperties&)> gameStarted;
            std::function<void()> gameInteractable;
            std::function<void(bool, float, const std::string&, const EventContextProperties&)>
                gameFinished;
            std::function<void(const std::string&, const EventContextProperties&)> customEvent;
            std::function<void(std::function<void(bool)>, bool, const std::string&)>
                showInterstitial;
            std::function<void(std::function<void(bool)>, const std::string&)> showRewardedVideo;
            std::function<void(const std::string&)> rewardedVideoButtonShown;
            std::function<bool()> isRewardedVideoAvailable;
            std::function<void(std::function<void()>)> showPrivacySettings;
            std::function<bool()> userRequestedToBeForgotten;
            std::function<bool()> analyticsConsentGiven;
        };
        static Backends& backends();
    };

private:
    static void ReadItem(const std::type_info& type, void* item);
};

}  // namespace Zantry::Moxel
