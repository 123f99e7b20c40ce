// The access button's life with the access switches, the ad-state badge switches, the
// performance overlay switch and the general and options pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/DebuggerModule.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/AccessButton.h"
#include "sdk/debugger/pages/AdsDebugManager.h"
#include "sdk/debugger/pages/DebugPages.h"
#include "sdk/debugger/pages/PerformanceDisplayManager.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"
#include "sdk/startup/settings/DebuggerModuleLocator.h"
#include "vendor/performance-overlay/PerformanceOverlay.h"

namespace {

using namespace Zantry::Moxel::Debugger;
using Engine::PlayerPrefs;
using Zantry::Moxel::Internal::DebugScreen::AdsDebugManager;
using Zantry::Moxel::Tools::AccessButton::AccessProcess;
using Zantry::Moxel::Tools::PerformanceDisplay::PerformanceDisplayManager;

// Resets the debugger's static state before and after each test, so a test sees only what it set
// up itself. The button isn't attached here, as tests differ in when they need it.
class DebuggerGeneralTest : public ::testing::Test {
protected:
    DebuggerGeneralTest() {
        Reset();
        Content::DebuggerTemplates::Register();
    }
    // The button is detached while the managers still hold their state, and the statics are reset
    // afterwards. The module is a member, so it is still alive here.
    ~DebuggerGeneralTest() override {
        module.DetachAccessButton();
        Reset();
    }
    // Clears what these classes keep in memory. It isn't a wipe of PlayerPrefs: the overlay test
    // calls one of these resets to play a new process and still expects its stored switch back.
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

    // Members are destroyed in reverse order, so the module goes first, while the world and the
    // environment it works with still exist.
    Engine::Testing::TestWorld world;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
    DebuggerModule module;
};

TEST(GeneralInfoFormat, LoadingTimesAndScopes) {
    // Under 1000 the time stays in milliseconds; from there on it is seconds with at most two
    // decimals and no trailing zeros. So 1234 gives 1.23, 1500 gives 1.5, and 61999, which is
    // 61.999 seconds, rounds up to 62 and isn't split into minutes.
    const std::vector<std::pair<int64_t, std::string>> times = {{0, "0 ms"},     {999, "999 ms"},
                                                                {1000, "1 s"},   {1234, "1.23 s"},
                                                                {1500, "1.5 s"}, {61999, "62 s"}};
    for (const auto& [ms, text] : times)
        EXPECT_EQ(GeneralInfoDebugScreen::FormatLoadingTime(ms), text);
    EXPECT_EQ(GeneralInfoDebugScreen::AppSetIdScope(1), "1: APP");
    EXPECT_EQ(GeneralInfoDebugScreen::AppSetIdScope(2), "2: DEVELOPER");
    // Zero means that no scope has been delivered yet, so it gets a text of its own instead of a
    // scope's name.
    EXPECT_EQ(GeneralInfoDebugScreen::AppSetIdScope(0), "0: Not Initialized");
}

TEST_F(DebuggerGeneralTest, TheButtonFollowsTheTrustAndAccessSwitchesAndTakesTheBadges) {
    module.AttachAccessButton({Content::DebuggerTemplates::kAccessButton});
    world.Step();
    EXPECT_FALSE(HasButton()) << "a fresh install has no button";

    // Trusting the device does more than store the trust: it also grants access and switches the
    // badges on, as the checks below show.
    AccessProcess::SetTrustedUser(true);
    world.Step();
    EXPECT_TRUE(HasButton());
    EXPECT_EQ(PlayerPrefs::GetInt("trustedUser"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("accessButton"), 1);
    EXPECT_TRUE(AdsDebugManager::IsInterstitialAdStateBadgeEnabled());

    AccessProcess::CheckInstantiateButton();  // a second create does nothing
    world.Step();
    EXPECT_EQ(
        Engine::FindObjectsByType<Zantry::Moxel::Tools::AccessButton::AccessButton>(true).size(),
        1u);

    // Taking access away removes the button and switches both badges off, in memory and in the
    // store, though the trust itself isn't touched here.
    AccessProcess::SetAccess(false);
    world.Step();
    EXPECT_FALSE(HasButton());
    EXPECT_FALSE(AdsDebugManager::IsInterstitialAdStateBadgeEnabled());
    EXPECT_FALSE(AdsDebugManager::IsRewardedVideoAdStateBadgeEnabled());
    // The default passed is 1, so reading 0 proves that the value was really written; a missing
    // key would give 1 and fail.
    EXPECT_EQ(PlayerPrefs::GetInt(AdsDebugManager::SHOW_INTERSTITIAL_AD_BADGE_KEY, 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsDebugManager::SHOW_REWARDED_VIDEO_AD_BADGE_KEY, 1), 0);
    AccessProcess::CheckDisposeButton();  // with no button: nothing

    // A later start of a trusted device with access shows the button at once.
    AccessProcess::SetAccess(true);
    // Detaching removes the button but leaves the stored switches alone. Attaching again then
    // plays the next start, where the button has to come from what is stored, with no call to
    // SetTrustedUser or SetAccess.
    module.DetachAccessButton();
    world.Step();
    EXPECT_FALSE(HasButton());
    module.AttachAccessButton({Content::DebuggerTemplates::kAccessButton});
    world.Step();
    EXPECT_TRUE(HasButton());
}

TEST_F(DebuggerGeneralTest, TheOverlaySwitchIsStoredAndComesBackAtTheNextStart) {
    const Engine::Template overlay{Content::DebuggerTemplates::kPerformanceDisplay};
    // On an empty store the switch is off, and no overlay object is created until it is turned on.
    PerformanceDisplayManager::Initialize(overlay);
    EXPECT_FALSE(PerformanceDisplayManager::IsEnabled());
    EXPECT_EQ(PerformanceDisplayManager::Overlay(), nullptr);
    PerformanceDisplayManager::SetEnabled(true);
    // The text of the counters is read below, so the overlay gets 40 frames to measure something
    // and write it.
    world.Step(40);
    ASSERT_NE(PerformanceDisplayManager::Overlay(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(PerformanceDisplayManager::SHOW_PERFORMANCE_DISPLAY_KEY), 1);
    auto* counters =
        Engine::FindFirstObjectByType<Vendor::PerformanceOverlay::PerformanceOverlay>(true);
    ASSERT_NE(counters, nullptr);
    EXPECT_NE(counters->Text().find("FPS "), std::string::npos);
    EXPECT_NE(counters->Text().find(" MB"), std::string::npos);

    // Forgets the switch in memory while PlayerPrefs keep the 1 written above, so the true after
    // Initialize can come only from the store.
    PerformanceDisplayManager::Reset();  // a new process
    PerformanceDisplayManager::Initialize(overlay);
    EXPECT_TRUE(PerformanceDisplayManager::IsEnabled());
    PerformanceDisplayManager::SetEnabled(false);
    world.Step();
    // As the default here is 1, a 0 shows that switching off was written and the key not merely
    // missing.
    EXPECT_EQ(PlayerPrefs::GetInt(PerformanceDisplayManager::SHOW_PERFORMANCE_DISPLAY_KEY, 1), 0);
}

TEST_F(DebuggerGeneralTest, TheFakeAdsToggleExistsOnlyInDebugBuilds) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        // Pinned before the page is instantiated, because the page decides while it builds whether
        // the toggle is there.
        Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(debug);
        Engine::GameObject* page =
            Engine::Templates::Instantiate(Content::DebuggerTemplates::kOptions);
        world.Step();
        auto* screen = page->GetComponent<OptionsDebugScreen>();
        std::vector<std::string> toggles;
        // Joins key and value, so it makes no difference which half holds the text. In a debug
        // build it stays empty, which means the page has no label pair with any text.
        std::string note;
        for (const auto& w : screen->GetAll()) {
            if (auto* t = dynamic_cast<DebugToggleButton*>(w.Get()); t && t->_label)
                toggles.push_back(t->_label->text);
            if (auto* l = dynamic_cast<DebugTextPair*>(w.Get()); l && l->_key && l->_value)
                note = l->_key->text + l->_value->text;
        }
        // The whole list is compared, so the order of the toggles counts too, and a toggle added
        // to the page has to be added here.
        std::vector<std::string> expected = {"Enable Access Button", "Enable Performance Display",
                                             "Enable Interstitial Ad Badge",
                                             "Enable Rewarded Video Ad Badge"};
        if (debug) expected.push_back("Enable Fake Ads");
        EXPECT_EQ(toggles, expected);
        EXPECT_EQ(note, debug ? "" : OptionsDebugScreen::FAKE_ADS_RELEASE);
        Engine::Object::DestroyImmediate(page);
    }
    // The pin is global to the process, so it is lifted again; otherwise later tests would run as
    // a debug build.
    Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(std::nullopt);
}

TEST_F(DebuggerGeneralTest, TheGeneralPageHasItsFourSectionsAndWarnsUntilTheGameIsInteractable) {
    // Each call gives a new page that has had a frame to build itself. The caller owns the object
    // and destroys it.
    auto page = [this] {
        Engine::GameObject* object =
            Engine::Templates::Instantiate(Content::DebuggerTemplates::kGeneralInfo);
        world.Step();
        return object;
    };
    // Appends to the two lists and sets global only when it meets the "Global" row. The caller
    // therefore clears all three before a second read, or it would see results of the first page.
    auto read = [](Engine::GameObject* object, std::vector<std::string>& sections,
                   std::vector<std::string>& keys, DebugTextPair*& global) {
        for (const auto& w : object->GetComponent<GeneralInfoDebugScreen>()->GetAll()) {
            if (auto* h = dynamic_cast<DebugHideableSection*>(w.Get()))
                sections.push_back(h->titleText->text);
            if (auto* t = dynamic_cast<DebugTextPair*>(w.Get())) {
                keys.push_back(t->_key->text);
                if (t->_key->text == "Global") global = t;
                if (t->_key->text == "AppSetId Scope") {
                    EXPECT_EQ(t->_value->text, "1: APP");
                }
            }
        }
    };
    auto privacy = std::make_shared<Zantry::Moxel::Privacy::Testing::StubPrivacyCore>();
    // The 1 is the scope of the app set id and comes back on the page as "1: APP".
    privacy->SetIds("AB-CD-12", 1, "38400000-8cf0-11bd-b23e-10b96e40000d", false);
    Zantry::Moxel::Core::ZantryMoxelServices::Add<Zantry::Moxel::Privacy::IPrivacyCore>(privacy);
    Engine::GameObject* before = page();
    std::vector<std::string> sections, keys;
    DebugTextPair* global = nullptr;
    read(before, sections, keys, global);
    EXPECT_EQ(sections,
              (std::vector<std::string>{"ZantryMoxel", "Development", "Device", "Loading Times"}));
    for (const char* key : {"Version", "AutoSettingsUpdate", "Bundle ID", "AppSetId Scope",
                            "Device UID", "Operating System", "Privacy"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->_value->text, GeneralInfoDebugScreen::GLOBAL_NOT_STOPPED);
    // Copied, because the label it comes from is destroyed with the page a few lines below, and
    // the second page's colour is compared with it.
    const Engine::Color warning = global->_value->color;
    EXPECT_GT(warning.r, 0.8f);
    EXPECT_LT(warning.g, 0.2f);
    Engine::Object::DestroyImmediate(before);

    // The first page was built while the timer was running, so a new one is made after the stop
    // instead of expecting the old one to change.
    Zantry::Moxel::Internal::Analytics::AnalyticsManager::LoadingTimes().StopGlobalLoadingTimer();
    Engine::GameObject* after = page();
    sections.clear();
    keys.clear();
    // Until this line the pointer refers to a widget of the destroyed page, so it must not be used
    // before the next read sets it.
    global = nullptr;
    read(after, sections, keys, global);
    ASSERT_NE(global, nullptr);
    EXPECT_NE(global->_value->text, GeneralInfoDebugScreen::GLOBAL_NOT_STOPPED);
    EXPECT_NE(global->_value->color, warning);
    Engine::Object::DestroyImmediate(after);
}

// The button as a tester handles it: the authored template, handlers called as the event
// system would.
class AccessButtonTest : public DebuggerGeneralTest {
protected:
    using Bubble = Zantry::Moxel::Tools::AccessButton::BubbleButton;
    // Starts from the default facts and replaces only the debug-build one. The module made here is
    // separate from the inherited one: it is registered with the locator and gets the button
    // attached, while the inherited module stays unattached in these tests.
    AccessButtonTest() {
        Engine::Screen::SetSize(540, 960);
        DebuggerAccessFacts facts = DebuggerAccessFacts::Default();
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
        auto shared = std::make_shared<DebuggerModule>();
        // A plain pointer for the tests' use; the shared pointer handed to the locator is what
        // keeps the module alive after this constructor.
        registered = shared.get();
        Zantry::Moxel::DebuggerModuleLocator::Register(shared);
        registered->AttachAccessButton({Content::DebuggerTemplates::kAccessButton});
        // The button exists once the device is trusted, so the bubble is looked for after this and
        // two frames. It can still be null, which the tests assert before they use it.
        AccessProcess::SetTrustedUser(true);
        world.Step(2);
        bubble = Engine::FindFirstObjectByType<Bubble>(true);
    }
    // Detaches before the locator is cleared, as clearing can release the module that registered
    // points to.
    ~AccessButtonTest() override {
        registered->DetachAccessButton();
        Zantry::Moxel::DebuggerModuleLocator::Clear();
    }
    // Searches for a canvas instead of asking GetOrCreateDebugger, which would create one and so
    // change what is being tested.
    static bool Opened() {
        auto* canvas = Engine::FindFirstObjectByType<DebuggerCanvas>(true);
        return canvas && canvas->IsOpened();
    }
    Engine::Vector2 ScreenCentre() const {
        const Engine::Rect r = bubble->myRect->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    float Scale() const { return bubble->myRect->transform()->localScale().x; }
    Engine::Vector2 Position() const { return bubble->myRect->anchoredPosition(); }
    // The x at which the button touches the side of its parent, measured from the middle. With a
    // parent 540 wide and a button 100 wide it is 270 - 50 = 220 on the right and -220 on the
    // left.
    float Edge() const { return bubble->parentRT->size().x / 2 - bubble->myRect->size().x / 2; }

    DebuggerModule* registered = nullptr;
    Bubble* bubble = nullptr;
};

TEST_F(AccessButtonTest, ATapOpensTheDebuggerAndADragOfAnyLengthDoesNot) {
    ASSERT_NE(bubble, nullptr);
    // This fixture puts no event system in the world, unlike a running game, so the bubble logs
    // its message once and the tests call the pointer handlers themselves.
    EXPECT_EQ(env.engineLog->Count(Bubble::NO_EVENT_SYSTEM), 1u) << "no event system here";
    EXPECT_FLOAT_EQ(Position().x, Edge()) << "it starts inside the screen, at the right edge";
    Engine::UI::PointerEventData data;
    data.position = ScreenCentre();
    // Down and up without a drag in between is what counts as a tap.
    bubble->OnPointerDown(data);
    bubble->OnPointerUp(data);
    EXPECT_TRUE(Opened());
    Debugger::TryClose();
    world.Advance(0.3f);

    // One pixel and a hundred are treated alike: once a drag has begun, the release is no tap,
    // however short the way was.
    for (float length : {1.0f, 100.0f}) {
        SCOPED_TRACE(length);
        data.position = ScreenCentre();
        bubble->OnPointerDown(data);
        bubble->OnBeginDrag(data);
        for (int i = 0; i < 4; ++i) {
            data.position = data.position - Engine::Vector2{length / 4, 0};
            bubble->OnDrag(data);
        }
        // Four drag events from scale 1 would give 1.2, 1.4, 1.6 and 1.8, so the limit is reached
        // at the third. The growth goes by events and not by distance, which is why both lengths
        // end at the same size.
        EXPECT_FLOAT_EQ(Scale(), Bubble::MAXSize) << "0.2 a drag event, up to 1.5";
        // The release arrives before the end of the drag, so the bubble must already know at this
        // point that it is being dragged, or it would open the debugger.
        bubble->OnPointerUp(data);
        bubble->OnEndDrag(data);
        EXPECT_FALSE(Opened());
        world.Advance(0.3f);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_FLOAT_EQ(Position().x, Edge()) << "snapped back to the nearer side";
    }
    // Dragged past the middle it snaps to the left side.
    data.position = ScreenCentre();
    bubble->OnPointerDown(data);
    bubble->OnBeginDrag(data);
    // The screen is 540 wide, so from anywhere on it a move of 400 to the left ends at 140 or
    // less, clearly in the left half.
    data.position = data.position - Engine::Vector2{400, 0};
    bubble->OnDrag(data);
    bubble->OnPointerUp(data);
    bubble->OnEndDrag(data);
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(Position().x, -Edge());
    EXPECT_FALSE(Opened());
}

TEST_F(AccessButtonTest, ADropOnTheHideZoneThrowsItAwayUntilTheDeviceIsUpsideDown) {
    ASSERT_NE(bubble, nullptr);
    Engine::UI::PointerEventData data;
    data.position = ScreenCentre();
    bubble->OnPointerDown(data);
    bubble->OnBeginDrag(data);
    const Engine::Rect zone = bubble->hideArea->ScreenRect();
    data.position = {zone.x + zone.width / 2, zone.y + zone.height / 2};
    bubble->OnDrag(data);
    bubble->OnPointerUp(data);
    bubble->OnEndDrag(data);
    // Long enough for the throw to finish, so the values below are final ones and not somewhere
    // along the way.
    world.Advance(1.5f);
    EXPECT_FALSE(Opened());
    EXPECT_FALSE(bubble->IsUsable());
    EXPECT_FLOAT_EQ(Position().y, Bubble::DistanceHide);
    EXPECT_FLOAT_EQ(bubble->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(bubble->canvasGroup->interactable);
    // A tap on a hidden button does nothing.
    bubble->OnPointerDown(data);
    bubble->OnPointerUp(data);
    EXPECT_FALSE(Opened());

    world.Advance(2.0f);
    EXPECT_FALSE(bubble->IsUsable()) << "held the right way up it stays away";
    // Stands in for turning the device over, which a test can't do.
    bubble->forceUpsideDown = true;
    world.Advance(2.5f);
    EXPECT_TRUE(bubble->IsUsable());
    EXPECT_FLOAT_EQ(bubble->canvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Position().y, -200.0f);
    // The button may come back at either side, so the expected value takes the sign of the actual
    // one and only the distance from the middle is checked.
    EXPECT_FLOAT_EQ(Position().x, std::copysign(Edge(), Position().x));
}

TEST_F(AccessButtonTest, TheHidePanelFadesInWhileHeldAndTheRecordingSignBlinks) {
    using Zantry::Moxel::Tools::AccessButton::AccessButton;
    using Zantry::Moxel::Tools::AccessButton::HidePanel;
    auto* button = Engine::FindFirstObjectByType<AccessButton>(true);
    ASSERT_NE(button, nullptr);
    HidePanel* panel = button->hidePanel.Get();
    // The event is static and shared, so raising it here plays a held button without touching the
    // bubble.
    HidePanel::HideChangeState().Invoke(true);
    // A tenth of a second falls in the middle of the fade, so the alpha has to lie strictly
    // between off and on. After 0.6 more the fade is over.
    world.Advance(0.1f);
    EXPECT_GT(panel->background->color.a, 0.0f);
    EXPECT_LT(panel->background->color.a, HidePanel::BackgroundOn);
    world.Advance(0.6f);
    EXPECT_FLOAT_EQ(panel->background->color.a, HidePanel::BackgroundOn);
    EXPECT_FLOAT_EQ(panel->logo->anchoredPosition().y, HidePanel::LogoOnY);
    // Hiding has no fade: the values are checked without letting time pass and must be back at
    // once.
    HidePanel::HideChangeState().Invoke(false);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FLOAT_EQ(panel->background->color.a, HidePanel::BackgroundOff);
    EXPECT_FLOAT_EQ(panel->logo->anchoredPosition().y, HidePanel::LogoOffY);

    auto& logger = Zantry::Moxel::Internal::Analytics::AnalyticsEventLogger::GetInstance();
    logger.SetAnalyticsEventRecording(true);
    // The logos change places within the call that switches recording, so no frame is stepped
    // before these checks.
    EXPECT_FALSE(button->zantryMoxelLogo->activeSelf());
    EXPECT_TRUE(button->recordingLogo->activeSelf());
    EXPECT_TRUE(button->IsBlinking());
    auto* sign = button->recordingLogo->GetComponent<Engine::UI::Image>();
    world.Advance(0.3f);
    // The alpha starts at 1 and falls by BlinkSpeed a second, so after 0.3 seconds it has lost 0.3
    // times that. The tolerance leaves room for the length of a frame.
    EXPECT_NEAR(sign->color.a, 1 - 0.3f * AccessButton::BlinkSpeed, 0.05f);
    logger.SetAnalyticsEventRecording(false);
    EXPECT_TRUE(button->zantryMoxelLogo->activeSelf());
    EXPECT_FALSE(button->recordingLogo->activeSelf());
    EXPECT_FALSE(button->IsBlinking());
}

TEST_F(AccessButtonTest, FakeAdsAskForARestartOnlyOnAChangeAndDeleteWipesTheStore) {
    using FakeAds = Zantry::Moxel::Internal::Ads::FakeMediation::FakeAdsManager;
    FakeAds::Internal::SetDevelopmentBuild(true);
    auto* canvas = Debugger::GetOrCreateDebugger();
    ASSERT_NE(canvas, nullptr);
    auto popupShown = [canvas] { return canvas->_popupScreen->gameObject()->activeSelf(); };
    // The test works from whatever state it finds, so it doesn't depend on the default of the
    // switch.
    const bool now = FakeAds::IsEnabled();
    OptionsDebugScreen::SwitchFakeAds(now);
    EXPECT_FALSE(popupShown()) << "the state it already has";
    OptionsDebugScreen::SwitchFakeAds(!now);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(canvas->_popupScreen->message->text, OptionsDebugScreen::FAKE_ADS_RESTART);
    EXPECT_EQ(canvas->_popupScreen->confirmText->text, "Restart");
    EXPECT_EQ(canvas->_popupScreen->cancelText->text, "Later");
    canvas->_popupScreen->Cancel();
    // Takes back the override made at the start, which would otherwise stay on for later tests in
    // the process.
    FakeAds::Internal::SetDevelopmentBuild(std::nullopt);

    PlayerPrefs::SetInt("SavedLevelId", 4);
    Engine::GameObject* page = Engine::Templates::Instantiate(Content::DebuggerTemplates::kOptions);
    world.Step();
    DebugButtonWithInputField* remove = nullptr;
    for (const auto& w : page->GetComponent<OptionsDebugScreen>()->GetAll())
        if (auto* b = dynamic_cast<DebugButtonWithInputField*>(w.Get())) remove = b;
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->_buttonText->text, "Delete PlayerPrefs");
    remove->_button->onClick.Invoke();
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(canvas->_popupScreen->message->text,
              "Are you sure you want to delete local PlayerPrefs? This action cannot be undone.");
    canvas->_popupScreen->Cancel();
    EXPECT_EQ(PlayerPrefs::GetInt("SavedLevelId"), 4) << "Cancel keeps everything";
    // The first press was cancelled and changed nothing, so the question has to be asked again
    // before it can be confirmed.
    remove->_button->onClick.Invoke();
    canvas->_popupScreen->Confirm();
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedLevelId"));
    // This key was written when the fixture trusted the device, so its absence shows that the
    // whole store is emptied, the SDK's own entries included.
    EXPECT_FALSE(PlayerPrefs::HasKey(AccessProcess::TRUSTED_USER_KEY));
    Engine::Object::DestroyImmediate(page);
}

}  // namespace
