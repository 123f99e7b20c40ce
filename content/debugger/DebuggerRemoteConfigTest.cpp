// The remote-configuration diagnostics page on its authored template: the loading strip,
// the error display with the fallback rows, the pickers after a load from an admin service
// on 127.0.0.1, the mid-session refresh and the texts of the rows.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "content/debugger/DebuggerRemoteConfigTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/ShippedContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/DebugZOManager.h"
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitAnalyticsInfo.h"
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"
#include "sdk/debugger/pages/ZantryOrvelPickerScreens.h"

namespace {

using namespace Zantry::Moxel::Debugger;
namespace ZO = Zantry::Moxel::Internal::ZantryOrvel;
using Engine::Testing::LoopbackServer;

// The fixture's server answers 403 to a request that doesn't carry this key, and UseAdmin gives
// the same key to the client.
constexpr const char* kKey = "page-key";
constexpr const char* kBank = "resources/ZantryDebuggerWidgetBank.json";

// The test's routes, held locked while one is written.
struct LockedRoutes {
    std::unique_lock<std::mutex> lock;
    std::map<std::string, LoopbackServer::Reply>& routes;
    // Creates an empty reply for a target not yet present. In a statement such as Route()[target]
    // = reply the lock lasts until the end of the statement, so the assignment is covered too.
    LoopbackServer::Reply& operator[](const std::string& target) { return routes[target]; }
};

// Gives each test a freshly reset debugger and a loopback admin service that answers from a table
// of routes. A test that needs the service calls UseAdmin and fills the routes before ShowHome,
// because showing the page starts the load.
class DebuggerRemoteConfigTest : public ::testing::Test {
protected:
    DebuggerRemoteConfigTest() {
        Engine::RegisterSysHooks();
        // The environment's own resource folder needs the widget bank of the content.
        env.WriteResource("ZantryDebuggerWidgetBank", Engine::Testing::ReadShippedContent(kBank));
        Reset();
        Content::DebuggerTemplates::Register();
        Content::DebuggerRemoteConfigTemplates::Register();
        DebuggerAccessFacts facts;
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
        // One handler takes every target and runs on the server's threads. It looks up the exact
        // target, query string included, and copies the reply while holding the lock. A target
        // without a route gets 404, so an unplanned request shows up as a failed load.
        admin.On("*", [this](const LoopbackServer::Seen& seen) {
            // A missing header compares unequal as well, so it gets the same 403 as a wrong key.
            if (seen.Header("X-API-KEY") != std::optional<std::string>(kKey))
                return LoopbackServer::Reply::Text("{}", 403);
            std::lock_guard lock(routesMutex);
            auto it = routes.find(seen.target);
            return it == routes.end() ? LoopbackServer::Reply::Text("{}", 404) : it->second;
        });
    }
    // The check sits here and not in the constructor because a fatal gtest assertion can't be used
    // in a constructor.
    void SetUp() override {
        // Without the shipped widget bank the debugger builds no canvas to open pages on.
        ASSERT_TRUE(Engine::Testing::ShippedContentExists(kBank))
            << Engine::Testing::MissingShippedContent(kBank);
    }
    // Delayed replies are let go first, so a test that stops early doesn't leave the 30-second one
    // pending. The added screen templates and the admin override are static state that would
    // otherwise carry over into the next test.
    ~DebuggerRemoteConfigTest() override {
        admin.ReleaseAll();
        Reset();
        DebuggerCanvas::AddedScreenTemplates().clear();
        ZO::Admin::ZantryOrvelAdminSettings::ClearOverrides();
    }
    // Runs both before and after a test, since the state it clears is static. Initialize has to
    // come last: it sets the manager up again after its own reset.
    static void Reset() {
        Debugger::Internal::Reset();
        WidgetUtility::Internal::Reset();
        DebugCustomUtility::Internal::Reset();
        ZO::DebugZOManager::Internal::Reset();
        // As the client's start does: the stored selection, and storing every change.
        ZO::DebugZOManager::Initialize();
    }
    // Overrides the endpoint of the tech server, which is the type in force here, as the footer
    // text "tech | Live" shows. Without this call the page reports that the admin service is not
    // configured.
    void UseAdmin() {
        ZO::Admin::ZantryOrvelAdminSettings::Override(ZO::ZantryOrvelServerType::tech,
                                                      ZO::Admin::ZantryOrvelAdminEndpoint{admin.Url("/"), kKey});
    }
    // Finds the page by its type among the debugger's pages, shows it and steps the world once
    // before handing it back. The result is null if no such page was created.
    ZantryOrvelHomeDebugScreen* ShowHome() {
        Debugger::TryOpen();
        for (const auto& page : Debugger::GetOrCreateDebugger()->Pages())
            if (auto* s = dynamic_cast<ZantryOrvelHomeDebugScreen*>(page.Get())) {
                Debugger::Show(s);
                env.world.Step(1);
                return s;
            }
        return nullptr;
    }
    // Picks the widgets of one type in page order. The pointers are borrowed from the screen, so
    // tests look widgets up again after a refresh result instead of keeping old ones.
    template <class W>
    std::vector<W*> Widgets(Screen* screen) {
        std::vector<W*> out;
        for (const auto& w : screen->GetAll())
            if (auto* typed = dynamic_cast<W*>(w.Get())) out.push_back(typed);
        return out;
    }
    // The key texts of the page's text pairs, in order.
    std::vector<std::string> Keys(Screen* screen) {
        std::vector<std::string> keys;
        for (auto* pair : Widgets<DebugTextPair>(screen)) keys.push_back(pair->_key->text);
        return keys;
    }
    std::string Value(Screen* screen, const std::string& key) {
        for (auto* pair : Widgets<DebugTextPair>(screen))
            if (pair->_key->text == key) return pair->_value->text;
        return "<none>";
    }
    // Matches the visible label exactly. A button may have no text object, hence the check before
    // reading it, and null means that no button has the label.
    DebugButtonWithInputField* ButtonNamed(Screen* screen, const std::string& label) {
        for (auto* b : Widgets<DebugButtonWithInputField>(screen))
            if (b->_buttonText && b->_buttonText->text == label) return b;
        return nullptr;
    }
    // Lists the titles in page order, so comparing the whole list checks the order and the absence
    // of other sections as well.
    std::vector<std::string> Foldouts(Screen* screen) {
        std::vector<std::string> titles;
        for (auto* f : Widgets<DebugHideableSection>(screen)) titles.push_back(f->titleText->text);
        return titles;
    }

    ZO::Testing::RemoteConfigTestEnvironment env;
    // Written by the test, read by the server's threads.
    std::mutex routesMutex;
    // The caller holds the lock for as long as the result lives. Keeping it while waiting for the
    // page would block the server's handler, and a second call in the same statement would wait on
    // itself.
    LockedRoutes Route() { return {std::unique_lock(routesMutex), routes}; }
    std::map<std::string, LoopbackServer::Reply> routes;
    // Declared last so that it is destroyed first: its handler uses the routes and the mutex
    // above.
    LoopbackServer admin;
};

LoopbackServer::Reply JsonReply(std::string body, int status = 200) {
    auto reply = LoopbackServer::Reply::Text(std::move(body), status);
    reply.contentType = "application/json";
    return reply;
}

// Takes the lock by value, so the whole set is written under one lock that is released on return.
// The replies form a chain: the live version's id "v1" leads to the A/B tests and segments, and
// its appId "app1" leads to the sandboxes.
void ServeLists(LockedRoutes routes, bool withSandboxes) {
    routes["/v1/apps/com.zantry.bowling/versions/live"] =
        JsonReply(R"({"id":"v1","appId":"app1","status":"live"})");
    routes["/v1/versions/v1/abtests?states=0,1,2,3"] = JsonReply(
        R"([{"id":"t1","name":"Ball speed","cohorts":[{"id":"c1","name":"Fast"},{"id":"c2","name":"Slow"}]},
            {"id":"t2","name":"Lanes","cohorts":[{"id":"c3","name":"Wide"}]}])");
    routes["/v1/versions/v1/segments"] = JsonReply(R"([{"id":"s1","name":"Whales"}])");
    // An empty list is still a successful answer, so the load completes and only the Sandbox
    // button is disabled. Leaving the route out would give a 404 instead.
    routes["/v1/apps/app1/sandboxes"] =
        JsonReply(withSandboxes ? R"([{"id":"b1","name":"QA"}])" : "[]");
}

TEST_F(DebuggerRemoteConfigTest, TheTextsOfCodesDecisionsRotationsAndResults) {
    using H = ZantryOrvelHomeDebugScreen;
    // The last two codes have no name of their own and must give an empty text, not a general
    // error text.
    const std::vector<std::pair<int64_t, std::string>> codes = {
        {-1, "ZantryOrvel Timeout"}, {0, "Couldn't reach server (bad url?)"}, {200, "Success"},
        {204, "No configuration for this app"}, {403, "Unauthorized"}, {404, "Not found"},
        {422, "Unprocessable Entity"}, {401, ""}, {500, ""}};
    for (const auto& [code, name] : codes) EXPECT_EQ(H::ResponseName(code), name) << code;

    using D = ZO::HurlicTransportDecision;
    EXPECT_EQ(H::DecisionText(D::NoParameters), "Simulation or sandbox URL — not built from parameters");
    EXPECT_EQ(H::DecisionText(D::InitSyncInFlight),
              "Init's Hurlic request is still out — this refresh waited on direct ZO");
    // A value outside the enum falls back to its number, so a decision without a text is still
    // readable on the page.
    EXPECT_EQ(H::DecisionText(static_cast<D>(42)), "42");
    // The flag says that the selected transport then failed. It changes the text for Selected,
    // while Disabled gives plain "Direct ZO" even with the flag set.
    EXPECT_EQ(H::TransportText(D::Selected, false), "Hurlic (HTTP)");
    EXPECT_EQ(H::TransportText(D::Selected, true), "Direct ZO (Hurlic HTTP selected, then failed)");
    EXPECT_EQ(H::TransportText(D::Disabled, true), "Direct ZO");
    EXPECT_EQ(H::RotationText(0), "Not rotated this session");
    EXPECT_EQ(H::RotationText(5), "NOT rotated: asked off the main thread");
    EXPECT_EQ(H::RotationText(7), "7");

    ZO::ZantryOrvelInitAnalyticsInfoLog record;
    // The 304 flag is decided before the response code. Once it is cleared, code 200 means a fresh
    // answer, and with code -1 the second argument chooses between the prebuilt seed (true) and
    // the cache (false).
    record.infos.ConfigFrom304 = true;
    EXPECT_EQ(H::SourceText(record, true), "Cache (unchanged — ETag hit)");
    record.infos.ConfigFrom304 = false;
    record.infos.HttpResponseCode = 200;
    EXPECT_EQ(H::SourceText(record, true), "Network (fresh)");
    record.infos.HttpResponseCode = -1;
    EXPECT_EQ(H::SourceText(record, true), "Prebuilt seed");
    EXPECT_EQ(H::SourceText(record, false), "Cache");

    using R = ZO::RemoteConfigRefreshResult;
    EXPECT_EQ(H::RefreshStatusText(R(ZO::RefreshStatus::Error, std::nullopt)), "Error — unknown");
    EXPECT_EQ(H::RefreshStatusText(R(ZO::RefreshStatus::Error, "HTTP 500")), "Error — HTTP 500");
    EXPECT_EQ(H::RefreshStatusText(R(ZO::RefreshStatus::Throttled, std::nullopt)),
              "Throttled (cooldown active)");
    EXPECT_EQ(H::RefreshStatusText(R(ZO::RefreshStatus::NoOp, std::nullopt)),
              "No-Op (kill-switch active)");
    // These results carry a list of changed types, which makes them successes. Only the length of
    // the list counts for the text, so two null entries read as "2 type(s) changed".
    EXPECT_EQ(H::RefreshStatusText(R({}, nullptr, nullptr)), "Success — no changes");
    EXPECT_EQ(H::RefreshStatusText(R({nullptr, nullptr}, nullptr, nullptr)),
              "Success — 2 type(s) changed");
    EXPECT_EQ(H::ApplyOutcomeText(ZO::ApplyOutcome::Superseded), "Superseded (newer result pending)");
    EXPECT_EQ(H::ApplyOutcomeText(ZO::ApplyOutcome::AlreadyApplied), "Already applied");

    EXPECT_EQ(DebugZOEnvironmentFooter::Text(), "tech | Live");
    // The type name is split at its last dot into a heading, "BallConfig", and the smaller
    // "Zantry.Moxel" below it. Keys are split at capitals, so maxSpeed becomes "max Speed", and
    // the array's second item goes on a line of its own without repeating the key.
    EXPECT_EQ(ZantryOrvelConfigurationDetailsScreen::Format(
                  {{"Zantry.Moxel.BallConfig", R"({"maxSpeed":12,"spinRate":[1,2]})"}}),
              "\n<b><size=45>BallConfig</size></b>\n<i><size=35><color=#4D4D4D>Zantry.Moxel"
              "</color></size></i>\n\n\tmax Speed: 12\n\tspin Rate: 1\n\t2");
}

TEST_F(DebuggerRemoteConfigTest, WhileASlowAnswerLoadsTheStripShowsThenARefusalShowsTheError) {
    UseAdmin();
    auto slow = JsonReply("{}", 403);
    // Far longer than the test needs. The reply arrives when ReleaseAll lets it go, so the loading
    // state can be inspected without racing the server.
    slow.delay = std::chrono::seconds(30);
    Route()["/v1/apps/com.zantry.bowling/versions/live"] = slow;
    auto* home = ShowHome();
    ASSERT_NE(home, nullptr);
    // Kept from the loading state to be compared again after the failure, when the error panel has
    // taken over the strip's place.
    const auto position = home->_homeRoot->anchoredPosition();
    const auto size = home->_homeRoot->sizeDelta();
    // The condition never holds, so this simply pumps for 50 milliseconds, during which the page
    // must go on loading.
    env.PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(home->IsLoading());
    EXPECT_TRUE(home->_loadingRoot->activeSelf());
    // The template's home root (20 up, 40 shorter) moved down 100 and 200 shorter.
    EXPECT_EQ(position.y, 20 - ZantryOrvelHomeDebugScreen::LoadingStripHeight / 2);
    EXPECT_EQ(size.y, -40 - ZantryOrvelHomeDebugScreen::LoadingStripHeight);
    EXPECT_FALSE(home->_errorDisplay->activeSelf());
    // The rows are already there during the load and report the lack of a config, so the page is
    // of use before the admin service answers.
    EXPECT_EQ(Value(home, "Applied config source"),
              "No config — no network, no cache, no embedded config");

    // Lets the held 403 through. The request carried the right key, so this refusal comes from the
    // route and not from the handler's key check.
    admin.ReleaseAll();
    ASSERT_TRUE(env.PumpUntil([&] { return !home->IsLoading(); }));
    EXPECT_FALSE(home->_loadingRoot->activeSelf());
    EXPECT_TRUE(home->_errorDisplay->activeSelf());
    EXPECT_EQ(home->_errorLabel->text, "The admin service answered HTTP 403.");
    // The error display stands where the strip was; the rows stay below it.
    EXPECT_EQ(home->_homeRoot->anchoredPosition().y, position.y);
    EXPECT_EQ(home->_homeRoot->sizeDelta().y, size.y);
    // After a failed load the "ZantryOrvel Debug" section, which a completed load puts first, is
    // missing. The sections that don't depend on the admin lists remain.
    EXPECT_EQ(Foldouts(home), (std::vector<std::string>{"Init Request", "Current configuration",
                                                        "Config Transport", "Mid-Session Refresh"}));
}

// UseAdmin is left out on purpose. The load still has to end, with the client's own message in the
// error panel and not with an HTTP status.
TEST_F(DebuggerRemoteConfigTest, WithoutAdminKeysNothingIsAskedAndTheRefreshIsStillOffered) {
    auto* home = ShowHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(env.PumpUntil([&] { return !home->IsLoading(); }));
    EXPECT_TRUE(home->_errorDisplay->activeSelf());
    EXPECT_EQ(home->_errorLabel->text, ZO::Admin::ZantryOrvelClient::NotConfiguredMessage);
    EXPECT_EQ(admin.RequestCount(), 0u);
    EXPECT_EQ(Value(home, "Status"), "Never refreshed");
    EXPECT_EQ(Value(home, "Has Cache"), "No");
    EXPECT_EQ(Value(home, "Hurlic HTTP server key"), "missing");
    EXPECT_EQ(Value(home, "ZO URL (ours)"), "—");
    ASSERT_NE(ButtonNamed(home, "Trigger Refresh"), nullptr);
    ASSERT_NE(ButtonNamed(home, "Apply"), nullptr);
    // Apply is shown but disabled, because there has been no refresh whose result it could apply.
    EXPECT_FALSE(ButtonNamed(home, "Apply")->_button->interactable());
}

TEST_F(DebuggerRemoteConfigTest, ALoadOffersThePickersAndApplyWaitsForASuccessfulRefresh) {
    UseAdmin();
    ServeLists(Route(), false);
    auto* home = ShowHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(env.PumpUntil([&] { return !home->IsLoading(); }));
    EXPECT_FALSE(home->_errorDisplay->activeSelf());
    // No start-up record of the client: neither "Init Request" nor "Config Transport".
    EXPECT_EQ(Foldouts(home), (std::vector<std::string>{"ZantryOrvel Debug", "Current configuration",
                                                        "Mid-Session Refresh"}));
    EXPECT_TRUE(ButtonNamed(home, "A/B Tests")->_button->interactable());
    EXPECT_TRUE(ButtonNamed(home, "Segments")->_button->interactable());
    // The other two pickers have entries, so this shows that each button depends on its own list
    // and not on the load as a whole.
    EXPECT_FALSE(ButtonNamed(home, "Sandbox")->_button->interactable()) << "no sandbox listed";
    EXPECT_EQ(Value(home, "ABTests"), "—");
    // The completed load made a draft of the current selection and stored it.
    ASSERT_NE(ZO::DebugZOManager::DraftDebugConfiguration(), nullptr);
    EXPECT_EQ(env.sdk.engineLog->Count("Clear ZO debug configuration"), 1u);

    using R = ZO::RemoteConfigRefreshResult;
    // Results are handed straight to the page, so no real refresh has to run. A throttled one
    // updates the status but brings nothing to apply, so Apply stays disabled.
    home->OnRefreshResult(std::make_shared<R>(ZO::RefreshStatus::Throttled, std::nullopt));
    EXPECT_EQ(Value(home, "Status"), "Throttled (cooldown active)");
    EXPECT_FALSE(ButtonNamed(home, "Apply")->_button->interactable());

    int applied = 0;
    // A successful result with one changed type and a callback that counts its calls. The page
    // must leave the callback alone until Apply is pressed.
    home->OnRefreshResult(std::make_shared<R>(
        ZO::RecordTypeList{nullptr},
        [&applied] {
            ++applied;
            return ZO::ApplyOutcome::Applied;
        },
        nullptr));
    EXPECT_EQ(Value(home, "Status"), "Success — 1 type(s) changed");
    auto* apply = ButtonNamed(home, "Apply");
    ASSERT_TRUE(apply->_button->interactable());
    apply->Click();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Value(home, "Last apply"), "Applied");
    // Applying uses the result up: the button is disabled again, so the same result can't be
    // applied twice.
    EXPECT_FALSE(ButtonNamed(home, "Apply")->_button->interactable());

    // Checks only the status set at once by the press and doesn't wait for the refresh to finish.
    ButtonNamed(home, "Trigger Refresh")->Click();
    EXPECT_EQ(Value(home, "Status"), "Refreshing...");
}

TEST_F(DebuggerRemoteConfigTest, TheAbTestPickerFiltersAndStoresTheChosenCohort) {
    UseAdmin();
    ServeLists(Route(), true);
    auto* home = ShowHome();
    ASSERT_TRUE(env.PumpUntil([&] { return !home->IsLoading(); }));
    auto* picker = dynamic_cast<ZantryOrvelAbTestsDebugScreen*>(home->_abTestScreen.Get());
    ASSERT_NE(picker, nullptr);
    ButtonNamed(home, "A/B Tests")->Click();
    env.world.Step(1);
    // One radio button per cohort, keyed by cohort id: two from "Ball speed" and one from "Lanes".
    ASSERT_EQ(picker->_radioButtons.size(), 3u);

    // Matching ignores case and works on whole tests: "sLoW" hits cohort c2, so its sibling c1
    // stays visible too, while c3 of the other test is hidden.
    picker->Filter("sLoW");
    EXPECT_TRUE(picker->_radioButtons["c1"]->gameObject()->activeSelf()) << "its test matches";
    EXPECT_FALSE(picker->_radioButtons["c3"]->gameObject()->activeSelf());
    // A test's own name matches as well: "lanes" keeps c3, although its cohort is called "Wide".
    picker->Filter("lanes");
    EXPECT_TRUE(picker->_radioButtons["c3"]->gameObject()->activeSelf());
    EXPECT_FALSE(picker->_radioButtons["c2"]->gameObject()->activeSelf());
    picker->Filter("");

    // Switching the button on goes through to storage: the cohort is saved by id, while the log
    // and the header's description use its name.
    picker->_radioButtons["c2"]->SetIsOn(true, true);
    ASSERT_EQ(ZO::ZantryOrvelPersistentData::SavedCohorts().size(), 1u);
    EXPECT_EQ(ZO::ZantryOrvelPersistentData::SavedCohorts()[0].Id, "c2");
    EXPECT_EQ(env.sdk.engineLog->Count("Cohorts '[Slow]'"), 1u);
    EXPECT_EQ(ZantryOrvelConfigurationHeader::Description(*ZO::DebugZOManager::DraftDebugConfiguration()),
              "A/B tests (1): \nBall speed - Slow");

    // Showing the picker again starts over from the current selection, which is stored.
    picker->OnScreenShow();
    EXPECT_TRUE(ZO::ZantryOrvelPersistentData::SavedCohorts().empty());
    EXPECT_FALSE(picker->_radioButtons["c2"]->IsOn());

    // The input must be a number as a whole: "12abc" is rejected with a log line, not read as 12.
    // An empty text is accepted and gives -1.
    ZantryOrvelHomeDebugScreen::OnNewTimeout("12abc");
    EXPECT_EQ(env.sdk.engineLog->Count("Can't convert 12abc to a valid timeout."), 1u);
    ZantryOrvelHomeDebugScreen::OnNewTimeout("");
    EXPECT_EQ(ZO::DebugZOLocalTimeout::LocalTimeout(), -1);
    ZantryOrvelHomeDebugScreen::OnNewTimeout("2500");
    EXPECT_EQ(ZO::DebugZOLocalTimeout::LocalTimeout(), 2500);
    // Removes the stored 2500, which could otherwise reach later tests through the preferences.
    Engine::PlayerPrefs::DeleteKey("localTimeout");
}

TEST_F(DebuggerRemoteConfigTest, TheSegmentAndSandboxPickersStoreAndClearTheirChoice) {
    UseAdmin();
    ServeLists(Route(), true);
    auto* home = ShowHome();
    ASSERT_TRUE(env.PumpUntil([&] { return !home->IsLoading(); }));
    ASSERT_TRUE(ButtonNamed(home, "Sandbox")->_button->interactable());

    auto* segments = dynamic_cast<ZantryOrvelSegmentsDebugScreen*>(home->_segmentsScreen.Get());
    ASSERT_NE(segments, nullptr);
    ButtonNamed(home, "Segments")->Click();
    env.world.Step(1);
    ASSERT_EQ(segments->_checkboxButtons.size(), 1u);
    segments->_checkboxButtons["s1"]->SetIsOn(true, true);
    ASSERT_EQ(ZO::ZantryOrvelPersistentData::SavedSegments().size(), 1u);
    EXPECT_EQ(env.sdk.engineLog->Count("Segments '[Whales]'"), 1u);
    // "None" has to clear both the checkbox and the stored selection. If only one were cleared,
    // the page and the storage would disagree.
    ButtonNamed(segments, "None")->Click();
    EXPECT_FALSE(segments->_checkboxButtons["s1"]->IsOn());
    EXPECT_TRUE(ZO::ZantryOrvelPersistentData::SavedSegments().empty());
    // Goes back from the segments page, because the Sandbox button pressed below is on the home
    // page.
    Debugger::Previous();

    // A sandbox replaces a chosen segment.
    segments->_checkboxButtons["s1"]->SetIsOn(true, true);
    auto* sandboxes = dynamic_cast<ZantryOrvelSandboxDebugScreen*>(home->_sandboxScreen.Get());
    ASSERT_NE(sandboxes, nullptr);
    ButtonNamed(home, "Sandbox")->Click();
    env.world.Step(1);
    auto radios = Widgets<DebugRadioButton>(sandboxes);
    ASSERT_EQ(radios.size(), 1u);
    radios[0]->SetIsOn(true, true);
    // The stored sandbox is checked before it is read through the pointer operator, since there
    // may be none. The segment chosen just before must be gone, because a sandbox is not combined
    // with segments.
    ASSERT_TRUE(ZO::ZantryOrvelPersistentData::SavedSandbox());
    EXPECT_EQ(ZO::ZantryOrvelPersistentData::SavedSandbox()->Id, "b1");
    EXPECT_TRUE(ZO::ZantryOrvelPersistentData::SavedSegments().empty());
    EXPECT_EQ(env.sdk.engineLog->Count("Saved ZO debug configuration - Sandbox 'QA'"), 1u);
    ButtonNamed(sandboxes, "None")->Click();
    EXPECT_FALSE(radios[0]->IsOn());
}

// The configurations are filled by position, with the sandbox first and the segments second, so
// reordering the members of the struct would change what these cases mean.
TEST_F(DebuggerRemoteConfigTest, TheHeaderDescribesEachKindOfSelection) {
    using C = ZO::DebugZOConfiguration;
    using H = ZantryOrvelConfigurationHeader;
    EXPECT_EQ(H::Description(C{}), "Normal configuration\n(No debug configuration is being applied)");
    EXPECT_EQ(H::Description(C{ZO::Admin::ZoSandbox{"b1", "QA"}, {}, {}, {}}), "Sandbox:\nQA");
    // With no A/B tests chosen the text still begins with the line break that precedes the
    // segments part.
    EXPECT_EQ(H::Description(C{std::nullopt, {{"s1", "Whales"}}, {}, {}}),
              "\nSegments (1): [Whales]");
    // The description depends on the stored status as well as on its argument: the same empty
    // configuration reads as normal before this call, as a simulation under wip, and as an empty
    // text under history.
    ZO::ZantryOrvelPersistentData::SetSavedStatus(ZO::Status::wip);
    EXPECT_EQ(H::Description(C{}), "Simulation\n(No segments or A/B tests selected)");
    ZO::ZantryOrvelPersistentData::SetSavedStatus(ZO::Status::history);
    EXPECT_EQ(H::Description(C{}), "");
    // An empty id gets a sentence of its own, so the header never shows the prefix with nothing
    // after it.
    EXPECT_EQ(H::IdLine(""), "No Zantry Config Id");
    EXPECT_EQ(H::IdLine("cfg-9"), "Zantry Conf Id: cfg-9");
}

}  // namespace
