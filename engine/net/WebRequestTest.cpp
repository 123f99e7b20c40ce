/*
 * Tests WebRequest against a loopback server, with frames stepped by hand. Network answers arrive
 * on real time, but their results reach a request only when world.Step drains the main-thread
 * context, so the helpers alternate steps with short sleeps. The cases cover decoding, the frame
 * boundary, request bodies, error mapping, aborting and dropping a request. Most run the request
 * inside a routine through RunInRoutine; the others call SendWebRequest directly to control the
 * frames themselves.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Engine;
using Engine::Testing::LoopbackServer;
using namespace std::chrono_literals;

// Has no behaviour of its own; it only gives the tests a component to start routines on.
class Host : public Component {};

class WebRequests : public ::testing::Test {
protected:
    WebRequests() {
        RegisterSysHooks();
        // The queue is static and outlives a fixture, so it is emptied before and after each test;
        // a completion left by one test would otherwise be counted or run in the next.
        MainThreadContext::Clear();
    }
    ~WebRequests() override { MainThreadContext::Clear(); }

    // Frames with real time between them, so the network can answer.
    template <class Pred>
    bool StepUntil(Pred pred) {
        // The bound turns a lost answer into a failed assertion instead of an endless loop.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!pred() && std::chrono::steady_clock::now() < end) {
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so a condition met by the very last step still counts.
        return pred();
    }

    // Runs one request to its end inside a routine, the way game and SDK code do.
    void RunInRoutine(const std::shared_ptr<WebRequest>& request) {
        bool finished = false;
        // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
        // parameters in its frame, while captures would stay in the lambda object, which is gone
        // when this helper returns. The flag is passed by reference so that this function can
        // watch it.
        auto routine = [](std::shared_ptr<WebRequest> r, bool& done) -> Routine {
            co_await r->SendWebRequest();
            done = true;
        };
        host->StartCoroutine(routine(request, finished));
        ASSERT_TRUE(StepUntil([&] { return finished; }));
        EXPECT_TRUE(request->isDone());
    }

    LoopbackServer server;
    Testing::TestWorld world;
    // Initialised last, because members are built in declaration order and world is then already
    // in place.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(WebRequests, GetInARoutine) {
    std::string gz(64, '\0');
    {
        // A gzip body: the web request decodes it.
        const std::string text =
            "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";
        z_stream z;
        // Zeroed allocator fields make zlib use its default allocation functions.
        std::memset(&z, 0, sizeof z);
        // The window bits of 31 are 15 for the largest window plus 16 for a gzip wrapper instead
        // of a zlib one, matching the Content-Encoding sent below.
        deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        // Room for the worst case, so a single deflate call with Z_FINISH can write the whole
        // stream.
        gz.resize(deflateBound(&z, text.size()) + 32);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        z.avail_in = static_cast<uInt>(text.size());
        z.next_out = reinterpret_cast<Bytef*>(gz.data());
        z.avail_out = static_cast<uInt>(gz.size());
        deflate(&z, Z_FINISH);
        // avail_out now holds the unused space; subtracting it leaves just the compressed bytes.
        gz.resize(gz.size() - z.avail_out);
        deflateEnd(&z);
    }
    server.On(
        "/hotspot-detect.html",
        LoopbackServer::Reply::Encoded("gzip", gz).Header("Date", "Tue, 15 Nov 1994 08:12:31 GMT"));
    auto request = WebRequest::Get(server.Url("/hotspot-detect.html"));
    request->SetRequestHeader("X-Probe", "1");
    EXPECT_FALSE(request->isDone());
    RunInRoutine(request);
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_TRUE(request->error().empty());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(),
              "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>");
    // The count is of decoded bytes, not of the gzip bytes sent over the network.
    EXPECT_EQ(request->downloadedBytes(), request->text().size());
    // Asked in lower case although the server sent "Date": header names match without regard to
    // case.
    EXPECT_EQ(request->GetResponseHeader("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_FALSE(request->GetResponseHeader("X-Absent"));
    EXPECT_EQ(server.Requests().back().Header("X-Probe"), "1");
}

TEST_F(WebRequests, ResultsLandOnlyWhenTheFrameDrainsTheContext) {
    server.On("/x", LoopbackServer::Reply::Text("x"));
    auto request = WebRequest::Get(server.Url("/x"));
    request->SendWebRequest();
    // However long the network takes, nothing changes between frames.
    const auto end = std::chrono::steady_clock::now() + 20s;
    // Waits without stepping the world, so the completion is posted but cannot run yet.
    while (MainThreadContext::PendingCount() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    // Shows that the answer has come in, which gives meaning to the check that the request is
    // still not done.
    ASSERT_EQ(MainThreadContext::PendingCount(), 1u);
    EXPECT_FALSE(request->isDone());
    world.Step();
    EXPECT_TRUE(request->isDone());
}

TEST_F(WebRequests, HeadPostAndForm) {
    // Echoes method, content type and body, so that one comparison checks all three as the server
    // saw them.
    server.On("*", [](const LoopbackServer::Seen& seen) {
        return LoopbackServer::Reply::Text(
                   seen.method + "|" + seen.Header("Content-Type").value_or("") + "|" + seen.body)
            .Header("Date", "Wed, 21 Oct 2015 07:28:00 GMT");
    });
    auto head = WebRequest::Head(server.Url("/"));
    RunInRoutine(head);
    EXPECT_EQ(head->result(), WebRequest::Result::Success);
    // A HEAD answer carries headers only, even though the handler builds a text for it.
    EXPECT_TRUE(head->text().empty());
    EXPECT_EQ(head->GetResponseHeader("Date"), "Wed, 21 Oct 2015 07:28:00 GMT");

    auto json =
        WebRequest::Post(server.Url("/privacy_request"), "{\"a\":\"é\"}", "application/json");
    RunInRoutine(json);
    // The body is sent unchanged, with "é" as raw UTF-8; only form fields are percent-encoded.
    EXPECT_EQ(json->text(), "POST|application/json|{\"a\":\"é\"}");

    auto form = WebRequest::PostForm(server.Url("/form"), {{"name", "a b&c"}, {"v", "1=2"}});
    RunInRoutine(form);
    // Inside the values the space, '&' and '=' are escaped, while the '&' between fields and the
    // '=' after each name stay plain.
    EXPECT_EQ(form->text(), "POST|application/x-www-form-urlencoded|name=a+b%26c&v=1%3D2");
}

TEST_F(WebRequests, FailuresComeBackAsResultsWithText) {
    server.On("/missing", LoopbackServer::Reply::Text("nope", 404));
    LoopbackServer::Reply hang;
    hang.hang = true;
    server.On("/hang", hang);

    auto missing = WebRequest::Get(server.Url("/missing"));
    RunInRoutine(missing);
    EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->responseCode(), 404);
    // An error status still delivers its body.
    EXPECT_EQ(missing->text(), "nope");

    auto slow = WebRequest::Get(server.Url("/hang"));
    // One second, well within the 20 seconds StepUntil allows, so the request's own timeout ends
    // the wait.
    slow->timeout = 1;
    RunInRoutine(slow);
    EXPECT_EQ(slow->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(slow->error(), "Request timeout");

    // Relies on nothing listening on port 1 of the loopback address, so the connection is refused.
    auto refused = WebRequest::Get("http://127.0.0.1:1/");
    RunInRoutine(refused);
    EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(refused->error(), "Cannot connect to destination host");
}

TEST_F(WebRequests, AbortEndsAtOnceAndLateAnswersAreIgnored) {
    LoopbackServer::Reply slow = LoopbackServer::Reply::Text("late");
    slow.delay = 100ms;
    server.On("/slow", slow);
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SendWebRequest();
    world.Step();
    request->Abort();
    // No step lies between Abort and this check: the request ends without waiting for a frame.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    world.Step(5);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(request->text().empty());

    // Dropped while in flight: the posted completion finds nothing and does no harm.
    std::weak_ptr<WebRequest> weak;
    {
        auto dropped = WebRequest::Get(server.Url("/slow"));
        dropped->SendWebRequest();
        weak = dropped;
    }
    // Expiry shows that neither the client nor the pending continuation owns the request; the
    // operation returned by SendWebRequest was a temporary and is already gone.
    EXPECT_TRUE(weak.expired());
    world.Step(3);
}

}  // namespace
