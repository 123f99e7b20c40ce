/*
 * Runs the HTTP client against an in-process loopback server and checks what the caller gets back,
 * what the server saw, or both. A typical test registers routes with On, sends through the
 * fixture's Send or Get, then reads Requests() to see what crossed the wire. Tests that need other
 * client options, a second server or a raw socket build their own beside the fixture. Waits on
 * tasks are bounded by kLong, so a completion that does not come fails the test instead of hanging
 * it. Redirect planning, curl code mapping, entity tags and header lookup are tested as plain
 * calls without a network.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <brotli/encode.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using namespace Engine;
using namespace Engine::Http;
using Engine::Testing::LoopbackServer;
using namespace std::chrono_literals;

constexpr auto kLong = 20s;  // bound for waits that should end much sooner

// Compresses in one deflate call. windowBits picks the wrapping as well as the window: 15 gives
// the zlib form, 15 + 16 gives gzip, and -15 gives raw deflate with no header or checksum.
std::string Zlib(const std::string& data, int windowBits) {
    z_stream z;
    // Zeroing leaves zalloc, zfree and opaque null, which deflateInit2 reads as a request for
    // zlib's default allocator.
    std::memset(&z, 0, sizeof z);
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the worst case for this stream, so Z_FINISH can complete in a single call
    // without a loop that grows the buffer.
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    // The cast only satisfies the pointer type of next_in; deflate reads the input and does not
    // write to it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // avail_out is now the unused tail of the buffer, so what remains after the subtraction is the
    // compressed size.
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

std::string Brotli(const std::string& data) {
    // As with deflateBound above, the output buffer is sized for the worst case before
    // compressing.
    std::string out(BrotliEncoderMaxCompressedSize(data.size()) + 16, '\0');
    // Goes in as the capacity of the buffer and comes back as the number of bytes written, which
    // the resize below relies on.
    size_t size = out.size();
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, data.size(),
                          reinterpret_cast<const uint8_t*>(data.data()), &size,
                          reinterpret_cast<uint8_t*>(out.data()));
    out.resize(size);
    return out;
}

// Repetitive text of 6890 bytes: 500 entries of 11 fixed characters plus 1390 digits. It
// compresses well, so a body left encoded cannot be mistaken for the decoded one.
std::string Sample() {
    std::string s;
    for (int i = 0; i < 500; ++i) s += "{\"entry\":" + std::to_string(i) + "},";
    return s;
}

// A TCP socket bound to a free loopback port (in `addr`), or -1.
int BoundLoopbackSocket(sockaddr_in& addr) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    // The port stays zero, which lets the kernel choose a free one; getsockname then writes the
    // chosen port back into addr.
    addr = sockaddr_in{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The order matters: the port is known only once bind has succeeded, and the short circuit
    // skips getsockname when it has not.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor and has to close it. The socket is bound but not listening,
    // so a caller that wants connections must call listen itself.
    return fd;
}

// gtest builds a new fixture for each test, so routes and recorded requests do not carry over from
// one test to the next.
class HttpClientTest : public ::testing::Test {
protected:
    // Blocks until the response is there. It takes the request by value, so a test can pass the
    // same one again after changing a field.
    Response Send(Request request) {
        auto task = client.SendAsync(std::move(request));
        if (!task.Wait(kLong)) {
            // ADD_FAILURE rather than ASSERT, because a fatal assertion needs a function returning
            // void. The made-up response lets the caller go on without reading an unfinished task.
            ADD_FAILURE() << "no answer within the test's bound";
            return Response{ErrorKind::Network, "no answer"};
        }
        return task.Result();
    }
    Response Get(const std::string& path) {
        Request r;
        r.url = server.Url(path);
        return Send(std::move(r));
    }

    // Declared before the client so that it is destroyed after it: the client's destructor cancels
    // what is in flight while the server still exists.
    LoopbackServer server;
    Client client;
};

TEST_F(HttpClientTest, EntityTagsGive200Then304) {
    server.On("/settings", [](const LoopbackServer::Seen& seen) {
        // A request without the header does not match and falls through to the 200, which is how
        // the first Get receives its tag.
        if (seen.Header("If-None-Match") == "\"v1\"") {
            LoopbackServer::Reply r;
            r.status = 304;
            return r;
        }
        return LoopbackServer::Reply::Text("{\"a\":1}").Header("ETag", "\"v1\"");
    });
    Response first = Get("/settings");
    ASSERT_TRUE(first.succeeded()) << first.errorMessage;
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.reasonPhrase, "OK");
    EXPECT_EQ(first.body, "{\"a\":1}");
    ASSERT_TRUE(first.ETag());
    // The tag keeps its quotes, and weakness is a separate flag; ToString puts the two together
    // again for the If-None-Match below.
    EXPECT_EQ(first.ETag()->tag, "\"v1\"");
    EXPECT_FALSE(first.ETag()->isWeak);

    Request again;
    again.url = server.Url("/settings");
    again.headers.Add("If-None-Match", first.ETag()->ToString());
    Response second = Send(again);
    // succeeded() speaks of the exchange, not of the status: a 304 is a complete answer and
    // carries no error kind.
    ASSERT_TRUE(second.succeeded());
    EXPECT_EQ(second.status, 304);
    EXPECT_EQ(second.reasonPhrase, "Not Modified");
    EXPECT_TRUE(second.body.empty());

    // A weak stored tag goes out exactly as stored.
    Request weak;
    weak.url = server.Url("/settings");
    weak.headers.Add("If-None-Match", "W/\"abc\"");
    // The route compares with the strong form, so this gets a 200 again. The response is ignored,
    // as the check is on the header the server received.
    Send(weak);
    EXPECT_EQ(server.Requests().back().Header("If-None-Match"), "W/\"abc\"");
}

TEST_F(HttpClientTest, EncodedBodiesAreDecodedWhenAsked) {
    const std::string data = Sample();
    struct Case {
        const char* path;
        const char* encoding;
        std::string body;
    };
    // The bodies really are in the named encoding, apart from /first-wins: its header lists gzip
    // and br while the body is gzip alone, so the decoder has to go by the first name. The two
    // deflate rows share a header, so the decoder must tell raw from wrapped by the data.
    const std::vector<Case> cases = {
        {"/gzip", "gzip", Zlib(data, 15 + 16)},
        {"/xgzip", "x-gzip", Zlib(data, 15 + 16)},
        {"/br", "br", Brotli(data)},
        {"/deflate", "deflate", Zlib(data, -15)},      // raw, as the remote service sends
        {"/deflate-zlib", "deflate", Zlib(data, 15)},  // the wrapped form of the standard
        {"/first-wins", "gzip, br", Zlib(data, 15 + 16)},
        {"/identity", "identity", data},
    };
    for (const auto& c : cases)
        server.On(c.path, LoopbackServer::Reply::Encoded(c.encoding, c.body));
    for (const auto& c : cases) {
        Request r;
        r.url = server.Url(c.path);
        r.decompress = true;
        Response decoded = Send(r);
        ASSERT_TRUE(decoded.succeeded()) << c.path << ": " << decoded.errorMessage;
        EXPECT_EQ(decoded.body, data) << c.path;
        // Decoding changes the body but leaves the header in place, so Content-Encoding still
        // tells how the body travelled and not how it is held now.
        EXPECT_EQ(decoded.headers.Get("Content-Encoding"), c.encoding) << c.path;
        EXPECT_EQ(server.Requests().back().Header("Accept-Encoding"), "br, gzip, deflate");

        // The same request with the flag off has to return the compressed bytes exactly as the
        // server sent them.
        r.decompress = false;
        EXPECT_EQ(Send(r).body, c.body) << c.path;  // untouched unless asked
    }

    server.On("/broken", LoopbackServer::Reply::Encoded("gzip", "not gzip at all"));
    Request broken;
    broken.url = server.Url("/broken");
    broken.decompress = true;
    // A body that does not decode is an error of its own kind; the raw bytes are not passed off as
    // a successful result.
    EXPECT_EQ(Send(broken).error, ErrorKind::Decoding);
}

TEST_F(HttpClientTest, TimeOutAgainstAServerThatNeverAnswers) {
    LoopbackServer::Reply hang;
    hang.hang = true;
    server.On("/hang", hang);
    Request r;
    r.url = server.Url("/hang");
    // A hundredth of kLong, so the response is expected from the request's own time-out well
    // before the bound in Send.
    r.timeout = 200ms;
    Response response = Send(r);
    EXPECT_EQ(response.error, ErrorKind::Timeout);
    EXPECT_FALSE(response.errorMessage.empty());
}

TEST_F(HttpClientTest, RefusedConnectionFailsAsRefusedNotByTimeOut) {
    // A bound socket that does not listen: the port is ours and every connect is refused.
    sockaddr_in addr{};
    const int fd = BoundLoopbackSocket(addr);
    ASSERT_GE(fd, 0);
    Request r;
    r.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
    r.timeout = 30s;  // far longer than the test runs: a refusal must not wait for it
    // The socket is closed after the answer and not before, since closing it would free the port
    // for another process to listen on.
    Response response = Send(r);
    ::close(fd);
    EXPECT_EQ(response.error, ErrorKind::ConnectionRefused);
}

TEST_F(HttpClientTest, HeadersFirstCompletesBeforeASlowBody) {
    LoopbackServer::Reply slow = LoopbackServer::Reply::Text(Sample());
    // Longer than kLong as well: if ReleaseAll did not let the body go, the wait on the rest would
    // fail after 20 seconds instead of passing late.
    slow.bodyDelay = 60s;  // held until released below
    server.On("/slow", slow);
    Request r;
    r.url = server.Url("/slow");
    // The task completes once the headers are in, and the body is then read through content
    // instead of the body string.
    r.completion = Completion::HeadersRead;
    Response head = Send(r);
    ASSERT_TRUE(head.succeeded()) << head.errorMessage;
    EXPECT_EQ(head.status, 200);
    ASSERT_TRUE(head.content);
    EXPECT_FALSE(head.content->IsComplete());
    EXPECT_EQ(head.content->bytesReceived(), 0u);
    // Started while the server still holds the body back, so it has to be pending. That shows the
    // read waits for data instead of returning an empty end.
    auto rest = head.content->ReadToEndAsync();
    EXPECT_FALSE(rest.IsCompleted());
    server.ReleaseAll();
    ASSERT_TRUE(rest.Wait(kLong));
    EXPECT_TRUE(rest.Result().succeeded());
    EXPECT_EQ(rest.Result().data, Sample());
}

TEST_F(HttpClientTest, CancelInTheMiddleOfABody) {
    // 4000 bytes in chunks of 100 are 40 chunks, and at 50 ms apart they take about two seconds,
    // which leaves room to cancel while the body is still arriving.
    LoopbackServer::Reply trickle = LoopbackServer::Reply::Text(std::string(4000, 'b'));
    trickle.chunkSize = 100;
    trickle.chunkDelay = 50ms;
    server.On("/trickle", trickle);
    CancellationTokenSource cts;
    Request r;
    r.url = server.Url("/trickle");
    r.completion = Completion::HeadersRead;
    r.cancellation = cts.Token();
    Response head = Send(r);
    ASSERT_TRUE(head.succeeded());
    // Waiting for one piece first proves that the body had begun, so the cancel below falls within
    // it and not before it.
    auto first = head.content->ReadAsync();
    ASSERT_TRUE(first.Wait(kLong));
    EXPECT_FALSE(first.Result().data.empty());
    EXPECT_FALSE(first.Result().end);
    // Issued before the cancel so that a pending read is what gets interrupted. It has to complete
    // with an error and not stay open.
    auto rest = head.content->ReadToEndAsync();
    cts.Cancel();
    ASSERT_TRUE(rest.Wait(kLong));
    EXPECT_EQ(rest.Result().error, ErrorKind::Cancelled);
    // Fewer than 4000 bytes over both reads shows that the transfer was cut short, not merely
    // labelled as cancelled after it had finished.
    EXPECT_LT(first.Result().data.size() + rest.Result().data.size(), 4000u);

    // Aborting the body itself does the same.
    Request again = r;
    // The copy carries the token cancelled above. Without clearing it, the new request would end
    // as cancelled before Abort is reached.
    again.cancellation = {};
    Response head2 = Send(again);
    ASSERT_TRUE(head2.succeeded());
    auto pending = head2.content->ReadToEndAsync();
    head2.content->Abort();
    ASSERT_TRUE(pending.Wait(kLong));
    EXPECT_EQ(pending.Result().error, ErrorKind::Cancelled);
}

// Covers three moments: a token that fires while the headers are awaited, a client destroyed under
// its request, and a token cancelled before the send.
TEST_F(HttpClientTest, CancelBeforeTheHeadersAndWhenTheClientGoesAway) {
    LoopbackServer::Reply hang;
    hang.hang = true;
    server.On("/hang", hang);
    CancellationTokenSource cts;
    Request r;
    r.url = server.Url("/hang");
    r.cancellation = cts.Token();
    auto task = client.SendAsync(r);
    cts.CancelAfter(20ms);
    ASSERT_TRUE(task.Wait(kLong));
    EXPECT_EQ(task.Result().error, ErrorKind::Cancelled);

    Request plain;
    plain.url = server.Url("/hang");
    // Declared outside the block so that the task outlives its client and its result can be read
    // after the destructor has run.
    Task<Response> orphan;
    {
        // Its destructor cancels by client id, so requests of the fixture's own client are not
        // touched.
        Client shortLived;
        orphan = shortLived.SendAsync(plain);
    }
    ASSERT_TRUE(orphan.Wait(kLong));
    EXPECT_EQ(orphan.Result().error, ErrorKind::Cancelled);

    cts.Cancel();
    auto already = client.SendAsync(r);  // token already cancelled: never sent
    ASSERT_TRUE(already.Wait(kLong));
    EXPECT_EQ(already.Result().error, ErrorKind::Cancelled);
}

TEST_F(HttpClientTest, BodiesOverTheBoundAreRefused) {
    server.On("/big", LoopbackServer::Reply::Text(std::string(5000, 'x')));
    // 4 MiB of zeros shrink about a thousandfold, to a few kilobytes. The compressed form is well
    // under the 64 KiB bound set below, so only a limit applied to decoded bytes can catch it.
    server.On("/bomb",
              LoopbackServer::Reply::Encoded("gzip", Zlib(std::string(4u << 20, '\0'), 15 + 16)));
    Request big;
    big.url = server.Url("/big");
    big.maxResponseBytes = 1000;
    EXPECT_EQ(Send(big).error, ErrorKind::TooLarge);

    Request bomb;
    bomb.url = server.Url("/bomb");
    bomb.decompress = true;
    bomb.maxResponseBytes = 64 * 1024;  // the compressed body fits, its decoding does not
    Response r = Send(bomb);
    EXPECT_EQ(r.error, ErrorKind::TooLarge);
    // What was decoded before the bound was passed is dropped, so a caller does not get a
    // truncated body along with the error.
    EXPECT_TRUE(r.body.empty());

    // The bound is inclusive: 5000 bytes pass a limit of 5000, while a limit of 1000 refused the
    // same body above.
    big.maxResponseBytes = 5000;  // exactly the size: fine
    EXPECT_TRUE(Send(big).succeeded());
}

TEST_F(HttpClientTest, BodyCutHalfwayIsALostConnection) {
    LoopbackServer::Reply cut = LoopbackServer::Reply::Text(std::string(10000, 'c'));
    cut.cutHalfway = true;
    server.On("/cut", cut);
    Response whole = Get("/cut");
    EXPECT_EQ(whole.error, ErrorKind::ConnectionLost);
    // A response awaited as a whole drops the partial body. The headers-first request below goes
    // the other way and keeps the 5000 bytes that came through.
    EXPECT_TRUE(whole.body.empty());

    Request r;
    r.url = server.Url("/cut");
    r.completion = Completion::HeadersRead;
    Response head = Send(r);
    // The headers arrived intact, so the head is a success; the loss shows up later, in the result
    // of the read.
    ASSERT_TRUE(head.succeeded());
    auto rest = head.content->ReadToEndAsync();
    ASSERT_TRUE(rest.Wait(kLong));
    EXPECT_EQ(rest.Result().error, ErrorKind::ConnectionLost);
    EXPECT_EQ(rest.Result().data.size(), 5000u);  // what did arrive is still handed out
}

TEST_F(HttpClientTest, MethodsHeadersAndBodiesGoOutAsGiven) {
    // The wildcard route answers whatever the path and echoes method and body, so one comparison
    // of the response checks both as the server saw them.
    server.On("*", [](const LoopbackServer::Seen& seen) {
        return LoopbackServer::Reply::Text(seen.method + " " + seen.body);
    });
    Request post;
    post.method = "POST";
    post.url = server.Url("/push-analytics-v2");
    post.body = std::string(5000, 'p');  // large enough that curl would ask for 100-continue
    post.headers.Add("Content-Type", "application/json");
    post.headers.Add("Authorization", "Basic a2V5Og==");
    Response r = Send(post);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.body, "POST " + post.body);
    const auto seen = server.Requests().back();
    EXPECT_EQ(seen.Header("Authorization"), "Basic a2V5Og==");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    // With an Expect header, curl would hold the body back until the server sent an interim answer
    // or a wait ran out.
    EXPECT_FALSE(seen.Header("Expect"));

    Request head;
    head.method = "HEAD";
    head.url = server.Url("/time");
    Response h = Send(head);
    // A HEAD answer has no body even when its headers announce a length, so the client must finish
    // without waiting for one.
    ASSERT_TRUE(h.succeeded());
    EXPECT_EQ(h.status, 200);
    EXPECT_TRUE(h.body.empty());
    EXPECT_EQ(server.Requests().back().method, "HEAD");

    // Copies the POST with its headers and 5000-byte body, so the method name is the one thing
    // that differs on the wire.
    Request put = post;
    put.method = "PUT";
    EXPECT_EQ(Send(put).body, "PUT " + post.body);
}

TEST_F(HttpClientTest, RedirectsAreFollowedToTheFinalAnswer) {
    server.On("/old", [this](const LoopbackServer::Seen&) {
        LoopbackServer::Reply r;
        r.status = 302;
        r.Header("Location", server.Url("/new"));
        return r;
    });
    server.On("/new", LoopbackServer::Reply::Text("moved here").Header("ETag", "\"n\""));
    Request r;
    r.url = server.Url("/old");
    // Headers-first makes this stricter: the task must not complete on the headers of the 302,
    // since those are not the final answer.
    r.completion = Completion::HeadersRead;
    Response head = Send(r);
    ASSERT_TRUE(head.succeeded());
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.Get("ETag"), "\"n\"");
    // Headers of the intermediate hop are discarded. If they were merged, the Location of the 302
    // would still be visible here.
    EXPECT_FALSE(head.headers.Contains("Location"));
    auto body = head.content->ReadToEndAsync();
    ASSERT_TRUE(body.Wait(kLong));
    EXPECT_EQ(body.Result().data, "moved here");
}

// A second server under another host name ("localhost" never leaves the machine): what
// the first one's redirects may carry there.
TEST_F(HttpClientTest, RedirectsToAnotherHostCarryNeitherHeadersNorBody) {
    LoopbackServer other;
    other.On("*", [](const LoopbackServer::Seen& seen) {
        return LoopbackServer::Reply::Text("other " + seen.method + " [" + seen.body + "]");
    });
    const std::string elsewhere = "http://localhost:" + std::to_string(other.port());
    // Builds a handler for a given status and target. The inner lambda captures both by value
    // because it is called long after this function has returned.
    const auto redirect = [](int status, std::string location) {
        return [status, location](const LoopbackServer::Seen&) {
            LoopbackServer::Reply r;
            r.status = status;
            r.Header("Location", location);
            return r;
        };
    };
    server.On("/302", redirect(302, elsewhere + "/found"));
    server.On("/307", redirect(307, elsewhere + "/temporary"));
    // A relative Location resolves against the request's URL, so it stays on the same origin and
    // needs no opt-in.
    server.On("/same", redirect(307, "/here"));
    server.On("/here", [](const LoopbackServer::Seen& seen) {
        return LoopbackServer::Reply::Text("same " + seen.method + " [" + seen.body + "]");
    });
    // Gives the request a body and a key header whose arrival, or absence, can be checked on
    // either server.
    const auto request = [&](const std::string& path, bool optIn) {
        Request r;
        r.method = "POST";
        r.url = server.Url(path);
        r.body = "secret=1";
        r.headers.Add("X-Api-Key", "k-123");
        r.followCrossOriginRedirects = optIn;
        return r;
    };

    // Not opted in: the redirect itself is the answer and the other host hears nothing.
    Response kept = Send(request("/302", false));
    ASSERT_TRUE(kept.succeeded()) << kept.errorMessage;
    EXPECT_EQ(kept.status, 302);
    EXPECT_EQ(kept.headers.Get("Location"), elsewhere + "/found");
    // The status alone would not show whether a request had gone out and been ignored; the count
    // on the second server does.
    EXPECT_EQ(other.RequestCount(), 0u);

    // Opted in: followed, as a bare GET.
    for (const char* path : {"/302", "/307"}) {
        SCOPED_TRACE(path);
        Response r = Send(request(path, true));
        ASSERT_TRUE(r.succeeded()) << r.errorMessage;
        // A 307 normally repeats the method and body, but across origins it too is turned into a
        // GET with an empty body.
        EXPECT_EQ(r.body, "other GET []");
        const auto seen = other.Requests().back();
        EXPECT_FALSE(seen.Header("X-Api-Key"));
        EXPECT_TRUE(seen.body.empty());
    }

    // The same origin keeps a 307's method, body and headers.
    Response same = Send(request("/same", false));
    ASSERT_TRUE(same.succeeded()) << same.errorMessage;
    EXPECT_EQ(same.body, "same POST [secret=1]");
    EXPECT_EQ(server.Requests().back().Header("X-Api-Key"), "k-123");
}

TEST_F(HttpClientTest, RedirectsOffHttpAreRefused) {
    server.On("/file", [](const LoopbackServer::Seen&) {
        LoopbackServer::Reply r;
        r.status = 302;
        r.Header("Location", "file:///etc/passwd");
        return r;
    });
    Request r;
    r.url = server.Url("/file");
    // Opting in removes the origin check as a possible cause, so the refusal has to come from the
    // scheme of the target.
    r.followCrossOriginRedirects = true;
    // Unlike a cross-origin redirect without opt-in, which comes back as a successful 302, a
    // target outside http and https is an error.
    EXPECT_EQ(Send(r).error, ErrorKind::InvalidRequest);
}

TEST(HttpRedirects, PlansCompareOriginsWithoutRegardToCase) {
    using Engine::Http::detail::PlanRedirect;
    using Engine::Http::detail::RedirectDecision;
    // url is what the plan should hold for Follow and Keep. For Refuse it is left empty and not
    // compared; the plan must give a reason instead.
    struct Case {
        const char* from;
        const char* location;
        bool optIn;
        RedirectDecision decision;
        const char* url;
    };
    // Going from https to http is refused even with the opt-in, however the schemes are spelled.
    // "b?x=1" against /v1/a replaces the last path segment and gives /v1/b?x=1, with the scheme in
    // lower case and the host as written. Port 443 equals no port for https, whereas http to
    // https, or a port of 8080, makes another origin and is kept without the opt-in.
    const Case cases[] = {
        {"Https://api.test/a", "http://api.test/b", true, RedirectDecision::Refuse, ""},
        {"HTTPS://api.test/a", "HTTP://api.test/b", true, RedirectDecision::Refuse, ""},
        {"https://api.test/a", "http://other.test/b", true, RedirectDecision::Refuse, ""},
        {"HTTPS://API.test/v1/a", "b?x=1", false, RedirectDecision::Follow,
         "https://API.test/v1/b?x=1"},
        {"https://api.test:443/a", "https://API.TEST/b", false, RedirectDecision::Follow,
         "https://API.TEST/b"},
        {"https://api.test/a", "https://cdn.test/b", false, RedirectDecision::Keep,
         "https://cdn.test/b"},
        {"https://api.test/a", "https://cdn.test/b", true, RedirectDecision::Follow,
         "https://cdn.test/b"},
        {"http://api.test/a", "https://api.test/a", false, RedirectDecision::Keep,
         "https://api.test/a"},
        {"http://api.test/a", "http://api.test:8080/a", false, RedirectDecision::Keep,
         "http://api.test:8080/a"},
        {"http://api.test/a", "ftp://api.test/a", true, RedirectDecision::Refuse, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.location);
        const auto plan = PlanRedirect(c.from, c.location, c.optIn);
        EXPECT_EQ(plan.decision, c.decision);
        if (c.decision == RedirectDecision::Refuse)
            EXPECT_FALSE(plan.reason.empty());
        else
            EXPECT_EQ(plan.url, c.url);
    }
}

TEST_F(HttpClientTest, HeadersThatCouldSplitTheRequestAreRefused) {
    server.On("*", LoopbackServer::Reply::Text("ok"));
    struct Case {
        std::string name;
        std::string value;
    };
    // The first three values hold a line break or a NUL, which could end the field early. The
    // explicit length of 3 keeps the NUL, where a plain literal would stop at "a". The last three
    // names are not tokens: a space, a colon, and nothing at all.
    const Case cases[] = {
        {"X-Note", "a\r\nX-Injected: yes"},
        {"X-Note", "a\nb"},
        {"X-Note", std::string("a\0b", 3)},
        {"X Note", "a"},
        {"X-Note:", "a"},
        {"", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Request r;
        r.url = server.Url("/h");
        r.headers.Add(c.name, c.value);
        const Response response = Send(r);
        EXPECT_EQ(response.error, ErrorKind::InvalidRequest);
        EXPECT_FALSE(response.errorMessage.empty());
    }
    // Default headers come from the client and not from the request, so this checks that they pass
    // through the same validation.
    ClientOptions options;
    options.defaultHeaders.Add("X-Default", "v\r\nX-Injected: yes");
    Client withDefaults(options);
    Request r;
    r.url = server.Url("/h");
    auto task = withDefaults.SendAsync(r);
    ASSERT_TRUE(task.Wait(kLong));
    EXPECT_EQ(task.Result().error, ErrorKind::InvalidRequest);
    // Read before the valid request below is sent: zero shows that the refusals happened without
    // anything reaching the server.
    EXPECT_EQ(server.RequestCount(), 0u);

    Request fine;
    fine.url = server.Url("/h");
    fine.headers.Add("X-Note", "tabs\tand spaces are fine");
    EXPECT_TRUE(Send(fine).succeeded());
}

// A server of a few lines that answers with an obsolete folded header over many lines.
TEST_F(HttpClientTest, FoldedResponseHeadersAreJoined) {
    sockaddr_in addr{};
    const int fd = BoundLoopbackSocket(addr);
    ASSERT_GE(fd, 0);
    // Listening before the thread starts lets the kernel queue the connection, so it does not
    // matter whether the client connects before accept is called.
    ASSERT_EQ(::listen(fd, 1), 0);
    constexpr int kLines = 5000;
    std::thread peer([fd] {
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) return;
        std::string in;
        char buf[4096];
        // One recv may return just part of the request, so reading goes on until the blank line
        // that ends the headers.
        while (in.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            in.append(buf, static_cast<size_t>(n));
        }
        // A line that starts with a tab continues the field before it, so the 5000 numbered lines
        // all belong to X-Folded.
        std::string out = "HTTP/1.1 200 OK\r\nX-Folded: first\r\n";
        for (int i = 0; i < kLines; ++i) out += "\t" + std::to_string(i) + "\r\n";
        out += "X-After: yes\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        size_t sent = 0;
        while (sent < out.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the whole test process. send may also take less than it is
            // offered, hence the running offset.
            const ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(c);
    });
    Request r;
    r.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
    Response response = Send(r);
    // Joined ahead of the assertions: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable terminates the process.
    peer.join();
    ::close(fd);
    ASSERT_TRUE(response.succeeded()) << response.errorMessage;
    // Each fold collapses to a single space, so the value begins "first 0 1 2" and ends with 4999.
    std::string expected = "first";
    for (int i = 0; i < kLines; ++i) expected += " " + std::to_string(i);
    EXPECT_EQ(response.headers.Get("X-Folded"), expected);
    // The field after the fold must come out on its own, neither swallowed by the joined value nor
    // lost.
    EXPECT_EQ(response.headers.Get("X-After"), "yes");
    EXPECT_EQ(response.body, "ok");
}

TEST_F(HttpClientTest, TlsIsRequiredForHttps) {
    // The loopback server speaks plain HTTP: a TLS handshake with it must fail, not
    // fall back.
    server.On("/x", LoopbackServer::Reply::Text("plain"));
    Request r;
    r.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/x";
    // Shorter than kLong, so a handshake that got stuck would come back as Timeout and fail the
    // comparison with Tls.
    r.timeout = 10s;
    EXPECT_EQ(Send(r).error, ErrorKind::Tls);
}

TEST_F(HttpClientTest, ProxySettingSendsEverythingThroughTheProxy) {
    // The loopback server plays the proxy: the request names a host that is never resolved.
    server.On("*", LoopbackServer::Reply::Text("via proxy"));
    ClientOptions options;
    // An empty path leaves just the scheme, host and port, the form that the proxy option takes.
    options.proxy = server.Url("");
    Client proxied(options);
    Request r;
    r.url = "http://analytics.example.test/push";
    auto task = proxied.SendAsync(r);
    ASSERT_TRUE(task.Wait(kLong));
    ASSERT_TRUE(task.Result().succeeded()) << task.Result().errorMessage;
    EXPECT_EQ(task.Result().body, "via proxy");
    const auto seen = server.Requests().back();
    // A request sent to a proxy names the full URL in its request line, where a direct one would
    // carry just /push. Host still names the target and not the proxy.
    EXPECT_EQ(seen.target, "http://analytics.example.test/push");
    EXPECT_EQ(seen.Header("Host"), "analytics.example.test");
}

TEST_F(HttpClientTest, ManyRequestsAtOnceOnTheOneIoThread) {
    LoopbackServer::Reply slow = LoopbackServer::Reply::Text("slow");
    slow.delay = 100ms;
    server.On("/slow", slow);
    server.On("/fast", LoopbackServer::Reply::Text("fast"));
    std::vector<Task<Response>> tasks;
    // Even indexes ask for /fast and odd ones for /slow, six of each, so quick answers can
    // overtake slow ones that were sent before them.
    for (int i = 0; i < 12; ++i) {
        Request r;
        r.url = server.Url(i % 2 ? "/slow" : "/fast");
        tasks.push_back(client.SendAsync(r));
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        ASSERT_TRUE(tasks[i].Wait(kLong));
        // Checked by index and not by order of arrival: a response delivered to the wrong task
        // would show the other text.
        EXPECT_EQ(tasks[i].Result().body, i % 2 ? "slow" : "fast");
    }
}

TEST_F(HttpClientTest, UnsupportedSchemesAreRejected) {
    Request r;
    r.url = "file:///etc/passwd";
    EXPECT_EQ(Send(r).error, ErrorKind::InvalidRequest);
    r.url = "not a url";
    // Only failure is required here; which kind a malformed URL produces is left open.
    EXPECT_NE(Send(r).error, ErrorKind::None);
}

// Several curl codes share one kind: an unresolved host and an unresolved proxy both give
// NameNotResolved, and both TLS codes give Tls. Too many redirects has no kind of its own and
// falls to Network.
TEST(HttpErrors, CurlCodesMapToKinds) {
    using Engine::Http::detail::ErrorKindFromCurlCode;
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_OK), ErrorKind::None);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_OPERATION_TIMEDOUT), ErrorKind::Timeout);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_COULDNT_CONNECT), ErrorKind::ConnectionRefused);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_COULDNT_RESOLVE_HOST), ErrorKind::NameNotResolved);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_COULDNT_RESOLVE_PROXY), ErrorKind::NameNotResolved);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_PEER_FAILED_VERIFICATION), ErrorKind::Tls);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_SSL_CONNECT_ERROR), ErrorKind::Tls);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_PARTIAL_FILE), ErrorKind::ConnectionLost);
    EXPECT_EQ(ErrorKindFromCurlCode(CURLE_TOO_MANY_REDIRECTS), ErrorKind::Network);
}

TEST(EntityTag, ParsesStrongAndWeakTagsOnly) {
    struct Case {
        const char* raw;
        bool valid;
        const char* tag;
        bool weak;
    };
    // Spaces around the tag are tolerated, and a W/ prefix moves into the flag. An empty quoted
    // tag is valid, while a missing quote or a quote inside the tag is not.
    for (const Case& c :
         {Case{"\"abc\"", true, "\"abc\"", false}, Case{" W/\"abc\" ", true, "\"abc\"", true},
          Case{"\"\"", true, "\"\"", false}, Case{"abc", false, "", false},
          Case{"W/abc", false, "", false}, Case{"\"a\"b\"", false, "", false},
          Case{"", false, "", false}}) {
        auto parsed = EntityTag::Parse(c.raw);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.raw;
        // The rejected rows end here, as there is no value to read; the ASSERT above has already
        // confirmed that this was expected.
        if (!parsed) continue;
        EXPECT_EQ(parsed->tag, c.tag);
        EXPECT_EQ(parsed->isWeak, c.weak);
    }
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator of macro arguments.
    EXPECT_EQ((EntityTag{"\"x\"", true}).ToString(), "W/\"x\"");
}

TEST(HttpHeaders, CaseInsensitiveLookupKeepsOrderAndValues) {
    Headers h;
    h.Add("Content-Encoding", "gzip");
    h.Add("content-encoding", "br");
    h.Add("X-Odd", "  spaced  ");
    // With two fields of the same name, Get returns the one added first, while GetAll gives both
    // in the order they were added.
    EXPECT_EQ(h.Get("CONTENT-ENCODING"), "gzip");
    EXPECT_EQ(h.GetAll("Content-Encoding"), (std::vector<std::string>{"gzip", "br"}));
    // Values are stored as given; the surrounding spaces are not trimmed.
    EXPECT_EQ(h.Get("x-odd"), "  spaced  ");
    // Replaces both fields, although they were added with different spellings, and leaves a single
    // one.
    h.Set("Content-Encoding", "deflate");
    EXPECT_EQ(h.GetAll("content-encoding"), (std::vector<std::string>{"deflate"}));
    h.Remove("X-ODD");
    EXPECT_FALSE(h.Contains("X-Odd"));
}

}  // namespace

namespace {

TEST(HttpClientTlsTest, AnExtraTrustedRootIsTrustedAndVerificationStaysOn) {
    const auto certificate = LoopbackServer::TlsCertificate::SelfSigned();
    LoopbackServer server(certificate);
    server.On("/hello", LoopbackServer::Reply::Text("over tls"));
    // Takes the client as a parameter because the same request is repeated with different trust
    // settings, and the outcome should depend on those alone.
    const auto get = [&server](Client& client, const std::string& url) {
        Request request;
        request.url = url;
        auto task = client.SendAsync(std::move(request));
        EXPECT_TRUE(task.Wait(kLong));
        return task.Result();
    };

    ClientOptions trusting;
    trusting.extraTrustedRootPem = certificate.certificatePem;
    Client trusted(trusting);
    const Response ok = get(trusted, server.Url("/hello"));
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "over tls");

    // The system roots alone do not know it; another root does not either.
    Client plain;
    EXPECT_EQ(get(plain, server.Url("/hello")).error, ErrorKind::Tls);
    ClientOptions other;
    // A second call makes a different certificate, so this client has an extra root, just not the
    // one that the server presents.
    other.extraTrustedRootPem = LoopbackServer::TlsCertificate::SelfSigned().certificatePem;
    Client wrong(other);
    EXPECT_EQ(get(wrong, server.Url("/hello")).error, ErrorKind::Tls);
    // The name is still checked: the certificate is for 127.0.0.1, not localhost.
    const std::string byName = "https://localhost:" + std::to_string(server.port()) + "/hello";
    EXPECT_EQ(get(trusted, byName).error, ErrorKind::Tls);
    // Only the first request was counted: the three failed handshakes ended before any HTTP was
    // sent.
    EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
