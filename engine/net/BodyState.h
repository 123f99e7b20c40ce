#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/ResponseBody.h"
#include "engine/sys/TaskCompletionSource.h"

namespace Engine::Http::detail {

// Shared by a streaming body and its transfer: the I/O thread appends and completes, the
// reader takes.
class BodyState {
public:
    void SetAbort(std::function<void()> abort);
    void Append(std::string_view data);
    // The first completion wins.
    void Complete(ErrorKind error, std::string message);
    Task<BodyChunk> Read(size_t maxBytes);
    Task<BodyResult> ReadToEnd();
    void Abort();
    bool IsComplete() const;
    uint64_t received() const;

private:
    // Under the lock: hands out what can be handed out; returns the completions to run.
    std::vector<std::function<void()>> Serve();

    mutable std::mutex mutex_;
    std::string buffer_;
    uint64_t received_ = 0;
    bool done_ = false;
    ErrorKind error_ = ErrorKind::None;
    std::string message_;
    std::deque<std::pair<size_t, TaskCompletionSource<BodyChunk>>> readers_;
    std::optional<TaskCompletionSource<BodyResult>> toEnd_;
    std::function<void()> abort_;
};

}  // namespace Engine::Http::detail
