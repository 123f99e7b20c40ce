#pragma once

#include <cstdint>
#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpError.h"

namespace Engine::Http::detail {

// The one I/O thread behind every Client: a curl multi handle driving all transfers.
class CurlTransport {
public:
    static CurlTransport& Shared();
    // True once the shared transport was destroyed at process exit: a client that outlives
    // it (a static one destroyed later) must not reach it any more.
    static bool IsShutDown();
    Task<Response> Start(Request request, const ClientOptions& options, uint64_t clientId);
    void CancelClient(uint64_t clientId);

    ~CurlTransport();

private:
    CurlTransport();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// How a libcurl result code reads as an error kind.
ErrorKind ErrorKindFromCurlCode(int code);

}  // namespace Engine::Http::detail
