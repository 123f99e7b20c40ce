/*
 * Passes body bytes from the transfer to asynchronous reads through one buffer guarded by a mutex.
 * Append and Complete feed it, Read and ReadToEnd queue requests, and all four use Serve to match
 * requests with data under the lock, then run the resulting completions after releasing it. Once
 * done_ is set the outcome is fixed, and later data or outcomes are dropped. ResponseBody forwards
 * its calls to this state and aborts it on destruction.
 */
#include "engine/net/ResponseBody.h"

#include <algorithm>
#include <vector>

#include "engine/net/BodyState.h"

namespace Engine::Http {

namespace detail {

void BodyState::SetAbort(std::function<void()> abort) {
    std::lock_guard<std::mutex> lock(mutex_);
    abort_ = std::move(abort);
}

void BodyState::Append(std::string_view data) {
    std::vector<std::function<void()>> completions;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (done_) return;
        buffer_.append(data);
        received_ += data.size();
        completions = Serve();
    }
    // Run after the lock is released: a completion that calls Read or Abort would otherwise lock
    // mutex_ twice on one thread.
    for (auto& c : completions) c();
}

void BodyState::Complete(ErrorKind error, std::string message) {
    std::vector<std::function<void()>> completions;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (done_) return;
        done_ = true;
        error_ = error;
        message_ = std::move(message);
        abort_ = nullptr;
        completions = Serve();
    }
    for (auto& c : completions) c();
}

// The caller must hold mutex_. Readers are served in the order they came: with reads of 4 and 10
// queued and 6 bytes arriving, the first gets 4 bytes and the second 2.
std::vector<std::function<void()>> BodyState::Serve() {
    std::vector<std::function<void()>> out;
    while (!readers_.empty() && (!buffer_.empty() || done_)) {
        auto [max, tcs] = std::move(readers_.front());
        readers_.pop_front();
        BodyChunk chunk;
        const size_t n = std::min(max, buffer_.size());
        chunk.data = buffer_.substr(0, n);
        buffer_.erase(0, n);
        // The end is flagged only when nothing is left. With "abc" buffered after completion,
        // Read(2) gives "ab" without the end, and the next read gives "c" with the end and any
        // error.
        if (buffer_.empty() && done_) {
            chunk.end = true;
            chunk.error = error_;
            chunk.errorMessage = message_;
        }
        out.push_back([tcs = tcs, chunk = std::move(chunk)]() mutable {
            auto t = tcs;
            t.TrySetResult(std::move(chunk));
        });
    }
    // Queued chunk reads go first; this takes the remainder, keeping bytes that arrived before a
    // failure.
    if (toEnd_ && done_ && readers_.empty()) {
        BodyResult result{error_, message_, std::move(buffer_)};
        buffer_.clear();
        auto tcs = std::move(*toEnd_);
        toEnd_.reset();
        out.push_back([tcs, result = std::move(result)]() mutable {
            auto t = tcs;
            t.TrySetResult(std::move(result));
        });
    }
    return out;
}

Task<BodyChunk> BodyState::Read(size_t maxBytes) {
    TaskCompletionSource<BodyChunk> tcs(true);
    std::vector<std::function<void()>> completions;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A maximum of 0 is raised to 1, so an empty chunk can only mean the end.
        readers_.emplace_back(std::max<size_t>(1, maxBytes), tcs);
        completions = Serve();
    }
    for (auto& c : completions) c();
    return tcs.GetTask();
}

Task<BodyResult> BodyState::ReadToEnd() {
    TaskCompletionSource<BodyResult> tcs(true);
    std::vector<std::function<void()>> completions;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (toEnd_) {
            tcs.TrySetResult(
                BodyResult{ErrorKind::InvalidRequest, "A read to the end is pending.", {}});
            return tcs.GetTask();
        }
        toEnd_ = tcs;
        completions = Serve();
    }
    for (auto& c : completions) c();
    return tcs.GetTask();
}

void BodyState::Abort() {
    std::function<void()> abort;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (done_) return;
        abort = std::move(abort_);
    }
    // Completing before calling abort fixes Cancelled as the outcome; whatever the stopped
    // transfer reports afterwards meets done_ and is dropped.
    Complete(ErrorKind::Cancelled, "The response body read was cancelled.");
    if (abort) abort();
}

bool BodyState::IsComplete() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

uint64_t BodyState::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

}  // namespace detail

ResponseBody::ResponseBody(std::shared_ptr<detail::BodyState> state) : state_(std::move(state)) {}

ResponseBody::~ResponseBody() {
    state_->Abort();
}

Task<BodyChunk> ResponseBody::ReadAsync(size_t maxBytes) {
    return state_->Read(maxBytes);
}

Task<BodyResult> ResponseBody::ReadToEndAsync() {
    return state_->ReadToEnd();
}

void ResponseBody::Abort() {
    state_->Abort();
}

bool ResponseBody::IsComplete() const {
    return state_->IsComplete();
}

uint64_t ResponseBody::bytesReceived() const {
    return state_->received();
}

}  // namespace Engine::Http
