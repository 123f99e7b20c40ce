#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpHeaders.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/sys/Task.h"

namespace Engine::Http {

struct ClientOptions {
    // "http://host:port"; empty sends directly (proxy variables of the environment are
    // not consulted).
    std::string proxy;
    // Added to every request unless it carries a header of the same name.
    Headers defaultHeaders;
    std::chrono::milliseconds timeout{0};
    size_t maxResponseBytes = 32u << 20;
    int maxRedirects = 10;
    // A certificate (PEM) trusted as a root in addition to the system's; verification of
    // the peer and its name stays on. Tests use it for their own loopback server.
    std::string extraTrustedRootPem;
};

// An HTTP client over libcurl. All clients share one I/O thread that runs every request
// at once; responses complete on the pool. TLS peers are always verified; only http and
// https are spoken, redirects stay on the request's origin unless it allows more, and an
// https request is never redirected to http.
class Client {
public:
    explicit Client(ClientOptions options = {});
    // Cancels the requests still in flight.
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // One client for the whole process (the engine's web request uses it).
    static std::shared_ptr<Client> Shared();

    // Never faults: every failure is a Response with an error kind.
    Task<Response> SendAsync(Request request);
    void CancelPendingRequests();
    const ClientOptions& options() const { return options_; }

private:
    ClientOptions options_;
    uint64_t id_;
};

}  // namespace Engine::Http
