#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpError.h"
#include "engine/sys/Task.h"

namespace Engine::Http {

struct BodyChunk {
    std::string data;
    bool end = false;                   // no more data will come
    ErrorKind error = ErrorKind::None;  // set on the last chunk when the body failed
    std::string errorMessage;
};

struct BodyResult {
    ErrorKind error = ErrorKind::None;
    std::string errorMessage;
    std::string data;
    bool succeeded() const { return error == ErrorKind::None; }
};

namespace detail {
class BodyState;
}

// The body of a response that completed at its headers, arriving from the I/O thread.
// Reads complete on the pool (or as their awaiter asks). Data that arrived before a
// failure is still handed out; the failure comes with the last chunk.
class ResponseBody {
public:
    explicit ResponseBody(std::shared_ptr<detail::BodyState> state);
    // Aborts the transfer when it has not finished.
    ~ResponseBody();
    ResponseBody(const ResponseBody&) = delete;
    ResponseBody& operator=(const ResponseBody&) = delete;

    // Completes with at least one byte, or with the end.
    Task<BodyChunk> ReadAsync(size_t maxBytes = 65536);
    // Everything not read yet, once the body ended.
    Task<BodyResult> ReadToEndAsync();
    // Stops the transfer; pending and later reads end with ErrorKind::Cancelled.
    void Abort();
    bool IsComplete() const;
    uint64_t bytesReceived() const;

private:
    std::shared_ptr<detail::BodyState> state_;
};

}  // namespace Engine::Http
