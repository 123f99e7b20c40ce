/*
 * Wraps one HTTP request with timing and failure translation. An attempt calls SendHeadersFirst,
 * passes the awaited response to OnHeaders, reads the body with ReadWholeBody and ends with
 * ApplyHeadersOutcome. Failed responses come back as values and leave OnHeaders as exceptions. The
 * first-byte time is shared with a task continuation, so it sits in an atomic behind a shared
 * pointer.
 */
#include "sdk/startup/remoteconfig/fetch/ConfigHttpExchange.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Exceptions.h"
#include "engine/net/ResponseBody.h"
#include "sdk/startup/remoteconfig/fetch/HttpExceptions.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

using ::Engine::Http::ErrorKind;
using ::Engine::Http::Response;
using Clock = std::chrono::steady_clock;

ConfigHttpExchange::ConfigHttpExchange() : started_(Clock::now()) {}

int ConfigHttpExchange::MillisecondsSince(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

std::string ConfigHttpExchange::TrimLower(std::string_view value) {
    // The casts to unsigned char matter: isspace and tolower are undefined for negative char
    // values.
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    std::string out(value);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

::Engine::Task<Response> ConfigHttpExchange::SendHeadersFirst(::Engine::Http::Client& client,
                                                              ::Engine::Http::Request request,
                                                              ::Engine::CancellationToken token) {
    request.completion = ::Engine::Http::Completion::HeadersRead;
    request.decompress = true;
    request.cancellation = token;
    ::Engine::Task<Response> headers = client.SendAsync(std::move(request));
    // The lambda captures the shared counter and the start time, not this, so it may run after the
    // exchange is gone.
    headers.OnCompleted([ttfb = ttfb_, started = started_] { RecordFirstByte(*ttfb, started); },
                        ::Engine::ContinueOn::Inline);
    return headers;
}

void ConfigHttpExchange::RecordFirstByte(std::atomic<int>& ttfb, Clock::time_point started) {
    int none = -1;
    // Stores only while the value is still -1: after 40 was recorded, a second call at 55 ms
    // leaves 40.
    ttfb.compare_exchange_strong(none, MillisecondsSince(started));
}

::Engine::Task<std::string> ConfigHttpExchange::ReadWholeBody(Response response,
                                                              ::Engine::CancellationToken token) {
    ::Engine::Http::BodyResult whole;
    // A response without a content stream carries its body in memory, which then counts as a
    // successful read.
    if (response.content)
        whole = co_await response.content->ReadToEndAsync();
    else
        whole.data = std::move(response.body);
    if (!whole.succeeded()) throw ::Engine::IOException(whole.errorMessage);
    // Checked after the read, so a body that completed although the token had fired is dropped.
    token.ThrowIfCancellationRequested();
    co_return std::move(whole.data);
}

void ConfigHttpExchange::OnHeaders(const Response& response) {
    // The task is seen complete before its continuations run (and they may run on the pool),
    // so the awaiting attempt can get here first: the time is taken now if still unset.
    RecordFirstByte(*ttfb_, started_);
    if (response.succeeded())
        headersStatus_ = ConfigHttpHeadersStatus::Received;
    else if (response.error == ErrorKind::Cancelled || response.error == ErrorKind::Timeout)
        headersStatus_ = ConfigHttpHeadersStatus::Canceled;
    else
        headersStatus_ = ConfigHttpHeadersStatus::Faulted;
    if (!response.succeeded()) std::rethrow_exception(ToException(response));
}

void ConfigHttpExchange::ApplyHeadersOutcome(ZantryOrvelInitTimings& metrics) const {
    ConfigHttpHeadersStatus status = headersStatus_;
    // An exceeded start-up wait overrides even headers that arrived: the status becomes Canceled,
    // the encoding None, and the first-byte time is not written.
    if (metrics.InitWaitBudgetExceeded) status = ConfigHttpHeadersStatus::Canceled;
    metrics.HttpHeadersStatus = status;
    if (status != ConfigHttpHeadersStatus::Received)
        metrics.ContentEncoding = ConfigContentEncoding::None;
    else if (ttfb_->load() >= 0)
        metrics.AppConfigTtfbMs = ttfb_->load();
}

std::exception_ptr ConfigHttpExchange::ToException(const Response& response) {
    // Used as the exception text; an empty one is replaced by a default for each kind.
    const std::string& message = response.errorMessage;
    switch (response.error) {
        case ErrorKind::Cancelled:
        case ErrorKind::Timeout:
            return std::make_exception_ptr(
                TaskCanceledException(message.empty() ? "A task was canceled." : message));
        case ErrorKind::InvalidRequest:
            return std::make_exception_ptr(::Engine::InvalidOperationException(
                message.empty() ? "The request address is not valid." : message));
        default:
            return std::make_exception_ptr(HttpRequestException(
                message.empty() ? ::Engine::Http::ErrorKindName(response.error) : message));
    }
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
