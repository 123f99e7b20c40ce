/*
 * Wraps one exchange of the shared HTTP client in an object that main-thread code can poll or
 * await. The factories fill in method, body and headers; SendWebRequest copies them into an
 * Http::Request and registers a continuation on the main thread, which stores the outcome. The
 * sent_ flag allows one send per object, and done_ marks the outcome as final, whether the
 * continuation or Abort set it first.
 */
#include "engine/net/WebRequest.h"

#include <chrono>

#include "engine/net/HttpClient.h"

namespace Engine {

namespace {

// Works on bytes, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". A space becomes '+', which is why a
// literal '+' has to be escaped, as "%2B". The unsigned char keeps c >> 4 within 0 to 15 for bytes
// above 7F.
std::string FormEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

const char* TransportErrorText(Http::ErrorKind kind) {
    switch (kind) {
        case Http::ErrorKind::Timeout:
            return "Request timeout";
        case Http::ErrorKind::Cancelled:
            return "Request aborted";
        case Http::ErrorKind::ConnectionRefused:
            return "Cannot connect to destination host";
        case Http::ErrorKind::NameNotResolved:
            return "Cannot resolve destination host";
        case Http::ErrorKind::Tls:
            return "Unable to complete SSL connection";
        case Http::ErrorKind::TooLarge:
            return "Response too large";
        case Http::ErrorKind::ConnectionLost:
            return "Connection lost before the response completed";
        case Http::ErrorKind::Decoding:
            return "Failed to decode the response body";
        case Http::ErrorKind::InvalidRequest:
            return "Malformed URL or unsupported protocol";
        default:
            return "Network error";
    }
}

}  // namespace

bool WebRequestAsyncOperation::isDone() const {
    // An operation without a request counts as done, so a routine waiting on it is not held.
    return !request || request->isDone();
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::make_shared<WebRequest>("GET", url);
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return std::make_shared<WebRequest>("HEAD", url);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body,
                                             const std::string& contentType) {
    auto r = std::make_shared<WebRequest>("POST", url);
    r->requestBody_ = std::move(body);
    // An empty type leaves the header out instead of sending it blank.
    if (!contentType.empty()) r->SetRequestHeader("Content-Type", contentType);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(
    const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The '=' is added even for an empty name and value, so body is non-empty after the first
        // field and each later one gets its separator.
        if (!body.empty()) body += '&';
        body += FormEncode(name) + "=" + FormEncode(value);
    }
    return Post(url, std::move(body), "application/x-www-form-urlencoded");
}

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    cancel_.TryCancel();
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    requestHeaders_.Set(name, value);
}

WebRequestAsyncOperation WebRequest::SendWebRequest() {
    // Needs the object to be owned by a shared_ptr, as the factories arrange; otherwise this
    // throws std::bad_weak_ptr.
    auto self = shared_from_this();
    // A repeated call returns an operation on the same request, so it can still be awaited.
    if (sent_) return {self};
    sent_ = true;
    Http::Request request;
    request.method = method_;
    request.url = url_;
    request.headers = requestHeaders_;
    request.body = requestBody_;
    // A negative timeout is passed on as 0.
    request.timeout = std::chrono::seconds(timeout > 0 ? timeout : 0);
    request.cancellation = cancel_.Token();
    request.decompress = true;
    // The continuation must not own the request: a strong pointer would keep it alive until the
    // answer came, and dropping the last handle would no longer cancel the transfer through the
    // destructor.
    std::weak_ptr<WebRequest> weak = self;
    auto task = Http::Client::Shared()->SendAsync(std::move(request));
    task.OnCompleted(
        [weak, task] {
            auto r = weak.lock();
            if (!r || r->done_) return;  // released or aborted meanwhile
            const Http::Response& response = task.Result();
            r->done_ = true;
            // Stored before the error check, so a failed exchange also exposes whatever status and
            // headers its response holds.
            r->responseCode_ = response.status;
            r->responseHeaders_ = response.headers;
            if (!response.succeeded()) {
                r->result_ = response.error == Http::ErrorKind::Decoding
                                 ? Result::DataProcessingError
                                 : Result::ConnectionError;
                r->error_ = TransportErrorText(response.error);
                return;
            }
            r->body_ = response.body;
            // The exchange itself worked, so the body stays readable next to the error: a 404 with
            // text "nope" gives ProtocolError and text() "nope". Statuses below 400, including an
            // unfollowed redirect, count as Success.
            if (response.status >= 400) {
                r->result_ = Result::ProtocolError;
                r->error_ =
                    "HTTP/1.1 " + std::to_string(response.status) + " " + response.reasonPhrase;
                return;
            }
            r->result_ = Result::Success;
        },
        ContinueOn::MainThread);
    return {self};
}

void WebRequest::Abort() {
    if (done_) return;
    cancel_.TryCancel();
    // Before sending there is no outcome to record, so the request stays not done; a later send
    // would carry the token already cancelled here.
    if (!sent_) return;
    // Set here, not by the continuation, so the caller sees the end at once and a late response
    // cannot overwrite it.
    done_ = true;
    result_ = Result::ConnectionError;
    error_ = "Request aborted";
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    return responseHeaders_.Get(name);
}

}  // namespace Engine
