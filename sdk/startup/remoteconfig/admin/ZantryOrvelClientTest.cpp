/*
 * Runs the client against a loopback HTTP server and checks request paths, the key header, parsed
 * records, failure messages and the thread of the callbacks. The fixture answers from a map of
 * routes. A test fills that map, starts a call with Success and Failure bound to one Outcome, then
 * pumps frames in Await until either has been set.
 */
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel::Admin {
namespace {

using Engine::Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;

constexpr const char* kKey = "admin-key-1";

Reply Json(std::string body, int status = 200) {
    Reply reply = Reply::Text(std::move(body), status);
    reply.contentType = "application/json";
    return reply;
}

class ZantryOrvelClientTest : public ::testing::Test {
protected:
    ZantryOrvelClientTest() {
        Engine::RegisterSysHooks();
        // Answers only requests that carry the key; anything else is refused.
        server.On("*", [this](const LoopbackServer::Seen& seen) {
            // The key is checked before the route, so a wrong key gives 403 even for a known path.
            // The saved-server test uses this to tell two endpoints apart.
            if (seen.Header("X-API-KEY") != std::optional<std::string>(kKey))
                return Json("{\"error\":\"no key\"}", 403);
            // The lookup needs an exact match, query string included; any other target gets a 404.
            auto it = routes.find(seen.target);
            return it == routes.end() ? Json("{}", 404) : it->second;
        });
    }
    // Overrides are shared by the whole process, so one left behind would reach the tests that run
    // afterwards.
    ~ZantryOrvelClientTest() override { ZantryOrvelAdminSettings::ClearOverrides(); }

    // The address ends in a slash while the routes contain a single one after "admin", so these
    // tests also depend on the constructor trimming it.
    ZantryOrvelAdminEndpoint Endpoint(std::string key = kKey) const {
        return {server.Url("/admin/"), std::move(key)};
    }

    // Runs frames until the call answered; the answer must come on the main thread.
    template <class T>
    struct Outcome {
        // For GetVersion this is an optional inside an optional: the outer one says the call
        // succeeded, the inner one whether a version exists.
        std::optional<T> value;
        std::optional<std::string> error;
        // Starts true and can only be cleared by a callback, so it says something only once Done()
        // holds.
        bool onMainThread = true;
        bool Done() const { return value || error; }
    };
    template <class T>
    void Await(Outcome<T>& outcome) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests still
        // check value or error themselves.
        ASSERT_TRUE(env.PumpUntil([&] { return outcome.Done(); }));
    }
    template <class T>
    ZantryOrvelClient::OnSuccess<T> Success(Outcome<T>& outcome) {
        // Captures the outcome by reference, so the outcome must stay alive until the callback has
        // run. The tests ensure this by awaiting each one in the scope that declares it.
        return [&outcome](T value) {
            outcome.onMainThread = outcome.onMainThread && Engine::MainThreadContext::IsMainThread();
            outcome.value = std::move(value);
        };
    }
    template <class T>
    ZantryOrvelClient::OnError Failure(Outcome<T>& outcome) {
        return [&outcome](const ZantryOrvelAdminException& e) {
            outcome.onMainThread = outcome.onMainThread && Engine::MainThreadContext::IsMainThread();
            outcome.error = e.what();
        };
    }

    Testing::RemoteConfigTestEnvironment env;
    // Declared before the server and therefore destroyed after it, because the server's handler
    // reads this map.
    std::map<std::string, Reply> routes;
    LoopbackServer server;
};

TEST_F(ZantryOrvelClientTest, ReadsVersionListsAndSandboxesWithTheKeyOnTheirPaths) {
    routes["/admin/v1/apps/com.zantry.bowling/versions/wip"] =
        Json(R"({"id":"v-7","appId":"app-3","status":"wip"})");
    // Matches only if the client sends all four state numbers in this order, separated by commas.
    routes["/admin/v1/versions/v-7/abtests?states=0,1,2,3"] = Json(
        R"([{"id":"t1","name":"Ball speed","state":2,
             "cohorts":[{"id":"c1","name":"Fast"},{"id":"c2","name":"Slow"}]},
            {"id":"t2","name":"Lanes","state":0,"cohorts":[]}])");
    routes["/admin/v1/versions/v-7/segments"] = Json(R"([{"id":"s1","name":"Whales"}])");
    routes["/admin/v1/apps/app-3/sandboxes"] =
        Json(R"([{"id":"b1","name":"QA"},{"id":"b2","name":"Art"}])");
    ZantryOrvelClient client(Endpoint());

    Outcome<std::optional<ZoVersion>> version;
    client.GetVersion("com.zantry.bowling", Status::wip, Success(version), Failure(version));
    Await(version);
    ASSERT_TRUE(version.value && *version.value) << version.error.value_or("");
    EXPECT_EQ((*version.value)->Id, "v-7");
    EXPECT_EQ((*version.value)->AppId, std::optional<std::string>("app-3"));

    Outcome<std::vector<ZoAbTest>> tests;
    client.GetAbTests("v-7",
                      {ZoAbTestState::draft, ZoAbTestState::pending, ZoAbTestState::published,
                       ZoAbTestState::terminating},
                      Success(tests), Failure(tests));
    Await(tests);
    ASSERT_TRUE(tests.value) << tests.error.value_or("");
    ASSERT_EQ(tests.value->size(), 2u);
    EXPECT_EQ((*tests.value)[0].Name, "Ball speed");
    EXPECT_EQ((*tests.value)[0].State, 2);
    EXPECT_EQ((*tests.value)[0].Cohorts,
              (std::vector<ZoCohort>{{"c1", "Fast"}, {"c2", "Slow"}}));
    EXPECT_TRUE((*tests.value)[1].Cohorts.empty());

    Outcome<std::vector<ZoSegment>> segments;
    client.GetSegments("v-7", Success(segments), Failure(segments));
    Await(segments);
    ASSERT_TRUE(segments.value);
    EXPECT_EQ(*segments.value, (std::vector<ZoSegment>{{"s1", "Whales"}}));

    Outcome<std::vector<ZoSandbox>> sandboxes;
    client.GetSandboxes("app-3", Success(sandboxes), Failure(sandboxes));
    Await(sandboxes);
    ASSERT_TRUE(sandboxes.value);
    EXPECT_EQ(*sandboxes.value, (std::vector<ZoSandbox>{{"b1", "QA"}, {"b2", "Art"}}));

    EXPECT_TRUE(version.onMainThread && tests.onMainThread && segments.onMainThread &&
                sandboxes.onMainThread);
    for (const auto& seen : server.Requests()) {
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.Header("X-API-KEY"), std::optional<std::string>(kKey)) << seen.target;
    }
    // Four calls must give exactly four requests.
    EXPECT_EQ(server.RequestCount(), 4u);
}

TEST_F(ZantryOrvelClientTest, WithoutAKeyOrAddressNothingIsSentAndTheCallFails) {
    // An address without a key, a key without an address, and neither: each case must stop the
    // call before anything is sent.
    const std::vector<ZantryOrvelAdminEndpoint> unconfigured = {
        {server.Url("/admin"), ""}, {"", kKey}, {"", ""}};
    for (const auto& endpoint : unconfigured) {
        ZantryOrvelClient client(endpoint);
        EXPECT_FALSE(client.IsConfigured());
        Outcome<std::optional<ZoVersion>> version;
        client.GetVersion("com.zantry.bowling", Status::live, Success(version), Failure(version));
        // The failure arrives through the main thread queue even though no request is made, so it
        // has to be awaited too.
        Await(version);
        EXPECT_FALSE(version.value);
        EXPECT_EQ(version.error, std::optional<std::string>(ZantryOrvelClient::NotConfiguredMessage));
        EXPECT_TRUE(version.onMainThread);
    }
    // The build configures none, so the saved server's client is unconfigured as well.
    ZantryOrvelPersistentData::SetSavedServer(ZantryOrvelServerType::staging);
    EXPECT_FALSE(ZantryOrvelClient::ForSavedServer().IsConfigured());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ZantryOrvelClientTest, TheSavedServerTypePicksItsOwnEndpoint) {
    routes["/admin/v1/apps/app-3/sandboxes"] = Json(R"([{"id":"b1","name":"QA"}])");
    ZantryOrvelAdminSettings::Override(ZantryOrvelServerType::dev, Endpoint());
    // Both overrides lead to the same server and differ only in the key, so the 403 below shows
    // that the tech endpoint was picked.
    ZantryOrvelAdminSettings::Override(ZantryOrvelServerType::tech, Endpoint("wrong-key"));

    ZantryOrvelPersistentData::SetSavedServer(ZantryOrvelServerType::dev);
    Outcome<std::vector<ZoSandbox>> dev;
    // This client is a temporary that is gone before the answer is awaited, which works because
    // the completion handler does not refer to it.
    ZantryOrvelClient::ForSavedServer().GetSandboxes("app-3", Success(dev), Failure(dev));
    Await(dev);
    ASSERT_TRUE(dev.value) << dev.error.value_or("");

    ZantryOrvelPersistentData::SetSavedServer(ZantryOrvelServerType::tech);
    Outcome<std::vector<ZoSandbox>> tech;
    ZantryOrvelClient::ForSavedServer().GetSandboxes("app-3", Success(tech), Failure(tech));
    Await(tech);
    EXPECT_EQ(tech.error, std::optional<std::string>("The admin service answered HTTP 403."));
}

TEST_F(ZantryOrvelClientTest, FailuresCarryAMessageAndAnUnknownVersionIsNone) {
    routes["/admin/v1/apps/com.zantry.bowling/versions/live"] = Json("null");
    // Valid JSON of the wrong shape: it parses, then fails because a list was expected.
    routes["/admin/v1/versions/v-1/segments"] = Json("{\"not\":\"a list\"}");
    // Cut-off JSON, which fails in the parser itself. The route has no query because the call
    // below passes an empty state list.
    routes["/admin/v1/versions/v-1/abtests"] = Json("[{\"id\":", 200);
    routes["/admin/v1/apps/a/sandboxes"] = Json("boom", 500);
    ZantryOrvelClient client(Endpoint());

    Outcome<std::optional<ZoVersion>> nullVersion;
    client.GetVersion("com.zantry.bowling", Status::live, Success(nullVersion),
                      Failure(nullVersion));
    Await(nullVersion);
    ASSERT_TRUE(nullVersion.value);
    EXPECT_FALSE(*nullVersion.value);

    Outcome<std::optional<ZoVersion>> missing;
    // No route exists for this app, so the server answers 404, and that must count as a success
    // without a version.
    client.GetVersion("com.other", Status::history, Success(missing), Failure(missing));
    Await(missing);
    ASSERT_TRUE(missing.value) << missing.error.value_or("");
    EXPECT_FALSE(*missing.value);

    Outcome<std::vector<ZoSegment>> segments;
    client.GetSegments("v-1", Success(segments), Failure(segments));
    Await(segments);
    ASSERT_TRUE(segments.error);
    // Finding the prefix at position 0 checks only how the message starts; the rest is the
    // parser's own wording and is left open.
    EXPECT_EQ(segments.error->rfind("The admin service's answer could not be read: ", 0), 0u);

    Outcome<std::vector<ZoAbTest>> tests;
    client.GetAbTests("v-1", {}, Success(tests), Failure(tests));
    Await(tests);
    ASSERT_TRUE(tests.error);
    EXPECT_EQ(tests.error->rfind("The admin service's answer could not be read: ", 0), 0u);

    Outcome<std::vector<ZoSandbox>> sandboxes;
    client.GetSandboxes("a", Success(sandboxes), Failure(sandboxes));
    Await(sandboxes);
    // The status decides here: the body "boom" is not JSON, yet the message reports the HTTP code
    // and not a reading error.
    EXPECT_EQ(sandboxes.error, std::optional<std::string>("The admin service answered HTTP 500."));

    // Relies on nothing listening on port 1 of the local machine, so the connection itself fails
    // and no HTTP status exists.
    ZantryOrvelClient unreachable({"http://127.0.0.1:1", kKey});
    Outcome<std::vector<ZoSandbox>> refused;
    unreachable.GetSandboxes("a", Success(refused), Failure(refused));
    Await(refused);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->rfind("The admin service could not be reached: ", 0), 0u);
}

TEST_F(ZantryOrvelClientTest, IdsAreEscapedAsOnePathSegment) {
    ZantryOrvelClient client(Endpoint());
    Outcome<std::vector<ZoSandbox>> sandboxes;
    // No route matches this target, so the call ends in a failure; the test looks only at what the
    // server recorded.
    client.GetSandboxes("a/b?c d#e", Success(sandboxes), Failure(sandboxes));
    Await(sandboxes);
    // Must stop the test on a mismatch, because the next line reads the first recorded request.
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/admin/v1/apps/a%2Fb%3Fc%20d%23e/sandboxes");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Admin
