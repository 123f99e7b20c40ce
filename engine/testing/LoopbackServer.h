#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

// A real HTTP server on 127.0.0.1 and a free port, for tests of network code. Routes are
// scripted per path; anything unscripted answers 404. Every request is recorded. Delays and
// hangs end at once when the server is destroyed (or ReleaseAll is called).
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;  // sent as given: encode it yourself for Content-Encoding tests
        std::string contentType = "text/plain";
        std::chrono::milliseconds delay{0};       // before the response starts
        std::chrono::milliseconds bodyDelay{0};   // after the headers, before the body
        size_t chunkSize = 0;                     // send the body in pieces of this size...
        std::chrono::milliseconds chunkDelay{0};  // ...with this pause between them
        bool hang = false;                        // accept the request and never answer
        bool cutHalfway = false;  // announce the whole length, send half, drop the connection

        Reply& Header(std::string name, std::string value) {
            headers.emplace_back(std::move(name), std::move(value));
            return *this;
        }
        static Reply Text(std::string body, int status = 200) {
            Reply r;
            r.status = status;
            r.body = std::move(body);
            return r;
        }
        // A body already encoded, with its Content-Encoding header.
        static Reply Encoded(const std::string& encoding, std::string encodedBody) {
            Reply r = Text(std::move(encodedBody));
            r.Header("Content-Encoding", encoding);
            return r;
        }
    };

    struct Seen {
        std::string method;
        std::string path;
        std::string target;  // as on the request line, query included
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::optional<std::string> Header(const std::string& name) const;
    };

    using Handler = std::function<Reply(const Seen&)>;

    // A self-signed certificate and its key, in PEM, made here with OpenSSL.
    struct TlsCertificate {
        std::string certificatePem;
        std::string privateKeyPem;
        // For the IP address `ip` (subject alternative name), valid for a day.
        static TlsCertificate SelfSigned(const std::string& ip = "127.0.0.1");
    };

    // Without keepAlive every response closes its connection, so destroying the server
    // never waits for idle client connections; benchmarks turn it on.
    explicit LoopbackServer(bool keepAlive = false);
    // Speaks https with the certificate; a client trusts it only when told to.
    explicit LoopbackServer(const TlsCertificate& certificate, bool keepAlive = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" + path ("https://" in TLS mode).
    std::string Url(const std::string& path = "/") const;

    // Path "*" matches any path not scripted otherwise.
    void On(const std::string& path, Reply reply);
    void On(const std::string& path, Handler handler);
    void On(const std::string& method, const std::string& path, Handler handler);

    std::vector<Seen> Requests() const;
    size_t RequestCount() const;
    // Ends every delay and hang now, and makes later ones end at once.
    void ReleaseAll();

private:
    void Start(bool keepAlive);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine::Testing
