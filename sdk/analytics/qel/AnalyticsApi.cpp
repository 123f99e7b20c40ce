/*
 * Uploads batches of analytics events as one JSON array in an HTTP POST and reports the outcome to
 * a listener and to the caller's callback. Settings and the HTTP client live in one mutex-guarded
 * state, and SendEvents reads the gateway address and the client from it for each upload. The
 * reply is handled inline where the request completes; logging and listener calls are then handed
 * to EngineThreadExecutor, while the completion callback runs directly. Proxy settings must be in
 * place before the first upload, because the default client is built once and then kept.
 */
#include "sdk/analytics/qel/AnalyticsApi.h"

#include <mutex>

#include "engine/net/HttpClient.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/analytics/qel/ZantryWebProxy.h"
#include "sdk/core/profiling/HttpMessageHandlerExtensions.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

using ::Zantry::Moxel::Internal::Utils::EngineThreadExecutor;

// The mutex guards all the other fields. It is not recursive, so code holding it must not call
// back into a function that locks it.
struct ApiState {
    std::mutex mutex;
    std::string gatewayUrl;
    std::string proxyServer;
    std::shared_ptr<::Engine::Http::Client> httpClientOverride;
    std::shared_ptr<::Engine::Http::Client> defaultHttpClient;
    AnalyticsApi::DeliveryListener listener;
};

// A function-local static is built on first use, and C++ makes that safe when several threads
// arrive together.
ApiState& S() {
    static ApiState state;
    return state;
}

// Returns a copy so the callbacks run without the lock; a listener can then call
// SetDeliveryListener without deadlocking.
AnalyticsApi::DeliveryListener Listener() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().listener;
}

// An empty version is shown as 1.1, so status 200 with reason "OK" gives "StatusCode: 200,
// ReasonPhrase: 'OK', Version: 1.1".
std::string ResponseText(const ::Engine::Http::Response& response) {
    return "StatusCode: " + std::to_string(response.status) + ", ReasonPhrase: '" +
           response.reasonPhrase + "', Version: " +
           (response.httpVersion.empty() ? std::string("1.1") : response.httpVersion);
}

std::string RequestText(const ::Engine::Http::Request& request) {
    return "Method: " + request.method + ", RequestUri: '" + request.url + "'";
}

// Bodies carry device and user ids: they are written at debug level only.
void LogExchange(const ::Engine::Http::Request& request, const ::Engine::Http::Response* response) {
    // Leaves before the strings are built, so large bodies are not copied when debug logging is
    // off.
    if (!QelLog::IsDebugEnabled()) return;
    // A null response means the request is about to be sent. A response that failed in transport
    // falls through both branches and logs nothing here.
    if (!response) {
        QelLog::Debug(AnalyticsApi::kHttpLoggerTag,
                      "Request: " + RequestText(request) + " \nBody: " + request.body);
    } else if (response->succeeded()) {
        QelLog::Debug(AnalyticsApi::kHttpLoggerTag,
                      "Response: " + ResponseText(*response) + " \nBody: " + response->body);
    }
}

}  // namespace

// Takes effect with the next SendEvents; requests already built keep their address.
void AnalyticsApi::SetAnalyticsGatewayUrl(std::string url) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().gatewayUrl = std::move(url);
}

std::string AnalyticsApi::AnalyticsGatewayUrl() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().gatewayUrl;
}

// Read only while the default client is being built. A later change does nothing until Reset drops
// that client.
void AnalyticsApi::SetProxyServer(std::string proxyServer) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().proxyServer = std::move(proxyServer);
}

// The override wins over the default client even if that one exists already; passing null goes
// back to the default.
void AnalyticsApi::SetHttpClient(std::shared_ptr<::Engine::Http::Client> httpClient) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().httpClientOverride = std::move(httpClient);
}

// Holds the lock during the whole build, so two threads sending their first batch cannot create
// two clients.
std::shared_ptr<::Engine::Http::Client> AnalyticsApi::DefaultZantryAnalyticsHttpClient() {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (S().httpClientOverride) return S().httpClientOverride;
    if (!S().defaultHttpClient) {
        ::Engine::Http::ClientOptions options;
        if (!S().proxyServer.empty()) options.proxy = ZantryWebProxy(S().proxyServer).GetProxy("");
        options.timeout = kRequestTimeout;
        S().defaultHttpClient =
            ::Zantry::Moxel::Core::Profiling::HttpMessageHandlerExtensions::WithHttpProfiling(
                std::make_shared<::Engine::Http::Client>(std::move(options)));
    }
    return S().defaultHttpClient;
}

// Uploads already under way report to the new listener too, because it is looked up when the
// outcome is delivered.
void AnalyticsApi::SetDeliveryListener(DeliveryListener listener) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().listener = std::move(listener);
}

// Each event must already be a complete JSON value, since the strings are joined without escaping
// or checking. An empty list still sends "[]".
void AnalyticsApi::SendEvents(std::vector<std::string> events, const std::string& bundleId,
                              Complete complete) {
    // Taken now because events is moved away further down, and the logging lambda may run later.
    const size_t count = events.size();
    EngineThreadExecutor::Execute(
        [count] { QelLog::Debug(kTag, "Send " + std::to_string(count) + " event(s)"); });

    ::Engine::Http::Request request;
    request.method = "POST";
    request.url = AnalyticsGatewayUrl();
    // Two brackets plus one separator per event. Events of 10 and 20 bytes reserve 2 + 11 + 21 =
    // 34 bytes for a body of 33, as the last one has no comma.
    size_t size = 2;
    for (const auto& line : events) size += line.size() + 1;
    request.body.reserve(size);
    request.body.push_back('[');
    for (size_t i = 0; i < events.size(); ++i) {
        if (i > 0) request.body.push_back(',');
        request.body += events[i];
    }
    request.body.push_back(']');
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("Charset", "UTF-8");
    request.headers.Add("X-Zantry-App", bundleId);
    LogExchange(request, nullptr);

    auto client = DefaultZantryAnalyticsHttpClient();
    // Shared and const, so the callback and the lambdas handed to the engine thread use one list
    // without copying the strings.
    auto lines = std::make_shared<const std::vector<std::string>>(std::move(events));
    // Passed without a move, because the callback below still needs the request for its log.
    auto task = client->SendAsync(request);
    // The client is not captured: dropping it (a reset) cancels the request, which then
    // completes here like any failure.
    task.OnCompleted(
        [task, request = std::move(request), lines, complete = std::move(complete)] {
            const auto& response = task.Result();
            // Means only that a response arrived. A 404 or 500 also takes this branch and is told
            // apart by IsSuccessStatusCode.
            if (response.succeeded()) {
                const bool succeeded = response.IsSuccessStatusCode();
                LogExchange(request, &response);
                std::string responseLine = "Response: " + ResponseText(response);
                std::string errorLine;
                std::string error;
                if (!succeeded) {
                    errorLine = "Error when sending events: " + StatusCodeName(response.status) +
                                " " + response.reasonPhrase;
                    // The server's body usually says more than the reason phrase, which is used
                    // only when the body is empty.
                    error = response.body.empty() ? response.reasonPhrase : response.body;
                }
                // The lambda carries finished strings instead of the response, since it may run
                // after this callback has returned.
                EngineThreadExecutor::Execute(
                    [lines, succeeded, responseLine = std::move(responseLine),
                     errorLine = std::move(errorLine), error = std::move(error)] {
                        QelLog::Debug(kTag, responseLine);
                        const auto listener = Listener();
                        if (succeeded) {
                            QelLog::Debug(kTag, "Successfully pushed " +
                                                    std::to_string(lines->size()) + " events");
                            // Either callback may be unset, and calling an empty std::function
                            // would throw.
                            if (listener.sent) listener.sent(*lines);
                        } else {
                            QelLog::Error(kTag, errorLine);
                            if (listener.failed) listener.failed(*lines, error);
                        }
                    });
                // After the logging was handed over, so the outcome is on its way to the main
                // thread by the time the tracker counts this upload as finished.
                if (complete) complete(succeeded, response.status);
                return;
            }
            // From here on no HTTP response exists, as after a timeout or a cancelled request, so
            // the text comes from the error kind and message.
            std::string error = std::string(::Engine::Http::ErrorKindName(response.error)) + ": " +
                                response.errorMessage;
            EngineThreadExecutor::Execute([lines, error] {
                QelLog::Error(kTag, "Error when sending events: " + error);
                const auto listener = Listener();
                if (listener.failed) listener.failed(*lines, error);
            });
            // The empty status tells the caller that no server answer came, in contrast to a
            // failure with a status code.
            if (complete) complete(false, std::nullopt);
        },
        ::Engine::ContinueOn::Inline);
}

// Gives the name as one word without spaces, for example 404 becomes "NotFound", for use in the
// error log line.
std::string AnalyticsApi::StatusCodeName(int statusCode) {
    switch (statusCode) {
        case 100:
            return "Continue";
        case 101:
            return "SwitchingProtocols";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 203:
            return "NonAuthoritativeInformation";
        case 204:
            return "NoContent";
        case 205:
            return "ResetContent";
        case 206:
            return "PartialContent";
        case 300:
            return "MultipleChoices";
        case 301:
            return "MovedPermanently";
        case 302:
            return "Found";
        case 303:
            return "SeeOther";
        case 304:
            return "NotModified";
        case 307:
            return "TemporaryRedirect";
        case 308:
            return "PermanentRedirect";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 402:
            return "PaymentRequired";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 405:
            return "MethodNotAllowed";
        case 406:
            return "NotAcceptable";
        case 407:
            return "ProxyAuthenticationRequired";
        case 408:
            return "RequestTimeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "LengthRequired";
        case 412:
            return "PreconditionFailed";
        case 413:
            return "RequestEntityTooLarge";
        case 414:
            return "RequestUriTooLong";
        case 415:
            return "UnsupportedMediaType";
        case 429:
            return "TooManyRequests";
        case 500:
            return "InternalServerError";
        case 501:
            return "NotImplemented";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        case 504:
            return "GatewayTimeout";
        case 505:
            return "HttpVersionNotSupported";
        // Codes not listed come back as digits, so 418 gives "418" and the log line still
        // identifies the status.
        default:
            return std::to_string(statusCode);
    }
}

void AnalyticsApi::Internal::Reset() {
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released before the clients go. Dropping a client can cancel requests and run their
    // callbacks inline, and those may need the same mutex.
    std::shared_ptr<::Engine::Http::Client> dropped, droppedOverride;
    std::lock_guard<std::mutex> lock(S().mutex);
    S().gatewayUrl.clear();
    S().proxyServer.clear();
    dropped = std::move(S().defaultHttpClient);
    droppedOverride = std::move(S().httpClientOverride);
    // Outcomes delivered after this find an empty listener and are only logged.
    S().listener = {};
}

}  // namespace Zantry::Moxel::Internal::Analytics
