// The backend transport's pure parts: endpoints, request bodies, answers and reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/sys/Compression.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Engine::Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using D = HurlicTransportDecision;

// Comparing the full key list makes a test fail on an unexpected extra field as well as on a
// missing one.
std::vector<std::string> Keys(const EventContextProperties& data) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    return keys;
}

TEST(HurlicConfigEndpointTest, EndpointsResolveToADecision) {
    struct Case {
        bool enabled;
        std::optional<std::string> endpoint;
        std::optional<std::string> key;
        D decision;
        std::string uri;
    };
    // Spaces around the address and a final slash are accepted, and scheme and host come out in
    // lower case. A path, query, user name or port above 65535 is malformed, as is an address
    // without a scheme, while a complete address with a scheme other than https is insecure. The
    // last row has both a bad address and an empty key, yet expects Disabled, so the switch must
    // be checked before either.
    const std::vector<Case> cases = {
        {true, "https://cfg.example.test", "k", D::Selected,
         "https://cfg.example.test/v2/zantryorvel/remote_config/get"},
        {true, "  https://cfg.example.test/ ", "k", D::Selected,
         "https://cfg.example.test/v2/zantryorvel/remote_config/get"},
        {true, "https://cfg.example.test:8443", "k", D::Selected,
         "https://cfg.example.test:8443/v2/zantryorvel/remote_config/get"},
        {true, "HTTPS://Cfg.Example.Test", "k", D::Selected,
         "https://cfg.example.test/v2/zantryorvel/remote_config/get"},
        {true, "http://cfg.example.test", "k", D::InsecureEndpoint, ""},
        {true, "ftp://cfg.example.test", "k", D::InsecureEndpoint, ""},
        {true, "https://cfg.example.test/api", "k", D::MalformedEndpoint, ""},
        {true, "https://cfg.example.test/?a=1", "k", D::MalformedEndpoint, ""},
        {true, "https://cfg.example.test?a=1", "k", D::MalformedEndpoint, ""},
        {true, "https://user@cfg.example.test", "k", D::MalformedEndpoint, ""},
        {true, "https://cfg.example.test:99999", "k", D::MalformedEndpoint, ""},
        {true, "cfg.example.test", "k", D::MalformedEndpoint, ""},
        {true, "/v2/relative", "k", D::MalformedEndpoint, ""},
        {true, "https://cfg.example.test", "", D::NotConfigured, ""},
        {true, "https://cfg.example.test", "   ", D::NotConfigured, ""},
        {true, std::nullopt, "k", D::NotConfigured, ""},
        {false, "https://cfg.example.test", "k", D::Disabled, ""},
        {false, "http://bad", "", D::Disabled, ""},
    };
    for (const Case& c : cases) {
        HurlicConfigEndpoint endpoint;
        // Filled beforehand so that the refused cases, which expect an empty address, also prove
        // that a failed resolve clears the old one.
        endpoint.RequestUri = "stale";
        D decision = D::Undecided;
        const bool ok = HurlicConfigEndpoint::TryResolve(
            c.enabled, HurlicConnection(c.endpoint, c.key), endpoint, decision);
        EXPECT_EQ(ok, c.decision == D::Selected) << c.endpoint.value_or("none");
        EXPECT_EQ(decision, c.decision) << c.endpoint.value_or("none");
        EXPECT_EQ(endpoint.RequestUri, c.uri) << c.endpoint.value_or("none");
    }
}

TEST(HurlicConfigEndpointTest, TheServerKeyIsTheBasicUserNameWithAnEmptyPassword) {
    // Basic credentials are the user name, a colon and the password in base64, so the colon is
    // encoded even though the password is empty.
    EXPECT_EQ(HurlicConfigEndpoint::BuildAuthorizationHeader("srv-key"), "Basic c3J2LWtleTo=");
    HurlicConfigEndpoint endpoint;
    D decision;
    ASSERT_TRUE(HurlicConfigEndpoint::TryResolve(
        true, HurlicConnection("https://h.test", " srv-key "), endpoint, decision));
    // The key was passed with spaces around it, and the equal header shows they are trimmed before
    // encoding.
    EXPECT_EQ(endpoint.AuthorizationHeader, "Basic c3J2LWtleTo=");
}

TEST(HurlicConfigRequestBodyWriterTest, RequestCasesWriteTheirBody) {
    struct Case {
        std::string name;
        ZantryOrvelParameters parameters;
        std::optional<std::string> previous;
        std::string body;
    };
    // These fields come from the request itself and follow the snapshot's parameters, so each
    // expected body ends with them, or has only custom_params after them.
    const std::string tail =
        R"("session_id":"s1","bundle_id":"com.zantry.bowling","app_version":"1.4.0","platform":"android")";
    // The wire kind depends on the parameter: best_score is an integer, so "3.9" gives 3 and
    // "3e9", too large for 32 bits, is left out; games_count and days_since_install keep their
    // fraction; win_rate and level go out as quoted text. Empty values are omitted throughout.
    // Names without a field of their own go into custom_params, which is written as {} when all of
    // them are empty but is absent when none was given.
    const std::vector<Case> cases = {
        {"no previous id, no custom parameters",
         {{"games_count", "12"}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{"games_count":12,)" + tail +
             "}}"},
        {"previous id, number kinds",
         {{"games_count", "12.5"}, {"app_open_count", ""}},
         "old-id-0001",
         R"({"device_id":"dev-1234567","seed_id":"seed-1","previous_device_id":"old-id-0001","zo_params":{"games_count":12.5,)" +
             tail + "}}"},
        {"integer wire truncates toward zero",
         {{"best_score", "3.9"}, {"days_since_install", "-3.9"}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{"best_score":3,"days_since_install":-3.9,)" +
             tail + "}}"},
        {"integer wire leaves out what does not fit or parse",
         {{"best_score", "3e9"}, {"games_count", "abc"}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{)" + tail + "}}"},
        {"negative integer wire",
         {{"best_score", " -3.9 "}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{"best_score":-3,)" + tail +
             "}}"},
        {"string wire and empty strings",
         {{"win_rate", "0.5"}, {"zm_version", ""}, {"level", "7"}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{"win_rate":"0.5","level":"7",)" +
             tail + "}}"},
        {"custom parameters in order, empties omitted",
         {{"device_manufacturer", "Acme"}, {"my_flag", ""}, {"ad_network", "net"}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{)" + tail +
             R"(,"custom_params":{"device_manufacturer":"Acme","ad_network":"net"}}})"},
        {"custom parameters all empty",
         {{"my_flag", ""}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{)" + tail +
             R"(,"custom_params":{}}})"},
        {"transport-owned and backend-only names are not repeated",
         {{"bundle_id", "x"}, {"session_id", "y"}, {"seed_id", "z"}, {"games_count", "1"}},
         std::nullopt,
         R"({"device_id":"dev-1234567","seed_id":"seed-1","zo_params":{"games_count":1,)" + tail +
             "}}"},
    };
    for (const Case& c : cases) {
        HurlicConfigRequest request;
        // The parameters carry bundle_id, session_id and seed_id in the last case, and the
        // expected body shows that the values set here win.
        request.Snapshot = ZantryOrvelParamSnapshot(c.parameters);
        request.DeviceId = "dev-1234567";
        request.SeedId = "seed-1";
        request.PreviousDeviceId = c.previous;
        request.SessionId = "s1";
        request.BundleId = "com.zantry.bowling";
        request.AppVersion = "1.4.0";
        request.Platform = "android";
        // The whole text is compared, so the order of the fields is fixed by this test along with
        // their values.
        EXPECT_EQ(HurlicConfigRequestBodyWriter::Write(request), c.body) << c.name;
    }
}

// One fetcher against a loopback backend; the endpoint is set directly, so plain http.
class HurlicAnswerTest : public ::testing::Test {
protected:
    std::shared_ptr<HurlicHttpConfigFetcher> Fetcher() {
        // Skips TryCreate and TryResolve, which would refuse plain http as insecure, so neither
        // the switch nor the sign-out and device id checks play a part in these tests.
        HurlicConfigEndpoint endpoint;
        endpoint.RequestUri = server.Url(HurlicConfigEndpoint::RequestPath);
        endpoint.AuthorizationHeader = HurlicConfigEndpoint::BuildAuthorizationHeader("k-1");
        // The epoch is the current one at this moment, so an attempt is sent unless the test
        // advances the epoch afterwards.
        return std::make_shared<HurlicHttpConfigFetcher>(client, endpoint, R"({"device_id":"d"})",
                                                         AccountEpoch::Current(),
                                                         HurlicLegacyIdState::Sent);
    }
    ConfigFetchAttemptResult Fetch(HurlicHttpConfigFetcher& fetcher) {
        // The address, tag and cached text are filled with recognisable values, so that using any
        // of them would show up in the requests the server recorded.
        auto task = fetcher.FetchAsync("ignored", "etag", "cached", {});
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(env.PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    Testing::RemoteConfigTestEnvironment env;
    std::shared_ptr<::Engine::Http::Client> client = std::make_shared<::Engine::Http::Client>();
    // Last, so it stops (and its handler, which reads the members above, ends) before they go.
    LoopbackServer server;
};

TEST_F(HurlicAnswerTest, AnswersGiveACodeAResultAndAReport) {
    using R = HurlicAttemptResult;
    struct Case {
        std::string name;
        Reply reply;
        // The code the caller sees, which is often not the HTTP status: of these answers only the
        // last is an HTTP error, while the 400 and 502 rows arrive as successes.
        int64_t code;
        std::string body;
        std::string error;
        R result;
    };
    // The config travels as a JSON string inside the JSON answer. The raw literal keeps the
    // backslashes, and parsing the answer removes them, which leaves {"RcA":[{"x":1}]} as the
    // body.
    const std::string config = R"({\"RcA\":[{\"x\":1}]})";
    // A missing status counts as Ok, and both number and name are understood. A status that is not
    // recognised, such as 7 or the lower-case name, is refused with 400. An Ok answer whose config
    // text is missing or is no object gives EmptyConfig, whereas an object where text belongs
    // makes the whole answer Unreadable.
    const std::vector<Case> cases = {
        {"no status with a config", Reply::Text(R"({"remote_config_json":")" + config + R"("})"),
         200, R"({"RcA":[{"x":1}]})", "", R::Served},
        {"named ok status",
         Reply::Text(R"({"status":"ZO_REMOTE_CONFIG_GET_STATUS_OK","remote_config_json":"{}"})"),
         200, "{}", "", R::Served},
        {"spaces around the object are kept", Reply::Text(R"({"remote_config_json":"  {}  "})"),
         200, "  {}  ", "", R::Served},
        {"status 7", Reply::Text(R"({"status":7,"remote_config_json":"{}"})"), 400, "", "Unknown",
         R::UnknownStatus},
        {"unknown text status", Reply::Text(R"({"status":"remote_config_get_status_ok"})"), 400, "",
         "Unknown", R::UnknownStatus},
        {"invalid seed", Reply::Text(R"({"status":"REMOTE_CONFIG_GET_STATUS_INVALID_SEED_ID"})"),
         400, "", "InvalidSeedId", R::InvalidSeedId},
        {"invalid device", Reply::Text(R"({"status":2})"), 400, "", "InvalidDeviceId",
         R::InvalidDeviceId},
        {"an array config", Reply::Text(R"({"remote_config_json":"[]"})"), 502, "",
         "Empty Hurlic config.", R::EmptyConfig},
        {"a lone brace", Reply::Text(R"({"remote_config_json":"{"})"), 502, "",
         "Empty Hurlic config.", R::EmptyConfig},
        {"no config", Reply::Text(R"({"status":0})"), 502, "", "Empty Hurlic config.",
         R::EmptyConfig},
        {"an object in place of the text", Reply::Text(R"({"remote_config_json":{}})"), 502, "",
         "Unreadable Hurlic response.", R::Unreadable},
        {"not JSON", Reply::Text("<html>busy</html>"), 502, "", "Unreadable Hurlic response.",
         R::Unreadable},
        {"an HTTP error", Reply::Text("down", 503), 503, "", "Service Unavailable", R::HttpError},
    };
    for (const Case& c : cases) {
        // Each case sets the reply for the same path again and uses a new fetcher, so no result,
        // code or sync outcome carries over from the case before.
        server.On(HurlicConfigEndpoint::RequestPath, c.reply);
        auto fetcher = Fetcher();
        const ConfigFetchAttemptResult result = Fetch(*fetcher);
        EXPECT_EQ(result.ResponseCode, c.code) << c.name;
        EXPECT_EQ(result.ResponseBody, c.body) << c.name;
        EXPECT_EQ(result.ResponseError, c.error) << c.name;
        EXPECT_EQ(fetcher->LastAttemptResult(), c.result) << c.name;
        // A served answer sets the new tag, though it is empty, while a failure leaves it unset so
        // that it does not replace a stored one.
        EXPECT_EQ(result.NewEtag.has_value(), c.code == 200) << c.name;
        ConfigSyncOutcome sync;
        // These answers carry no sync data, yet a served one still yields an outcome to drain;
        // success alone decides.
        EXPECT_EQ(fetcher->TryDrainSyncOutcome(sync), c.code == 200) << c.name;

        // Undecided would write no fields by itself. The report has them because For turns the
        // decision into Selected when it is given a fetcher.
        const EventContextProperties report =
            HurlicFetchReport::For(D::Undecided, fetcher.get(), false).ToDictionary();
        EXPECT_EQ(std::get<std::string>(*report.Find("hurlic_result")), ToText(c.result)) << c.name;
        EXPECT_EQ(report.Contains("hurlic_http_code"), c.result == R::HttpError) << c.name;
        EXPECT_EQ(report.Contains("hurlic_duration_ms"), c.result != R::Served) << c.name;
    }
    // Each attempt posted the fetcher's own body with its key, and no entity tag.
    const auto seen = server.Requests();
    // One request per case: the fetcher does not retry by itself, not even after the 503.
    ASSERT_EQ(seen.size(), cases.size());
    for (const auto& s : seen) {
        EXPECT_EQ(s.method, "POST");
        EXPECT_EQ(s.body, R"({"device_id":"d"})");
        EXPECT_EQ(s.Header("Authorization"), "Basic ay0xOg==");
        EXPECT_FALSE(s.Header("If-None-Match"));
        // rfind with position 0 is a test for a prefix, so the charset may follow. A missing
        // header becomes an empty string and fails the check.
        EXPECT_EQ(s.Header("Content-Type").value_or("").rfind("application/json", 0), 0u);
    }
}

TEST_F(HurlicAnswerTest, TheSyncDataIsDrainedOnceAndSaysWhetherItWasRestored) {
    struct Case {
        // Raw JSON that is pasted into the answer, so a number stands bare and a name brings its
        // own quotes.
        std::string syncResult;
        bool restored;
    };
    // Restored is recognised as 2 or by its full name. The short name "RESTORED" is not known and
    // counts as not restored, without spoiling the rest of the answer.
    for (const Case& c : std::vector<Case>{{"2", true},
                                           {R"("ZO_PARAMS_SYNC_RESULT_RESTORED")", true},
                                           {"1", false},
                                           {R"("RESTORED")", false}}) {
        server.On(
            HurlicConfigEndpoint::RequestPath,
            Reply::Text(R"({"remote_config_json":"{}","user_id":"acct-9","zo_url":"u",)"
                        R"("zo_params_sync_data":{"sync_result":)" +
                        c.syncResult +
                        R"(,"latest_seed_id":"seed-9","latest_zo_params":)"
                        R"({"games_count":4,"level":"3","custom_params":{"a":1},"x":true}}})"));
        auto fetcher = Fetcher();
        Fetch(*fetcher);
        ConfigSyncOutcome sync;
        // ASSERT stops here on failure, since the checks below would read an outcome that was
        // never filled.
        ASSERT_TRUE(fetcher->TryDrainSyncOutcome(sync)) << c.syncResult;
        EXPECT_EQ(sync.Restored, c.restored) << c.syncResult;
        EXPECT_EQ(sync.SeedId, "seed-9");
        EXPECT_EQ(sync.AccountId, "acct-9");
        ASSERT_TRUE(sync.Echo);
        EXPECT_EQ(sync.Echo->Count(), 2u);  // custom_params and the bool are skipped
        EXPECT_FALSE(fetcher->TryDrainSyncOutcome(sync));
        // The diagnostics are a separate copy, so they still hold the count and the user id after
        // the outcome has been drained.
        EXPECT_EQ(fetcher->LastResponse().EchoedParameterCount, 2);
        EXPECT_EQ(fetcher->LastResponse().UserId, "acct-9");
    }
}

TEST_F(HurlicAnswerTest, EncodedAnswersAreDecodedAndTheirEncodingMeasured) {
    const std::string text = R"({"remote_config_json":"{\"a\":1}"})";
    // The upper-case "GZIP" checks that the header is lowered before it is compared, both for
    // decoding and for the metric.
    for (auto [header, format, measured] :
         {std::tuple{"GZIP", ::Engine::CompressionFormat::Gzip, ConfigContentEncoding::Gzip},
          std::tuple{"br", ::Engine::CompressionFormat::Brotli, ConfigContentEncoding::Br}}) {
        const auto bytes = ::Engine::Compression::Compress(
            format, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        server.On(HurlicConfigEndpoint::RequestPath,
                  Reply::Encoded(header, std::string(bytes.begin(), bytes.end())));
        auto fetcher = Fetcher();
        const ConfigFetchAttemptResult result = Fetch(*fetcher);
        EXPECT_EQ(result.ResponseCode, 200) << header;
        // The body equals the inner config text, so the answer was decompressed before parsing;
        // compressed bytes would have ended as Unreadable with 502.
        EXPECT_EQ(result.ResponseBody, R"({"a":1})") << header;
        EXPECT_EQ(result.RequestMetrics.ContentEncoding, measured) << header;
        EXPECT_EQ(result.RequestMetrics.HttpHeadersStatus, ConfigHttpHeadersStatus::Received);
        // Only presence is checked. On a loopback connection the time may well be 0 ms, which the
        // fetcher still records.
        EXPECT_TRUE(result.RequestMetrics.AppConfigTtfbMs.has_value());
    }
}

TEST_F(HurlicAnswerTest, AForgetAfterTheRequestWasBuiltSendsNothing) {
    // A reply that would be served is in place, so the request count of 0 shows that nothing was
    // sent, not that the server failed to answer.
    server.On(HurlicConfigEndpoint::RequestPath, Reply::Text(R"({"remote_config_json":"{}"})"));
    auto fetcher = Fetcher();
    // Has to come after Fetcher(), because a fetcher built later would carry the new epoch and
    // send its request.
    AccountEpoch::Advance();
    const ConfigFetchAttemptResult result = Fetch(*fetcher);
    EXPECT_EQ(result.ResponseCode, 409);
    EXPECT_EQ(result.ResponseError,
              "Not sent: the player was forgotten after this request was built.");
    EXPECT_EQ(fetcher->LastAttemptResult(), HurlicAttemptResult::SkippedAfterForget);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(HurlicFetchReportTest, ReportFieldsFollowTheDecisionAndTheAttempts) {
    // Undecided without a fetcher leaves the dictionary empty, even though fallbackUsed is true.
    EXPECT_TRUE(Keys(HurlicFetchReport::For(D::Undecided, nullptr, true).ToDictionary()).empty());
    // The fallback flag is true here as well but does not appear, as the fields after the decision
    // need an attempt.
    const auto direct =
        HurlicFetchReport::For(D::AwaitingCredentialAfterSignOut, nullptr, true).ToDictionary();
    EXPECT_EQ(Keys(direct), std::vector<std::string>{"hurlic_decision"});
    EXPECT_EQ(std::get<std::string>(*direct.Find("hurlic_decision")),
              "awaiting_credential_after_sign_out");

    // No attempt yet: only the decision.
    HurlicHttpConfigFetcher idle(nullptr, {}, "{}");
    // NoSeedId turns into Selected because a fetcher is given, and the attempt count of 0 then
    // stops the report after the decision. The fetcher may live on the stack here only because
    // FetchAsync, which needs a shared owner, is not called.
    EXPECT_EQ(Keys(HurlicFetchReport::For(D::NoSeedId, &idle, false).ToDictionary()),
              std::vector<std::string>{"hurlic_decision"});

    // The caller's values win.
    EventContextProperties data;
    data.Set("hurlic_decision", std::string("mine"));
    // On its own this report would write the text for Disabled under the same key; AppendTo finds
    // the key present and leaves it.
    HurlicFetchReport::For(D::Disabled, nullptr, false).AppendTo(data);
    EXPECT_EQ(std::get<std::string>(*data.Find("hurlic_decision")), "mine");

    struct Sync {
        bool restored;
        size_t echoed;
        bool applied;
        HurlicSyncState state;
    };
    // The last row differs from the first only in applied, which shows that discarding takes
    // precedence over restored.
    for (const Sync& s :
         std::vector<Sync>{{true, 1, true, HurlicSyncState::Restored},
                           {true, 0, true, HurlicSyncState::RestoredEmpty},
                           {false, 1, true, HurlicSyncState::Synced},
                           {true, 1, false, HurlicSyncState::DiscardedAfterForget}}) {
        ConfigSyncOutcome outcome;
        outcome.Restored = s.restored;
        ZantryOrvelParamEcho::Builder echo;
        // With echoed at 0 the echo is built with nothing in it, which covers the count check
        // behind RestoredEmpty.
        if (s.echoed) echo.Number("games_count", 1);
        outcome.Echo = echo.Build();
        // RecordSync depends only on its two arguments, so no fetcher is needed to check the
        // resulting state.
        HurlicFetchReport report = HurlicFetchReport::For(D::Selected, nullptr, false);
        report.RecordSync(outcome, s.applied);
        EXPECT_EQ(report.Sync(), s.state);
    }
}

TEST(HurlicTextsTest, ValuesOutsideTheirRangeReadAsTheFirstText) {
    // 12 is one past the last decision, InitSyncInFlight at 11, and the next line checks that 11
    // itself still has its own text.
    EXPECT_EQ(ToText(static_cast<D>(12)), "undecided");
    EXPECT_EQ(ToText(D::InitSyncInFlight), "init_sync_in_flight");
    EXPECT_EQ(ToText(static_cast<HurlicAttemptResult>(10)), "no_response");
    EXPECT_EQ(ToText(static_cast<HurlicLegacyIdState>(5)), "none");
    EXPECT_EQ(ToText(static_cast<HurlicSyncState>(5)), "none");
    // The input has 106 bytes, 6 before the x's and 100 of them. The first 80 are kept, so 74 x's
    // remain, and the line break and the tab each turn into a dot.
    EXPECT_EQ(HurlicHttpConfigFetcher::Prefix(std::string("ab\ncd\t") + std::string(100, 'x')),
              std::string("ab.cd.") + std::string(74, 'x'));
    EXPECT_EQ(HurlicHttpConfigFetcher::ToContentEncoding(std::string("x-gzip")),
              ConfigContentEncoding::Gzip);
    EXPECT_EQ(HurlicHttpConfigFetcher::ToContentEncoding(std::string("zstd")),
              ConfigContentEncoding::None);
    // Ok is no refusal, so it has no result of its own here and takes the default; RunAttempt does
    // not pass it in.
    EXPECT_EQ(HurlicHttpConfigFetcher::ToAttemptResult(HurlicConfigStatus::Ok),
              HurlicAttemptResult::UnknownStatus);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
