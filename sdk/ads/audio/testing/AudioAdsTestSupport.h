/*
 * Gives audio-ad tests a clock they move by hand, networks that record their calls, and a scope
 * that clears the process-wide state around each test. The scope registers factories for the
 * fakes, and each instance they make is also kept in the catalogue, where a test finds it to set
 * answers or read calls. It also registers a small template holding the AudioMob plugin and its
 * canvas. Helpers build configuration, place a position marker and raise the game's start and
 * finish events. The scope must outlive whatever may still ask the registry for networks.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/AudioAdPositionBehaviour.h"
#include "sdk/ads/audio/AudioAdsEvents.h"
#include "sdk/ads/audio/AudioAdsManager.h"
#include "sdk/ads/audio/AudioMobAdsNetwork.h"
#include "sdk/ads/audio/AudioMobCanvas.h"
#include "sdk/ads/audio/IAudioAdsNetwork.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/config/AudioAdsSettingsProvider.h"
#include "sdk/ads/statistics/AdsStatisticsManager.h"
#include "sdk/analytics/ads/testing/AdsTestScope.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/audiomob/AudioMobPlugin.h"
#include "vendor/audiomob/AudioMobSettings.h"

namespace Zantry::Moxel::Internal::Ads::Testing {

// A clock the test moves.
class FakeAudioAdsTime final : public IAudioAdsTimeProvider {
public:
    int32_t Now() const override { return now; }
    float TimeSinceStartup() const override { return sinceStartup; }
    // Both clocks move together, as code under test may read either: Advance(30) takes
    // sinceStartup from 10 to 40 and adds 30 to now.
    void Advance(int32_t seconds) {
        now += seconds;
        sinceStartup += static_cast<float>(seconds);
    }
    int32_t now = 1'700'000'000;
    float sinceStartup = 10;
};

// A network named "fake" whose answers the test sets; it records what it is asked.
class FakeAudioAdsNetwork final : public IAudioAdsNetwork {
public:
    explicit FakeAudioAdsNetwork(std::string name = "fake") : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    // Only the consent flag is recorded, as "Initialize:1" or "Initialize:0". The events object is
    // dropped, so this fake reports nothing to it.
    void Initialize(bool consent, bool, std::shared_ptr<IAudioAdsEvents>) override {
        calls.push_back(std::string("Initialize:") + (consent ? "1" : "0"));
    }
    void OnApplicationPause(bool paused) override {
        calls.push_back(std::string("Pause:") + (paused ? "1" : "0"));
    }
    // Always Ready, whatever was called before. Like the other getters, it leaves no entry in
    // calls.
    AudioAdState GetState() override { return AudioAdState::Ready; }
    bool ShowAudioAd(IAudioAdPositionBehaviour*) override {
        calls.push_back("Show");
        // A refused show leaves showing as it was. No event is raised here either; a test invokes
        // AudioAdShown or AudioAdFailed itself.
        if (showAnswer) showing = true;
        return showAnswer;
    }
    void CloseAudioAd() override {
        calls.push_back("Close");
        showing = false;
    }
    bool IsShowingAd() override { return showing; }
    void OnFullscreenAdShow() override { calls.push_back("Fullscreen"); }
    double GetLoadedCpm() override { return cpm; }

    bool showAnswer = true;
    bool showing = false;
    double cpm = 1.5;
    std::vector<std::string> calls;

private:
    std::string name_;
};

// The networks the registry hands out last, by name.
struct NetworkCatalogue {
    std::vector<std::shared_ptr<FakeAudioAdsNetwork>> made;
    std::shared_ptr<FakeAudioAdsNetwork> Last(const std::string& name) const {
        // Searched from the back because each InstantiateAll makes a new pair. After two rounds
        // made holds fake, spare, fake, spare, and Last("fake") is the third entry. A name that
        // was never made gives null.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->Name() == name) return *it;
        return nullptr;
    }
};

// A fresh audio-ads process over a fresh analytics one: the test thread is the main thread,
// the world has its own key-value store, the manager, hub, statistics and network registry
// start empty, and fake networks "fake" and "spare" are known.
class AudioAdsTestScope {
public:
    AudioAdsTestScope() {
        // State left by earlier code goes first; a Reset after the loop would wipe the factories
        // registered there.
        Reset();
        for (const char* name : {"fake", "spare"})
            AudioAdsNetworks::Register([this, name] {
                auto network = std::make_shared<FakeAudioAdsNetwork>(name);
                // The catalogue shares ownership, so a test can still read the calls of a network
                // that its user has let go.
                catalogue->made.push_back(network);
                return network;
            });
        // BuildPrefab is static and captures nothing, so the registered template doesn't depend on
        // this scope's lifetime.
        Engine::Templates::Register(AudioMobAdsNetwork::PREFAB_NAME, BuildPrefab);
    }
    ~AudioAdsTestScope() {
        // The world takes one more step while the test's state is still in place. Reset follows in
        // the body, before the members, and with them the world, are destroyed.
        ads.analytics.world.Step(1);
        Reset();
    }
    AudioAdsTestScope(const AudioAdsTestScope&) = delete;
    AudioAdsTestScope& operator=(const AudioAdsTestScope&) = delete;

    // A configuration provider over settings whose local record is `localConfig` (JSON).
    std::shared_ptr<AdsConfigurationProvider> Provider(bool useRemoteConfig,
                                                       const std::string& localConfig = "",
                                                       bool consent = true) {
        auto settings = std::make_shared<ZantrySettings>();
        settings->UseAndroidRemoteConfig = useRemoteConfig;
        // An empty argument keeps the record that ZantrySettings starts with, rather than
        // replacing it with an empty one.
        if (!localConfig.empty()) settings->AndroidAudioAdConfig = localConfig;
        Privacy::GdprConsent gdpr;
        gdpr.ExplicitConsentGivenForAds = consent;
        // Both settings providers share one settings object, so a single change to it reaches the
        // general and the audio side.
        return std::make_shared<AdsConfigurationProvider>(
            std::make_shared<AdsSettingsProvider>(settings),
            std::make_shared<AdsPrivacyProvider>(gdpr, nullptr),
            std::make_shared<AudioAdsSettingsProvider>(settings));
    }

    // A marker inside a canvas, placed at `anchor` of it.
    AudioAdPositionBehaviour* PlaceMarker(Engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto* canvasRect = Engine::UI::RectTransform::Create("GameCanvas");
        canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>();
        auto* rect = Engine::UI::RectTransform::Create("AudioAdPosition", canvasRect->transform());
        // Equal anchors form a single point, so the size delta below is the marker's real size,
        // 100 by 100, and the default anchor puts it at the canvas's middle.
        rect->SetAnchors(anchor, anchor);
        rect->SetSizeDelta({100, 100});
        return rect->gameObject()->AddComponent<AudioAdPositionBehaviour>();
    }

    // Raises the hub's event directly with default parameters, so only its subscribers react; no
    // game session is opened through the manager.
    static void GameStarts() {
        Analytics::AnalyticsManager::OnGameStartedEvent().Invoke(Analytics::GameStartedParameters{});
    }
    static void GameEnds() {
        Analytics::AnalyticsManager::OnGameFinishedEvent().Invoke(Analytics::GameFinishedParameters{});
    }
    Core::Testing::RecordingLogHandler& log() { return ads.analytics.log(); }

    Analytics::Testing::AdsTestScope ads;
    std::shared_ptr<NetworkCatalogue> catalogue = std::make_shared<NetworkCatalogue>();

private:
    static Engine::GameObject* BuildPrefab() {
        Engine::GameObject* root = Engine::GameObject::Create(AudioMobAdsNetwork::PREFAB_NAME);
        root->AddComponent<Vendor::AudioMob::AudioMobPlugin>();
        auto* canvas = Engine::UI::RectTransform::Create("Canvas", root->transform());
        canvas->gameObject()->AddComponent<Engine::UI::Canvas>();
        auto* ad = Engine::UI::RectTransform::Create("Ad", canvas->transform());
        auto* placement = canvas->gameObject()->AddComponent<AudioMobCanvas>();
        // SetPercentPosition does nothing while either pointer is null, so both must be filled for
        // placement to work in tests.
        placement->ad = ad;
        placement->canvas = canvas;
        return root;
    }
    // Runs at both ends of a scope, so it must work whether or not anything was started. Clearing
    // the registry removes the fakes only, since InstantiateAll adds AudioMob by itself. A new
    // process-wide singleton used by audio ads needs its reset here, or its state leaks from one
    // test into the next.
    static void Reset() {
        AudioAdsManager::ResetForTests();
        AudioAdsNetworks::ResetForTests();
        AudioAdsEvents::Instance()->Dispose();
        AdsStatisticsManager::Internal::Reset();
        ZantryMoxelBindings::Reset();
        ZantrySettings::ResetCache();
        Vendor::AudioMob::AudioMobScript::Reset();
        Vendor::AudioMob::AudioMobSettings::Reset();
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::Testing
