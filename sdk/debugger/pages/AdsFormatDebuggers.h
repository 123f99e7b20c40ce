#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/ads/conditions/InterstitialReplaceRewardedConfig.h"
#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/contract/ZantryErrorAdInfo.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"

namespace Zantry::Moxel::Internal::Ads {
class AdsManager;
class IAdAdapter;
class IAdDisplayConditions;
class IInterstitialAdapter;
class IRewardedVideoAdapter;
}  // namespace Zantry::Moxel::Internal::Ads

namespace Zantry::Moxel::Debugger {

class DebugButtonWithInputField;

// The value texts of the format sections.
struct AdDebugTexts {
    static std::string StateName(Internal::Ads::AdLoadingState state);
    // Total seconds as "0.##" followed by "s".
    static std::string LoadingTime(double totalSeconds);
    // Revenue x 1000 with three decimals, "N/A" without.
    static std::string Cpm(std::optional<double> revenue);
    static std::string Revenue(std::optional<double> revenue);
    // "-" without an error; code and message, then the network's when it has a message.
    static std::string LastError(const std::optional<Internal::Ads::ZantryErrorAdInfo>& error);
    // A float as the shortest text that reads back the same, with a dot.
    static std::string Invariant(float value);
    static Engine::Color Availability(bool enabled);
};

// The common rows of one ad format object: state, loading time, network, last error.
class BaseAdDebugger : public IAdsDebugger {
public:
    static constexpr int TIME_REFRESH_INTERVAL = 5;

    BaseAdDebugger(std::shared_ptr<Internal::Ads::IAdAdapter> adapter, std::string title)
        : BaseAd(std::move(adapter)), _title(std::move(title)) {}
    void Show(Screen& screen) override;
    void Refresh(Screen&) override {}

    std::shared_ptr<Internal::Ads::IAdAdapter> BaseAd;

protected:
    virtual void ShowAd(Screen& screen);
    std::string _title;
    int _lastTime = 0;
};

// What the interstitial and rewarded sections share: rows side by side for a first and a
// second adapter, and the popups that report a show's outcome.
class FullscreenAdDebugger : public BaseAdDebugger {
public:
    using BaseAdDebugger::BaseAdDebugger;
    static void DisplayPopup(const std::string& message);

protected:
    // A row under the screen's content parent holding the widgets `build` adds.
    static void HorizontalRow(Screen& screen, const std::string& name,
                              const std::function<void()>& build);
    // Only in the SDK's test application.
    void PauseTimeRow(Screen& screen);
    // "Loading time", "Network", "CPM", "Last Error" of one adapter.
    static void SingleAdRows(Screen& screen,
                             const std::shared_ptr<Internal::Ads::IAdAdapter>& adapter);
    static void LoadingTimesRow(Screen& screen, const std::string& name,
                                const std::shared_ptr<Internal::Ads::IAdAdapter>& first,
                                const std::shared_ptr<Internal::Ads::IAdAdapter>& second);
    static std::string AdButtonText(const Internal::Ads::IAdAdapter& adapter);
    // Enabled only when loaded, coloured by state; a button never built is skipped.
    static void RefreshAdButton(DebugButtonWithInputField* button,
                                const Internal::Ads::IAdAdapter* adapter);
    static void RefreshMainButton(DebugButtonWithInputField* button, bool enabled);
};

class BannerDebugger : public BaseAdDebugger {
public:
    explicit BannerDebugger(const Internal::Ads::AdsManager& adsManager);

protected:
    void ShowAd(Screen& screen) override;
};

class InterstitialDebugger : public FullscreenAdDebugger {
public:
    static constexpr const char* FS_TAG = "debugger_fs";
    static constexpr const char* INTERSTITIAL_ADS_CONDITION =
        "(sec before first FS, sec before session's first FS, sec between FS, games between FS)";

    explicit InterstitialDebugger(const Internal::Ads::AdsManager& adsManager);
    void Refresh(Screen& screen) override;
    static void OnShown(bool shown);

    Engine::Ref<DebugButtonWithInputField> _mainButton, _mainForceButton, _firstButton,
        _secondButton;

protected:
    void ShowAd(Screen& screen) override;

private:
    std::shared_ptr<Internal::Ads::IInterstitialAdapter> _firstInterstitial, _secondInterstitial;
    std::shared_ptr<Internal::Ads::IAdDisplayConditions> _adDisplayConditions;
};

class RewardedVideoDebugger : public FullscreenAdDebugger {
public:
    static constexpr const char* RV_TAG = "debugger_rv";

    explicit RewardedVideoDebugger(const Internal::Ads::AdsManager& adsManager);
    void Refresh(Screen& screen) override;
    static void OnRewarded(bool rewarded);

    Engine::Ref<DebugButtonWithInputField> _mainShowButton, _mainTriggerButton, _firstShowButton,
        _secondShowButton;

protected:
    void ShowAd(Screen& screen) override;

private:
    std::shared_ptr<Internal::Ads::IRewardedVideoAdapter> _firstRewardedVideo,
        _secondRewardedVideo;
    std::optional<Internal::Ads::InterstitialReplaceRewardedConfig> _rvFsConfig;
};

}  // namespace Zantry::Moxel::Debugger
