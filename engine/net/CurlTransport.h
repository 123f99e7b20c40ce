#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpError.h"

namespace Engine::Http::detail {

// The one I/O thread behind every Client: a curl multi handle driving all transfers.
class CurlTransport {
public:
    static CurlTransport& Shared();
    // True from the moment the shared transport starts to stop (the engine's shutdown, or
    // its destruction at exit): requests started from then on fail at once as cancelled.
    static bool IsShutDown();
    Task<Response> Start(Request request, const ClientOptions& options, uint64_t clientId);
    void CancelClient(uint64_t clientId);
    // Refuses new requests, finishes those in flight as cancelled and joins the I/O thread.
    void Stop();

    ~CurlTransport();

private:
    CurlTransport();
    struct Impl;
    // Shared so that callbacks outliving the transport (a cancellation token, a body
    // reader) hold it weakly and find it gone.
    std::shared_ptr<Impl> impl_;
};

enum class RedirectDecision { Follow, Keep, Refuse };
struct RedirectPlan {
    RedirectDecision decision = RedirectDecision::Keep;  // Keep: the redirect is the answer
    std::string url;                                     // the location, made absolute
    bool leavesOrigin = false;
    std::string reason;  // why it is refused
};
// What a redirect from `from` to `location` does: https never goes on to anything else,
// only http and https are followed, and another origin only when the request allows it.
RedirectPlan PlanRedirect(const std::string& from, const std::string& location,
                          bool crossOriginAllowed);

// How a libcurl result code reads as an error kind.
ErrorKind ErrorKindFromCurlCode(int code);

}  // namespace Engine::Http::detail
