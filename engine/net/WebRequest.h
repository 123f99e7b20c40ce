#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpHeaders.h"
#include "engine/sys/CancellationTokenSource.h"

namespace Engine {

class WebRequest;

// What SendWebRequest hands back: lets a routine `co_await request->SendWebRequest();`.
struct WebRequestAsyncOperation {
    std::shared_ptr<WebRequest> request;
    bool isDone() const;
    bool KeepWaiting() const { return !isDone(); }
};

// The engine's web request, for main-thread code and routines. Its state changes only on
// the main thread, when the frame loop drains the main-thread context, so a routine sees
// a consistent request from one frame to the next. Bodies are decoded (br, gzip, deflate).
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Head(const std::string& url);
    // A body with its content type (e.g. UTF-8 JSON with "application/json").
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                            const std::string& contentType);
    // An "application/x-www-form-urlencoded" body of the fields, percent-encoded.
    static std::shared_ptr<WebRequest> PostForm(
        const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields);

    WebRequest(std::string method, std::string url);
    // Aborts a request still in flight.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    // Seconds; 0 waits without limit.
    int timeout = 0;
    void SetRequestHeader(const std::string& name, const std::string& value);

    // Starts the request; a second call is ignored.
    WebRequestAsyncOperation SendWebRequest();
    // Ends the request now with a connection error ("Request aborted").
    void Abort();

    bool isDone() const { return done_; }
    bool KeepWaiting() const { return !done_; }
    Result result() const { return result_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    uint64_t downloadedBytes() const { return body_.size(); }
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    const Http::Headers& GetResponseHeaders() const { return responseHeaders_; }
    // The body as UTF-8 text.
    const std::string& text() const { return body_; }

private:
    std::string method_;
    std::string url_;
    std::string requestBody_;
    Http::Headers requestHeaders_;
    bool sent_ = false;
    bool done_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    Http::Headers responseHeaders_;
    std::string body_;
    CancellationTokenSource cancel_;
};

}  // namespace Engine
