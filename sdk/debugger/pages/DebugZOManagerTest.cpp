/*
 * Drives the debug-selection manager end to end: admin lists arrive over HTTP from a loopback
 * server, draft edits go to persistent storage, and a fresh configuration manager turns what was
 * stored into the URL of the next start. The manager is static, so the fixture resets it before
 * and after each test, and a test that needs the admin service points the settings at the server
 * itself. Changes are checked through three outlets: the draft object, the saved values and the
 * engine log. Expected log counts are totals since the test began, so the order of steps and
 * checks matters.
 */
#include "sdk/debugger/pages/DebugZOManager.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/debugger/DebuggerModule.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelServiceAddresses.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using Engine::Testing::LoopbackServer;
using PD = ZantryOrvelPersistentData;
using namespace Admin;

// The server's handler compares this with the X-API-KEY header and UseAdmin gives the same value
// to the client, so a request with a missing or different key gets a 403.
constexpr const char* kKey = "debugger-key";

// Builds a text reply and then relabels it as JSON. The status defaults to 200, so only failure
// replies need to pass one.
LoopbackServer::Reply Json(std::string body, int status = 200) {
    auto reply = LoopbackServer::Reply::Text(std::move(body), status);
    reply.contentType = "application/json";
    return reply;
}

// These records must match the JSON bodies the fixture serves, because the load test compares them
// for equality. Several ids hold characters with a meaning in URLs, which makes the escaping
// visible: "t&1" ends up as t%261, "c 2" as c%202 and "b#1" as b%231, while "s/1" keeps its slash.
const ZoAbTest kSpeed{"t&1", "Ball speed", 2, {{"c1", "Fast"}, {"c 2", "Slow"}}};
const ZoAbTest kLanes{"t2", "Lanes", 0, {{"c3", "Wide"}}};
const ZoSegment kWhales{"s/1", "Whales"};
const ZoSegment kNew{"s2", "New"};
const ZoSandbox kQa{"b#1", "QA"};

// The test's routes, held locked while one is written.
struct LockedRoutes {
    // Held as long as the object lives. In a statement such as Route()[x] = y that is until the
    // semicolon, so the write is complete before a server thread can look the route up. Two
    // Route() calls in one expression would lock the same mutex twice.
    std::unique_lock<std::mutex> lock;
    std::map<std::string, LoopbackServer::Reply>& routes;
    // Creates an empty reply when the target is new. The returned reference is protected only
    // while this object exists, so don't keep it.
    LoopbackServer::Reply& operator[](const std::string& target) { return routes[target]; }
};

class DebugZOManagerTest : public ::testing::Test {
protected:
    DebugZOManagerTest() {
        Engine::RegisterSysHooks();
        DebugZOManager::Internal::Reset();
        // Runs on the server's threads. The key is checked before the path, so a request without
        // it gets 403 even for an unknown target; with the key, an unknown target gets 404.
        admin.On("*", [this](const LoopbackServer::Seen& seen) {
            if (seen.Header("X-API-KEY") != std::optional<std::string>(kKey))
                return Json("{}", 403);
            // The matching reply is copied into the return value before this lock is released, so
            // a later route change can't alter an answer being sent.
            std::lock_guard lock(routesMutex);
            auto it = routes.find(seen.target);
            return it == routes.end() ? Json("{}", 404) : it->second;
        });
        // The other routes depend on this answer: its id "v1" appears in the A/B test and segment
        // paths, and its appId "app 1" in the sandbox path. Targets are matched as exact strings,
        // query included.
        Route()["/v1/apps/com.zantry.bowling/versions/live"] =
            Json(R"({"id":"v1","appId":"app 1","status":"live"})");
        Route()["/v1/versions/v1/abtests?states=0,1,2,3"] = Json(
            R"([{"id":"t&1","name":"Ball speed","state":2,"cohorts":[{"id":"c1","name":"Fast"},{"id":"c 2","name":"Slow"}]},
                {"id":"t2","name":"Lanes","state":0,"cohorts":[{"id":"c3","name":"Wide"}]}])");
        Route()["/v1/versions/v1/segments"] =
            Json(R"([{"id":"s/1","name":"Whales"},{"id":"s2","name":"New"}])");
        // Keyed by the escaped form, since the lookup uses the request target as sent. A client
        // that failed to escape the space in "app 1" would not find this route.
        Route()["/v1/apps/app%201/sandboxes"] = Json(R"([{"id":"b#1","name":"QA"}])");
    }
    ~DebugZOManagerTest() override {
        admin.ReleaseAll();
        DebugZOManager::Internal::Reset();
        // The override is static too. Left in place, it would give a key to the test that expects
        // a load to fail because none is configured.
        ZantryOrvelAdminSettings::ClearOverrides();
    }
    // Opt-in rather than part of the constructor, so that a test can also run with no admin
    // service configured.
    void UseAdmin() {
        ZantryOrvelAdminSettings::Override(ZantryOrvelServerType::tech,
                                           ZantryOrvelAdminEndpoint{admin.Url("/"), kKey});
    }
    // Runs the load to its one callback; the error text, or none on success.
    std::optional<std::string> Load() {
        // Both callbacks raise the same counter, so a success followed by an error, or the
        // reverse, is caught as well as a repeated call.
        int calls = 0;
        std::optional<std::string> error;
        DebugZOManager::LoadDebugConfigurations([&] { ++calls; },
                                                [&](const std::string& m) {
                                                    ++calls;
                                                    error = m;
                                                });
        EXPECT_TRUE(env.PumpUntil([&] { return calls > 0; }));
        // Keeps pumping for 20 ms after the first callback with a condition that can't become
        // true, giving a wrong second callback time to arrive before the count is checked.
        env.PumpUntil([] { return false; }, std::chrono::milliseconds(20));
        EXPECT_EQ(calls, 1);
        return error;
    }
    size_t Logged(const std::string& text) const { return env.sdk.engineLog->Count(text); }
    static std::string NextStartUrl() {
        // A new manager is built for each call, with tech as the first of the three addresses; the
        // expected URLs start with that one.
        ZantryOrvelConfigurationManager manager(ZantryOrvelServiceAddresses{
            {"https://tech.config.test", "https://staging.config.test", "https://dev.config.test"}});
        std::optional<ZantryOrvelParamSnapshot> snapshot;
        return manager.GetConfigurationUrl([] { return ZantryOrvelParameters{}; }, snapshot, false);
    }

    Testing::RemoteConfigTestEnvironment env;
    // Written by the test, read by the server's threads.
    std::mutex routesMutex;
    LockedRoutes Route() { return {std::unique_lock(routesMutex), routes}; }
    std::map<std::string, LoopbackServer::Reply> routes;
    // Declared last so that it is destroyed first, while the route map and mutex its handler uses
    // still exist.
    LoopbackServer admin;
};

TEST_F(DebugZOManagerTest, PredicatesAndTextsOfASelection) {
    // The status is a column of its own because it isn't part of the configuration: it is saved
    // separately, and the same empty selection gives different answers under live, wip and
    // history.
    struct Case {
        const char* name;
        DebugZOConfiguration configuration;
        Status status;
        bool isDefault, isSandbox, isSimulation, isValid, noneSelected;
    };
    // Rules the rows pin down: HasNoneSelected ignores the sandbox; a sandbox combined with a
    // segment is neither sandbox nor simulation and is invalid; an A/B test needs its cohort;
    // history is valid with a segment but not when empty.
    const std::vector<Case> cases = {
        {"empty live", {}, Status::live, true, false, false, true, true},
        {"empty wip is a simulation", {}, Status::wip, false, false, true, true, true},
        {"sandbox", {kQa, {}, {}, {}}, Status::live, false, true, false, true, true},
        {"sandbox and a segment", {kQa, {kWhales}, {}, {}}, Status::live, false, false, false,
         false, false},
        {"cohort", {std::nullopt, {}, {kSpeed}, {kSpeed.Cohorts[0]}}, Status::live, false, false,
         true, true, false},
        {"test without cohort", {std::nullopt, {}, {kSpeed}, {}}, Status::live, false, false,
         false, false, false},
        {"segment", {std::nullopt, {kWhales}, {}, {}}, Status::history, false, false, true, true,
         false},
        {"empty history", {}, Status::history, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the checks, as the predicates take the saved status into account.
        PD::SetSavedStatus(c.status);
        EXPECT_EQ(c.configuration.IsDefaultConfiguration(), c.isDefault);
        EXPECT_EQ(c.configuration.IsSandbox(), c.isSandbox);
        EXPECT_EQ(c.configuration.IsSimulation(), c.isSimulation);
        EXPECT_EQ(c.configuration.IsValid(), c.isValid);
        EXPECT_EQ(c.configuration.HasNoneSelected(), c.noneSelected);
    }
    // Cohorts pair with tests by position, so "Slow" belongs to "Ball speed" and "Wide" to
    // "Lanes". The combined text starts each pair with a newline, the first included.
    DebugZOConfiguration two{std::nullopt, {kWhales, kNew}, {kSpeed, kLanes},
                             {kSpeed.Cohorts[1], kLanes.Cohorts[0]}};
    EXPECT_EQ(two.SelectedAbTestsToString(), "[Ball speed,Lanes]");
    EXPECT_EQ(two.SelectedCohortsToString(), "[Slow,Wide]");
    EXPECT_EQ(two.SelectedSegmentsToString(), "[Whales,New]");
    EXPECT_EQ(two.SelectedAbTestsAndCohortsToString(), "\nBall speed - Slow\nLanes - Wide");
    EXPECT_EQ(DebugZOConfiguration{}.SelectedSegmentsToString(), "[]");
    // Tests and cohorts are swapped together, so each pair stays intact and only the order
    // differs.
    DebugZOConfiguration reordered{std::nullopt, {kNew, kWhales}, {kLanes, kSpeed},
                                   {kLanes.Cohorts[0], kSpeed.Cohorts[1]}};
    EXPECT_TRUE(two == reordered);
    reordered.SelectedSandbox = kQa;
    EXPECT_FALSE(two == reordered);
}

TEST_F(DebugZOManagerTest, DraftlessOperationsAndUnloadedListsThrowTheirMessages) {
    DebugZOManager::Initialize();
    // Returns the exception's text, or a marker when nothing was thrown, so a missing throw shows
    // up as a text mismatch.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("<nothing thrown>");
    };
    EXPECT_EQ(message([] { DebugZOManager::SelectDebugSandbox(kQa); }),
              DebugZOManager::NO_DRAFT_SANDBOX);
    // Compared with the literal text instead of the constant, so rewording the constant fails
    // here.
    EXPECT_EQ(message([] { DebugZOManager::AddCohort(kSpeed, kSpeed.Cohorts[0]); }),
              "Can't select a cohort because no draft configuration has been created.");
    EXPECT_EQ(message([] { DebugZOManager::RemoveCohort(kSpeed, kSpeed.Cohorts[0]); }),
              DebugZOManager::NO_DRAFT_COHORT);
    EXPECT_EQ(message([] { DebugZOManager::AddDebugSegment(kWhales); }),
              "Can't select a segment because no draft configuration has been created.");
    EXPECT_EQ(message([] { DebugZOManager::RemoveDebugSegment(kWhales); }),
              DebugZOManager::NO_DRAFT_SEGMENT);
    for (auto call : std::vector<std::function<void()>>{
             [] { DebugZOManager::GetDebugAbTests(); }, [] { DebugZOManager::GetDebugSegments(); },
             [] { DebugZOManager::GetDebugSandboxes(); }})
        EXPECT_EQ(message(call), "A debug configuration should be loaded before calling this method.");
}

TEST_F(DebugZOManagerTest, ChoicesExcludeEachOtherAndEveryChangeIsStoredWithItsLine) {
    DebugZOManager::Initialize();
    DebugZOManager::NewDebugDraftConfiguration();
    EXPECT_EQ(Logged("[DebugZOManager] Clear ZO debug configuration"), 1u);
    // A new draft that still equals the selection in force doesn't count as a draft; picking the
    // sandbox below is what makes it one.
    EXPECT_FALSE(DebugZOManager::IsDraftDebugConfiguration());

    DebugZOManager::SelectDebugSandbox(kQa);
    EXPECT_EQ(Logged("Saved ZO debug configuration - Sandbox 'QA'"), 1u);
    EXPECT_EQ(PD::SavedSandbox()->Id, "b#1");
    EXPECT_TRUE(DebugZOManager::IsDraftDebugConfiguration());

    // A cohort clears the sandbox, in the draft and in storage.
    DebugZOManager::AddCohort(kSpeed, kSpeed.Cohorts[1]);
    DebugZOManager::AddCohort(kSpeed, kSpeed.Cohorts[1]);  // already there: nothing
    auto draft = DebugZOManager::DraftDebugConfiguration();
    EXPECT_FALSE(draft->SelectedSandbox);
    EXPECT_EQ(draft->SelectedCohorts.size(), 1u);
    // Still 1 after two identical AddCohort calls: the duplicate neither grows the list nor
    // triggers another save. Checked before the segment is added, because that later line begins
    // with the same text.
    EXPECT_EQ(Logged("Saved ZO debug configuration - Version 'Live' - Cohorts '[Slow]'"), 1u);
    EXPECT_FALSE(PD::SavedSandbox());
    ASSERT_EQ(PD::SavedCohorts().size(), 1u);

    DebugZOManager::AddDebugSegment(kWhales);
    EXPECT_EQ(Logged("Saved ZO debug configuration - Version 'Live' - Cohorts '[Slow]' - "
                     "Segments '[Whales]'"),
              1u);
    // Removing a segment that isn't selected returns false and leaves the chosen one in place.
    EXPECT_FALSE(DebugZOManager::RemoveDebugSegment(kNew));
    EXPECT_TRUE(DebugZOManager::RemoveCohort(kSpeed, kSpeed.Cohorts[1]));
    EXPECT_TRUE(PD::SavedCohorts().empty());
    EXPECT_EQ(PD::SavedSegments().size(), 1u);

    // A sandbox clears every cohort and segment.
    DebugZOManager::SelectDebugSandbox(kQa);
    draft = DebugZOManager::DraftDebugConfiguration();
    EXPECT_TRUE(draft->HasNoneSelected());
    EXPECT_TRUE(PD::SavedSegments().empty());
    EXPECT_EQ(PD::SavedSandbox()->Id, "b#1");

    DebugZOManager::ResetDebugDraftConfiguration();
    EXPECT_FALSE(PD::SavedSandbox());
    // The second clear: the first came from the new draft at the start of the test.
    EXPECT_EQ(Logged("Clear ZO debug configuration"), 2u);

    // wip with nothing chosen is a simulation: stored as such, never cleared as the default.
    PD::SetSavedStatus(Status::wip);
    DebugZOManager::ResetDebugDraftConfiguration();
    EXPECT_EQ(Logged("Saved ZO debug configuration - Version 'Work in progress'"), 1u);
    EXPECT_EQ(Logged("Clear ZO debug configuration"), 2u);
}

TEST_F(DebugZOManagerTest, TheLoadAsksTheAdminServiceAndKeepsItsLists) {
    UseAdmin();
    ASSERT_EQ(Load(), std::nullopt);
    EXPECT_EQ(DebugZOManager::GetDebugAbTests(), (std::vector<ZoAbTest>{kSpeed, kLanes}));
    EXPECT_EQ(DebugZOManager::GetDebugSegments(), (std::vector<ZoSegment>{kWhales, kNew}));
    EXPECT_EQ(DebugZOManager::GetDebugSandboxes(), (std::vector<ZoSandbox>{kQa}));
    EXPECT_EQ(PD::SavedAppId(), std::optional<std::string>("app 1"));
    EXPECT_EQ(Logged("LoadDebugConfigurations API call for com.zantry.bowling (Live)"), 1u);
    EXPECT_EQ(Logged("LoadDebugConfigurations Version success"), 1u);
    EXPECT_EQ(Logged("LoadDebugConfigurations API success"), 1u);
    // One request for the version, then one each for A/B tests, segments and sandboxes.
    EXPECT_EQ(admin.RequestCount(), 4u);
    for (const auto& seen : admin.Requests())
        EXPECT_EQ(seen.Header("X-API-KEY"), std::optional<std::string>(kKey));
}

TEST_F(DebugZOManagerTest, LoadFailuresCarryTheirTextsAndKeepThePreviousLists) {
    // Without a key nothing is sent at all.
    EXPECT_EQ(Load(), std::optional<std::string>("The admin service is not configured in this build."));
    EXPECT_EQ(admin.RequestCount(), 0u);
    EXPECT_FALSE(DebugZOManager::IsLoaded());

    UseAdmin();
    // Loads successfully first, so that the failures below have lists to preserve.
    ASSERT_EQ(Load(), std::nullopt);
    struct Case {
        const char* name;
        std::string versionBody;
        int status;
        std::string expected;
    };
    // An HTTP 200 isn't enough: a null version or a null app id fails the load with its own text.
    const std::vector<Case> cases = {
        {"no version", "null", 200,
         "The Version returned by the service is null for the app with id com.zantry.bowling and "
         "status Live."},
        {"no app id", R"({"id":"v1","appId":null})", 200,
         "The AppId returned by the service is null."},
        {"refused", "{}", 401, "The admin service answered HTTP 401."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Route()["/v1/apps/com.zantry.bowling/versions/live"] = Json(c.versionBody, c.status);
        EXPECT_EQ(Load(), c.expected);
        EXPECT_EQ(DebugZOManager::GetDebugSandboxes(), (std::vector<ZoSandbox>{kQa}));
    }
    // One error from the unconfigured load plus one for each of the three cases.
    EXPECT_EQ(Logged("LoadDebugConfigurations API error"), 4u);
}

TEST_F(DebugZOManagerTest, ASelectionStoredInOneLifeIsWhatTheNextStartAsksFor) {
    UseAdmin();
    DebugZOManager::Initialize();
    ASSERT_EQ(Load(), std::nullopt);
    DebugZOManager::NewDebugDraftConfiguration();
    const auto& tests = DebugZOManager::GetDebugAbTests();
    DebugZOManager::AddCohort(tests[0], tests[0].Cohorts[1]);
    DebugZOManager::AddDebugSegment(DebugZOManager::GetDebugSegments()[0]);

    env.NewProcess();
    DebugZOManager::Internal::Reset();
    // The app id was saved by the load and versionId=live comes from the saved status; the
    // segment, test and cohort come from the stored draft.
    EXPECT_EQ(NextStartUrl(),
              "https://tech.config.test/api/settings/simulations?appId=app%201&platform=android"
              "&appVersion=1.4.0&versionId=live&segments=s/1&abTestId=t%261&cohortId=c%202");
    // The next life reads the same selection as its current one.
    DebugZOManager::Initialize();
    EXPECT_EQ(DebugZOManager::CurrentDebugConfiguration().SelectedCohorts.size(), 1u);
    EXPECT_EQ(DebugZOManager::CurrentDebugConfiguration().SelectedSegments[0].Id, "s/1");

    // The draft begins with the cohort and segment from the previous life. Selecting the sandbox
    // drops them, so the next URL switches to the sandboxes path and carries no simulation
    // parameters.
    DebugZOManager::NewDebugDraftConfiguration();
    DebugZOManager::SelectDebugSandbox(kQa);
    env.NewProcess();
    EXPECT_EQ(NextStartUrl(),
              "https://tech.config.test/api/settings/sandboxes?appId=app%201&sandboxId=b%231");
}

TEST_F(DebugZOManagerTest, TheClientsStartReadsTheStoredSelectionThroughTheDebuggerModule) {
    PD::Save(std::optional<Sandbox>(Sandbox{"b#1"}));
    PD::ForgetMemory();
    Debugger::DebuggerModule module;
    // Takes the place of a direct Initialize call, which this test leaves out.
    module.OnZantryOrvelStarting();
    ASSERT_TRUE(DebugZOManager::CurrentDebugConfiguration().SelectedSandbox);
    EXPECT_EQ(DebugZOManager::CurrentDebugConfiguration().SelectedSandbox->Id, "b#1");
    // The persisting handler came with it: a new draft stores the copy.
    DebugZOManager::NewDebugDraftConfiguration();
    // Matches only up to "Sandbox" because the stored record was saved with an id and no name.
    EXPECT_EQ(Logged("Saved ZO debug configuration - Sandbox"), 1u);
}

TEST_F(DebugZOManagerTest, TheLocalTimeoutIsTheOverrideTheClientReads) {
    // -1 stands for no override, in which case the configured 3000 is returned below; once 1500 is
    // set, it wins over the configured value.
    EXPECT_EQ(DebugZOLocalTimeout::LocalTimeout(), -1);
    RemoteConfig::RemoteConfigConfiguration configuration;
    configuration.initTimeoutInMillisecondsWithCache = 3000;
    EXPECT_EQ(configuration.InitTimeoutInMillisecondsWithCache(), 3000);
    DebugZOLocalTimeout::SetLocalTimeout(1500);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("localTimeout"), 1500);
    EXPECT_EQ(configuration.InitTimeoutInMillisecondsWithCache(), 1500);
    // Removes the stored override so that code reading the key afterwards doesn't pick up 1500.
    Engine::PlayerPrefs::DeleteKey("localTimeout");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
