#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using namespace Engine;

// Built before the client so that it is torn down after the transport closed its
// connections at exit.
Testing::LoopbackServer& Server() {
    static Testing::LoopbackServer server(true);
    static const bool scripted = [] {
        server.On("/ping", Testing::LoopbackServer::Reply::Text("pong"));
        return true;
    }();
    (void)scripted;
    return server;
}

// One GET over a kept-alive loopback connection: request out, response in, task complete.
void BM_LoopbackGetRoundTrip(benchmark::State& state) {
    auto& server = Server();
    Http::Client client;
    Http::Request request;
    request.url = server.Url("/ping");
    for (auto _ : state) {
        auto task = client.SendAsync(request);
        task.Wait();
        if (task.Result().body != "pong") state.SkipWithError("unexpected answer");
    }
}
BENCHMARK(BM_LoopbackGetRoundTrip)->UseRealTime();

// A refused connection on loopback: how soon the failure comes back.
void BM_RefusedConnection(benchmark::State& state) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    Http::Client client;
    Http::Request request;
    request.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
    for (auto _ : state) {
        auto task = client.SendAsync(request);
        task.Wait();
        if (task.Result().error != Http::ErrorKind::ConnectionRefused)
            state.SkipWithError("expected a refusal");
    }
    ::close(fd);
}
BENCHMARK(BM_RefusedConnection)->UseRealTime();

}  // namespace
