/*
 * Takes the place of the ads manager so that tests can check which calls reach it and in what
 * order. Commands go through Note into the shared log, while queries answer without leaving an
 * entry. Bind installs a creator that gives the managers it makes the same log, so entries of
 * several managers interleave in call order. A test runs onSdkInitialized itself to finish
 * initialisation, and sets throwOnMute to try the failure path.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ads/contract/AdsManagerBinding.h"
#include "sdk/ads/contract/IAdsManager.h"
#include "sdk/ads/contract/IMediationAdapter.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// An ads manager for tests: records every call as text into a shared log, answers from
// its fields and keeps the SDK-initialised callback for the test to call.
class RecordingAdsManager final : public IAdsManager {
public:
    // log must point to a vector, since Note writes straight through it.
    RecordingAdsManager(std::shared_ptr<IMediationAdapter> adapter,
                        std::shared_ptr<std::vector<std::string>> log)
        : adapter(std::move(adapter)), log(std::move(log)) {}

    void Initialize(std::shared_ptr<IAdsConfigurationProvider>,
                    std::function<void()> onSdkInitialized) override {
        Note("Initialize");
        // Kept, not run: initialisation stays pending until the test calls it.
        this->onSdkInitialized = std::move(onSdkInitialized);
    }
    void Shutdown() override { Note("Shutdown"); }
    void OnApplicationFocus(bool focus) override { Note(Flag("Focus", focus)); }
    void OnApplicationPause(bool pause) override { Note(Flag("Pause", pause)); }
    void OnApplicationQuit() override { Note("Quit"); }
    void SetMuteAds(bool mute) override {
        Note(Flag("SetMuteAds", mute));
        // Throws after the note, so the log shows the call even when it fails.
        if (throwOnMute) throw std::runtime_error("mute failed");
    }
    void IncrementGamesPlayed() override { Note("IncrementGamesPlayed"); }
    std::optional<std::string> GetImpressionId(std::optional<AdFormat>,
                                               const std::string& unitId) override {
        // Derived from the unit alone: "fs-unit" gives "imp-fs-unit"; the format is ignored.
        return "imp-" + unitId;
    }
    // The callback is dropped without being called.
    void ShowBanner(std::function<void(float)>) override { Note("ShowBanner"); }
    void HideBanner() override { Note("HideBanner"); }
    bool IsBannerAvailable() override { return true; }
    float GetNativeBannerHeightInDp() override { return 50; }
    float GetNativeBannerHeightInPx() override { return 150; }
    void ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                          const std::string& type) override {
        // With type "menu" and ignoreConditions true the entry is ShowInterstitial:menu:1.
        Note(Flag("ShowInterstitial:" + type, ignoreConditions));
        // Runs inside the call, after the note, so what the callback logs follows this entry; an
        // empty callback is skipped.
        if (onComplete) onComplete(true);
    }
    bool IsInterstitialLoaded() override { return true; }
    bool InterstitialCanBeShown() override { return true; }
    bool AreInterstitialDisplayConditionsMet() override { return true; }
    AdLoadingState GetInterstitialState() override { return AdLoadingState::Loaded; }
    void LoadInterstitial() override { Note("LoadInterstitial"); }
    std::optional<double> GetBestInterstitialLoadedCpm() override { return 0.5; }
    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& type) override {
        Note("ShowRewardedVideo:" + type);
        if (onComplete) onComplete(true);
    }
    bool IsRewardedVideoAvailable() override { return true; }
    void OnRewardedVideoButtonShown(const std::string& type) override {
        Note("OnRewardedVideoButtonShown:" + type);
    }
    void LoadRewardedVideo() override { Note("LoadRewardedVideo"); }
    AdLoadingState GetRewardedVideoState() override { return AdLoadingState::Loading; }
    std::optional<double> GetBestRewardedVideoLoadedCpm() override { return 0.25; }

    std::shared_ptr<IMediationAdapter> adapter;
    std::shared_ptr<std::vector<std::string>> log;
    std::function<void()> onSdkInitialized;
    bool throwOnMute = false;

    // Fills AdsManagerBinding::create with managers of this kind; every one made lands in
    // `made`.
    static void Bind(std::shared_ptr<std::vector<std::string>> log,
                     std::shared_ptr<std::vector<std::shared_ptr<RecordingAdsManager>>> made) {
        // Captures the shared pointers by value, so the log and the list live at least as long as
        // the creator. The list also keeps its managers alive after their user has let go.
        AdsManagerBinding::Get().create = [log, made](std::shared_ptr<IMediationAdapter> a) {
            auto manager = std::make_shared<RecordingAdsManager>(std::move(a), log);
            made->push_back(manager);
            return manager;
        };
    }

private:
    void Note(const std::string& call) { log->push_back(call); }
    static std::string Flag(const std::string& name, bool value) {
        return name + ":" + (value ? "1" : "0");
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
