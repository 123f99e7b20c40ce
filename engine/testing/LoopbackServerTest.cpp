/*
 * Runs a scripted HTTP server on a local port and talks to it with a real httplib client, so both
 * ends of the connection are exercised. A test scripts replies by path with On, sends its
 * requests, then checks what the client received and what the server recorded. The later tests
 * cover replies that are cut, parked, delayed or sent over TLS. Each server lives only inside its
 * test, so its destructor must also end handlers that are still waiting.
 */
#include "engine/testing/LoopbackServer.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <thread>

namespace {

using Engine::Testing::LoopbackServer;
using namespace std::chrono_literals;

// The five second read timeout bounds a request whose reply never comes, so it fails instead of
// blocking the run.
httplib::Client ClientFor(const LoopbackServer& server) {
    httplib::Client c("127.0.0.1", server.port());
    c.set_read_timeout(5, 0);
    return c;
}

TEST(LoopbackServer, ServesScriptedRepliesAndRecordsRequests) {
    LoopbackServer server;
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.Url("/x"), "http://127.0.0.1:" + std::to_string(server.port()) + "/x");
    server.On("/hello", LoopbackServer::Reply::Text("hi", 201).Header("X-Test", "1"));
    // Bound to POST only, which is why the later GET of the same path gets a 404.
    server.On("POST", "/echo", [](const LoopbackServer::Seen& seen) {
        return LoopbackServer::Reply::Text("got " + seen.body);
    });
    auto c = ClientFor(server);
    // The query takes no part in matching: the reply scripted for "/hello" answers "/hello?q=1".
    auto r = c.Get("/hello?q=1", {{"X-Mine", "v"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 201);
    EXPECT_EQ(r->body, "hi");
    EXPECT_EQ(r->get_header_value("X-Test"), "1");
    auto p = c.Post("/echo", "abc", "text/plain");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->body, "got abc");
    auto missing = c.Get("/nothing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    auto wrongMethod = c.Get("/echo");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->status, 404);

    const auto seen = server.Requests();
    // Requests that ended in a 404 are recorded too: two answered and two unmatched make four.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].path, "/hello");
    EXPECT_EQ(seen[0].target, "/hello?q=1");
    // Sent as "X-Mine" and looked up in lower case, so the lookup must ignore case.
    EXPECT_EQ(seen[0].Header("x-mine"), "v");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, "abc");
}

TEST(LoopbackServer, BodiesAreSentAsScriptedWithoutRecompression) {
    LoopbackServer server;
    // The explicit length counts two binary bytes plus the four of " raw". They only begin like
    // gzip and cannot be unpacked.
    server.On("/enc", LoopbackServer::Reply::Encoded("gzip", std::string("\x1f\x8b raw", 6)));
    // The lambda is called on the spot, so On receives a finished Reply and not a handler. 100
    // bytes in chunks of 10 make ten pieces.
    server.On("/trickle", [] {
        auto r = LoopbackServer::Reply::Text(std::string(100, 'z'));
        r.chunkSize = 10;
        r.chunkDelay = 1ms;
        return r;
    }());
    auto c = ClientFor(server);
    // Without this the client would try to unpack the gzip body, and the raw bytes could not be
    // compared.
    c.set_decompress(false);
    auto r = c.Get("/enc", {{"Accept-Encoding", "br, gzip"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("Content-Encoding"), "gzip");
    EXPECT_EQ(r->body, std::string("\x1f\x8b raw", 6));
    auto t = c.Get("/trickle", {{"Accept-Encoding", "br, gzip"}});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->body, std::string(100, 'z'));
}

TEST(LoopbackServer, CutBodyAndHangFailOnTheClientSide) {
    LoopbackServer server;
    LoopbackServer::Reply cut = LoopbackServer::Reply::Text(std::string(1000, 'c'));
    cut.cutHalfway = true;
    server.On("/cut", cut);
    LoopbackServer::Reply hang;
    hang.hang = true;
    server.On("/hang", hang);

    auto c = ClientFor(server);
    auto r = c.Get("/cut");
    EXPECT_FALSE(r);  // the announced length never arrived

    httplib::Client slow("127.0.0.1", server.port());
    // The second argument is in microseconds: 100000 is a tenth of a second.
    slow.set_read_timeout(0, 100000);
    EXPECT_FALSE(slow.Get("/hang"));
    // The hanging handler is still parked; destroying the server must release it.
}

TEST(LoopbackServer, ReleaseAllEndsDelaysAtOnce) {
    LoopbackServer server;
    LoopbackServer::Reply slow = LoopbackServer::Reply::Text("late");
    slow.delay = 60s;
    server.On("/slow", slow);
    // Waits until the request has been recorded, so the release comes while the client is waiting
    // for its reply.
    std::thread releaser([&] {
        while (server.RequestCount() == 0) std::this_thread::sleep_for(1ms);
        server.ReleaseAll();
    });
    auto c = ClientFor(server);
    auto r = c.Get("/slow");  // would time out after 5 s if the delay were not released
    // Joined before the ASSERT, which returns from the test on failure; destroying a thread that
    // is still joinable ends the process.
    releaser.join();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "late");
}

TEST(LoopbackServer, DestroyedAtOnceAfterCreationStillStops) {
    // A server that is never used must not hang its destruction.
    for (int i = 0; i < 20; ++i) LoopbackServer server;
}

}  // namespace

namespace {

TEST(LoopbackServer, TlsModeServesHttpsWithTheTestsCertificate) {
    const auto certificate = LoopbackServer::TlsCertificate::SelfSigned();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(certificate.certificatePem.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);
    EXPECT_NE(certificate.privateKeyPem.find("PRIVATE KEY-----"), std::string::npos);
    // A second call must yield another certificate, not a shared one.
    EXPECT_NE(LoopbackServer::TlsCertificate::SelfSigned().certificatePem,
              certificate.certificatePem);

    LoopbackServer server(certificate);
    EXPECT_EQ(server.Url("/x").rfind("https://127.0.0.1:", 0), 0u);
    server.On("/x", LoopbackServer::Reply::Text("secure"));
    httplib::SSLClient client("127.0.0.1", server.port());
    // No authority vouches for a self-signed certificate, so the client would refuse the
    // connection with verification on.
    client.enable_server_certificate_verification(false);
    auto res = client.Get("/x");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "secure");
    EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
