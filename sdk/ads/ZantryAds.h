#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel::Internal::Ads {

// The ads module's static entry. No mediation is part of this build yet, so it answers
// like the module before its ads manager exists: no selected mediation, nothing loaded or
// available, and every show request completes at once with false. Main thread.
class ZantryAds {
public:
    // Chooses the default mediation; none is registered, so none is selected.
    static void Preload();
    // The lower-case name and the type of the selected mediation; none while there is none.
    static std::optional<std::string> GetSelectedMediationName();
    static std::optional<MediationType> GetSelectedMediationType();
    // Raised with the mediation's name each time a mediation is selected.
    static Engine::Event<const std::optional<std::string>&>& OnMediationNameChanged();

    static void SetMuteAds(bool mute);
    // Counts a finished game for the interstitial pacing.
    static void IncrementGamesPlayed();

    class Banner {
    public:
        // The callback takes the banner's height once shown.
        static void Show(std::function<void(float)> onBannerDisplayed);
        static void Hide();
        static void SubscribeOnClicked(Engine::Delegate<void()> onClicked);
        static void UnsubscribeOnClicked(const Engine::Delegate<void()>& onClicked);
        static bool IsAvailable();
        static float GetNativeHeightInDp();
        static float GetNativeHeightInPx();
    };

    class Interstitial {
    public:
        // onComplete receives whether an ad was shown; it runs exactly once.
        static void Show(std::function<void(bool)> onComplete, bool ignoreConditions = false,
                         const std::string& interstitialType = "");
        static bool IsLoaded();
        static bool ReadyToShow();
        static bool AreDisplayConditionsMet();
    };

    class RewardedVideo {
    public:
        // onComplete receives whether the reward was granted; it runs exactly once.
        static void Show(std::function<void(bool)> onComplete,
                         const std::string& rewardedType = "");
        static bool IsAvailable();
        // Availability changes (true: a rewarded video can be shown).
        static void SubscribeOnLoadComplete(Engine::Delegate<void(bool)> onLoadComplete);
        static void UnsubscribeOnLoadComplete(const Engine::Delegate<void(bool)>& onLoadComplete);
        static void SubscribeOnNotAvailable(Engine::Delegate<void()> onNotAvailable);
        static void UnsubscribeOnNotAvailable(const Engine::Delegate<void()>& onNotAvailable);
        static void OnButtonShown(const std::string& rewardedType);
    };

    // Forgets the subscribers of OnMediationNameChanged (a new process, for tests).
    static void ResetForTests();
};

}  // namespace Zantry::Moxel::Internal::Ads
