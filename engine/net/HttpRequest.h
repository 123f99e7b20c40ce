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

struct Request {
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string body;
    // Covers the whole exchange, body included; 0 takes the client's (0 there: none).
    std::chrono::milliseconds timeout{0};
    CancellationToken cancellation;
    Completion completion = Completion::ContentRead;
    // Decode br, gzip and deflate bodies by the first Content-Encoding value, and send
    // "Accept-Encoding: br, gzip, deflate" unless a header of that name is given.
    bool decompress = false;
    // Bound on the body, raw and decoded; unset takes the client's.
    std::optional<size_t> maxResponseBytes;
};

}  // namespace Engine::Http
