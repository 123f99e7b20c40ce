// The debugger's ads page: its sections and when each stands, the format sections' texts,
// colours and show buttons over scripted adapters, and the whole road of a show from the
// page with the fake mediation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/debugger/DebuggerAdsTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadStages.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/ShippedContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/contract/Extensions.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/ads/fake/FakeInterstitialAd.h"
#include "sdk/ads/fake/FakeMediationBehaviour.h"
#include "sdk/ads/fake/FakeMediationHooks.h"
#include "sdk/ads/fake/FakeRewardedVideoAd.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/mediation/AdsBuildKind.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/mediation/MediationDebugOverride.h"
#include "sdk/ads/testing/AdHubRecorder.h"
#include "sdk/ads/testing/AdsFormatsTestScope.h"
#include "sdk/ads/testing/FakeAdsFactory.h"
#include "sdk/ads/testing/ScriptedMediationAdapter.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"
#include "sdk/debugger/pages/AdsFormatDebuggers.h"
#include "sdk/debugger/pages/AudioAdsDebugger.h"
#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/AudioAdsManager.h"
#include "sdk/ads/audio/AudioAdsGracePeriod.h"
#include "sdk/ads/audio/IAudioAdsNetwork.h"
#include "sdk/ads/config/IAudioAdsSettingsProvider.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Clipboard.h"
#include "sdk/ads/quav/QuavContextSDK.h"
#include "sdk/ads/quav/QuavSdk.h"
#include "sdk/ads/quav/mediation/QuavPreferences.h"
#include "sdk/ads/quav_debugger/QuavDebuggerScreens.h"
#include "vendor/quav/QuavEnginePlugin.h"

namespace {

using namespace Zantry::Moxel::Debugger;
namespace Ads = Zantry::Moxel::Internal::Ads;
using Ads::AdLoadingState;
using Ads::MediationType;
using ::testing::ElementsAre;

// What a page shows, top to bottom: "[Title]" for a foldout, "key=value" for a row, "(label)"
// for a button, "<label>" for a toggle or radio option.
std::vector<std::string> Rows(Screen& screen) {
    // The refresh comes first, so that the texts read below are the current ones and not those of
    // the last update.
    screen.RefreshWidgets();
    std::vector<std::string> rows;
    for (const auto& w : screen.GetAll()) {
        // The first matching type wins, and a widget of another kind adds no row. A pair with an
        // empty value still gives its key and the sign, as in "Status=", and the chosen radio
        // option ends in a star.
        if (auto* f = dynamic_cast<DebugHideableSection*>(w.Get()))
            rows.push_back("[" + f->titleText->text + "]");
        else if (auto* t = dynamic_cast<DebugTextPair*>(w.Get()))
            rows.push_back(t->_key->text + "=" + t->_value->text);
        else if (auto* b = dynamic_cast<DebugButtonWithInputField*>(w.Get()))
            rows.push_back("(" + b->_buttonText->text + ")");
        else if (auto* g = dynamic_cast<DebugToggleButton*>(w.Get()))
            rows.push_back("<" + g->_label->text + ">");
        else if (auto* r = dynamic_cast<DebugRadioButton*>(w.Get()))
            rows.push_back("<" + r->label->text + (r->IsOn() ? "*" : "") + ">");
    }
    return rows;
}

// The whole row has to match. "<MaxAds>" is therefore found only while that option is not the
// chosen one, since choosing it would add the star.
bool Has(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Finds the first button with exactly this text, so "Show Interstitial" does not pick up "Show
// Interstitial (ignore conditions)". Buttons without a text object are passed over, and null means
// that none matched.
DebugButtonWithInputField* ButtonOf(Screen& screen, const std::string& text) {
    for (const auto& w : screen.GetAll())
        if (auto* b = dynamic_cast<DebugButtonWithInputField*>(w.Get());
            b && b->_buttonText && b->_buttonText->text == text)
            return b;
    return nullptr;
}

// The cast is unchecked: the button's target graphic has to be an Image.
Engine::Color ColourOf(DebugButtonWithInputField* button) {
    return static_cast<Engine::UI::Image*>(button->_button->targetGraphic.Get())->color;
}

// The widget bank and the page templates in the ads tests' own resources folder.
class AdsPageFixture : public ::testing::Test {
protected:
    // Copies the shipped widget bank into the test's resources, then clears the static debugger
    // state before the templates are registered. The general templates go before the ads page,
    // which joins their home menu. The build kind is forced to debug because the mediation choice
    // and the test ad units are offered only there.
    AdsPageFixture() {
        bank = std::string("resources/") + WidgetUtility::BANK_PATH + ".json";
        // The resource is named relative to the resources folder, while the shipped path in bank
        // carries the "resources/" prefix.
        scope.env.WriteResource(WidgetUtility::BANK_PATH + std::string(".json"),
                                Engine::Testing::ReadShippedContent(bank));
        Debugger::Internal::Reset();
        WidgetUtility::Internal::Reset();
        Content::DebuggerTemplates::Register();
        Content::DebuggerAdsTemplates::Register();
        Ads::AdsBuildKind::Internal::SetDebugBuild(true);
    }
    // The pages go first, while the state they were built on still stands; the static registries
    // are emptied after them, so that the next test starts clear. The members are destroyed after
    // this body in reverse order, so scope outlasts the adapter and the recorder.
    ~AdsPageFixture() override {
        for (auto* object : pages) Engine::Object::DestroyImmediate(object);
        Debugger::Internal::Reset();
        // The list is static and the constructor adds to it for each test, so it is emptied here.
        DebuggerCanvas::AddedScreenTemplates().clear();
        WidgetUtility::Internal::Reset();
        // An empty value takes back the forced build kind, which would otherwise carry over into
        // later tests.
        Ads::AdsBuildKind::Internal::SetDebugBuild(std::nullopt);
        Ads::AdsFactoryRegistry::Internal::Reset();
        Ads::ZantryAds::ResetForTests();
    }
    // The check is made here because a fatal assertion cannot be used in a constructor. When it
    // fails in SetUp, the test body is not run.
    void SetUp() override {
        // Without the shipped widget bank no section builds a row.
        ASSERT_TRUE(Engine::Testing::ShippedContentExists(bank))
            << Engine::Testing::MissingShippedContent(bank);
    }
    std::string bank;
    // A bare page to build sections on.
    Screen& NewPage() {
        // The object goes into pages, so the returned reference holds until the fixture is
        // destroyed, and a test must not destroy the page itself.
        auto* rt = Engine::UI::RectTransform::Create("Page", nullptr);
        pages.push_back(rt->gameObject());
        return *rt->gameObject()->AddComponent<Screen>();
    }
    // Gives a manager whose mediation has reported its start: sdkInitialized stands for that
    // report and comes after Initialize. Each call makes a new manager over the one shared
    // adapter, so adapter fields such as secondInterstitial or banner are set before the call.
    std::shared_ptr<Ads::AdsManager> Started() {
        auto provider = std::make_shared<Ads::AdsConfigurationProvider>(
            std::make_shared<Ads::AdsSettingsProvider>(std::make_shared<Zantry::Moxel::ZantrySettings>()),
            std::make_shared<Ads::AdsPrivacyProvider>(Zantry::Moxel::Privacy::GdprConsent{}, nullptr),
            nullptr);
        auto manager = std::make_shared<Ads::AdsManager>(adapter);
        manager->Initialize(provider, nullptr);
        adapter->sdkInitialized();
        return manager;
    }
    // Gets or creates the debugger, so even a check that no popup is shown may build the canvas.
    // Null means that there is no canvas or that it has no popup.
    DebuggerPopupScreen* Popup() {
        auto* canvas = Debugger::GetOrCreateDebugger();
        return canvas ? canvas->_popupScreen.Get() : nullptr;
    }
    // False both for a missing popup and for a hidden one.
    bool PopupShown() { return Popup() && Popup()->gameObject()->activeSelf(); }

    // Declared before the recorder and the adapter so that the test environment exists when they
    // are built.
    Ads::Testing::AdsFormatsTestScope scope;
    Ads::Testing::AdHubRecorder hubs;
    std::shared_ptr<Ads::Testing::ScriptedMediationAdapter> adapter =
        std::make_shared<Ads::Testing::ScriptedMediationAdapter>();
    // Plain pointers that the fixture's destructor destroys; whatever a test builds outside the
    // canvas is added here.
    std::vector<Engine::GameObject*> pages;
};

TEST(AdDebugTexts, ValueTextsOfTheFormatSections) {
    // Times keep at most two decimals and drop trailing zeros: 2.346 rounds to 2.35, and 3.0001
    // rounds to 3.00, which is written as 3.
    EXPECT_EQ(AdDebugTexts::LoadingTime(0), "0s");
    EXPECT_EQ(AdDebugTexts::LoadingTime(1.5), "1.5s");
    EXPECT_EQ(AdDebugTexts::LoadingTime(2.346), "2.35s");
    EXPECT_EQ(AdDebugTexts::LoadingTime(3.0001), "3s");
    // The CPM is the revenue of one impression times 1000, with three fixed decimals: 0.0021 gives
    // 2.100, while the plain revenue below rounds to 0.002. A missing value reads "N/A" and not
    // zero.
    EXPECT_EQ(AdDebugTexts::Cpm(0.0021), "2.100");
    EXPECT_EQ(AdDebugTexts::Cpm(std::nullopt), "N/A");
    EXPECT_EQ(AdDebugTexts::Revenue(0.0021), "0.002");
    EXPECT_EQ(AdDebugTexts::Revenue(std::nullopt), "N/A");
    EXPECT_EQ(AdDebugTexts::LastError(std::nullopt), "-");
    // No error at all is a dash. The network's part in brackets depends on its message: code 3
    // with an empty message is left out, as the next check shows.
    EXPECT_EQ(AdDebugTexts::LastError(Ads::ZantryErrorAdInfo{204, "No fill", 3, ""}),
              "204: No fill") << "an empty network message adds nothing";
    EXPECT_EQ(AdDebugTexts::LastError(Ads::ZantryErrorAdInfo{204, "No fill", 3, "empty bid"}),
              "204: No fill (3: empty bid)");
    EXPECT_EQ(AdDebugTexts::Invariant(160), "160");
    EXPECT_EQ(AdDebugTexts::Invariant(50.5f), "50.5");
    // The state colours the buttons take.
    const std::vector<std::pair<AdLoadingState, Engine::Color>> colours = {
        {AdLoadingState::Initialized, {0, 0, 1, 1}},
        {AdLoadingState::Loading, {1, 0.921569f, 0.0156863f, 1}},
        {AdLoadingState::Loaded, {0, 1, 0, 1}},
        {AdLoadingState::Failed, {1, 0, 0, 1}},
        {AdLoadingState::NotInitialized, {0.5f, 0.5f, 0.5f, 1}},
        {static_cast<AdLoadingState>(9), {0.5f, 0.5f, 0.5f, 1}}};
    // The 9 pins down what a value without a colour of its own gets: the same grey as
    // NotInitialized.
    for (const auto& [state, colour] : colours)
        EXPECT_EQ(Ads::Extensions::ToColor(state), colour) << static_cast<int>(state);
}

TEST(LabelBestFit, TheLargestSizeAtWhichTheTextFitsItsRect) {
    Engine::UI::Label label;
    label.text = "(sec before first FS, sec between FS)";
    label.fontSize = 30;
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 10;
    label.resizeTextMaxSize = 30;
    // The estimate without a renderer: 0.55 of the size per glyph, 37 glyphs.
    const float fitted = label.FittedSize(400, 70, 1);
    EXPECT_LE(37 * 0.55f * fitted, 400);
    EXPECT_GT(37 * 0.55f * (fitted + 1), 400) << "one size up would overflow";
    // At 30 the text needs 610.5 of the 4000, so only the maximum limits it.
    EXPECT_EQ(label.FittedSize(4000, 70, 1), 30) << "room enough: the maximum";
    // Even size 10 needs 203.5 where there are 10. The minimum is returned all the same, so a
    // fitted text can still be wider than its rect.
    EXPECT_EQ(label.FittedSize(10, 70, 1), 10) << "never below the minimum";
    // Width is plentiful here, so the height of 20 decides. A result below 17 means that a line
    // counts as taller than its font size.
    EXPECT_LT(label.FittedSize(4000, 20, 1), 17) << "the height bounds it too";
    // The last argument is the scale: 800 by 140 at scale 2 is the 400 by 70 of the first case,
    // and the size comes back unscaled.
    EXPECT_EQ(label.FittedSize(800, 140, 2), fitted) << "in canvas units";
    label.resizeTextForBestFit = false;
    // With best fit off the rect plays no part and fontSize is returned as it is.
    EXPECT_EQ(label.FittedSize(10, 10, 1), 30);
    // A measure of the renderer's replaces the estimate.
    Engine::UI::Label::SetMeasure([](const std::string&, float size, bool) { return size * 10; });
    label.resizeTextForBestFit = true;
    // The measure makes the text ten times as wide as its size. 20.5 would fill 205 exactly, so
    // the answer 20 shows that sizes go in whole steps.
    EXPECT_EQ(label.FittedSize(205, 70, 1), 20);
    // The measure is static; left in place it would replace the estimate for labels in later
    // tests.
    Engine::UI::Label::SetMeasure(nullptr);
}

TEST_F(AdsPageFixture, WithoutAManagerOnlyTheFirstTwoSectionsStand) {
    // Goes through the template key, so the registered builder is covered along with the page
    // itself.
    Engine::GameObject* page = Engine::Templates::Instantiate(Content::DebuggerAdsTemplates::kAdsScreen);
    pages.push_back(page);
    auto* ads = page->GetComponent<AdsDebugScreen>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->title, "Ads");
    // The size is a fatal check because the two lines below index into the list.
    ASSERT_EQ(ads->Sections().size(), 2u);
    EXPECT_NE(dynamic_cast<MediationSelectionDebugger*>(ads->Sections()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TestAdUnitsDebugger*>(ads->Sections()[1].get()), nullptr);
    // No selectable mediation, no mediation with test units: nothing is shown.
    EXPECT_TRUE(Rows(*ads).empty());
    // With a manager the seven others follow, in order.
    auto sections = AdsDebuggerFactory::Create(Started());
    // The factory is asked directly and the page above is not rebuilt. Its list leaves out the two
    // sections that stand without a manager, so a page with a manager has nine.
    ASSERT_EQ(sections.size(), 7u);
    EXPECT_NE(dynamic_cast<AdsManagerDebugger*>(sections[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<MediationDebugger*>(sections[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<BannerDebugger*>(sections[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<InterstitialDebugger*>(sections[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<RewardedVideoDebugger*>(sections[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<AudioAdsDebugger*>(sections[5].get()), nullptr);
    // The last of the seven, at index 6.
    EXPECT_NE(dynamic_cast<AppHarbrDebugger*>(sections.back().get()), nullptr);
}

TEST_F(AdsPageFixture, MediationSelectionOffersTheOverrideAndStoresOnlyAChange) {
    auto& registry = Ads::AdsFactoryRegistry::Instance();
    registry.Register(std::make_shared<Ads::Testing::FakeAdsFactory>(MediationType::MaxAds, 10));
    {
        // The inner block keeps this page and section apart from the ones built once a second
        // mediation is registered.
        Screen& page = NewPage();
        MediationSelectionDebugger section;
        section.Show(page);
        EXPECT_TRUE(Rows(page).empty()) << "one selectable mediation: no section";
    }
    registry.Register(std::make_shared<Ads::Testing::FakeAdsFactory>(MediationType::AdMob, 5));
    // A stored override that is no longer selectable starts the first option.
    Engine::PlayerPrefs::SetString(Ads::MediationDebugOverride::Key, "IronSource");
    // A new page is needed, since the section decides what to build when it is shown.
    Screen& page = NewPage();
    MediationSelectionDebugger section;
    section.Show(page);
    const auto rows = Rows(page);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "[Mediation selection]");
    EXPECT_TRUE(Has(rows, "Serving=None"));
    // The star is on the configured option: "IronSource" is stored but not registered, so it
    // cannot be the chosen one.
    EXPECT_TRUE(Has(rows, "<ZO Configured (not set)*>")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(Has(rows, "<MaxAds>"));
    EXPECT_TRUE(Has(rows, "<AdMob>"));
    EXPECT_FALSE(PopupShown());

    // An empty choice stands for the configured option, which is already selected. Nothing
    // happens, and the outdated "IronSource" stays stored, so showing the section does not tidy up
    // the stored value either.
    section.Choose(std::nullopt);
    EXPECT_FALSE(PopupShown()) << "the option already chosen";
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Ads::MediationDebugOverride::Key), "IronSource")
        << "nothing stored";
    // A real change: it is stored and the popup asks for a restart.
    section.Choose(MediationType::AdMob);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->message->text, MediationSelectionDebugger::RESTART_MESSAGE);
    EXPECT_EQ(Popup()->confirmText->text, "Restart");
    EXPECT_EQ(Popup()->cancelText->text, "Later");
    // Cancel only puts off the restart. The check below finds AdMob stored although "Later" was
    // pressed.
    Popup()->Cancel();
    EXPECT_EQ(Ads::MediationDebugOverride::GetStored(), MediationType::AdMob);
    // AdMob is now the current choice, so choosing it again must not bring the popup back.
    section.Choose(MediationType::AdMob);
    EXPECT_FALSE(PopupShown());

    // A release build without the settings flag shows the line instead of the choice.
    Ads::AdsBuildKind::Internal::SetDebugBuild(false);
    Screen& release = NewPage();
    // The line is a text pair with an empty value, hence the bare equals sign at the end of the
    // expected row.
    MediationSelectionDebugger().Show(release);
    const auto releaseRows = Rows(release);
    EXPECT_TRUE(Has(releaseRows, std::string(MediationSelectionDebugger::RELEASE_LINE) + "="));
    EXPECT_FALSE(Has(releaseRows, "<AdMob>"));
    Screen& units = NewPage();
    TestAdUnitsDebugger().Show(units);
    EXPECT_TRUE(Rows(units).empty()) << "test ad units only in debug builds";
}

TEST_F(AdsPageFixture, TestAdUnitsFollowTheMediationThatSupportsThem) {
    auto& registry = Ads::AdsFactoryRegistry::Instance();
    registry.Register(std::make_shared<Ads::Testing::FakeTestUnitsAdsFactory>(MediationType::AdMob, 5));
    // A registered mediation that supports test units is not enough; it also has to be the
    // selected one, which the override below brings about.
    EXPECT_EQ(TestAdUnitsDebugger::ApplicableMediation(), std::nullopt) << "none chosen";
    Ads::MediationDebugOverride::Set(MediationType::AdMob);
    EXPECT_EQ(TestAdUnitsDebugger::ApplicableMediation(), MediationType::AdMob);
    Screen& page = NewPage();
    TestAdUnitsDebugger().Show(page);
    // The label is a single text with a line break and size markup in it, so it makes one row. The
    // outer angle brackets come from Rows.
    EXPECT_THAT(Rows(page),
                ElementsAre("[Test ad units]",
                            "<Use test ad units\n<size=30>Applies on the next app start. "
                            "Available for: AdMob</size>>"));
}

TEST_F(AdsPageFixture, GeneralSettingsAndAppHarbrRows) {
    auto manager = Started();
    Screen& page = NewPage();
    // These sections are temporaries, gone at the end of their statements. The toggle pressed
    // further down still works, so its callback must hold the manager itself and not the section.
    AdsManagerDebugger(manager).Show(page);
    // Without an adapter the section still gives a row, "Mediation=Ads Not Initialized". The call
    // after it adds the full one, so both can be looked for on the same page.
    MediationDebugger(nullptr).Show(page);
    MediationDebugger(adapter).Show(page);
    auto rows = Rows(page);
    EXPECT_EQ(rows[0], "[Ads Settings]");
    EXPECT_TRUE(Has(rows, "Mediation=Ads Not Initialized"));
    EXPECT_TRUE(Has(rows, "[General info]"));
    EXPECT_TRUE(Has(rows, "Mediation=MaxAds"));
    // The toggle is found by the start of its label. Switching it has to reach the manager through
    // the toggle's callback, as the check after the loop shows.
    for (const auto& w : page.GetAll())
        if (auto* toggle = dynamic_cast<DebugToggleButton*>(w.Get());
            toggle && toggle->_label->text.rfind("Force FS", 0) == 0)
            toggle->_toggle->SetIsOn(true);
    EXPECT_TRUE(manager->IsDebugForceFsInsteadOfRv());

    // Each case gets one step further than the one before it: no config, a config that is switched
    // off, an enabled one without settings, and finally everything in place. The section reports
    // the first thing that is missing.
    struct Case {
        const char* name;
        bool started, enabled, settings;
        const char* row;
    };
    for (const Case& c : {Case{"before the start", false, false, true, "AppHarbr=Config is null"},
                          Case{"disabled", true, false, true, "AppHarbr=Disabled in Config"},
                          Case{"no settings", true, true, false, "AppHarbr=Settings is null"},
                          Case{"settings", true, true, true, "Debug mode=True"}}) {
        SCOPED_TRACE(c.name);
        // The callback is asked for records of various types and fills only this one. The type
        // check has to come before the cast, since item is an untyped pointer; returning false
        // leaves other records alone.
        scope.env.SetRemoteConfiguration([] { return true; }, [&c](const std::type_info& type, void* item) {
            if (type != typeid(::Zantry::Moxel::Ads::Internal::AppHarbrConfig)) return false;
            static_cast<::Zantry::Moxel::Ads::Internal::AppHarbrConfig*>(item)->enabled = c.enabled;
            return true;
        });
        const char* settings = "AppHarbrSettings.json";
        // The file outlives a case, so the one without settings removes what earlier cases wrote.
        // The cache is cleared as well, or the settings already loaded could still be served. The
        // comma joins both calls into the one statement of the else.
        if (c.settings)
            scope.env.WriteResource(settings, R"({"debugMode": true, "androidAppKey": "k"})");
        else
            std::filesystem::remove(std::filesystem::path(Engine::Resources::root()) / settings),
                Engine::Resources::ClearCache();
        // A new manager for each case, so that no config from the case before remains.
        auto each = std::make_shared<Ads::AdsManager>(adapter);
        // Before the start the manager has no AppHarbr config, even though the remote
        // configuration above is ready to supply one.
        if (c.started) {
            each->Initialize(nullptr, nullptr);
            adapter->sdkInitialized();
        }
        Screen& harbr = NewPage();
        AppHarbrDebugger(each).Show(harbr);
        const auto got = Rows(harbr);
        // The title stands in all four cases; only the rows below it differ.
        EXPECT_EQ(got.front(), "[AppHarbr]");
        EXPECT_TRUE(Has(got, c.row)) << ::testing::PrintToString(got);
        // MaxAds with debug mode on opens the integration dashboard.
        EXPECT_EQ(Has(got, "(Open debugger)"), std::string(c.name) == "settings");
    }
}

TEST_F(AdsPageFixture, ABannerNotStartedShowsOnlyItsStateAndTheNativeHeight) {
    // The mediation has not reported its start: the banner is not initialised.
    auto manager = std::make_shared<Ads::AdsManager>(adapter);
    Screen& page = NewPage();
    BannerDebugger(*manager).Show(page);
    // ElementsAre fixes the full list, which also shows that there are no rows for loading time or
    // error yet.
    EXPECT_THAT(Rows(page),
                ElementsAre("[Banner]", "State=NotInitialized", "Native Height (dp)=0"));
    // A second manager over the same adapter, this time with the start reported, so the rows
    // missing above can appear.
    auto running = Started();
    Screen& started = NewPage();
    BannerDebugger(*running).Show(started);
    const auto rows = Rows(started);
    EXPECT_TRUE(Has(rows, "Loading Time=0s")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(Has(rows, "Last Error=-"));
}

TEST_F(AdsPageFixture, FormatSectionsShowTheirRowsAndColourTheButtonsByState) {
    // The adapter is changed before Started, so that the manager meets two interstitials and no
    // banner from the beginning.
    adapter->secondInterstitial = std::make_shared<Ads::Testing::ScriptedInterstitial>();
    adapter->banner = nullptr;
    auto manager = Started();
    Screen& page = NewPage();
    // These sections are named variables because Refresh is called on one of them later and its
    // button fields are read.
    BannerDebugger banner(*manager);
    banner.Show(page);
    InterstitialDebugger fs(*manager);
    fs.Show(page);
    RewardedVideoDebugger rv(*manager);
    rv.Show(page);

    auto rows = Rows(page);
    // Only the first two rows are compared, as the interstitial section's rows follow on the same
    // page.
    EXPECT_THAT(std::vector<std::string>(rows.begin(), rows.begin() + 2),
                ElementsAre("[Banner]", "Native Height (dp)=0"))
        << "no banner adapter: only the native height";
    EXPECT_TRUE(Has(rows, std::string(InterstitialDebugger::INTERSTITIAL_ADS_CONDITION) + "="));
    // With two interstitials the rows are numbered, hence the "(1)".
    EXPECT_TRUE(Has(rows, "Last Error (1)=-"));
    EXPECT_TRUE(Has(rows, "(Show Interstitial)"));
    EXPECT_TRUE(Has(rows, "(Show Interstitial (ignore conditions))"));
    EXPECT_TRUE(Has(rows, "[Rewarded Video]"));
    EXPECT_TRUE(Has(rows, "CPM=N/A")) << "the one rewarded adapter";
    EXPECT_TRUE(Has(rows, "(Trigger & Show RewardedVideo)"));
    EXPECT_FALSE(Has(rows, "Debug Engine pause time=0")) << "only in the SDK's test application";

    // The first interstitial loaded, the second still loading.
    adapter->interstitial->LoadWith(0.0025, "netA");
    // Load without a result leaves the second ad in the loading state, so both states can be
    // compared after a single refresh.
    adapter->secondInterstitial->Load();
    // Brings the new ad states into the buttons' texts, colours and pressability.
    fs.Refresh(page);
    // A fatal check, since the lines below go through both pointers.
    ASSERT_TRUE(fs._firstButton && fs._secondButton);
    // The button names the network and the plain revenue to three decimals: 0.0025 becomes 0.003.
    // As a CPM it would have read 2.500.
    EXPECT_EQ(fs._firstButton->_buttonText->text, "netA - 0.003");
    EXPECT_TRUE(fs._firstButton->_button->interactable());
    EXPECT_EQ(ColourOf(fs._firstButton.Get()), Engine::Color(0, 1, 0, 1));
    // An ad that is still loading cannot be pressed, and its button is yellow.
    EXPECT_FALSE(fs._secondButton->_button->interactable());
    EXPECT_EQ(ColourOf(fs._secondButton.Get()), Engine::Color(1, 0.921569f, 0.0156863f, 1));
    // The main buttons follow the facade, which has no manager here: red.
    EXPECT_FALSE(fs._mainButton->_button->interactable());
    EXPECT_EQ(ColourOf(fs._mainButton.Get()), Engine::Color(1, 0, 0, 1));

    // Pressing an adapter's button shows it directly, past the pacing.
    fs._firstButton->Click();
    EXPECT_THAT(adapter->interstitial->hooks, ::testing::Contains("ShowAd"));
    // The test plays the network's part: first the ad is displayed, then dismissed. The popup is
    // expected only after that, because the page's callback reports how the show ended.
    adapter->interstitial->Displayed();
    // Taking the value throws if no ad is loaded, so this depends on the LoadWith above.
    adapter->interstitial->OnDismissed(adapter->interstitial->LoadedAdInfo().value());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->message->text, "The interstitial callback has been called. Shown: True");
}

// The road of a show from the page in a development build: the facade, the ads manager, the
// fake mediation's placeholder closing by itself, the event hubs and the page's popup.
class AdsRoadTest : public AdsPageFixture {
protected:
    AdsRoadTest() {
        using namespace Ads::FakeMediation;
        // The build kind is set before the hooks are registered and run, so that the fake
        // mediation finds a development build when its turn comes.
        FakeAdsManager::Internal::SetDevelopmentBuild(true);
        Ads::RegisterAdsHooks();
        RegisterFakeMediationHooks();
        // Runs what the two calls above have registered; hooks added after this point would miss
        // the stage.
        Engine::LoadStages::Run(Engine::LoadStage::BeforeFirstScene);
        host = Engine::GameObject::Create("ZantryMoxel");
        // The wrapper is attached to the host object, which therefore has to be created first.
        wrapper = std::make_unique<::Zantry::Moxel::Ads::Bridge::AdsWrapper>(host->transform());
        Zantry::Moxel::Privacy::GdprConsent consent;
        // Consent is given before the start, so the ads are configured with it from the beginning.
        consent.ExplicitConsentGivenForAds = true;
        wrapper->ConfigureAndInitialize(Zantry::Moxel::ZantrySettings(), consent);
    }
    // The wrapper goes first, while the hooks, the build kind and the base fixture's state still
    // stand. The stages are cleared so that the next test runs only its own hooks, and the time
    // scale, shared by the whole process, returns to 1.
    ~AdsRoadTest() override {
        wrapper.reset();
        Engine::LoadStages::Clear();
        Ads::FakeMediation::FakeAdsManager::Internal::SetDevelopmentBuild(std::nullopt);
        Engine::Time::SetTimeScale(1);
    }
    // Opens the canvas's own ads page, not a separate instance. The canvas owns it, so it is not
    // added to pages. Null means that there is no canvas or that the page is not listed in it.
    AdsDebugScreen* OpenAdsPage() {
        auto* canvas = Debugger::GetOrCreateDebugger();
        if (!canvas) return nullptr;
        for (const auto& p : canvas->Pages())
            if (auto* ads = dynamic_cast<AdsDebugScreen*>(p.Get())) {
                // The canvas is opened before the page is shown on it.
                canvas->Open();
                Debugger::Show(ads);
                return ads;
            }
        return nullptr;
    }
    // Presses a button as a tester does: only while it can be pressed.
    void Press(AdsDebugScreen& page, const std::string& text) {
        // A fatal assertion in this helper ends only Press; the calling test goes on and fails
        // again at its popup check.
        DebugButtonWithInputField* button = ButtonOf(page, text);
        ASSERT_NE(button, nullptr) << text;
        ASSERT_TRUE(button->_button->IsInteractable()) << text;
        // The event is invoked directly, which is why the check above has to make sure that the
        // button could be pressed.
        button->_button->onClick.Invoke();
    }
    Engine::GameObject* host = nullptr;
    std::unique_ptr<::Zantry::Moxel::Ads::Bridge::AdsWrapper> wrapper;
};

TEST_F(AdsRoadTest, ShowButtonsRunTheWholeRoadAndReportInPopups) {
    // The fake mediation must be the selected one, or the rest would not test the road it is meant
    // to.
    ASSERT_EQ(Ads::ZantryAds::GetSelectedMediationName(), "fake");
    AdsDebugScreen* page = OpenAdsPage();
    ASSERT_NE(page, nullptr);
    // More than the two sections that stand without a manager, so the wrapper's start has reached
    // the page.
    ASSERT_GE(page->Sections().size(), 8u) << "the manager's sections are there";
    // Time moves only by these steps. After 0.6 seconds the fake ad is loaded and the button shows
    // it.
    scope.env.world.Advance(0.6f);
    auto* fsButton = ButtonOf(*page, "Show Interstitial");
    EXPECT_TRUE(fsButton->_button->interactable()) << "the fake ad is loaded";
    EXPECT_EQ(ColourOf(fsButton), Engine::Color(0, 1, 0, 1));

    // Past the first interstitial's delay the pacing lets it through.
    scope.env.world.Advance(30.5f);
    // Drops the steps recorded while loading, so that the list below holds only what follows the
    // press.
    hubs.Clear();
    Press(*page, "Show Interstitial");
    // Long enough for the placeholder to close by itself, which is what leads to the popup.
    scope.env.world.Advance(10);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->message->text, "The interstitial callback has been called. Shown: True");
    std::vector<std::string> fsSteps;
    // Keeps the show steps and the close. Other steps, such as those of loading the next ad, are
    // left out so that they cannot upset the expected order.
    for (const auto& s : hubs.Steps())
        if (s.rfind("fs:Show", 0) == 0 || s == "fs:Closed") fsSteps.push_back(s);
    EXPECT_THAT(fsSteps, ElementsAre("fs:ShowAttempt", "fs:ShowSuccess", "fs:Closed"));
    // Closes the popup, so that the next PopupShown cannot be satisfied by this one.
    Popup()->Confirm();

    scope.env.world.Advance(1);
    hubs.Clear();
    Press(*page, "Show RewardedVideo");
    // More time than for the interstitial: the rewarded ad has to run to its reward, and the next
    // one has to load, since the list below ends with "rv:Loaded".
    scope.env.world.Advance(40);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->message->text, "The rewarded video callback has been called. Rewarded: True.");
    // The full list is compared here, so an "rv:ButtonShown" anywhere in it would fail the test.
    EXPECT_THAT(hubs.Steps(), ElementsAre("Impression", "rv:ShowSuccess", "rv:Closed",
                                          "rv:LoadRequested", "rv:Loaded"))
        << "shown, closed with its reward and the next one loaded; no button reported";
    Popup()->Confirm();

    scope.env.world.Advance(1);
    hubs.Clear();
    // Differs from the button before it in reporting the rewarded button as shown first, which is
    // the first step checked below.
    Press(*page, "Trigger & Show RewardedVideo");
    scope.env.world.Advance(40);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->message->text, "The rewarded video callback has been called. Rewarded: True.");
    const auto steps = hubs.Steps();
    // A fatal check, since steps[0] is read next.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], "rv:ButtonShown") << "the button is reported before the show";
    EXPECT_THAT(steps, ::testing::Contains("rv:ShowSuccess"));
}

// The Quav pages, built by the debugger's page host as it lists them.
class QuavPagesTest : public AdsPageFixture {
protected:
    // Clears the static state of the SDK, the plug-in and the context SDK, then sets up the
    // Android runtime before the plug-in is registered with it. The custom pages are reset before
    // the Quav pages are added, or the reset would drop them again.
    QuavPagesTest() {
        Zantry::QUAV::QuavSdk::ResetForTests();
        Vendor::Quav::QuavEnginePlugin::ResetForTests();
        Zantry::QUAV::ContextSDK::QuavContextSDK::ResetForTests();
        Engine::Android::AndroidRuntime::Register();
        Vendor::Quav::RegisterQuavPlugin();
        DebugCustomUtility::Internal::Reset();
        Ads::RegisterQuavDebuggerPages();
    }
    // Runs before the base destructor, so the custom page list is already empty when the hosts in
    // pages are destroyed.
    ~QuavPagesTest() override {
        DebugCustomUtility::Internal::Reset();
        Zantry::QUAV::QuavSdk::ResetForTests();
        Vendor::Quav::QuavEnginePlugin::ResetForTests();
        Zantry::QUAV::ContextSDK::QuavContextSDK::ResetForTests();
    }
    // The page of that title in a host, set up as the debugger shows it.
    CustomDebuggerScreen& Host(const std::string& title) {
        // The title has to match exactly. Since a reference is returned there is no null for a
        // missing page; the exception below makes the test fail with the title in its message.
        for (const auto& page : DebugCustomUtility::GetAllCustomDebugger())
            if (page->GetTitle() == title) {
                // Each call makes a new host from the template, which the fixture destroys through
                // pages.
                Engine::GameObject* object =
                    Engine::Templates::Instantiate(Content::DebuggerTemplates::kCustomScreen);
                pages.push_back(object);
                auto* host = object->GetComponent<CustomDebuggerScreen>();
                // Hands the page to the host, which builds the rows from it.
                host->Initialize(page);
                return *host;
            }
        throw std::runtime_error("no page " + title);
    }
};

TEST_F(QuavPagesTest, TestAdsAreStoredAndReachTheClientAtOnce) {
    CustomDebuggerScreen& host = Host("QUAV Debugger");
    // The full list in order: "Status=" and "Debug Settings=" are headings with empty values, and
    // both toggles stand although the SDK has not been initialised.
    EXPECT_THAT(Rows(host), ElementsAre("Status=", "QUAV Initialized=No", "Debug Settings=",
                                        "<Enable Test Ads>", "<Enable Debug Mode>",
                                        "(Copy SDK Info)"));
    DebugToggleButton* testAds = nullptr;
    for (const auto& w : host.GetAll())
        if (auto* t = dynamic_cast<DebugToggleButton*>(w.Get()); t && t->_label->text == "Enable Test Ads")
            testAds = t;
    ASSERT_NE(testAds, nullptr);
    // The starting value is checked so that the stored 1 below can only come from the switch.
    EXPECT_FALSE(testAds->Value());
    // One switch has two effects, the stored preference and the running client, and both are
    // checked below.
    testAds->_toggle->SetIsOn(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Ads::QuavPreferences::TestAdsEnabledKey), 1);
    EXPECT_TRUE(Vendor::Quav::QuavEnginePlugin::TestMode()) << "the client has it at once";
    // Shown again: the page reads the stored switch.
    host.OnScreenShow();
    // The toggle is looked up again, so the check does not depend on the earlier pointer if
    // showing the page has replaced its widgets.
    for (const auto& w : host.GetAll()) {
        auto* t = dynamic_cast<DebugToggleButton*>(w.Get());
        if (t && t->_label->text == "Enable Test Ads") {
            EXPECT_TRUE(t->Value());
        }
    }
    // The copied text comes from the plug-in, so it carries the test mode that was switched on
    // above.
    ButtonOf(host, "Copy SDK Info")->Click();
    EXPECT_NE(Engine::Clipboard::GetText().find("testMode=true"), std::string::npos)
        << "the plug-in's state text";

    // Without the plug-in the snapshot is null: the clipboard keeps its text.
    Zantry::QUAV::QuavSdk::ResetForTests();
    Engine::Android::JavaRuntime::UnregisterClass(Vendor::Quav::QuavEnginePlugin::kClassName);
    // A marker text: if it is still there after the press, nothing was copied.
    Engine::Clipboard::SetText("before");
    host.OnScreenShow();
    // The page still has to build its rows when the plug-in cannot be reached.
    EXPECT_TRUE(Has(Rows(host), "QUAV Initialized=No"));
    ButtonOf(host, "Copy SDK Info")->Click();
    EXPECT_EQ(Engine::Clipboard::GetText(), "before");
}

TEST_F(QuavPagesTest, TheContextSdkPageShowsTheAdapterThatNeverStartsHere) {
    CustomDebuggerScreen& host = Host("ContextSDK Debugger");
    const auto rows = Rows(host);
    // Without a started adapter the rows keep their places and show empty values: no version,
    // "(none)" for the placement and "{}" for the signals.
    EXPECT_TRUE(Has(rows, "Initialized=No"));
    EXPECT_TRUE(Has(rows, "SDK Version="));
    EXPECT_TRUE(Has(rows, "Placement=(none)"));
    EXPECT_TRUE(Has(rows, "Golden Signals={}"));
    EXPECT_TRUE(Has(rows, "Delay=150 ms"));
    // Empty signals are still copied as "{}", unlike the SDK info of the other page, which leaves
    // the clipboard alone when there is none.
    ButtonOf(host, "Copy Golden Signals")->Click();
    EXPECT_EQ(Engine::Clipboard::GetText(), "{}");
}

// Audio settings that defer to the remote record.
class RemoteAudioSettings final : public Ads::IAudioAdsSettingsProvider {
public:
    // Neither platform has a config of its own and the remote one is asked for, so the record that
    // the tests pass to Initialize is the one in use.
    std::optional<std::string> GetIosAudioAdConfig() const override { return std::nullopt; }
    std::optional<std::string> GetAndroidAudioAdConfig() const override { return std::nullopt; }
    bool UseRemoteConfig() const override { return true; }
};

TEST_F(AdsPageFixture, AudioAdsShowTheManagersStateAndItsRecord) {
    // Seconds are cut off and not rounded: 12.9 reads 12s. Negative values are written as they
    // are.
    EXPECT_EQ(AudioAdsDebugger::Cooldown(12.9f, 60.0f), "12s/60s");
    EXPECT_EQ(AudioAdsDebugger::Cooldown(-1, -1), "-1s/-1s");
    // The manager is a single shared instance, so it is reset before the test and again at its
    // end.
    Ads::AudioAdsManager::ResetForTests();
    {
        Screen& page = NewPage();
        AudioAdsDebugger().Show(page);
        // Without a record the config section still has its title and says that nothing is set.
        EXPECT_THAT(Rows(page), ElementsAre("[Audio Ads]", "Audio Ads Manager State=Disabled",
                                            "[Audio Ad Config]", "Config=Not set."));
    }
    // A record with audio ads switched off (a frequency of 0): the manager stays disabled.
    auto record = std::make_shared<Ads::AudioAdConfig>();
    // The trigger frequency is left out on purpose, as its default of 0 is what keeps audio ads
    // off. The other fields get values that can be told apart in the rows.
    record->adNetwork = "audiomob";
    record->coolDownBetweenAudioAds = 45;
    record->killWhenGameFinishes = true;
    record->closePopupCappingPerSession = 2;
    record->firstAudioAdGracePeriod = 120;
    // Only the audio settings are supplied; the manager's start needs nothing else from this
    // provider here.
    Ads::AdsConfigurationProvider provider(nullptr, nullptr, std::make_shared<RemoteAudioSettings>());
    Ads::AudioAdsManager::Instance().Initialize(provider, record, nullptr);
    Screen& page = NewPage();
    AudioAdsDebugger().Show(page);
    // The record is listed in full even while the manager is disabled. Its units differ by field:
    // the frequency counts games and the cooldown has seconds, while the grace periods are bare
    // numbers.
    EXPECT_THAT(Rows(page),
                ElementsAre("[Audio Ads]", "Audio Ads Manager State=Disabled", "[Audio Ad Config]",
                            "gameStartTriggerFrequency=0 game(s)", "coolDownBetweenAudioAds=45 s",
                            "killWhenFsOrRvStarts=False", "killWhenGameFinishes=True",
                            "closePopupCappingPerSession=2", "closePopupFrequencyPerImpression=0",
                            "firstAudioAdGracePeriod=120", "nextAudioAdGracePeriod=0"));
    Ads::AudioAdsManager::ResetForTests();
}

// An audio network that is always ready and plays nothing.
class ReadyAudioNetwork final : public Ads::IAudioAdsNetwork {
public:
    // This is the name that the record's "ready" refers to.
    std::string Name() const override { return "ready"; }
    void Initialize(bool, bool, std::shared_ptr<Ads::IAudioAdsEvents>) override {}
    void OnApplicationPause(bool) override {}
    // Ready from the start, so the state row can be checked without loading anything.
    Ads::AudioAdState GetState() override { return Ads::AudioAdState::Ready; }
    bool ShowAudioAd(Ads::IAudioAdPositionBehaviour*) override { return false; }
    void CloseAudioAd() override {}
    bool IsShowingAd() override { return false; }
    void OnFullscreenAdShow() override {}
    // Shown as "1.25" on the page, without the three fixed decimals of the other format sections.
    double GetLoadedCpm() override { return 1.25; }
};

TEST_F(AdsPageFixture, EnabledAudioAdsShowTheirNetworksAndResetTheGracePeriod) {
    Ads::AudioAdsManager::ResetForTests();
    // The list of networks is static too, so it is emptied before the test's own network is added.
    Ads::AudioAdsNetworks::ResetForTests();
    // A function that makes the network is registered, not an instance.
    Ads::AudioAdsNetworks::Register([] { return std::make_shared<ReadyAudioNetwork>(); });
    auto record = std::make_shared<Ads::AudioAdConfig>();
    // The main network stands before the slash and the fallback after it. No network called
    // "missing" is registered, so the fallback stays unset.
    record->adNetwork = "ready/missing";
    // Anything but 0 is needed here, since a frequency of 0 switches audio ads off.
    record->gameStartTriggerFrequency = 2;
    record->coolDownBetweenAudioAds = 30;
    Ads::AdsConfigurationProvider provider(nullptr, nullptr, std::make_shared<RemoteAudioSettings>());
    Ads::AudioAdsManager::Instance().Initialize(provider, record, nullptr);
    // A fatal check, because the rows below appear only for an enabled manager.
    ASSERT_TRUE(Ads::AudioAdsManager::Instance().IsEnabled());
    Screen& page = NewPage();
    AudioAdsDebugger().Show(page);
    const auto rows = Rows(page);
    EXPECT_EQ(rows[0], "[Audio Ads]");
    // The network takes the place of the "Audio Ads Manager State" row that a disabled manager
    // shows.
    EXPECT_EQ(rows[1], "Ad network=ready");
    // Only the start is compared, so the test does not depend on how much of the cooldown has
    // passed. rfind with position 0 looks nowhere but at the beginning.
    EXPECT_EQ(rows[2].rfind("Cooldown to show the ad=", 0), 0u) << rows[2];
    EXPECT_TRUE(Has(rows, "Loaded CPM=1.25"));
    EXPECT_TRUE(Has(rows, "Main Network State=Ready"));
    EXPECT_TRUE(Has(rows, "Fallback Network State=Not set.")) << "the fallback is not found";
    EXPECT_TRUE(Has(rows, "(Show/hide Audio Ad)"));
    EXPECT_TRUE(Has(rows, "gameStartTriggerFrequency=2 game(s)"));

    // Both keys get values other than 0 first, so that the zeros read after the press can only
    // come from the reset.
    Engine::PlayerPrefs::SetInt(Ads::AudioAdsGracePeriod::FIRST_GRACE_PERIOD_ENDED_KEY, 1);
    Engine::PlayerPrefs::SetInt(Ads::AudioAdsGracePeriod::FIRST_GRACE_PERIOD_TOTAL_TIME_KEY, 500);
    ButtonOf(page, "Force reset session count")->Click();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Ads::AudioAdsGracePeriod::FIRST_GRACE_PERIOD_ENDED_KEY), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Ads::AudioAdsGracePeriod::FIRST_GRACE_PERIOD_TOTAL_TIME_KEY),
              0);
    Ads::AudioAdsManager::ResetForTests();
    // Removes the test's network, so that later tests do not find a network that is always ready.
    Ads::AudioAdsNetworks::ResetForTests();
}

}  // namespace
