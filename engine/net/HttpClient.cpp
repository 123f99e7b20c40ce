#include "engine/net/HttpClient.h"

#include <atomic>

#include "engine/net/CurlTransport.h"
#include "engine/sys/Tasks.h"

namespace Engine::Http {

namespace {
std::atomic<uint64_t> nextClientId{1};
}

Client::Client(ClientOptions options) : options_(std::move(options)), id_(nextClientId++) {
    detail::CurlTransport::Shared();
}

Client::~Client() {
    CancelPendingRequests();
}

std::shared_ptr<Client> Client::Shared() {
    // The transport is built first so that it outlives this client at exit.
    detail::CurlTransport::Shared();
    static std::shared_ptr<Client> client = std::make_shared<Client>();
    return client;
}

Task<Response> Client::SendAsync(Request request) {
    if (detail::CurlTransport::IsShutDown()) {
        Response r;
        r.error = ErrorKind::Cancelled;
        r.errorMessage = "The HTTP transport has shut down.";
        return Tasks::FromResult(std::move(r));
    }
    return detail::CurlTransport::Shared().Start(std::move(request), options_, id_);
}

void Client::CancelPendingRequests() {
    if (detail::CurlTransport::IsShutDown()) return;
    detail::CurlTransport::Shared().CancelClient(id_);
}

}  // namespace Engine::Http
