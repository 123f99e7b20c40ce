#pragma once

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/sys/Task.h"
#include "sdk/core/profiling/HttpProfilingScope.h"

namespace Zantry::Moxel::Core::Profiling {

// Wraps an HTTP sender (anything with SendAsync(request) -> Task<response>, where the
// response reports failures as values: `error`, `errorMessage`, `headers`, `body` and a
// streaming `content`) and reports each call to the profiling layer. A streaming body
// without a declared length is read whole once, so its size is known; the caller then
// finds it in `body`. Nothing in this build creates one: WithHttpProfiling hands the inner
// sender back unchanged.
template <class Inner, class Request, class Response>
class HttpClientProfilingHandler {
public:
    explicit HttpClientProfilingHandler(std::shared_ptr<Inner> inner) : inner_(std::move(inner)) {}

    ::Engine::Task<Response> SendAsync(Request request) { return Send(inner_, std::move(request)); }

private:
    static ::Engine::Task<Response> Send(std::shared_ptr<Inner> inner, Request request) {
        HttpProfilingScope scope =
            HttpProfilingScope::Begin(request.url, static_cast<int64_t>(request.body.size()));
        Response response = co_await inner->SendAsync(std::move(request));
        if (!response.succeeded()) {
            scope.End(0,
                      IsCancellation(response) ? HttpCallStatus::Unknown : HttpCallStatus::Failure,
                      response.errorMessage);
            co_return response;
        }
        int64_t size = DeclaredLength(response);
        if (size == 0 && response.content) {
            auto whole = co_await response.content->ReadToEndAsync();
            if (!whole.succeeded()) {
                scope.End(0, HttpCallStatus::Failure, whole.errorMessage);
                co_return response;
            }
            response.body = std::move(whole.data);
            response.content.reset();
            size = static_cast<int64_t>(response.body.size());
        } else if (size == 0) {
            size = static_cast<int64_t>(response.body.size());
        }
        scope.End(size, HttpCallStatus::Success, {});
        co_return response;
    }

    static bool IsCancellation(const Response& response) {
        return response.error == decltype(response.error)::Cancelled;
    }

    static int64_t DeclaredLength(const Response& response) {
        auto header = response.headers.Get("Content-Length");
        if (!header) return 0;
        int64_t value = 0;
        auto [ptr, ec] = std::from_chars(header->data(), header->data() + header->size(), value);
        return ec == std::errc() && ptr == header->data() + header->size() ? value : 0;
    }

    std::shared_ptr<Inner> inner_;
};

}  // namespace Zantry::Moxel::Core::Profiling
