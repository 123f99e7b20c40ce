// The access button's life with the access switches, the ad-state badge switches, the
// performance overlay switch and the general and options pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/DebuggerModule.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/AccessButton.h"
#include "sdk/debugger/pages/AdsDebugManager.h"
#include "sdk/debugger/pages/DebugPages.h"
#include "sdk/debugger/pages/PerformanceDisplayManager.h"
#include "vendor/performance-overlay/PerformanceOverlay.h"

namespace {

using namespace Zantry::Moxel::Debugger;
using Zantry::Moxel::Internal::DebugScreen::AdsDebugManager;
using Zantry::Moxel::Tools::AccessButton::AccessProcess;
using Zantry::Moxel::Tools::PerformanceDisplay::PerformanceDisplayManager;
using Engine::PlayerPrefs;

class DebuggerGeneralTest : public ::testing::Test {
protected:
    DebuggerGeneralTest() {
        Reset();
        Content::DebuggerTemplates::Register();
    }
    ~DebuggerGeneralTest() override {
        module.DetachAccessButton();
        Reset();
    }
    static void Reset() {
        Debugger::Internal::Reset();
        WidgetUtility::Internal::Reset();
        AdsDebugManager::Reset();
        PerformanceDisplayManager::Reset();
        Engine::MainThreadContext::Clear();
    }
    static bool HasButton() {
        return Engine::FindFirstObjectByType<Zantry::Moxel::Tools::AccessButton::AccessButton>(
                   true) != nullptr;
    }

    Engine::Testing::TestWorld world;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
    DebuggerModule module;
};

TEST(GeneralInfoFormat, LoadingTimesAndScopes) {
    const std::vector<std::pair<int64_t, std::string>> times = {
        {0, "0 ms"}, {999, "999 ms"}, {1000, "1 s"}, {1234, "1.23 s"}, {1500, "1.5 s"},
        {61999, "62 s"}};
    for (const auto& [ms, text] : times) EXPECT_EQ(GeneralInfoDebugScreen::FormatLoadingTime(ms), text);
    EXPECT_EQ(GeneralInfoDebugScreen::AppSetIdScope(1), "1: APP");
    EXPECT_EQ(GeneralInfoDebugScreen::AppSetIdScope(2), "2: DEVELOPER");
    EXPECT_EQ(GeneralInfoDebugScreen::AppSetIdScope(0), "0: Not Initialized");
}

TEST_F(DebuggerGeneralTest, TheButtonFollowsTheTrustAndAccessSwitchesAndTakesTheBadges) {
    module.AttachAccessButton({Content::DebuggerTemplates::kAccessButton});
    world.Step();
    EXPECT_FALSE(HasButton()) << "a fresh install has no button";

    AccessProcess::SetTrustedUser(true);
    world.Step();
    EXPECT_TRUE(HasButton());
    EXPECT_EQ(PlayerPrefs::GetInt("trustedUser"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("accessButton"), 1);
    EXPECT_TRUE(AdsDebugManager::IsInterstitialAdStateBadgeEnabled());

    AccessProcess::CheckInstantiateButton();  // a second create does nothing
    world.Step();
    EXPECT_EQ(Engine::FindObjectsByType<Zantry::Moxel::Tools::AccessButton::AccessButton>(true).size(),
              1u);

    AccessProcess::SetAccess(false);
    world.Step();
    EXPECT_FALSE(HasButton());
    EXPECT_FALSE(AdsDebugManager::IsInterstitialAdStateBadgeEnabled());
    EXPECT_FALSE(AdsDebugManager::IsRewardedVideoAdStateBadgeEnabled());
    EXPECT_EQ(PlayerPrefs::GetInt(AdsDebugManager::SHOW_INTERSTITIAL_AD_BADGE_KEY, 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsDebugManager::SHOW_REWARDED_VIDEO_AD_BADGE_KEY, 1), 0);
    AccessProcess::CheckDisposeButton();  // with no button: nothing

    // A later start of a trusted device with access shows the button at once.
    AccessProcess::SetAccess(true);
    module.DetachAccessButton();
    world.Step();
    EXPECT_FALSE(HasButton());
    module.AttachAccessButton({Content::DebuggerTemplates::kAccessButton});
    world.Step();
    EXPECT_TRUE(HasButton());
}

TEST_F(DebuggerGeneralTest, TheOverlaySwitchIsStoredAndComesBackAtTheNextStart) {
    const Engine::Template overlay{Content::DebuggerTemplates::kPerformanceDisplay};
    PerformanceDisplayManager::Initialize(overlay);
    EXPECT_FALSE(PerformanceDisplayManager::IsEnabled());
    EXPECT_EQ(PerformanceDisplayManager::Overlay(), nullptr);
    PerformanceDisplayManager::SetEnabled(true);
    world.Step(40);
    ASSERT_NE(PerformanceDisplayManager::Overlay(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(PerformanceDisplayManager::SHOW_PERFORMANCE_DISPLAY_KEY), 1);
    auto* counters =
        Engine::FindFirstObjectByType<Vendor::PerformanceOverlay::PerformanceOverlay>(true);
    ASSERT_NE(counters, nullptr);
    EXPECT_NE(counters->Text().find("FPS "), std::string::npos);
    EXPECT_NE(counters->Text().find(" MB"), std::string::npos);

    PerformanceDisplayManager::Reset();  // a new process
    PerformanceDisplayManager::Initialize(overlay);
    EXPECT_TRUE(PerformanceDisplayManager::IsEnabled());
    PerformanceDisplayManager::SetEnabled(false);
    world.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(PerformanceDisplayManager::SHOW_PERFORMANCE_DISPLAY_KEY, 1), 0);
}

TEST_F(DebuggerGeneralTest, TheFakeAdsToggleExistsOnlyInDebugBuilds) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(debug);
        Engine::GameObject* page = Engine::Templates::Instantiate(Content::DebuggerTemplates::kOptions);
        world.Step();
        auto* screen = page->GetComponent<OptionsDebugScreen>();
        std::vector<std::string> toggles;
        std::string note;
        for (const auto& w : screen->GetAll()) {
            if (auto* t = dynamic_cast<DebugToggleButton*>(w.Get()); t && t->_label)
                toggles.push_back(t->_label->text);
            if (auto* l = dynamic_cast<DebugTextPair*>(w.Get()); l && l->_key && l->_value)
                note = l->_key->text + l->_value->text;
        }
        std::vector<std::string> expected = {"Enable Access Button", "Enable Performance Display",
                                             "Enable Interstitial Ad Badge",
                                             "Enable Rewarded Video Ad Badge"};
        if (debug) expected.push_back("Enable Fake Ads");
        EXPECT_EQ(toggles, expected);
        EXPECT_EQ(note, debug ? "" : OptionsDebugScreen::FAKE_ADS_RELEASE);
        Engine::Object::DestroyImmediate(page);
    }
    Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(std::nullopt);
}

}  // namespace
