#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Vendor::RatePrompt {

// When the prompt may show. Delays and the cooldown are in seconds.
struct RateBoxConditions {
    bool requireInternetConnection = true;
    int32_t minSessionCount = 0;
    int32_t minCustomEventsCount = 0;
    int32_t delayAfterInstallInSeconds = 0;
    int32_t delayAfterLaunchInSeconds = 0;
    int32_t postponeCooldownInSeconds = 0;
};

// The default prompt's texts; an empty button text means no such button.
struct RateBoxTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    std::string rejectButton;
};

struct RateBoxSettings {
    // The platform's in-app review where there is one (not on this machine: the store opens).
    bool useNativeReview = true;
};

// An alert drawn by the caller instead of the library's default one.
class IAlertAdapter {
public:
    virtual ~IAlertAdapter() = default;
    virtual void Show(const RateBoxTexts& texts) = 0;
    // What the library wants done when the alert goes away.
    virtual void SetOnDismiss(std::function<void()> onDismiss) = 0;
    virtual void Dismiss() = 0;
};

// The rate-prompt library: keeps its statistics (install time, sessions, custom events,
// the last postpone and the final answer) in the engine's store, and shows its alert when
// the conditions hold. Main thread.
class RateBox {
public:
    static constexpr const char* kInstallTimeKey = "RateBox.InstallTime";
    static constexpr const char* kSessionCountKey = "RateBox.SessionCount";
    static constexpr const char* kCustomEventCountKey = "RateBox.CustomEventCount";
    static constexpr const char* kPostponeTimeKey = "RateBox.PostponeTime";
    static constexpr const char* kAnsweredKey = "RateBox.Answered";  // rated or rejected

    static RateBox& Instance();

    // The store page of the app: on this (Android) build the play-store id's page.
    std::string GetStoreUrl(const std::string& appstoreAppId,
                            const std::string& playstoreAppId) const;

    // Counts a session; records the install time on the first one.
    void Init(const std::string& storeUrl, const RateBoxConditions& conditions,
              const RateBoxTexts& texts, const RateBoxSettings& settings);
    bool IsInitialized() const { return initialized_; }

    void IncrementCustomCounter();
    bool CheckConditionsAreMet() const;
    // Shows the alert when the conditions hold; returns whether it did.
    bool Show();
    // Shows it whatever the conditions (still only after Init).
    bool ForceShow();
    void SetCustomAlert(IAlertAdapter* alert);
    IAlertAdapter* CustomAlert() const { return alert_; }

    // The player's answers: rate (opens the store), reject, postpone. Each ends the alert.
    void RatePositive();
    void RateNegative();
    void RateNeutral();

    const std::string& StoreUrl() const { return storeUrl_; }
    const RateBoxConditions& Conditions() const { return conditions_; }
    const RateBoxTexts& Texts() const { return texts_; }
    int ShownCount() const { return shownCount_; }
    bool IsShowing() const { return showing_; }

    // Test controls: the wall clock (Unix seconds) and the internet check; a reset forgets
    // the initialisation and the alert, not the stored statistics.
    static void SetClock(std::function<int64_t()> now);
    static void SetInternetCheck(std::function<bool()> reachable);
    void Reset();

private:
    void Present();
    void Dismissed();
    static int64_t Now();

    bool initialized_ = false;
    bool showing_ = false;
    int shownCount_ = 0;
    std::string storeUrl_;
    RateBoxConditions conditions_;
    RateBoxTexts texts_;
    RateBoxSettings settings_;
    IAlertAdapter* alert_ = nullptr;  // not owned: the alert unregisters itself when it goes
};

}  // namespace Vendor::RatePrompt
