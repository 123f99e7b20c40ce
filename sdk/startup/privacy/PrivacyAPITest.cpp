/*
 * Runs the privacy service's client against a loopback HTTP server and checks both ends of a call:
 * the query or JSON body that arrived, and the answer, failure value and log lines the caller got.
 * The fixture points both base addresses at that server before it initialises the client, because
 * Initialize fixes the address. Tests that need another address or environment set it first and
 * then build a client of their own.
 */
#include "sdk/startup/privacy/PrivacyAPI.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/core/testing/TaskWaiting.h"
#include "sdk/startup/privacy/Request.h"
#include "sdk/startup/privacy/testing/PrivacyTestWorld.h"

namespace Zantry::Moxel::Privacy {
namespace {

using Engine::Testing::LoopbackServer;

class PrivacyAPITest : public ::testing::Test {
protected:
    PrivacyAPITest() {
        PrivacyAPI::SetBaseAddresses(server.Url("/api/"), server.Url("/dev/"));
        api.Initialize(std::make_shared<Request>());
    }

    // Pumps until the task ends, then reads its result. A wait that fails is recorded by
    // EXPECT_TRUE but does not stop the test, so Result is still called.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(Core::Testing::WaitPumping(task));
        return task.Result();
    }

    // Members are built in this order and destroyed in reverse: the test world is up before the
    // server and the client, and outlives both.
    Testing::PrivacyTestWorld t;
    LoopbackServer server;
    PrivacyAPI api;
};

TEST_F(PrivacyAPITest, NeedConsentAsksWithTheTwoValuesEscapedAndReadsTheAnswer) {
    // One reply covers several rules of the parser: a member it does not know, a string where
    // need_consent takes a boolean, and texts, which is JSON escaped inside a string.
    server.On("/api/need_consent", LoopbackServer::Reply::Text(
                                       R"({"is_gdpr":true,"country_code":"FR","privacy_version":"4",
                                           "embargoed_country":false,"is_ccpa":true,
                                           "ads_enforcement":true,"adjust_enforcement":false,
                                           "texts":"{\"title\":\"Hi\"}","consent_version":3,
                                           "unknown":1,"need_consent":"yes"})"));
    auto answer = Await(api.NeedConsent({std::string("FR"), "1.2.3"}));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->is_gdpr);
    EXPECT_EQ(answer->country_code, std::optional<std::string>("FR"));
    EXPECT_EQ(answer->privacy_version, std::optional<std::string>("4"));
    EXPECT_TRUE(answer->is_ccpa);
    EXPECT_TRUE(answer->ads_enforcement);
    EXPECT_FALSE(answer->adjust_enforcement);
    // One level of escaping is gone and the inner JSON stays text; nothing parses it here.
    EXPECT_EQ(answer->texts, std::optional<std::string>(R"({"title":"Hi"})"));
    EXPECT_EQ(answer->consent_version, 3);
    EXPECT_FALSE(answer->need_consent);  // a member of another kind keeps its default
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/api/need_consent?locale=FR&zm_version=1.2.3");
    EXPECT_EQ(
        t.LogCount("PrivacyLogger.Main: [PrivacyAPI] GDPR API: Using url: " + server.Url("/api/")),
        1u);
    EXPECT_EQ(t.LogCount("[PrivacyAPI] GDPR API: Response: {\"is_gdpr\":true"), 1u);

    // Device and tester values cannot change the query.
    Await(api.NeedConsent({std::string("F&R x"), "1.2#3=4"}));
    // The & becomes %26, the space %20, # %23 and = %3D. Sent raw, the & would start another
    // parameter and the # would cut the query off.
    EXPECT_EQ(server.Requests()[1].target,
              "/api/need_consent?locale=F%26R%20x&zm_version=1.2%233%3D4");
}

TEST_F(PrivacyAPITest, NeedConsentWithoutAUsableAnswerIsNone) {
    server.On("/api/need_consent", LoopbackServer::Reply::Text("<html>busy</html>"));
    EXPECT_FALSE(Await(api.NeedConsent({std::nullopt, "1"})));
    EXPECT_EQ(t.LogCount("PrivacyLogger.Main: [PrivacyAPI] can't deserialize JSON"), 1u);
    // A missing locale is still sent, as an empty value, so the query keeps its shape.
    EXPECT_EQ(server.Requests()[0].target, "/api/need_consent?locale=&zm_version=1");

    // This body would parse, so the missing answer can only come from the 503 status.
    server.On("/api/need_consent", LoopbackServer::Reply::Text(R"({"is_gdpr":true})", 503));
    EXPECT_FALSE(Await(api.NeedConsent({std::nullopt, "1"})));
    EXPECT_EQ(t.LogCount("can't deserialize JSON"), 1u);  // a failure is no answer, not logged
}

TEST_F(PrivacyAPITest, ConsentInsightsQuery) {
    // The body is not JSON on purpose: the result of this call follows the status, not the
    // content.
    server.On("/api/consent_insights", LoopbackServer::Reply::Text("whatever"));
    ConsentInsightsParams p;
    p.bundle_id = "com.game";
    p.ads_consent = true;
    p.analytics_consent = false;
    p.locale = "DE";
    p.uuid = "00000000-0000-0000-0000-000000000000";
    p.user = "old";
    p.popup_version = "2.2";
    p.os_type = "android";
    p.app_version = "1.0 beta";
    p.zm_version = "9.8.7";
    p.studio_name = "Zantry";
    // An empty vendor id and a scope of -1 are both left out: in the expected query zantry_user_id
    // follows studio_name directly.
    p.vendor_id = "";
    p.android_scope = -1;
    p.zantry_user_id = "u&1";
    p.idfa_authorization_status = "Authorized";
    EXPECT_TRUE(Await(api.ConsentInsights(p)));
    EXPECT_EQ(server.Requests().back().target,
              "/api/consent_insights?bundle_id=com.game&ads_consent=True&analytics_consent=False"
              "&locale=DE&uuid=00000000-0000-0000-0000-000000000000&user=old&popup_version=2.2"
              "&os_type=android&app_version=1.0%20beta&zm_version=9.8.7&studio_name=Zantry"
              "&zantry_user_id=u%261&idfa_authorization_status=Authorized");

    // A settings-change report: scope 0 is sent; a vendor id is sent when there is one.
    p.android_scope = 0;
    p.vendor_id = "v-1";
    EXPECT_TRUE(Await(api.ConsentInsights(p)));
    const std::string target = server.Requests().back().target;
    // With an id and scope 0 the two parameters take their place between studio_name and
    // zantry_user_id.
    EXPECT_NE(target.find("&vendor_id=v-1&android_scope=0&zantry_user_id="), std::string::npos)
        << target;

    server.On("/api/consent_insights", LoopbackServer::Reply::Text("", 500));
    EXPECT_FALSE(Await(api.ConsentInsights(p)));
}

TEST_F(PrivacyAPITest, DataRequestsPostTheRecordWithItsAction) {
    // A 400 with a readable body still gives a reply, so the caller can show its errorMessage.
    // Only a body that cannot be read gives none, as the 502 at the end shows.
    server.On("/api/privacy_request",
              LoopbackServer::Reply::Text(R"({"success":"false","errorMessage":"x"})", 400));
    DeleteDataParameters p;
    p.uuid = "ad-id";
    p.appVersion = "1.0";
    p.zmVersion = "9.8.7";
    p.bundleId = "com.game";
    p.platform = "android";
    p.locale = "FR";
    // The quote in the address checks that the body is escaped as JSON; joined in raw, it would
    // end the string early and the parse below would fail.
    p.email = "quote\"me@x.y";
    p.studioName = "Zantry";
    p.zantry_user_id = "u";
    p.gaming_id = "";
    auto reply = Await(api.DeleteDataRequest(p));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->Succeeded());
    EXPECT_EQ(reply->errorMessage, std::optional<std::string>("x"));

    const auto seen = server.Requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.Header("Content-Type"), std::optional<std::string>("application/json"));
    // ordered_json keeps the members in the order they were sent, while plain json sorts them by
    // key, so only this type can check the order.
    const auto body = nlohmann::ordered_json::parse(seen.body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    // The unset vendor_id and the empty gaming_id are present too: the body carries empty values,
    // unlike the insights query.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"uuid", "appVersion", "zmVersion", "bundleId", "platform",
                                        "locale", "email", "studioName", "gdprType", "vendor_id",
                                        "zantry_user_id", "gaming_id", "action"}));
    EXPECT_EQ(body["action"], "delete");
    EXPECT_EQ(body["email"], "quote\"me@x.y");
    EXPECT_EQ(body["gdprType"], 0);

    server.On("/api/privacy_request", LoopbackServer::Reply::Text(R"({"success":"true"})"));
    AccessDataParameters access;
    access.vendor_id = "vendor";
    reply = Await(api.AccessDataRequest(access));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Succeeded());
    EXPECT_EQ(nlohmann::json::parse(server.Requests().back().body)["action"], "access");

    // A refusal without a readable body, and no service at all: none.
    server.On("/api/privacy_request", LoopbackServer::Reply::Text("", 502));
    EXPECT_FALSE(Await(api.AccessDataRequest(access)));
}

// A deployment that set no address: every request ends at once with its failure value and
// one line naming the setting; nothing is sent, no host is looked up.
TEST_F(PrivacyAPITest, WithoutAnAddressEveryRequestFailsAtOnceNamingTheSetting) {
    // Only the production address is empty. The development one is set, which shows that a request
    // fails rather than falls back to the other environment.
    PrivacyAPI::SetBaseAddresses("", server.Url("/dev/"));
    PrivacyAPI none;
    none.Initialize(std::make_shared<Request>());
    auto answer = none.NeedConsent({std::string("FR"), "1.2.3"});
    // Checked without pumping: the task has to be complete when the call returns.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
    auto insights = none.ConsentInsights({});
    ASSERT_TRUE(insights.IsCompleted());
    EXPECT_FALSE(insights.Result());
    auto deletion = none.DeleteDataRequest({});
    ASSERT_TRUE(deletion.IsCompleted());
    EXPECT_FALSE(deletion.Result());
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(t.LogCount("no privacy service address: the setting privacyServiceAddress is "
                         "empty, so need_consent is not sent"),
              1u);
    // Three requests were made, so the setting is named three times, once for each.
    EXPECT_EQ(t.LogCount("the setting privacyServiceAddress is empty"), 3u);

    // The development environment has its own setting.
    PrivacyAPI::SetBaseAddresses(server.Url("/api/"), "");
    // The environment has to be selected before Initialize, which reads it to choose the address.
    PrivacyAPI::Set(PrivacyAPI::Environment::Dev);
    PrivacyAPI dev;
    dev.Initialize(std::make_shared<Request>());
    EXPECT_FALSE(dev.NeedConsent({std::string("FR"), "1"}).Result());
    EXPECT_EQ(t.LogCount("the setting privacyServiceDevAddress is empty"), 1u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PrivacyAPITest, EnvironmentIsStoredAndFixedAtInitialisation) {
    EXPECT_EQ(PrivacyAPI::CurrentEnvironment(), PrivacyAPI::Environment::Prod);
    EXPECT_EQ(PrivacyAPI::GetUrl(), server.Url("/api/"));
    PrivacyAPI::Set(PrivacyAPI::Environment::Dev);
    // The default of -1 is neither environment's number, so reading 1 proves that the choice was
    // stored.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacyAPI::kEnvironmentKey, -1), 1);
    EXPECT_EQ(PrivacyAPI::GetUrl(), server.Url("/dev/"));
    EXPECT_EQ(api.baseAddress(), server.Url("/api/"));  // applies at the next start

    PrivacyAPI next;
    next.Initialize(std::make_shared<Request>());
    server.On("/dev/need_consent", LoopbackServer::Reply::Text(R"({"is_gdpr":false})"));
    EXPECT_TRUE(Await(next.NeedConsent({std::string("US"), "1"})));
    EXPECT_EQ(server.Requests().back().path, "/dev/need_consent");
}

}  // namespace
}  // namespace Zantry::Moxel::Privacy
