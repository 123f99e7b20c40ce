#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/net/HttpHeaders.h"
#include "engine/sys/CancellationToken.h"

namespace Engine::Http {

// When the response task completes: after the whole body, or as soon as the headers are
// in (the body then streams through Response::content).
enum class Completion { ContentRead, HeadersRead };

inline constexpr std::chrono::milliseconds DefaultTimeout{100000};

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;
    // Covers the whole exchange, body included; 0 takes the client's (0 there:
    // DefaultTimeout, so a silent server never holds a request for ever).
    std::chrono::milliseconds timeout{0};
    CancellationToken cancellation;
    Completion completion = Completion::ContentRead;
    // Decode br, gzip and deflate bodies by the first Content-Encoding value, and send
    // "Accept-Encoding: br, gzip, deflate" unless a header of that name is given.
    bool decompress = false;
    // Bound on the body, raw and decoded; unset takes the client's.
    std::optional<size_t> maxResponseBytes;
    // Redirects are followed within the request's origin (scheme, host, port) only; a
    // redirect elsewhere is the answer. When set, it is followed too, but without the
    // request's headers and body (a POST goes on as a GET). https never goes on to http.
    bool followCrossOriginRedirects = false;
};

}  // namespace Engine::Http
