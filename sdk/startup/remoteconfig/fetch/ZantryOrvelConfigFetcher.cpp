/*
 * Runs one conditional GET on the task pool and turns whatever happens into a
 * ConfigFetchAttemptResult. The result starts out as a failure and is overwritten only once an
 * answer is complete, so an exception at any step inside the try block leaves the 408 in place and
 * is stored beside it. Tag and encoding are read from the headers before the body, so these
 * metrics survive a body read that fails later.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetcher.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>

#include "engine/core/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "engine/sys/Tasks.h"
#include "sdk/startup/remoteconfig/fetch/ConfigHttpExchange.h"
#include "sdk/startup/remoteconfig/fetch/ResponseBodyCancellation.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using ::Engine::Http::ErrorKind;
using ::Engine::Http::Response;

::Engine::Task<ConfigFetchAttemptResult> Fetch(std::shared_ptr<::Engine::Http::Client> client,
                                               std::string url, std::string storedEtag,
                                               std::string cachedJson,
                                               ::Engine::CancellationToken cancellation) {
    // Failure is the default: code and error text are replaced only after a cached answer is
    // chosen or the body has been read whole.
    ConfigFetchAttemptResult result;
    result.Url = url;
    result.ResponseCode = 408;
    result.ResponseError = "No/Poor internet connection.";
    ZantryOrvelInitTimings& metrics = result.RequestMetrics;
    metrics.ConfigFetchAttempt = 1;
    metrics.FetchStartUtc = std::chrono::system_clock::now();
    ConfigHttpExchange exchange;
    std::shared_ptr<::Engine::Http::ResponseBody> body;
    ::Engine::CancellationRegistration registration;
    try {
        ::Engine::Http::Request request;
        request.method = "GET";
        request.url = url;
        // Sent exactly as stored, a weak tag's prefix included.
        if (!storedEtag.empty()) request.headers.Add("If-None-Match", storedEtag);
        // The request goes out headers first, so that time to first byte and body read time can be
        // measured apart.
        Response response =
            co_await exchange.SendHeadersFirst(*client, std::move(request), cancellation);
        exchange.OnHeaders(response);
        body = response.content;
        // From here until the Dispose below, cancelling the token disposes the body, which ends a
        // read that is still waiting for data.
        registration = ResponseBodyCancellation::DisposeOnCancel(body, cancellation);

        // A negative value means that no first byte was timed; the metric then stays unset.
        if (exchange.TimeToFirstByteMs() >= 0)
            metrics.AppConfigTtfbMs = exchange.TimeToFirstByteMs();
        const std::optional<std::string> etag = ZantryOrvelConfigFetcher::ExtractEtag(response);
        metrics.EtagPresent = etag && !etag->empty();
        metrics.ContentEncoding = ZantryOrvelConfigFetcher::GetContentEncoding(response);

        // A 304 without a cached document has nothing to stand in for it, so it takes the other
        // branch and is reported as 304.
        if (response.status == 304 && !cachedJson.empty()) {
            // The stored tag stays valid; the cached document is the answer.
            metrics.ConfigFrom304 = true;
            result.ResponseBody = cachedJson;
            result.ResponseError.clear();
            result.ResponseCode = 200;
        } else {
            const auto bodyStarted = std::chrono::steady_clock::now();
            result.ResponseBody =
                co_await ConfigHttpExchange::ReadWholeBody(response, cancellation);
            metrics.ResponseBodyReadMs = ConfigHttpExchange::MillisecondsSince(bodyStarted);
            // The reason phrase is stored for successes too: a plain 200 leaves "OK" here, so a
            // non-empty ResponseError alone does not mean failure.
            result.ResponseError = response.reasonPhrase;
            result.ResponseCode = response.status;
            // EtagPresent also guards the dereference of etag. The tags are compared as text:
            // stored W/"abc" against received W/"v2" sets EtagChanged, while a first tag with
            // nothing stored does not.
            if (response.status == 200 && metrics.EtagPresent) {
                metrics.EtagChanged = !storedEtag.empty() && *etag != storedEtag;
                result.NewEtag = etag;
            }
        }
    } catch (...) {
        result.TransportException =
            ResponseBodyCancellation::Classify(std::current_exception(), cancellation);
    }
    // Reached on success and failure alike, because the catch block swallows the exception after
    // classifying it. The cancellation hook is removed before this reference to the body is
    // dropped.
    registration.Dispose();
    body.reset();

    exchange.ApplyHeadersOutcome(metrics);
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
        // The lambda holds copies because the caller's references may be gone when the pool runs
        // it. Fetch takes its parameters by value, so they live in its coroutine frame across each
        // suspension.
        return Fetch(client, url, storedEtag, cachedJson, cancellation);
    });
}

std::optional<std::string> ZantryOrvelConfigFetcher::ExtractEtag(const Response& response) {
    // A typed tag with empty text is passed over in favour of the raw header values.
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
        // The bound is inclusive so that an empty last element still ends the loop cleanly. For
        // "gzip, br" (size 8) the comma at 4 gives "gzip", then start 5 gives " br", trimmed to
        // "br", and start becomes 9, which stops the loop.
        while (start <= header.size()) {
            size_t comma = header.find(',', start);
            if (comma == std::string::npos) comma = header.size();
            const std::string value = ConfigHttpExchange::TrimLower(
                std::string_view(header).substr(start, comma - start));
            br = br || value == "br";
            gzip = gzip || value == "gzip" || value == "x-gzip";
            deflate = deflate || value == "deflate";
            start = comma + 1;
        }
    }
    // The order here sets the precedence, not the order in the header: "gzip, br" reports Br.
    if (br) return ConfigContentEncoding::Br;
    if (gzip) return ConfigContentEncoding::Gzip;
    if (deflate) return ConfigContentEncoding::Deflate;
    return ConfigContentEncoding::None;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
