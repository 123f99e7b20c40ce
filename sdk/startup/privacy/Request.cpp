/*
 * Turns the GET, form POST and JSON POST calls into engine HTTP requests and reports each outcome
 * through one of two callbacks. The three public methods only fill in method, address, body and
 * content type; Send adds the timeout and the caller's headers and starts the exchange. The
 * finished task is converted to a WebRequestResult on the main thread, where its error text
 * decides which callback runs.
 */
#include "sdk/startup/privacy/Request.h"

#include <cctype>
#include <exception>
#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy {

namespace {
// Percent-encodes each byte outside the unreserved set: "a b&c" becomes "a%20b%26c". A space turns
// into %20, not +, and a UTF-8 letter into one escape per byte.
std::string FormEscape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first: '&' is 0x26, so the digits are "2" and "6".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Separates two failures: an exchange that did not complete gets the error kind's name, and a
// completed one with a non-success status gets a status line such as "HTTP/1.1 404 Not Found".
// Status and body are copied in both cases.
WebRequestResult ToResult(const Engine::Http::Response& response) {
    WebRequestResult result;
    result.responseCode = response.status;
    result.text = response.body;
    if (!response.succeeded()) {
        result.error = std::string(Engine::Http::ErrorKindName(response.error));
        if (!response.errorMessage.empty()) result.error += ": " + response.errorMessage;
    } else if (!response.IsSuccessStatusCode()) {
        result.error = "HTTP/" + (response.httpVersion.empty() ? "1.1" : response.httpVersion) +
                       " " + std::to_string(response.status) +
                       (response.reasonPhrase.empty() ? "" : " " + response.reasonPhrase);
    }
    return result;
}
}  // namespace

Request::Request() : client_(std::make_unique<Engine::Http::Client>()) {}

Request::~Request() = default;

void Request::Get(const std::string& url, const Headers& headers, Callback onSuccess,
                  Callback onError) {
    Engine::Http::Request request;
    request.method = "GET";
    request.url = url;
    Send(std::move(request), headers, std::move(onSuccess), std::move(onError));
}

void Request::Post(const std::string& url, const std::map<std::string, std::string>& data,
                   const Headers& headers, Callback onSuccess, Callback onError) {
    Engine::Http::Request request;
    request.method = "POST";
    request.url = url;
    for (const auto& [name, value] : data) {
        // Pairs follow the map's key order; {a: "1", b: "x y"} gives "a=1&b=x%20y".
        if (!request.body.empty()) request.body += "&";
        request.body += FormEscape(name) + "=" + FormEscape(value);
    }
    request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    Send(std::move(request), headers, std::move(onSuccess), std::move(onError));
}

void Request::PostJson(const std::string& url, const std::string& jsonData, const Headers& headers,
                       Callback onSuccess, Callback onError) {
    Engine::Http::Request request;
    request.method = "POST";
    request.url = url;
    request.body = jsonData;
    request.headers.Set("Content-Type", "application/json");
    Send(std::move(request), headers, std::move(onSuccess), std::move(onError));
}

void Request::Send(Engine::Http::Request request, const Headers& headers, Callback onSuccess,
                   Callback onError) {
    request.timeout = kTimeout;
    // Runs after the content type was set by the posting methods, so the caller's headers are
    // applied last.
    for (const auto& [name, value] : headers) request.headers.Set(name, value);
    auto task = client_->SendAsync(std::move(request));
    task.OnCompleted(
        [task, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
            // The completion runs inline wherever the task finishes; posting from there moves the
            // callbacks to the main thread.
            Engine::MainThreadContext::Post([task, onSuccess, onError] {
                WebRequestResult result;
                try {
                    // Result() throws for a task that ended in an exception, and the message then
                    // becomes the error text.
                    result = ToResult(task.Result());
                } catch (const std::exception& e) {
                    result.error = e.what();
                }
                const Callback& callback = result.error.empty() ? onSuccess : onError;
                // Either callback may be left empty; its outcome is then dropped silently.
                if (!callback) return;
                try {
                    callback(result);
                } catch (const std::exception& e) {
                    PrivacyLogger::Main().ErrorTag(
                        "Request", std::string("A request callback failed: ") + e.what());
                }
            });
        },
        Engine::ContinueOn::Inline);
}

}  // namespace Zantry::Moxel::Privacy
