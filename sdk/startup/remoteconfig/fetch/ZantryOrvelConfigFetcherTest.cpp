/*
 * Drives the fetcher and the HTTP stack against a loopback server, so that real requests, headers
 * and bodies are checked rather than mocks. The fixture's Fetch helper blocks on the asynchronous
 * call and hands back its result; tests that need the task itself call FetchAsync directly. The
 * warm-up test builds its own stacks and watches both the completion flag and the engine log,
 * since the warm-up hands no task back to its caller.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Compression.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/remoteconfig/fetch/HttpExceptions.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelInitHttpStack.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Engine::Testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using namespace std::chrono_literals;

// Compresses text into the raw bytes a server would send, kept in a std::string because a reply
// body takes one.
std::string Encode(::Engine::CompressionFormat format, const std::string& text) {
    auto bytes = ::Engine::Compression::Compress(
        format, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return std::string(bytes.begin(), bytes.end());
}

// Tells whether the stored exception is an E or derives from it. A null pointer and an exception
// of another type both give false, and message is written only on a match.
template <class E>
bool Holds(std::exception_ptr error, std::string* message = nullptr) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const E& e) {
        if (message) *message = e.what();
        return true;
    } catch (...) {
    }
    return false;
}

class ConfigFetcherTest : public ::testing::Test {
protected:
    ConfigFetchAttemptResult Fetch(const std::string& path, const std::string& storedEtag = "",
                                   const std::string& cachedJson = "",
                                   ::Engine::CancellationToken token = {}) {
        auto task = fetcher.FetchAsync(server.Url(path), storedEtag, cachedJson, token);
        // The wait is bounded so that a hung fetch fails the test instead of blocking the whole
        // run.
        if (!task.Wait(10s)) {
            ADD_FAILURE() << "the fetch did not end";
            return {};
        }
        return task.Result();
    }

    // Declaration order matters: stack must be built before fetcher, whose initializer takes the
    // client from it. Destruction runs in reverse, so sdk outlives the others.
    Core::Testing::SdkCoreTestEnvironment sdk;
    LoopbackServer server;
    ZantryOrvelInitHttpStack stack{""};
    ZantryOrvelConfigFetcher fetcher{stack.Client()};
};

TEST_F(ConfigFetcherTest, AFirstTaggedAnswerBringsItsTag) {
    server.On("/api/settings", Reply::Text(R"({"a":1})").Header("ETag", "\"v1\""));
    // The route is registered without the query, yet the query must still arrive in the request
    // target checked below.
    const ConfigFetchAttemptResult result = Fetch("/api/settings?x=1");
    EXPECT_EQ(result.ResponseCode, 200);
    EXPECT_EQ(result.ResponseBody, R"({"a":1})");
    EXPECT_EQ(result.ResponseError, "OK");
    // The quotes belong to the tag and must be kept, as it is later sent back unchanged.
    EXPECT_EQ(result.NewEtag, "\"v1\"");
    EXPECT_TRUE(result.RequestMetrics.EtagPresent);
    // A tag is present but nothing was stored to compare it with, so it does not count as changed.
    EXPECT_FALSE(result.RequestMetrics.EtagChanged);
    EXPECT_EQ(result.RequestMetrics.HttpHeadersStatus, ConfigHttpHeadersStatus::Received);
    EXPECT_TRUE(result.RequestMetrics.AppConfigTtfbMs.has_value());
    EXPECT_TRUE(result.RequestMetrics.ResponseBodyReadMs.has_value());
    EXPECT_FALSE(result.TransportException);

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/api/settings?x=1");
    // This header comes from the default headers of the stack's client; the fetcher does not add
    // it.
    EXPECT_EQ(seen[0].Header("Accept-Encoding"), "br, gzip, deflate");
    EXPECT_FALSE(seen[0].Header("If-None-Match"));
}

TEST_F(ConfigFetcherTest, EntityTagsDecideBetweenTheCacheAndANewBody) {
    server.On("/same", Reply::Text("", 304));
    server.On("/changed", Reply::Text("new").Header("ETag", "W/\"v2\""));
    server.On("/untagged", Reply::Text("plain"));

    // The stored tag goes out exactly as stored; 304 answers the cached document.
    const auto same = Fetch("/same", "W/\"abc\"", "cached");
    EXPECT_EQ(server.Requests()[0].Header("If-None-Match"), "W/\"abc\"");
    EXPECT_EQ(same.ResponseCode, 200);
    EXPECT_EQ(same.ResponseBody, "cached");
    EXPECT_EQ(same.ResponseError, "");
    // A 304 brings no new tag, even though the result reads as a 200.
    EXPECT_FALSE(same.NewEtag);
    EXPECT_TRUE(same.RequestMetrics.ConfigFrom304);

    // The same 304 with no cached document must not be turned into a 200 with an empty body.
    const auto noCache = Fetch("/same", "W/\"abc\"", "");
    EXPECT_EQ(noCache.ResponseCode, 304);
    EXPECT_EQ(noCache.ResponseBody, "");
    EXPECT_FALSE(noCache.RequestMetrics.ConfigFrom304);

    const auto changed = Fetch("/changed", "W/\"abc\"", "cached");
    EXPECT_EQ(changed.ResponseBody, "new");
    EXPECT_EQ(changed.NewEtag, "W/\"v2\"");
    EXPECT_TRUE(changed.RequestMetrics.EtagChanged);

    // A 200 without a tag counts as neither present nor changed, although a tag was stored.
    const auto untagged = Fetch("/untagged", "W/\"abc\"", "cached");
    EXPECT_FALSE(untagged.NewEtag);
    EXPECT_FALSE(untagged.RequestMetrics.EtagChanged);
    EXPECT_FALSE(untagged.RequestMetrics.EtagPresent);
}

TEST_F(ConfigFetcherTest, CompressedBodiesAreDecodedByTheirFirstEncoding) {
    const std::string document = R"({"RcGameConfig":[{"level":3}]})";
    struct Case {
        const char* path;
        const char* header;
        ::Engine::CompressionFormat format;
        // The encoding expected in the metrics, which can differ from the format the body is
        // really compressed with.
        ConfigContentEncoding measured;
    };
    // The /both case shows that difference: its body is gzip only and must still decode, while the
    // metric reports Br because "br" appears in the header. The /upper case covers the
    // lower-casing of header values.
    for (const Case& c :
         {Case{"/gzip", "gzip", ::Engine::CompressionFormat::Gzip, ConfigContentEncoding::Gzip},
          Case{"/upper", "GZIP", ::Engine::CompressionFormat::Gzip, ConfigContentEncoding::Gzip},
          Case{"/br", "br", ::Engine::CompressionFormat::Brotli, ConfigContentEncoding::Br},
          Case{"/both", "gzip, br", ::Engine::CompressionFormat::Gzip, ConfigContentEncoding::Br},
          Case{"/deflate", "deflate", ::Engine::CompressionFormat::Deflate,
               ConfigContentEncoding::Deflate}}) {
        server.On(c.path, Reply::Encoded(c.header, Encode(c.format, document)));
        const auto result = Fetch(c.path);
        EXPECT_EQ(result.ResponseCode, 200) << c.path;
        EXPECT_EQ(result.ResponseBody, document) << c.path;
        EXPECT_EQ(result.RequestMetrics.ContentEncoding, c.measured) << c.path;
    }
}

TEST_F(ConfigFetcherTest, NetworkFailuresAnswerNoConnection) {
    // The server breaks off partway through this body. The part that did arrive must not leak into
    // the result, which is why ResponseBody is expected to be empty.
    Reply cutReply = Reply::Text(std::string(4096, 'x'));
    cutReply.cutHalfway = true;
    server.On("/cut", cutReply);
    const auto cut = Fetch("/cut");
    EXPECT_EQ(cut.ResponseCode, 408);
    EXPECT_EQ(cut.ResponseError, "No/Poor internet connection.");
    EXPECT_EQ(cut.ResponseBody, "");
    EXPECT_TRUE(cut.TransportException);

    // Nothing listens on port 1 of the loopback address.
    auto task = fetcher.FetchAsync("http://127.0.0.1:1/api/settings", "", "", {});
    ASSERT_TRUE(task.Wait(10s));
    const auto refused = task.Result();
    EXPECT_EQ(refused.ResponseCode, 408);
    // A refused connection must surface as HttpRequestException, one of the types the retry policy
    // accepts for another attempt.
    EXPECT_TRUE(Holds<HttpRequestException>(refused.TransportException));
    EXPECT_EQ(refused.RequestMetrics.HttpHeadersStatus, ConfigHttpHeadersStatus::Faulted);
    // No response was ever received, so the encoding keeps its initial value.
    EXPECT_EQ(refused.RequestMetrics.ContentEncoding, ConfigContentEncoding::None);

    // No address configured: the request fails at once and is no network failure.
    auto none = fetcher.FetchAsync("/api/settings?bundle_id=x", "", "", {});
    ASSERT_TRUE(none.Wait(10s));
    EXPECT_EQ(none.Result().ResponseCode, 408);
    // The result carries the same 408, so only the exception type tells this case from a real
    // network failure.
    EXPECT_FALSE(Holds<HttpRequestException>(none.Result().TransportException));
}

TEST_F(ConfigFetcherTest, CancellingDuringTheBodyReadEndsTheReadAtOnce) {
    Reply slow = Reply::Text(std::string(64, 'y'));
    // The body is held back for 5 seconds, longer than the 3 second wait after the cancel. The
    // test can therefore pass only if cancelling ends the read early.
    slow.bodyDelay = 5s;
    server.On("/slow", slow);
    ::Engine::CancellationTokenSource source;
    auto task = fetcher.FetchAsync(server.Url("/slow"), "", "", source.Token());
    // Cancel once the headers are in.
    for (int i = 0; i < 5000 && server.RequestCount() == 0; ++i) std::this_thread::sleep_for(1ms);
    // A recorded request does not mean that the client has its headers yet. The pause gives them
    // time to arrive, because the message expected below belongs to a cancelled body read.
    std::this_thread::sleep_for(100ms);
    source.Cancel();
    ASSERT_TRUE(task.Wait(3s));
    const auto result = task.Result();
    EXPECT_EQ(result.ResponseCode, 408);
    std::string message;
    EXPECT_TRUE(Holds<::Engine::OperationCanceledException>(result.TransportException, &message));
    EXPECT_EQ(message, "The response body read was cancelled.");
    server.ReleaseAll();
}

// Three stacks run in turn: one called twice, a second on the same server, and one that cannot
// connect. Request and log counts add up across stacks, so the later expectations build on the
// earlier ones.
TEST(InitHttpStack, WarmsUpOncePerStack) {
    Core::Testing::SdkCoreTestEnvironment sdk;
    LoopbackServer server;
    server.On("/api/health-check", Reply::Text("ok"));
    {
        ZantryOrvelInitHttpStack stack(server.Url("/api/health-check"));
        stack.TryPrewarmOnce();
        stack.TryPrewarmOnce();
        // The flag is set before the line is logged: wait for both.
        for (int i = 0; i < 5000 && !(stack.PrewarmCompleted() &&
                                      sdk.engineLog->Count("Prewarm completed: 200") > 0);
             ++i)
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(stack.PrewarmCompleted());
        EXPECT_EQ(server.RequestCount(), 1u);
        EXPECT_EQ(server.Requests()[0].method, "HEAD");
        EXPECT_EQ(sdk.engineLog->Count("Prewarm completed: 200"), 1u);
        stack.Reset();
        EXPECT_FALSE(stack.PrewarmCompleted());
        // The stack made this client itself, so Reset drops it.
        EXPECT_FALSE(stack.Client());
    }
    ZantryOrvelInitHttpStack next(server.Url("/api/health-check"));
    next.TryPrewarmOnce();
    // Waits for a count of 2 because the first stack has already logged this line once.
    for (int i = 0; i < 5000 && sdk.engineLog->Count("Prewarm completed: 200") < 2; ++i)
        std::this_thread::sleep_for(1ms);
    // No separate wait for the flag is needed, as it is set before the line is logged.
    EXPECT_TRUE(next.PrewarmCompleted());
    EXPECT_EQ(server.RequestCount(), 2u);

    ZantryOrvelInitHttpStack failing("http://127.0.0.1:1/api/health-check");
    failing.TryPrewarmOnce();
    for (int i = 0; i < 5000 && sdk.engineLog->Count("Prewarm failed (non-fatal): ") == 0; ++i)
        std::this_thread::sleep_for(1ms);
    // A failed warm-up leaves only a log line; the flag stays down and nothing is thrown to the
    // caller.
    EXPECT_FALSE(failing.PrewarmCompleted());
    EXPECT_EQ(sdk.engineLog->Count("Prewarm failed (non-fatal): "), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
