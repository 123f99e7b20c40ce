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
    detail::CurlTransport::Shared();
    // Never destroyed: a pool thread may still ask for it while statics are torn down at exit.
    // The transport's own shutdown cancels what is in flight.
    static auto* client = new std::shared_ptr<Client>(std::make_shared<Client>());
    return *client;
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
