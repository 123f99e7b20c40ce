/*
 * An httplib server runs on its own thread and sends every routed request to Impl::Handle, which
 * records it, picks a scripted route and turns the Reply into a response with the delays, pieces
 * or cut it asks for. Routes, recorded requests and the release flag are shared between the test
 * and the server's threads under one mutex. Both constructors prepare the server, plain or TLS,
 * and finish in Start, which returns only once it is running. Destruction first releases waiting
 * handlers, then stops the server and joins its thread.
 */
#include "engine/testing/LoopbackServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Engine::Testing {

namespace {
bool NameEquals(const std::string& a, const std::string& b) {
    // Header names are case-insensitive in HTTP. The size check comes first because std::equal
    // reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}  // namespace

// When a header is repeated, the first one recorded is returned.
std::optional<std::string> LoopbackServer::Seen::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (NameEquals(n, name)) return v;
    return std::nullopt;
}

struct LoopbackServer::Impl {
    struct Route {
        std::string method;  // empty: any
        std::string path;
        Handler handler;
    };

    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    std::thread thread;
    int port = 0;

    // Guards releasedAll, routes and seen. The server, port and tls flag are set during
    // construction, before a test can use the object.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool releasedAll = false;
    std::vector<Route> routes;
    std::vector<Seen> seen;

    // Sleeps for d unless released first; false when released.
    bool Wait(std::chrono::milliseconds d) {
        std::unique_lock<std::mutex> lock(mutex);
        // wait_for returns the predicate's value, so a delay that ran its full length gives true.
        // Once released, it returns false without sleeping.
        return !released.wait_for(lock, d, [this] { return releasedAll; });
    }
    void WaitForRelease() {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [this] { return releasedAll; });
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Seen s;
        s.method = req.method;
        s.path = req.path;
        s.target = req.target;
        for (const auto& [n, v] : req.headers) s.headers.emplace_back(n, v);
        s.body = req.body;
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Recorded before any handler or delay, so a test can see a request that is still
            // hanging.
            seen.push_back(s);
            const Route* wildcard = nullptr;
            for (const auto& r : routes) {
                // An empty method takes any request, and a GET route also answers HEAD.
                if (!r.method.empty() && r.method != req.method &&
                    !(r.method == "GET" && req.method == "HEAD"))
                    continue;
                // The loop does not stop at a match, so among exact paths the route scripted last
                // wins, whether or not it names a method. For "*" the first match is kept, and it
                // is used only when no exact path matched.
                if (r.path == req.path) handler = r.handler;
                if (r.path == "*" && !wildcard) wildcard = &r;
            }
            if (!handler && wildcard) handler = wildcard->handler;
        }
        // Called without the mutex, on a copy of the handler, so it may call On or Requests itself
        // and replacing its route meanwhile does no harm.
        Reply reply = handler ? handler(s) : Reply::Text("Not Found", 404);

        if (reply.hang) {
            // Holds this server thread until ReleaseAll; the 503 goes out only then.
            WaitForRelease();
            res.status = 503;
            return;
        }
        if (reply.delay.count() > 0) Wait(reply.delay);
        res.status = reply.status;
        for (const auto& [n, v] : reply.headers) res.headers.emplace(n, v);
        // With no body, the content provider and its contentType, bodyDelay and cut are all
        // skipped.
        if (reply.body.empty()) return;
        // The provider runs after Handle has returned, so it shares ownership of the body. The
        // reply it captures below is copied after this move and no longer carries the text.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        const size_t end = reply.cutHalfway ? body->size() / 2 : body->size();
        res.set_content_provider(
            body->size(), reply.contentType,
            [this, body, end, reply](size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset == 0 && reply.bodyDelay.count() > 0) Wait(reply.bodyDelay);
                // With end at 5, the call at offset 5 fails here. A cut body of one byte has end
                // 0, so none of it is sent.
                if (offset >= end) return false;  // drops the connection mid-body
                size_t n = std::min(length, end - offset);
                // Each call sends at most one piece: 10 bytes with chunkSize 4 go out as 4, 4 and
                // 2.
                if (reply.chunkSize > 0) n = std::min(n, reply.chunkSize);
                if (!sink.write(body->data() + offset, n)) return false;
                // Pauses only between pieces. With 10 bytes in pieces of 4 it waits after offsets
                // 0 and 4, but not after 8, where 8 + 2 reaches end.
                if (reply.chunkDelay.count() > 0 && offset + n < end) Wait(reply.chunkDelay);
                return true;
            });
    }
};

LoopbackServer::LoopbackServer(bool keepAlive) : impl_(std::make_unique<Impl>()) {
    impl_->server = std::make_unique<httplib::Server>();
    Start(keepAlive);
}

namespace {

template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* value) : p(value) {
        // Throwing from the constructor means the destructor never runs for a null pointer, and
        // callers need no null checks of their own.
        if (!p) throw std::runtime_error("LoopbackServer: OpenSSL could not make a TLS object");
    }
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Cert = Owned<X509, X509_free>;
using Bio = Owned<BIO, BIO_free_all>;

std::string PemOf(int (*write)(BIO*, void*), void* object) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (write(bio.p, object) != 1) throw std::runtime_error("LoopbackServer: PEM write failed");
    char* data = nullptr;
    // The pointer refers to memory the BIO owns, so the text is copied out before bio is freed on
    // return.
    const long size = BIO_get_mem_data(bio.p, &data);
    return std::string(data, static_cast<size_t>(size));
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject, as it signs itself. The "hash" value needs this
    // context to find the public key.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("LoopbackServer: bad certificate extension");
    // OpenSSL adds a copy, at the end of the list for -1, so ext is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

}  // namespace

// Order matters here: the public key must be set before the key identifier is hashed from it, and
// signing comes last because the signature covers all the other fields.
LoopbackServer::TlsCertificate LoopbackServer::TlsCertificate::SelfSigned(const std::string& ip) {
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.p, 2);
    // A random serial, so two certificates for the same address are told apart.
    Owned<BIGNUM, BN_free> serial(BN_new());
    BN_rand(serial.p, 64, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial.p, X509_get_serialNumber(cert.p));
    // Starts a minute in the past, so a small clock difference does not make it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert.p), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.p), 24 * 3600);
    X509_set_pubkey(cert.p, key.p);
    X509_NAME* name = X509_get_subject_name(cert.p);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(ip.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.p, name);
    AddExtension(cert.p, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.p, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.p, NID_subject_key_identifier, "hash");
    // Clients check an IP address against this extension, so the address in the common name would
    // not be enough.
    AddExtension(cert.p, NID_subject_alt_name, ("IP:" + ip).c_str());
    if (X509_sign(cert.p, key.p, EVP_sha256()) == 0)
        throw std::runtime_error("LoopbackServer: could not sign the certificate");
    TlsCertificate out;
    // PemOf takes a plain function pointer over void*, so these captureless lambdas restore the
    // real type for each OpenSSL writer.
    out.certificatePem = PemOf(
        [](BIO* bio, void* c) { return PEM_write_bio_X509(bio, static_cast<X509*>(c)); }, cert.p);
    out.privateKeyPem = PemOf(
        [](BIO* bio, void* k) {
            return PEM_write_bio_PrivateKey(bio, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0,
                                            nullptr, nullptr);
        },
        key.p);
    return out;
}

// Malformed PEM makes the read return null, which the Owned wrapper turns into an exception before
// a server is created.
LoopbackServer::LoopbackServer(const TlsCertificate& certificate, bool keepAlive)
    : impl_(std::make_unique<Impl>()) {
    Bio certBio(BIO_new_mem_buf(certificate.certificatePem.data(),
                                static_cast<int>(certificate.certificatePem.size())));
    Cert cert(PEM_read_bio_X509(certBio.p, nullptr, nullptr, nullptr));
    Bio keyBio(BIO_new_mem_buf(certificate.privateKeyPem.data(),
                               static_cast<int>(certificate.privateKeyPem.size())));
    Key key(PEM_read_bio_PrivateKey(keyBio.p, nullptr, nullptr, nullptr));
    // The server takes its own references.
    auto server = std::make_unique<httplib::SSLServer>(cert.p, key.p);
    if (!server->is_valid()) throw std::runtime_error("LoopbackServer: TLS setup failed");
    impl_->server = std::move(server);
    impl_->tls = true;
    Start(keepAlive);
}

void LoopbackServer::Start(bool keepAlive) {
    // At most one request per connection, so the server closes it after the reply.
    if (!keepAlive) impl_->server->set_keep_alive_max_count(1);
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        impl_->Handle(req, res);
    };
    // httplib sends HEAD requests to the GET handlers too, so they reach Handle without a
    // registration of their own.
    impl_->server->Get(".*", handle);
    impl_->server->Post(".*", handle);
    impl_->server->Put(".*", handle);
    impl_->server->Patch(".*", handle);
    impl_->server->Delete(".*", handle);
    impl_->server->Options(".*", handle);
    int listener = -1;
    // httplib calls this while binding, which is how the listening socket's descriptor gets out
    // for the second listen call.
    impl_->server->set_socket_options([&listener](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // Headers and body go out in separate writes: without this a kept-alive reply
        // waits for the client's delayed acknowledgement. Accepted sockets inherit it.
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        listener = sock;
    });
    impl_->port = impl_->server->bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("LoopbackServer: no free port on 127.0.0.1");
    // The library listens with a backlog of 5; a burst of connections beyond that would
    // wait a full SYN retransmission. Listening again only raises the backlog.
    if (listener >= 0) ::listen(listener, 128);
    // Bound before the thread starts: connections made from now on wait in the backlog.
    impl_->thread = std::thread([this] { impl_->server->listen_after_bind(); });
    // stop() only acts on a running server: a server destroyed before its thread got
    // going would otherwise never be joined.
    while (!impl_->server->is_running())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

LoopbackServer::~LoopbackServer() {
    // Must come before the join: a handler still in a hang or a long delay would keep the server's
    // thread from finishing.
    ReleaseAll();
    impl_->server->stop();
    impl_->thread.join();
}

int LoopbackServer::port() const {
    return impl_->port;
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(impl_->tls ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    // The handler keeps its own copy of the reply and returns a fresh one for each request.
    On(path, [reply](const Seen&) { return reply; });
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    On(std::string(), path, std::move(handler));
}

void LoopbackServer::On(const std::string& method, const std::string& path, Handler handler) {
    // Routes may be changed while the server is running. A replaced route moves to the end of the
    // list, which matters to the order Handle searches in.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // A later script for the same route replaces the earlier one.
    std::erase_if(impl_->routes,
                  [&](const Impl::Route& r) { return r.method == method && r.path == path; });
    impl_->routes.push_back({method, path, std::move(handler)});
}

// Returns a copy, so the caller can go through it while new requests are being recorded.
std::vector<LoopbackServer::Seen> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->seen;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->seen.size();
}

void LoopbackServer::ReleaseAll() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Set under the mutex so that a waiter between its check and its sleep cannot miss the
        // notification. It is never cleared.
        impl_->releasedAll = true;
    }
    impl_->released.notify_all();
}

}  // namespace Engine::Testing
