/*
 * Drives a PrivacyManager through whole consent passes and checks what the host hears, what is
 * stored and what goes over the network. A test prepares stored preferences, the service's replies
 * and optionally a consent platform, then calls Start() and pumps frames until a result appears.
 * Results come back through callbacks that fill the fixture's vectors and counters, through
 * PlayerPrefs, and through the request list of the local server. Preparation has to come before
 * Start(), because the manager reads it during Instantiate and Initialize. Parameterised suites
 * reuse the same fixture for saving settings, deletion requests and the validity of a cached
 * consent.
 */
#include "sdk/startup/privacy/PrivacyManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/AndroidJavaException.h"
#include "engine/android/AndroidSettings.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/PointerEventData.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/privacy/GdprConsentText.h"
#include "sdk/startup/privacy/Request.h"
#include "sdk/startup/privacy/sourcepoint/Sourcepoint.h"
#include "sdk/startup/privacy/testing/PrivacyTestWorld.h"
#include "sdk/startup/privacy/ui/PrivacyCanvas.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"
#include "vendor/consent/ConsentPlatformStandIn.h"

namespace Zantry::Moxel::Privacy {
namespace {

using Engine::PlayerPrefs;
using Engine::Testing::LoopbackServer;
using Json = nlohmann::json;
using Vendor::Consent::ConsentPlatformStandIn;

// Whole seconds since the epoch, narrowed to 32 bits because the consent date is stored through
// PlayerPrefs::SetInt and compared with that integer.
int32_t Now() {
    using namespace std::chrono;
    return static_cast<int32_t>(
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// Delivers the click straight to the button, without hit testing. A null button fails the test and
// returns from this helper alone, so the calling test carries on after the failure.
void Click(Engine::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    Engine::UI::PointerEventData data;
    button->OnPointerClick(data);
}

// Flips the box rather than setting it: a second Tick undoes the first. Checkboxes react to
// pointer down, whereas buttons take a click, hence the two helpers.
void Tick(UI::SimpleCheckbox* checkbox) {
    ASSERT_NE(checkbox, nullptr);
    Engine::UI::PointerEventData data;
    checkbox->OnPointerDown(data);
}

// Texts the service supplies for the screens. The markers in the first two are replaced before
// display: the title is later expected as "Welcome to Bowling" and the <br> as a line break. Popup
// expectations such as "Oops" and "We got it" come from here too, so changing a value means
// changing those cases.
Json Texts() {
    return {{"title", "Welcome to @GAME_NAME"},
            {"intro_thanks", "Thanks<br>for playing"},
            {"pgpd_sixteen", "I am over 16"},
            {"consent_advertising", "Ads"},
            {"consent_analytics", "Analytics"},
            {"play", "Play"},
            {"data_sharing", "Data sharing"},
            {"confirm", "Save"},
            {"close", "Close"},
            {"delete_data", "Delete my data"},
            {"access_data", "Access my data"},
            {"error_title", "Oops"},
            {"error", "Try again later"},
            {"success_title", "Done"},
            {"success", "We got it"}};
}

// A single registered link, so the stored policy list is exactly its one address. The validity
// cases compare their stored lists against that address.
class LinkOne final : public IPrivacyLink {
public:
    std::string GetSdkName() const override { return "Analytics One"; }
    std::string GetPrivacyPolicyUrl() const override { return "https://one.example/privacy"; }
    PrivacySDKType GetSdkType() const override { return PrivacySDKType::Analytics; }
};

// The consent gate as the host drives it, against a privacy service on 127.0.0.1.
class GateTest : public ::testing::Test {
protected:
    // Everything here can still be altered by a test before Start(). The service addresses must
    // point at the local server before the manager sends anything, and the report endpoint answers
    // with success by default, so tests that don't care about reports leave none owed. The
    // callbacks capture the fixture and just record, which lets tests check both the number and
    // the order of calls.
    GateTest() {
        PrivacyAPI::SetBaseAddresses(server.Url("/"), server.Url("/dev/"));
        server.On("/consent_insights", LoopbackServer::Reply::Text("ok"));
        Engine::GameObject* object =
            Engine::Templates::Instantiate(UI::PrivacyCanvasTemplates::kCanvas);
        canvas = object->GetComponent<UI::PrivacyCanvas>();
        Core::ZantryMoxelServices::Add<IPrivacyCore>(manager);
        params.zantrySettings = std::make_shared<ZantrySettings>();
        params.onConsentGiven = [this](const GdprConsent& c) { given.push_back(c); };
        params.onConsentUpdate = [this](const GdprConsent& c) { updates.push_back(c); };
        params.onPrivacyShown = [this](bool s) { shown.push_back(s); };
        params.hasGameStarted = [this] { return gameRunning; };
        params.tryOpenDebugger = [this] { ++debuggerOpened; };
        params.onDeleteDataRequest = [this] { ++deleteRequested; };
        params.canvas = canvas;
        params.request = std::make_shared<Request>();
        params.gamingId = "gaming-1";
    }
    // Disposes of the manager first, then runs a few frames while the fixture's members still
    // exist, because work left over may still reach callbacks that capture this object.
    ~GateTest() override {
        manager->Dispose();
        t.Settle(5);
    }

    // Sets the reply to the question whether consent is needed. It has to be in place before
    // Start(), or before the internet event when the start is offline.
    void Answer(Json answer) {
        server.On("/need_consent", LoopbackServer::Reply::Text(answer.dump()));
    }
    // An answer with privacy version "5" unless told otherwise. The texts are a JSON document held
    // as a string inside the JSON answer, so they are parsed separately and can be unreadable
    // while the rest of the answer is fine.
    static Json Gdpr(bool gdpr, const std::string& version = "5") {
        return {{"is_gdpr", gdpr},
                {"country_code", "FR"},
                {"privacy_version", version},
                {"embargoed_country", false},
                {"ads_enforcement", true},
                {"adjust_enforcement", true},
                {"texts", Texts().dump()}};
    }
    // Writes the preferences an earlier run would have left, so it belongs before Start(). With
    // the default version "5", an empty list and no date, the cached consent is still valid
    // against Gdpr(true) as long as no privacy link is registered. A date of 0 stands for no date
    // and does not expire.
    static void Cache(bool ads, bool analytics, const std::string& version = "5",
                      const std::string& list = "", int32_t date = 0, int adTracking = 1) {
        PlayerPrefs::SetInt(PrivacyManager::kIsOverSixteenKey, 1);
        PlayerPrefs::SetInt(PrivacyManager::kAdsConsentKey, ads ? 1 : 0);
        PlayerPrefs::SetInt(PrivacyManager::kAnalyticsConsentKey, analytics ? 1 : 0);
        PlayerPrefs::SetString(PrivacyManager::kPrivacyVersionKey, version);
        PlayerPrefs::SetString(PrivacyManager::kListKey, list);
        PlayerPrefs::SetInt(PrivacyManager::kLastConsentDateKey, date);
        PlayerPrefs::SetInt(PrivacyManager::kAdTrackingEnabledKey, adTracking);
    }

    // Waits for Instantiate to finish before Initialize, so the device identifiers are settled
    // when the consent pass begins. It returns without waiting for the online pass, which is why
    // tests pump afterwards; the offline answer, by contrast, is already there on return.
    void Start() {
        auto instantiated = manager->Instantiate(params.zantrySettings);
        ASSERT_TRUE(t.PumpUntil([&] { return instantiated.IsCompleted(); }));
        manager->Initialize(params);
    }
    // Counts by path without the query string, adding one for a match and zero otherwise. Use
    // LastTarget when the query matters.
    size_t Requests(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }
    // Keeps overwriting the result while walking the requests in order, so the latest match wins.
    // The result is empty when the path was not requested.
    std::string LastTarget(const std::string& path) const {
        std::string target;
        for (const auto& r : server.Requests())
            if (r.path == path) target = r.target;
        return target;
    }
    // Turns a screen that is not open into null, so one null check covers both a screen not yet
    // created and one that has closed. The canvas returns null for a consent screen that was not
    // needed, as the first test shows.
    template <class S>
    S* Open(S* screen) const {
        return UI::PrivacyCanvas::IsOpen(screen) ? screen : nullptr;
    }
    UI::PrivacyScreen* ConsentScreen() const { return Open(canvas->privacyScreen()); }
    UI::PopupScreen* Popup() const { return Open(canvas->popupScreen()); }
    UI::SettingsScreen* Settings() const { return Open(canvas->settingsScreen()); }
    // Ticks the age line (and the ads line when asked) and accepts.
    void AcceptOnScreen(bool ads, bool analytics) {
        UI::PrivacyScreen* screen = ConsentScreen();
        ASSERT_NE(screen, nullptr);
        // The age line has to be ticked first, since the accept button takes no click without it.
        // Ticks are toggles, so this helper expects all the lines to be unticked on entry; a line
        // left alone counts as a refusal.
        Tick(screen->ageLine->checkbox.Get());
        if (ads) Tick(screen->advertisingLine->checkbox.Get());
        if (analytics) Tick(screen->analyticsLine->checkbox.Get());
        Click(screen->acceptButton.Get());
    }

    // Declared first, so it is built before the server and manager and destroyed after them. Keep
    // this order: the other members work inside this world.
    Testing::PrivacyTestWorld t;
    LoopbackServer server;
    // Not owned. It keeps pointing at the canvas even in a test that clears params.canvas, so
    // screens can still be looked up through it.
    UI::PrivacyCanvas* canvas = nullptr;
    // Shared with the service registry, where the constructor registers it as IPrivacyCore.
    std::shared_ptr<PrivacyManager> manager = std::make_shared<PrivacyManager>();
    PrivacyManagerParameters params;
    // One entry per consent answer. An offline start that later synchronises gives two: the cached
    // one first, then the one based on the service's answer.
    std::vector<GdprConsent> given;
    std::vector<GdprConsent> updates;
    std::vector<bool> shown;
    // What hasGameStarted returns. Raising onGameStarted or onGameFinished does not change it, so
    // a test has to set this flag and raise the event together.
    bool gameRunning = false;
    int debuggerOpened = 0;
    int deleteRequested = 0;
};

TEST_F(GateTest, FirstStartOutsideThePrivacyLawGrantsBothWithoutAScreen) {
    // Set before Start() because the request carries the locale. Of "en_US" just the region part
    // is expected in the query, as locale=US.
    Engine::Android::AndroidSettings::SetLocale("en_US");
    Json answer = Gdpr(false);
    answer["country_code"] = "US";
    answer["embargoed_country"] = true;
    answer["adjust_enforcement"] = false;
    Answer(answer);
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    // Extra frames after the first answer give a repeated callback the chance to arrive; without
    // them the count of one below would prove little.
    t.Settle();

    ASSERT_EQ(given.size(), 1u);
    // Positional order is law applicable, ads, analytics, embargoed, ads enforcement, adjust
    // enforcement, country. The values that differ from the Gdpr() defaults show that they were
    // taken from the answer. The string check below is exact, separators included.
    const GdprConsent expected{false, true, true, true, true, false, std::string("US")};
    EXPECT_EQ(given[0], expected) << ToString(given[0]);
    EXPECT_EQ(ToString(given[0]),
              "Applicable: False, Ads: True, Analytics: True, Embargoed: True,Ads Enforcement: "
              "TrueAdjust Enforcement: FalseCountry Code: US");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(canvas->privacyScreen(), nullptr);
    EXPECT_EQ(LastTarget("/need_consent"), "/need_consent?locale=US&zm_version=9.8.7");
    // Outside the privacy law both consents are granted and stored, yet no report goes to the
    // service.
    EXPECT_EQ(Requests("/consent_insights"), 0u);
    // The fallback of -1 matters here and below: it tells a key that was written with 0 apart from
    // one that was not written at all.
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kIsOverSixteenKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kAdsConsentKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kAnalyticsConsentKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kUserRequestedToBeForgottenKey, -1), 0);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsGdprApplicable());
    EXPECT_TRUE(manager->HasAdsConsent() && manager->HasAnalyticsConsent());
    EXPECT_FALSE(manager->IsAdjustEnforcementEnabled());
    EXPECT_EQ(manager->GetCmpName(), "None");
}

TEST_F(GateTest, InsideThePrivacyLawWithoutAPlatformTheSdkScreenAsks) {
    // Registered before Start() so that its address is part of the list stored with the consent,
    // which is checked further down.
    PrivacyUtils::RegisterPrivacyLink([] { return std::make_shared<LinkOne>(); });
    Answer(Gdpr(true, "7"));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return ConsentScreen() != nullptr; }));
    UI::PrivacyScreen* screen = ConsentScreen();
    EXPECT_EQ(shown, std::vector<bool>{true});
    ASSERT_EQ(t.EventsNamed("screen_view").size(), 1u);
    EXPECT_EQ(t.EventsNamed("screen_view")[0].type, "custom");
    EXPECT_EQ(t.EventsNamed("screen_view")[0].context,
              (EventContextProperties{{"screen_name", std::string("gdpr_popup")},
                                      {"type", std::string("zantry")}}));
    EXPECT_EQ(screen->title->text, "Welcome to Bowling");
    EXPECT_EQ(screen->intro->text, "Thanks\nfor playing");
    EXPECT_TRUE(given.empty());

    // Ads ticked, analytics left alone: the expected consent is {applicable, ads yes, analytics
    // no}, and the same pair appears in the click event and in the report.
    AcceptOnScreen(true, false);
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    EXPECT_FALSE(ConsentScreen());
    const GdprConsent expected{true, true, false, false, true, true, std::string("FR")};
    EXPECT_EQ(given[0], expected) << ToString(given[0]);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    ASSERT_EQ(t.EventsNamed("button_click").size(), 1u);
    EXPECT_EQ(t.EventsNamed("button_click")[0].context,
              (EventContextProperties{{"screen_name", std::string("gdpr_popup")},
                                      {"button", std::string("proceed")},
                                      {"toggle_ads", true},
                                      {"toggle_analytics", false}}));

    EXPECT_EQ(PlayerPrefs::GetString(PrivacyManager::kPrivacyVersionKey), "7");
    EXPECT_EQ(PlayerPrefs::GetString(PrivacyManager::kListKey), "https://one.example/privacy");
    // A tolerance of a minute, because the date was stored a little earlier than this line asks
    // for the time.
    EXPECT_NEAR(PlayerPrefs::GetInt(PrivacyManager::kLastConsentDateKey), Now(), 60);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kAdTrackingEnabledKey, -1), 1);

    // The report goes out once, with the player's choices and the device's ids.
    ASSERT_TRUE(t.PumpUntil(
        [&] { return PlayerPrefs::GetInt(PrivacyManager::kNeedSendConsentKey, -1) == 0; }));
    // The flag has already dropped to 0; the further frames would bring out a second report, so
    // the count of one covers repeats as well.
    t.Settle();
    EXPECT_EQ(Requests("/consent_insights"), 1u);
    const std::string report = LastTarget("/consent_insights");
    // The query is checked in pieces because the locale's value is not fixed by this test. The
    // leading "?" pins bundle_id as the first parameter, and the pieces with several names also
    // pin their order.
    EXPECT_NE(report.find("?bundle_id=" + Engine::Application::identifier() +
                          "&ads_consent=True&analytics_consent=False&locale="),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("&uuid=" + manager->GetAdvertisingId(false)), std::string::npos);
    EXPECT_NE(report.find("&vendor_id=" + manager->GetVendorId() + "&android_scope=1"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("&zantry_user_id=user-42&idfa_authorization_status=Authorized"),
              std::string::npos);
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(GateTest, TheAcceptButtonFollowsTheAgeLine) {
    Answer(Gdpr(true));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return ConsentScreen() != nullptr; }));
    UI::PrivacyScreen* screen = ConsentScreen();
    EXPECT_FALSE(screen->acceptButton->interactable());
    Click(screen->acceptButton.Get());  // not taken
    Tick(screen->ageLine->checkbox.Get());
    EXPECT_TRUE(screen->acceptButton->interactable());
    // A second tick takes the age confirmation back, and the button has to become unavailable
    // again rather than stay enabled.
    Tick(screen->ageLine->checkbox.Get());
    EXPECT_FALSE(screen->acceptButton->interactable());
    t.Settle();
    EXPECT_TRUE(given.empty());
    // Works because the two ticks above cancelled out and left the age line unticked; after an odd
    // number of ticks the helper would untick it and the accept click would be ignored.
    AcceptOnScreen(false, true);
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAds);
    EXPECT_TRUE(given[0].ExplicitConsentGivenForAnalytics);
}

TEST_F(GateTest, InsideThePrivacyLawWithThePlatformItsConsentIsTaken) {
    auto settings = ZantrySettings::FromJson(
        R"({"sourcepointAndroidConfiguration": {"accountId": 10, "propertyId": 20,
            "privacyManagerId": 30, "propertyName": "game.example", "messageTimeoutInSeconds": 4}})");
    ASSERT_TRUE(settings);
    // The registered provider is what switches the manager from its own screen to the platform's,
    // so it must be there before Start().
    Core::ZantryMoxelServices::Add<IConsentManagementProvider>(
        std::make_shared<Sourcepoint::Sourcepoint>([settings] { return settings; }));
    Answer(Gdpr(true));
    Start();
    ASSERT_TRUE(t.PumpUntil([] { return ConsentPlatformStandIn::IsMessageShown(); }));
    EXPECT_EQ(canvas->privacyScreen(), nullptr);  // the SDK's own screen stays away
    EXPECT_EQ(shown, std::vector<bool>{true});
    ASSERT_EQ(t.EventsNamed("cmp_registered").size(), 1u);
    EXPECT_EQ(t.EventsNamed("cmp_registered")[0].context,
              (EventContextProperties{{"provider", std::string("Sourcepoint")}}));
    ASSERT_EQ(t.EventsNamed("screen_view").size(), 1u);
    EXPECT_EQ(t.EventsNamed("screen_view")[0].context,
              (EventContextProperties{{"screen_name", std::string("gdpr_popup")},
                                      {"type", std::string("cmp")}}));

    ASSERT_TRUE(ConsentPlatformStandIn::PressAcceptAll());
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    EXPECT_TRUE(given[0].IsGdprApplicable);
    EXPECT_TRUE(given[0].ExplicitConsentGivenForAds);
    EXPECT_TRUE(given[0].ExplicitConsentGivenForAnalytics);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_TRUE(manager->IsCmpActive());
    EXPECT_EQ(manager->GetCmpName(), "Sourcepoint");
    // A consent collected by the platform is reported to the service just as one from the SDK's
    // own screen is.
    ASSERT_TRUE(t.PumpUntil([&] { return Requests("/consent_insights") == 1; }));

    // The privacy settings now belong to the platform.
    manager->OpenPrivacySettings(nullptr);
    UI::CmpSettingsScreen* cmp = Open(canvas->cmpSettingsScreen());
    ASSERT_NE(cmp, nullptr);
    EXPECT_EQ(cmp->cmpLabel->text, "Modify my consent");
    // Changing consent here reopens the platform's own manager. The outcome arrives through
    // onConsentUpdate, not onConsentGiven, and the popup follows it; hence the wait for the popup
    // before the updates are checked.
    Click(cmp->cmpButton.Get());
    ASSERT_TRUE(t.PumpUntil([] { return ConsentPlatformStandIn::IsPrivacyManagerShown(); }));
    ASSERT_TRUE(ConsentPlatformStandIn::PressRejectAll());
    ASSERT_TRUE(t.PumpUntil([&] { return Popup() != nullptr; }));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(updates[0].ExplicitConsentGivenForAds);
    EXPECT_FALSE(manager->HasAnalyticsConsent());
    EXPECT_EQ(t.LogCount("PrivacyManager.OpenCMPPrivacySettings: privacyConsent:{\"consentUpdated\""
                         ":true,\"privacyConsent\":{\"adsConsent\":false"),
              1u);
    Click(Popup()->button.Get());
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(Open(canvas->cmpSettingsScreen()));
}

TEST_F(GateTest, APlatformErrorGrantsNothing) {
    // Version "5" matches the answer, so without a platform this cached yes would be accepted as
    // it stands. That makes the refusal below attributable to the platform's error.
    Cache(true, true, "5");  // an earlier yes does not survive the platform's failure
    Core::ZantryMoxelServices::Add<IConsentManagementProvider>(
        std::make_shared<Sourcepoint::Sourcepoint>(
            [] { return std::make_shared<ZantrySettings>(); }));
    ConsentPlatformStandIn::FailLoads("no campaign");
    Answer(Gdpr(true));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAds);
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAnalytics);
    EXPECT_TRUE(given[0].IsGdprApplicable);
    EXPECT_EQ(
        t.LogCount("[PrivacyManager] PrivacyConsent is in an error state. No consent has been "
                   "granted."),
        1u);
    EXPECT_EQ(t.LogCount("[Sourcepoint] Consent Error: no campaign"), 1u);
    EXPECT_TRUE(shown.empty());
    // An error the platform reports counts as an answer: the refusal replaces the stored yes and
    // the manager ends up initialised. A platform that throws is handled differently and leaves
    // the stored values alone.
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kAdsConsentKey), 0);
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(GateTest, OfflineStartGivesTheCachedFlagsAtOnceAndSynchronisesAtTheNextInternetEvent) {
    // Ads yes and analytics no, under the same version "3" the service will name, so the later
    // synchronisation accepts the cache without opening a screen.
    Cache(true, false, "3");
    Json answer = Gdpr(true, "3");
    answer["ads_enforcement"] = false;
    answer["adjust_enforcement"] = false;
    Answer(answer);
    // Has to precede Start(): the manager finds no network and answers from the cache without
    // sending a request.
    Engine::Application::SetInternetReachabilityOverride(Engine::NetworkReachability::NotReachable);
    Start();

    // At once, from the cache: privacy law as applied before, enforcement unknown and so on.
    ASSERT_EQ(given.size(), 1u);
    // Enforcement reads as on and the country is empty, since no answer has arrived. In the second
    // consent both enforcement flags are off and the country is "FR", which shows that those came
    // from the service while the ads and analytics choices stayed the same.
    const GdprConsent offline{true, true, false, false, true, true, std::nullopt};
    EXPECT_EQ(given[0], offline) << ToString(given[0]);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(server.RequestCount(), 0u);

    // Not initialised: the settings offer only the fixed popup.
    manager->OpenPrivacySettings(nullptr);
    // This popup uses fixed wording, as the service's texts have not been fetched yet.
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->title->text, "Error");
    EXPECT_EQ(Popup()->message->text,
              "Sorry, you must have an internet connection to access and change your privacy "
              "settings.");
    EXPECT_EQ(Popup()->buttonLabel->text, "Close");
    Click(Popup()->button.Get());
    EXPECT_FALSE(Popup());

    Engine::Application::SetInternetReachabilityOverride(
        Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Reachability has to be restored before the event is raised, because the event is what starts
    // the pending pass and that pass needs the network.
    params.onInternetAvailable->Invoke();
    ASSERT_TRUE(t.PumpUntil([&] { return given.size() == 2; }));
    const GdprConsent online{true, true, false, false, false, false, std::string("FR")};
    EXPECT_EQ(given[1], online) << ToString(given[1]);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(ConsentScreen());

    // The pending synchronisation ran once; a later event asks nothing.
    params.onInternetAvailable->Invoke();
    t.Settle();
    EXPECT_EQ(Requests("/need_consent"), 1u);
    EXPECT_EQ(given.size(), 2u);
}

TEST_F(GateTest, AConsentDueWhenTheInternetReturnsDuringAGameWaitsForItsEnd) {
    Answer(Gdpr(true));
    Engine::Application::SetInternetReachabilityOverride(Engine::NetworkReachability::NotReachable);
    Start();
    // With nothing cached, the offline answer refuses both consents and treats the law as not
    // applicable.
    ASSERT_EQ(given.size(), 1u);
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAds || given[0].ExplicitConsentGivenForAnalytics);
    EXPECT_FALSE(given[0].IsGdprApplicable);  // never applied before

    gameRunning = true;
    params.onGameStarted->Invoke();
    Engine::Application::SetInternetReachabilityOverride(
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    params.onInternetAvailable->Invoke();
    // The service is asked even while a game runs; it is the screen alone that has to wait. The
    // longer settling afterwards gives a screen opened too early time to show itself.
    ASSERT_TRUE(t.PumpUntil([&] { return Requests("/need_consent") == 1; }));
    t.Settle(60);
    EXPECT_FALSE(ConsentScreen());
    EXPECT_TRUE(shown.empty());

    // The flag is cleared before the event is raised, so a handler that asks hasGameStarted sees
    // the game as finished.
    gameRunning = false;
    params.onGameFinished->Invoke();
    ASSERT_TRUE(t.PumpUntil([&] { return ConsentScreen() != nullptr; }));
    // A second game end while the screen is up asks nothing more.
    params.onGameFinished->Invoke();
    t.Settle();
    EXPECT_EQ(shown, std::vector<bool>{true});
    AcceptOnScreen(true, true);
    ASSERT_TRUE(t.PumpUntil([&] { return given.size() == 2; }));
    EXPECT_TRUE(given[1].ExplicitConsentGivenForAds && given[1].ExplicitConsentGivenForAnalytics);
    params.onGameFinished->Invoke();
    t.Settle();
    // One offline answer and one from the screen make two. The game end after acceptance must not
    // reopen the question or repeat the answer.
    EXPECT_EQ(given.size(), 2u);
}

TEST_F(GateTest, AFailedReportIsRetriedAtTheNextInternetEvent) {
    server.On("/consent_insights", LoopbackServer::Reply::Text("", 500));
    Answer(Gdpr(true));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return ConsentScreen() != nullptr; }));
    AcceptOnScreen(true, true);
    ASSERT_TRUE(t.PumpUntil([&] { return Requests("/consent_insights") == 1; }));
    // The server having received the report does not mean the client has handled the 500 yet.
    // These frames let it finish, after which the flag must still be 1.
    t.Settle();
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kNeedSendConsentKey, -1), 1);

    // Replaces the failing reply before the event is raised. The retry then succeeds, giving two
    // requests in total, and clears the flag.
    server.On("/consent_insights", LoopbackServer::Reply::Text("ok"));
    params.onInternetAvailable->Invoke();
    ASSERT_TRUE(t.PumpUntil(
        [&] { return PlayerPrefs::GetInt(PrivacyManager::kNeedSendConsentKey, -1) == 0; }));
    EXPECT_EQ(Requests("/consent_insights"), 2u);
}

TEST_F(GateTest, AnOwedReportGoesOutAtTheNextStart) {
    Cache(true, true, "5");
    // Simulates a run that ended before its report was accepted. The cached consent is valid, so
    // the report goes out without the player being asked again.
    PlayerPrefs::SetInt(PrivacyManager::kNeedSendConsentKey, 1);
    Answer(Gdpr(true, "5"));
    Start();
    ASSERT_TRUE(t.PumpUntil(
        [&] { return PlayerPrefs::GetInt(PrivacyManager::kNeedSendConsentKey, -1) == 0; }));
    ASSERT_EQ(given.size(), 1u);
    EXPECT_FALSE(ConsentScreen());
    EXPECT_EQ(Requests("/consent_insights"), 1u);
}

TEST_F(GateTest, AnUnreadableAnswerEndsThePassAsFailedWithoutRetryWhileOnline) {
    server.On("/need_consent", LoopbackServer::Reply::Text("<html>maintenance</html>"));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    EXPECT_EQ(t.LogCount("[PrivacyAPI] can't deserialize JSON"), 1u);
    EXPECT_FALSE(given[0].IsGdprApplicable);
    EXPECT_TRUE(given[0].IsAdsEnforcement);  // unknown reads as on
    EXPECT_FALSE(manager->IsInitialized());
    // Contrast with an offline start, which leaves a pass pending for this event. An answer that
    // arrived but could not be read ends the pass, so the request count stays at one.
    params.onInternetAvailable->Invoke();
    t.Settle();
    EXPECT_EQ(Requests("/need_consent"), 1u);
}

TEST_F(GateTest, AnUnreadableTextsDocumentLeavesEmptyTextsAndThePassGoesOn) {
    Json answer = Gdpr(true);
    // Breaks the inner document while the outer answer stays valid. The screen then opens with
    // empty labels, its controls still work, and the country code still reaches the consent.
    answer["texts"] = "{not json";
    Answer(answer);
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return ConsentScreen() != nullptr; }));
    EXPECT_EQ(t.LogCount("PrivacyLogger.Main: [PRIVACY_UI_MANAGER] Couldn't parse string '{not "
                         "json' to JSON"),
              1u);
    EXPECT_EQ(t.LogCount("Couldn't parse text to json."), 1u);
    EXPECT_EQ(ConsentScreen()->title->text, "");
    AcceptOnScreen(false, false);
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    EXPECT_EQ(given[0].CountryCode, std::optional<std::string>("FR"));
}

// Saving the settings: under the privacy law the service must accept the change first.
struct SaveCase {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // made of characters googletest accepts in names.
    const char* name;
    bool gdpr;
    // HTTP status of the reply to the report. It has no effect outside the law, where no report is
    // sent.
    int reportStatus;
    // Whether the change is expected to take effect: stored, passed to onConsentUpdate and visible
    // through the manager.
    bool applied;
    const char* popupTitle;
    const char* popupMessage;
};

class SaveTest : public GateTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, SettingsChange) {
    const SaveCase& c = GetParam();
    Cache(true, true, "5");
    Answer(Gdpr(c.gdpr, "5"));
    // Overrides the fixture's default success reply. The cached consent is valid, so the pass
    // itself sends no report and the later count belongs to the save alone.
    server.On("/consent_insights", LoopbackServer::Reply::Text("", c.reportStatus));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    ASSERT_TRUE(manager->IsInitialized());

    int closed = 0;
    manager->OpenPrivacySettings([&] { ++closed; });
    ASSERT_NE(Settings(), nullptr);
    EXPECT_EQ(Settings()->title->text, "Data sharing");
    EXPECT_TRUE(Settings()->adsCheckbox->isChecked());
    // Unchanged: closed, nothing asked.
    Click(Settings()->saveButton.Get());
    EXPECT_FALSE(Settings());
    EXPECT_EQ(closed, 1);

    manager->OpenPrivacySettings([&] { ++closed; });
    // The box starts checked from the cached yes, so one tick withdraws ads consent and leaves
    // analytics granted.
    Tick(Settings()->adsCheckbox.Get());
    Click(Settings()->saveButton.Get());
    ASSERT_TRUE(t.PumpUntil([&] { return Popup() != nullptr; }));
    EXPECT_FALSE(UI::PrivacyCanvas::IsOpen(canvas->loadingScreen()));
    EXPECT_EQ(Popup()->title->text, c.popupTitle);
    EXPECT_EQ(Popup()->message->text, c.popupMessage);
    // Also covers the unchanged save above: had that one sent a report, the count inside the law
    // would be two.
    EXPECT_EQ(Requests("/consent_insights"), c.gdpr ? 1u : 0u);
    if (c.gdpr) {
        const std::string report = LastTarget("/consent_insights");
        EXPECT_NE(report.find("&ads_consent=False&analytics_consent=True&"), std::string::npos);
        // A report sent from the settings has scope 0 and no vendor id, unlike the one that
        // follows the consent screen.
        EXPECT_NE(report.find("&android_scope=0&"), std::string::npos) << report;
        EXPECT_EQ(report.find("vendor_id="), std::string::npos) << report;
    }
    EXPECT_EQ(updates.size(), c.applied ? 1u : 0u);
    // The change is a withdrawal, so applied means consent is now false. With "Rejected" the
    // service answers 500 and both the live value and the stored 1 stay as they were.
    EXPECT_EQ(manager->HasAdsConsent(), !c.applied);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kAdsConsentKey), c.applied ? 0 : 1);
    if (c.applied) {
        EXPECT_FALSE(updates[0].ExplicitConsentGivenForAds);
        EXPECT_TRUE(updates[0].ExplicitConsentGivenForAnalytics);
        EXPECT_EQ(updates[0].IsGdprApplicable, c.gdpr);
    }
    // Closing the popup also closes the settings, whether or not the change was accepted. Together
    // with the unchanged save, the caller's callback has then run twice.
    Click(Popup()->button.Get());
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(Settings());
    EXPECT_EQ(closed, 2);
}

// The "OutsideTheLaw" case uses status 500 on purpose with applied set to true: the change goes
// through because the service is not consulted, so its failing reply is not seen.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTest,
    ::testing::Values(
        SaveCase{"Accepted", true, 200, true, "Done",
                 "Your request has been registered, please restart the app to apply the changes."},
        SaveCase{"Rejected", true, 500, false, "Oops", "Try again later"},
        SaveCase{"OutsideTheLaw", false, 500, true, "Done",
                 "Your request has been registered, please restart the app to apply the changes."}),
    [](const auto& info) { return std::string(info.param.name); });

// The data-deletion request from the settings.
struct DeleteCase {
    const char* name;
    const char* email;
    int status;
    const char* reply;
    // Comes from one of three places: the service's texts, the error message in its reply, or
    // fixed wording for an address that fails validation.
    const char* popupMessage;
    // Whether the request counts as accepted; the manager's flag and the host's
    // onDeleteDataRequest callback both follow it.
    bool forgotten;
};

class DeleteTest : public GateTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeleteRequest) {
    const DeleteCase& c = GetParam();
    Cache(true, true, "5");
    Answer(Gdpr(true, "5"));
    server.On("/privacy_request", LoopbackServer::Reply::Text(c.reply, c.status));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));

    int closed = 0;
    manager->OpenPrivacySettings([&] { ++closed; });
    Click(Settings()->deleteDataButton.Get());
    UI::DeleteScreen* form = Open(canvas->deleteScreen());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Settings());
    // The form shows the same identifiers the manager reports, so the player sees which device the
    // request concerns.
    EXPECT_EQ(form->idfaValue->text, manager->GetAdvertisingId(false));
    EXPECT_EQ(form->idfvValue->text, manager->GetVendorId());
    form->emailField->SetText(c.email);
    Click(form->deleteButton.Get());
    ASSERT_TRUE(t.PumpUntil([&] { return Popup() != nullptr; }));
    EXPECT_EQ(Popup()->message->text, c.popupMessage);
    EXPECT_EQ(manager->UserRequestedToBeForgotten(), c.forgotten);
    EXPECT_EQ(deleteRequested, c.forgotten ? 1 : 0);

    // An address that fails validation must stop before the network, so the expected request count
    // depends on the same check.
    const bool valid = PrivacyUtils::IsValidEmail(c.email);
    ASSERT_EQ(Requests("/privacy_request"), valid ? 1u : 0u);
    if (valid) {
        // Taking the last request works because the deletion is the latest thing sent: the cached
        // consent was valid, so no report follows it.
        const Json body = Json::parse(server.Requests().back().body);
        EXPECT_EQ(body["action"], "delete");
        EXPECT_EQ(body["email"], c.email);
        EXPECT_EQ(body["vendor_id"], "");
        // Taken from params.gamingId, as the fixture sets no gamingIdProvider.
        EXPECT_EQ(body["gaming_id"], "gaming-1");
        EXPECT_EQ(body["zantry_user_id"], "user-42");
    }

    Click(Popup()->button.Get());
    EXPECT_FALSE(Popup());
    if (c.forgotten) {
        // Done: the form closes and the caller hears the settings closed.
        EXPECT_FALSE(Open(canvas->deleteScreen()));
        EXPECT_EQ(closed, 1);
    } else {
        // The form stays for another try; closing it brings the settings back.
        ASSERT_NE(Open(canvas->deleteScreen()), nullptr);
        // After a failure the form leads back to the settings, so the caller has not yet been told
        // that they closed.
        Click(canvas->deleteScreen()->closeButton.Get());
        EXPECT_NE(Settings(), nullptr);
        EXPECT_EQ(closed, 0);
    }
}

// "Refused" shows the errorMessage from the reply, while "NoService" has an empty body and falls
// back to the general error text. "InvalidEmail" is given a reply that would succeed, which shows
// that the refusal happens before sending. The success value in these replies is a string, not a
// JSON boolean.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    ::testing::Values(DeleteCase{"Accepted", "me@mail.example", 200, R"({"success":"true"})",
                                 "We got it", true},
                      DeleteCase{"Refused", "me@mail.example", 400,
                                 R"({"success":"false","errorMessage":"Unknown player"})",
                                 "Unknown player", false},
                      DeleteCase{"NoService", "me@mail.example", 503, "", "Try again later", false},
                      DeleteCase{"InvalidEmail", "me@@mail", 200, R"({"success":"true"})",
                                 "Invalid email address.", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether a cached consent inside the privacy law is asked again.
struct ValidityCase {
    const char* name;
    const char* storedVersion;
    int daysAgo;  // -1: no date stored (0)
    // Comma-separated policy addresses the player had agreed to. It is compared with the addresses
    // registered now, which here is LinkOne's alone.
    const char* storedList;
    // 1 when ad tracking was enabled at the time of consent, 0 when it was not. The next field is
    // phrased the other way round: true means tracking is limited now.
    int storedAdTracking;
    bool limitAdTrackingNow;
    bool asksAgain;
};

class ValidityTest : public GateTest, public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(ValidityTest, CachedConsent) {
    const ValidityCase& c = GetParam();
    PrivacyUtils::RegisterPrivacyLink([] { return std::make_shared<LinkOne>(); });
    Engine::Android::AndroidSettings::SetLimitAdTracking(c.limitAdTrackingNow);
    // The extra minute puts the date just past the full day, so the result does not hang on an
    // exact second. For 181 days the age is 15,638,400 + 60 seconds and the consent still holds;
    // for 182 days it is 15,724,800 + 60 and the player is asked again.
    const int32_t date = c.daysAgo < 0 ? 0 : Now() - c.daysAgo * 86400 - 60;
    Cache(true, false, c.storedVersion, c.storedList, date, c.storedAdTracking);
    Answer(Gdpr(true, "5"));
    Start();
    // Waits for either outcome, then settles so that the other one would have time to appear as
    // well. Exactly one is expected: an answer from the cache or an open screen.
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty() || ConsentScreen() != nullptr; }));
    t.Settle();
    EXPECT_EQ(ConsentScreen() != nullptr, c.asksAgain);
    EXPECT_EQ(given.size(), c.asksAgain ? 0u : 1u);
    if (!c.asksAgain) {
        EXPECT_TRUE(given[0].ExplicitConsentGivenForAds);
        EXPECT_FALSE(given[0].ExplicitConsentGivenForAnalytics);
    }
}

// Two of the comparisons work in one direction. An address missing from the stored list asks
// again, but a stored address that is no longer registered does not. Likewise tracking going from
// off to on asks again, while on to off keeps the consent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidityTest,
    ::testing::Values(
        ValidityCase{"Valid", "5", 10, "https://one.example/privacy", 1, false, false},
        ValidityCase{"Stored181DaysAgo", "5", 181, "https://one.example/privacy", 1, false, false},
        ValidityCase{"Stored182DaysAgo", "5", 182, "https://one.example/privacy", 1, false, true},
        ValidityCase{"NoDateNeverExpires", "5", -1, "https://one.example/privacy", 1, false, false},
        ValidityCase{"NewPolicyVersion", "4", 10, "https://one.example/privacy", 1, false, true},
        ValidityCase{"NewPolicyAddress", "5", 10, "", 1, false, true},
        ValidityCase{"RemovedPolicyAddress", "5", 10,
                     "https://one.example/privacy,https://gone.example", 1, false, false},
        ValidityCase{"TrackingEnabledSince", "5", 10, "https://one.example/privacy", 0, false,
                     true},
        ValidityCase{"TrackingDisabledSince", "5", 10, "https://one.example/privacy", 1, true,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- identifiers -----------------------------------------------------------------------------

TEST_F(GateTest, IdentifiersFromThePlatform) {
    Engine::Android::AndroidSettings::SetAdvertisingId("11111111-2222-4333-8444-555555555555");
    Engine::Android::AndroidSettings::SetAppSetId("vendor-1");
    Engine::Android::AndroidSettings::SetAppSetScope(2);
    // Identifiers are gathered here without settings and without Initialize, so this test skips
    // Start().
    auto instantiated = manager->Instantiate(nullptr);
    ASSERT_TRUE(t.PumpUntil([&] { return instantiated.IsCompleted(); }));
    EXPECT_EQ(manager->GetAdvertisingId(true), "11111111-2222-4333-8444-555555555555");
    EXPECT_EQ(manager->GetVendorId(), "vendor-1");
    EXPECT_EQ(manager->GetAndroidVendorIdScope(), 2);
    EXPECT_EQ(manager->GetAuthorizationStatus(), IdfaAuthorizationStatus::Authorized);
    EXPECT_FALSE(manager->HasLimitAdTrackingEnabled());

    Engine::Android::AndroidSettings::SetLimitAdTracking(true);
    // The platform's values are read during Instantiate, so a changed limit needs another call.
    // The advertising id then reads as zeros although the platform still has the one set above.
    auto again = manager->Instantiate(nullptr);
    ASSERT_TRUE(t.PumpUntil([&] { return again.IsCompleted(); }));
    EXPECT_EQ(manager->GetAdvertisingId(true), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(manager->GetAuthorizationStatus(), IdfaAuthorizationStatus::Denied);
    EXPECT_TRUE(manager->HasLimitAdTrackingEnabled());
    // Java calls have to come from a thread attached to the virtual machine; a count of zero shows
    // that the lookups kept to that.
    EXPECT_EQ(Engine::Android::JavaRuntime::UnattachedCallCount(), 0);
}

TEST_F(GateTest, IdentifierFailuresGiveTheFailureValues) {
    std::vector<std::string> reported;
    PrivacyBindings::Get().logCrashReportException = [&](const std::exception& e) {
        reported.push_back(e.what());
    };
    // Two different failures at once: the vendor lookup finds no class, and the advertising lookup
    // finds its class but the call throws. Both are logged, while the crash report hook receives
    // the second one alone, as the final check shows.
    Engine::Android::JavaRuntime::UnregisterClass("com.google.android.gms.appset.AppSet");
    Engine::Android::JavaRuntime::FailCalls(
        "com.google.android.gms.ads.identifier.AdvertisingIdClient", "getAdvertisingIdInfo",
        "java.io.IOException", "no services");
    auto instantiated = manager->Instantiate(nullptr);
    ASSERT_TRUE(t.PumpUntil([&] { return instantiated.IsCompleted(); }));
    EXPECT_EQ(manager->GetVendorId(), "");
    // -1 marks the scope as unknown, paired with an empty vendor id.
    EXPECT_EQ(manager->GetAndroidVendorIdScope(), -1);
    EXPECT_EQ(manager->GetAdvertisingId(false), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(manager->GetAuthorizationStatus(), IdfaAuthorizationStatus::Denied);
    EXPECT_EQ(
        t.LogCount("[VendorIdHelperAndroid] [VendorIdHelperAndroid.GetIdfaAndroidPlayService] "
                   "Class not found with error java.lang.ClassNotFoundException"),
        1u);
    EXPECT_EQ(
        t.LogCount("[IdfaHelperAndroid] [IdfaHelper.RequestAdvertisingId] there was an error "
                   "trying to get advertising id and tracking java.io.IOException: no services"),
        1u);
    EXPECT_EQ(reported, std::vector<std::string>{"java.io.IOException: no services"});

    // No activity: no context to ask with.
    Engine::Android::JavaRuntime::ClearFailures();
    // The forced exception has been cleared, so the advertising lookup now stops at the absent
    // activity and logs a different message.
    Engine::Android::AndroidSettings::SetActivityAvailable(false);
    auto again = manager->Instantiate(nullptr);
    ASSERT_TRUE(t.PumpUntil([&] { return again.IsCompleted(); }));
    EXPECT_EQ(t.LogCount("[IdfaHelper.RequestAdvertisingId] appInfo NULL trying to get advertising "
                         "id and tracking"),
              1u);
}

TEST_F(GateTest, TheAdvertisingIdWaitIsBounded) {
    // Holds the Java call until the test lets go. If an assertion ends the test early, destroying
    // this promise makes the future ready too, so the waiting call still returns; the lambda
    // therefore captures the future and not the promise.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    Engine::Android::JavaRuntime::RegisterClass(
        Engine::Android::JavaClassDefinition(
            "com.google.android.gms.ads.identifier.AdvertisingIdClient")
            .WithStaticMethod(
                "getAdvertisingIdInfo",
                [released](const Engine::Android::JavaArgs&) -> Engine::Android::JavaValue {
                    released.wait();
                    Engine::Android::ThrowJava("java.lang.IllegalStateException", "too late");
                }));
    auto instantiated = manager->Instantiate(nullptr);
    t.Settle(20);  // the vendor id comes first, at once
    // The wait is limited to 10 seconds. After 9 it must still be pending; another 1.5 makes 10.5
    // and it must have given up with the failure values.
    t.world().Advance(9.0f);
    EXPECT_FALSE(instantiated.IsCompleted());
    t.world().Advance(1.5f);
    t.Settle(3);
    ASSERT_TRUE(instantiated.IsCompleted());
    EXPECT_EQ(manager->GetAdvertisingId(false), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(manager->HasLimitAdTrackingEnabled());
    EXPECT_EQ(t.LogCount("[IdfaHelper.RequestAdvertisingId] no answer within 10 s"), 1u);
    // Releases the blocked call, which then throws. The wait has already ended, so neither the
    // exception nor its lateness may alter the stored id.
    release->set_value();
    // The late answer changes nothing.
    t.Settle(20);
    EXPECT_EQ(manager->GetAdvertisingId(false), "00000000-0000-0000-0000-000000000000");
}

TEST_F(GateTest, ClearingTheCacheWithoutAPlatformAsksAgainNextStart) {
    Cache(true, true);
    // With no platform registered, clearing acts on the SDK's own stored consent: the over-sixteen
    // key is removed altogether, not set to 0. The configuration further down is an empty string
    // for the same lack of a platform.
    manager->ClearCMPCache();
    EXPECT_FALSE(PlayerPrefs::HasKey(PrivacyManager::kIsOverSixteenKey));
    manager->CacheEnvironment(1);
    EXPECT_EQ(manager->GetEnvironment(), 1);
    EXPECT_EQ(manager->GetCmpConfiguration(), "");
}

// A platform that fails where it promised not to: its question throws.
class ThrowingPlatform final : public IConsentManagementProvider {
public:
    std::string GetName() const override { return "Throwing"; }
    std::string GetConfiguration() const override { return "{}"; }
    // An ordinary function, not a coroutine, so the exception leaves the call itself before any
    // Task exists. A caller that guarded just the awaiting of the task would miss it.
    Engine::Task<CmpConsent> GetConsent(int32_t, std::function<void(bool)>,
                                        std::optional<NeedConsent>) override {
        throw std::runtime_error("platform blew up");
    }
    Engine::Task<CmpConsent> OpenPrivacySettings() override {
        throw std::runtime_error("platform blew up");
    }
    void ClearCache() override {}
};

TEST_F(GateTest, AThrowingConsentUpdateStillEndsWithConsentRefused) {
    // Version "4" against the answer's "5" makes the cached yes outdated, so the manager has to
    // turn to the platform and meets the exception.
    Cache(true, true, "4");  // an older yes: the new version asks again
    Core::ZantryMoxelServices::Add<IConsentManagementProvider>(
        std::make_shared<ThrowingPlatform>());
    Answer(Gdpr(true));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    t.Settle();
    ASSERT_EQ(given.size(), 1u) << "the answer comes once";
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAds);
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAnalytics);
    EXPECT_TRUE(given[0].IsGdprApplicable);
    EXPECT_EQ(t.LogCount("going on with consent refused"), 1u);
    // Nothing of the failure is stored: the next start asks again.
    EXPECT_EQ(PlayerPrefs::GetString(PrivacyManager::kPrivacyVersionKey, ""), "4");
    // Unlike an error the platform reports, an exception leaves both the old version and the old
    // yes in storage. This run still gets a refusal, and the outdated version makes the next start
    // ask again.
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyManager::kAdsConsentKey, -1), 1);
}

TEST_F(GateTest, NoCanvasForTheConsentScreenEndsWithConsentRefused) {
    Cache(true, true, "4");
    // Cleared before Start() so the manager receives no canvas. The outdated version "4" makes a
    // screen necessary, and there is nowhere to open it.
    params.canvas = nullptr;
    Answer(Gdpr(true));
    Start();
    ASSERT_TRUE(t.PumpUntil([&] { return !given.empty(); }));
    t.Settle();
    ASSERT_EQ(given.size(), 1u) << "the answer comes once";
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAds);
    EXPECT_FALSE(given[0].ExplicitConsentGivenForAnalytics);
    // The host hears opened and closed as a pair even though no screen could appear, so a host
    // that pauses on true is released again.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.LogCount("going on with consent refused"), 1u);
    EXPECT_EQ(PlayerPrefs::GetString(PrivacyManager::kPrivacyVersionKey, ""), "4");
}

}  // namespace
}  // namespace Zantry::Moxel::Privacy
