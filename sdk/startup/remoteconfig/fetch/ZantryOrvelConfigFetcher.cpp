#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetcher.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>

#include "engine/core/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "engine/sys/Tasks.h"
#include "sdk/startup/remoteconfig/fetch/HttpExceptions.h"
#include "sdk/startup/remoteconfig/fetch/ResponseBodyCancellation.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using ::Engine::Http::ErrorKind;
using ::Engine::Http::Response;
using Clock = std::chrono::steady_clock;

int MillisecondsSince(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

std::string TrimLower(std::string_view value) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())))
        value.remove_prefix(1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.remove_suffix(1);
    std::string out(value);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The failure of a request that produced no response, as the exception kind the retry
// rule and the failure policy tell apart.
std::exception_ptr ToException(const Response& response) {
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

ConfigHttpHeadersStatus HeadersStatusOf(const Response& response) {
    if (response.succeeded()) return ConfigHttpHeadersStatus::Received;
    if (response.error == ErrorKind::Cancelled || response.error == ErrorKind::Timeout)
        return ConfigHttpHeadersStatus::Canceled;
    return ConfigHttpHeadersStatus::Faulted;
}

::Engine::Task<ConfigFetchAttemptResult> Fetch(std::shared_ptr<::Engine::Http::Client> client,
                                               std::string url, std::string storedEtag,
                                               std::string cachedJson,
                                               ::Engine::CancellationToken cancellation) {
    ConfigFetchAttemptResult result;
    result.Url = url;
    result.ResponseCode = 408;
    result.ResponseError = "No/Poor internet connection.";
    ZantryOrvelInitTimings& metrics = result.RequestMetrics;
    metrics.ConfigFetchAttempt = 1;
    metrics.FetchStartUtc = std::chrono::system_clock::now();
    const Clock::time_point started = Clock::now();

    auto ttfb = std::make_shared<std::atomic<int>>(-1);
    ConfigHttpHeadersStatus headersStatus = ConfigHttpHeadersStatus::NotStarted;
    std::shared_ptr<::Engine::Http::ResponseBody> body;
    ::Engine::CancellationRegistration registration;
    try {
        ::Engine::Http::Request request;
        request.method = "GET";
        request.url = url;
        // Sent exactly as stored, a weak tag's prefix included.
        if (!storedEtag.empty()) request.headers.Add("If-None-Match", storedEtag);
        request.completion = ::Engine::Http::Completion::HeadersRead;
        request.decompress = true;
        request.cancellation = cancellation;
        ::Engine::Task<Response> headers = client->SendAsync(std::move(request));
        headers.OnCompleted(
            [ttfb, started] {
                int none = -1;
                ttfb->compare_exchange_strong(none, MillisecondsSince(started));
            },
            ::Engine::ContinueOn::Inline);
        Response response = co_await headers;
        headersStatus = HeadersStatusOf(response);
        if (!response.succeeded()) std::rethrow_exception(ToException(response));
        body = response.content;
        registration = ResponseBodyCancellation::DisposeOnCancel(body, cancellation);

        if (ttfb->load() >= 0) metrics.AppConfigTtfbMs = ttfb->load();
        const std::optional<std::string> etag = ZantryOrvelConfigFetcher::ExtractEtag(response);
        metrics.EtagPresent = etag && !etag->empty();
        metrics.ContentEncoding = ZantryOrvelConfigFetcher::GetContentEncoding(response);

        if (response.status == 304 && !cachedJson.empty()) {
            // The stored tag stays valid; the cached document is the answer.
            metrics.ConfigFrom304 = true;
            result.ResponseBody = cachedJson;
            result.ResponseError.clear();
            result.ResponseCode = 200;
        } else {
            const Clock::time_point bodyStarted = Clock::now();
            ::Engine::Http::BodyResult whole;
            if (body)
                whole = co_await body->ReadToEndAsync();
            else
                whole.data = response.body;
            if (!whole.succeeded()) throw ::Engine::IOException(whole.errorMessage);
            cancellation.ThrowIfCancellationRequested();
            metrics.ResponseBodyReadMs = MillisecondsSince(bodyStarted);
            result.ResponseBody = std::move(whole.data);
            result.ResponseError = response.reasonPhrase;
            result.ResponseCode = response.status;
            if (response.status == 200 && metrics.EtagPresent) {
                metrics.EtagChanged = !storedEtag.empty() && *etag != storedEtag;
                result.NewEtag = etag;
            }
        }
    } catch (...) {
        result.TransportException =
            ResponseBodyCancellation::Classify(std::current_exception(), cancellation);
    }
    registration.Dispose();
    body.reset();

    if (metrics.InitWaitBudgetExceeded) headersStatus = ConfigHttpHeadersStatus::Canceled;
    metrics.HttpHeadersStatus = headersStatus;
    if (headersStatus != ConfigHttpHeadersStatus::Received)
        metrics.ContentEncoding = ConfigContentEncoding::None;
    else if (ttfb->load() >= 0)
        metrics.AppConfigTtfbMs = ttfb->load();
    co_return result;
}

}  // namespace

ZantryOrvelConfigFetcher::ZantryOrvelConfigFetcher(std::shared_ptr<::Engine::Http::Client> client)
    : client_(std::move(client)) {}

::Engine::Task<ConfigFetchAttemptResult> ZantryOrvelConfigFetcher::FetchAsync(
    const std::string& url, const std::string& storedEtag, const std::string& cachedJson,
    ::Engine::CancellationToken cancellation) {
    // Started on the pool so that none of its steps waits for the main thread's queue.
    return ::Engine::Tasks::Run([client = client_, url, storedEtag, cachedJson, cancellation] {
        return Fetch(client, url, storedEtag, cachedJson, cancellation);
    });
}

std::optional<std::string> ZantryOrvelConfigFetcher::ExtractEtag(const Response& response) {
    if (auto typed = response.ETag(); typed && !typed->tag.empty()) return typed->ToString();
    for (const std::string& raw : response.headers.GetAll("ETag"))
        if (!raw.empty()) return raw;
    return std::nullopt;
}

ConfigContentEncoding ZantryOrvelConfigFetcher::GetContentEncoding(const Response& response) {
    bool br = false;
    bool gzip = false;
    bool deflate = false;
    for (const std::string& header : response.headers.GetAll("Content-Encoding")) {
        size_t start = 0;
        while (start <= header.size()) {
            size_t comma = header.find(',', start);
            if (comma == std::string::npos) comma = header.size();
            const std::string value =
                TrimLower(std::string_view(header).substr(start, comma - start));
            br = br || value == "br";
            gzip = gzip || value == "gzip" || value == "x-gzip";
            deflate = deflate || value == "deflate";
            start = comma + 1;
        }
    }
    if (br) return ConfigContentEncoding::Br;
    if (gzip) return ConfigContentEncoding::Gzip;
    if (deflate) return ConfigContentEncoding::Deflate;
    return ConfigContentEncoding::None;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
