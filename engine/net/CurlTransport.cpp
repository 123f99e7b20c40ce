/*
 * Runs HTTP requests on one I/O thread that drives a curl multi handle. Start prepares a Transfer
 * on the caller's thread and queues it; cancellations arrive through the same command queue, and
 * Run carries the commands out and then lets curl work. Curl's callbacks parse headers, plan
 * redirects, and check, decode and store the body. Finish ends a transfer and reports through its
 * task, or through the body once the headers have been handed out. After the StartCmd is queued,
 * the transfer's curl state belongs to the I/O thread.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/net/BodyState.h"
#include "engine/sys/EngineShutdown.h"
#include "engine/sys/StreamDecoder.h"
#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/ThreadPool.h"
#include "engine/sys/TimerQueue.h"

namespace Engine::Http::detail {

// Used by Finish when neither an abort nor a callback has named the failure already. Codes not
// listed count as a general Network error.
ErrorKind ErrorKindFromCurlCode(int code) {
    switch (static_cast<CURLcode>(code)) {
        case CURLE_OK:
            return ErrorKind::None;
        case CURLE_OPERATION_TIMEDOUT:
            return ErrorKind::Timeout;
        case CURLE_COULDNT_CONNECT:
            return ErrorKind::ConnectionRefused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return ErrorKind::NameNotResolved;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return ErrorKind::Tls;
        case CURLE_FILESIZE_EXCEEDED:
            return ErrorKind::TooLarge;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return ErrorKind::ConnectionLost;
        case CURLE_BAD_CONTENT_ENCODING:
            return ErrorKind::Decoding;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_NOT_BUILT_IN:
            return ErrorKind::InvalidRequest;
        default:
            return ErrorKind::Network;
    }
}

namespace {

// curl_global_init has to come before other curl work, and call_once keeps it to one run however
// many transports are built.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reason phrases for responses that carry none (HTTP/2).
const char* DefaultReason(int status) {
    // An unlisted status gives an empty text rather than null, since the result is assigned to a
    // std::string.
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

// Returns a view into the caller's text, so it must not outlive that text. CR and LF are stripped
// at the end alone, where header lines carry them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Changes ASCII letters alone, so the result does not depend on the process locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Other 3xx codes, such as 304, are not followed and reach the caller as ordinary responses.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// One request in flight. Its fields are touched by the I/O thread only, except where noted.
struct Transfer {
    uint64_t clientId = 0;
    Request request;
    // Limits the bytes received and, through the decoder, the decoded size, so a small compressed
    // body cannot expand past it.
    size_t maxBytes = 0;
    // Zero turns following off, and the caller gets the redirect response itself. This value stays
    // fixed for the error text while redirectsLeft counts down.
    int maxRedirects = 10;
    int redirectsLeft = 10;
    bool headersFirst = false;
    std::string proxy;
    std::string extraTrustedRootPem;
    std::string url;         // the address asked now: the request's, then each redirect's
    std::string redirectTo;  // set by the header callback when a redirect is to be followed
    bool redirectLeavesOrigin = false;

    CURL* easy = nullptr;
    // Curl does not copy the list, so it is kept here until the handle is reconfigured or cleaned
    // up.
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // True while the handle is in the multi handle and in active; Finish and Redirect undo both
    // together.
    bool added = false;

    TaskCompletionSource<Response> completion{true};
    Response response;
    // Means the final header block has been processed, while delivered means the task already has
    // its response. In whole-body mode the first turns true well before the second.
    bool headersDone = false;
    bool delivered = false;
    std::shared_ptr<BodyState> body;  // headers-first only
    std::string buffered;             // whole-body mode

    std::unique_ptr<StreamDecoder> decoder;
    bool sniffDeflate = false;  // "deflate": zlib-wrapped or raw, told by the first bytes
    std::string sniffed;
    size_t rawBytes = 0;
    ErrorKind failure = ErrorKind::None;  // set by the callbacks before they stop curl
    std::string failureMessage;

    // Touched from the caller's thread too.
    std::mutex registrationMutex;
    CancellationRegistration registration;
    // Set once by Finish under registrationMutex. Start reads it to learn whether storing the
    // cancellation registration still makes sense.
    bool finished = false;

    // The handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

// State shared by callers and the I/O thread. The mutex guards commands and stopping, while active
// belongs to the I/O thread. Abort callbacks hold Impl weakly, so a late one does nothing once the
// transport is gone.
struct CurlTransport::Impl {
    struct StartCmd {
        std::shared_ptr<Transfer> transfer;
    };
    struct AbortCmd {
        // Weak, so a queued abort does not prolong a finished transfer; when the lock fails, the
        // command is dropped.
        std::weak_ptr<Transfer> transfer;
        ErrorKind kind;
        std::string message;
    };
    struct AbortClientCmd {
        uint64_t clientId;
    };
    using Command = std::variant<StartCmd, AbortCmd, AbortClientCmd>;

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<Command> commands;
    bool stopping = false;
    std::thread thread;
    // Owns each running transfer, which must stay alive because curl holds raw pointers to its
    // fields and passes it to the callbacks.
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> active;

    // False once the transport is stopping: the I/O thread will not see the command.
    bool Push(Command command) {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) return false;
        commands.push_back(std::move(command));
        // Under the lock: Stop cleans the multi handle up only after setting `stopping`.
        curl_multi_wakeup(multi);
        return true;
    }

    void Run();
    void Begin(const std::shared_ptr<Transfer>& t);
    void Redirect(const std::shared_ptr<Transfer>& t);
    void Finish(const std::shared_ptr<Transfer>& t, CURLcode code, ErrorKind kind,
                std::string message);
};

namespace {

void DeliverHeaders(Transfer& t);
void Fail(Transfer& t, ErrorKind kind, std::string message);

// Curl calls this once per header line. Returning anything but the full length makes curl stop the
// transfer, which is used both for failures and for leaving a redirect response early. The reason
// is left in failure or redirectTo for Run and Finish to read.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t total = size * count;
    std::string_view line(data, total);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new header block: an interim or redirect response came before.
        t.response.headers.Clear();
        // "HTTP/1.1 404 Not Found" gives version "1.1", status 404 and reason "Not Found". "HTTP/2
        // 200" leaves the reason empty, and DeliverHeaders fills it in.
        std::string_view rest = line.substr(5);
        const size_t sp = rest.find(' ');
        t.response.httpVersion = std::string(rest.substr(0, sp));
        rest = sp == std::string_view::npos ? std::string_view() : rest.substr(sp + 1);
        int status = 0;
        size_t i = 0;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9')
            status = status * 10 + (rest[i++] - '0');
        t.response.status = status;
        t.response.reasonPhrase = std::string(Trim(rest.substr(i)));
        return total;
    }
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) {
        const int status = t.response.status;
        // An interim response ends here without being delivered; the next status line clears its
        // headers.
        if (status >= 100 && status < 200) return total;
        if (IsRedirect(status) && t.maxRedirects > 0) {
            // A redirect status without a Location, or one whose plan is Keep, falls through and
            // is delivered like any other response.
            if (auto location = t.response.headers.Get("Location")) {
                const RedirectPlan plan =
                    PlanRedirect(t.url, *location, t.request.followCrossOriginRedirects);
                if (plan.decision == RedirectDecision::Refuse) {
                    Fail(t, ErrorKind::InvalidRequest, plan.reason);
                    return 0;
                }
                if (plan.decision == RedirectDecision::Follow) {
                    // With a maximum of 2, two redirects are followed and the third ends the
                    // request with an error.
                    if (t.redirectsLeft <= 0) {
                        Fail(t, ErrorKind::Network,
                             "More than " + std::to_string(t.maxRedirects) + " redirects.");
                        return 0;
                    }
                    // The redirect's own body is of no use: the transfer stops here and
                    // the I/O thread starts the next one on the same handle.
                    t.redirectTo = plan.url;
                    t.redirectLeavesOrigin = plan.leavesOrigin;
                    return 0;
                }
            }
        }
        DeliverHeaders(t);
        return total;
    }
    // Has to come after the check for an empty line, which also guarantees that line[0] exists.
    if ((line[0] == ' ' || line[0] == '\t') && t.response.headers.size() > 0) {
        // An obsolete folded continuation of the previous field.
        t.response.headers.AppendToLast(" " + std::string(trimmed));
        return total;
    }
    // Splits at the first colon, so a value holding further colons, such as an address, stays
    // whole. A line without a colon is ignored.
    const size_t colon = trimmed.find(':');
    if (colon == std::string_view::npos) return total;
    t.response.headers.Add(std::string(Trim(trimmed.substr(0, colon))),
                           std::string(Trim(trimmed.substr(colon + 1))));
    return total;
}

void Fail(Transfer& t, ErrorKind kind, std::string message) {
    // The first failure is kept, so a later one that follows from it cannot hide the cause.
    if (t.failure != ErrorKind::None) return;
    t.failure = kind;
    t.failureMessage = std::move(message);
}

// Runs once, from the blank line after the headers or, failing that, from OnWrite or Finish. It
// chooses the decoder before any body byte is handled and, in headers-first mode, completes the
// task while the body is still to come.
void DeliverHeaders(Transfer& t) {
    if (t.headersDone) return;
    t.headersDone = true;
    if (t.response.reasonPhrase.empty()) t.response.reasonPhrase = DefaultReason(t.response.status);
    if (t.request.decompress) {
        // The first listed encoding decides the decoding.
        std::string first;
        if (auto value = t.response.headers.Get("Content-Encoding")) {
            std::string_view v = *value;
            // "GZIP, br" yields "gzip". With an encoding not named below no decoder is set, and
            // the body passes through as received.
            first = Lower(Trim(v.substr(0, v.find(','))));
        }
        if (first == "br")
            t.decoder = StreamDecoder::Create(CompressionFormat::Brotli, t.maxBytes);
        else if (first == "gzip" || first == "x-gzip")
            t.decoder = StreamDecoder::Create(CompressionFormat::Gzip, t.maxBytes);
        else if (first == "deflate")
            t.sniffDeflate = true;
    }
    if (t.headersFirst && !t.delivered) {
        t.delivered = true;
        Response head = t.response;
        // The caller's ResponseBody shares the BodyState that Store goes on filling. Errors from
        // here on are reported through that body, as the task is already complete.
        head.content = std::make_shared<ResponseBody>(t.body);
        t.completion.TrySetResult(std::move(head));
    }
}

// The presence of a BodyState tells the modes apart: streaming data goes straight to the reader,
// otherwise it gathers until Finish.
void Store(Transfer& t, std::string_view data) {
    if (data.empty()) return;
    if (t.body)
        t.body->Append(data);
    else
        t.buffered.append(data);
}

bool Decode(Transfer& t, std::string_view data) {
    std::vector<uint8_t> out;
    const auto status =
        t.decoder->Write({reinterpret_cast<const uint8_t*>(data.data()), data.size()}, out);
    // Stored before the status is looked at, so a streaming reader also gets the bytes decoded
    // ahead of an error.
    Store(t, {reinterpret_cast<const char*>(out.data()), out.size()});
    if (status == StreamDecoder::Status::TooLarge) {
        Fail(t, ErrorKind::TooLarge,
             "The decoded body exceeds " + std::to_string(t.maxBytes) + " bytes.");
        return false;
    }
    if (status == StreamDecoder::Status::Invalid) {
        Fail(t, ErrorKind::Decoding, "The response body could not be decoded.");
        return false;
    }
    return true;
}

// Curl calls this for each piece of the body. As in OnHeader, returning less than the given length
// stops the transfer, and Fail has recorded why.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t total = size * count;
    if (!t.headersDone) DeliverHeaders(t);
    // Counts bytes as received, before decoding. A body of exactly maxBytes passes, and one byte
    // more fails.
    t.rawBytes += total;
    if (t.rawBytes > t.maxBytes) {
        Fail(t, ErrorKind::TooLarge, "The body exceeds " + std::to_string(t.maxBytes) + " bytes.");
        return 0;
    }
    std::string_view chunk(data, total);
    if (t.sniffDeflate) {
        t.sniffed.append(chunk);
        // Curl may hand over a single byte. It is kept in sniffed and reported as consumed, and
        // the choice waits for the next piece.
        if (t.sniffed.size() < 2) return total;
        const auto b0 = static_cast<uint8_t>(t.sniffed[0]), b1 = static_cast<uint8_t>(t.sniffed[1]);
        // A zlib header has 8 in the low four bits of its first byte, and its first two bytes form
        // a multiple of 31. For 0x78 0x9C that is 8, and 0x789C = 30876 = 31 * 996, so the data is
        // zlib-wrapped.
        const bool zlib = (b0 & 0x0f) == 8 && ((b0 << 8) | b1) % 31 == 0;
        t.decoder = StreamDecoder::Create(
            zlib ? CompressionFormat::Zlib : CompressionFormat::Deflate, t.maxBytes);
        t.sniffDeflate = false;
        std::string pending = std::move(t.sniffed);
        // Decodes all the held bytes, the two inspected ones included, since the decoder needs the
        // stream from its start.
        return Decode(t, pending) ? total : 0;
    }
    if (t.decoder) return Decode(t, chunk) ? total : 0;
    Store(t, chunk);
    return total;
}

}  // namespace

CurlTransport::CurlTransport() : impl_(std::make_shared<Impl>()) {
    InitCurlOnce();
    // Built first so that they outlive this thread at exit.
    ThreadPool::Shared();
    TimerQueue::Shared();
    impl_->multi = curl_multi_init();
    // Started last, because Run uses the multi handle at once.
    impl_->thread = std::thread([this] { impl_->Run(); });
}

namespace {
// Constant-initialised, so it stays readable during the whole of static destruction.
constinit std::atomic<bool> transportShutDown{false};
}  // namespace

// The flag is one for the whole process, not one per transport, and Stop sets it before it does
// anything else.
bool CurlTransport::IsShutDown() {
    return transportShutDown.load(std::memory_order_acquire);
}

CurlTransport::~CurlTransport() {
    Stop();
}

void CurlTransport::Stop() {
    // Said first, so that no caller starts a request on a transport that is going away.
    transportShutDown.store(true, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Makes a second call return at once. The shared transport needs this, as its destructor
        // calls Stop again after the shutdown hook has run.
        if (impl_->stopping) return;
        impl_->stopping = true;
        curl_multi_wakeup(impl_->multi);
    }
    if (impl_->thread.get_id() == std::this_thread::get_id())
        impl_->thread.detach();
    else
        impl_->thread.join();
    curl_multi_cleanup(impl_->multi);
    impl_->multi = nullptr;
}

// Built on first use. The second static registers the shutdown hook exactly once, and only after
// the transport exists.
CurlTransport& CurlTransport::Shared() {
    static CurlTransport transport;
    static const bool registered = [] {
        EngineShutdown::Register([] { transport.Stop(); });
        return true;
    }();
    (void)registered;
    return transport;
}

namespace {

// Returns an empty string when the part is absent or curl reports an error. Curl allocates the
// text, so it is copied and released with curl_free.
std::string UrlPart(CURLU* u, CURLUPart part, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(u, part, &value, flags) != CURLUE_OK || !value) return {};
    std::string out(value);
    curl_free(value);
    return out;
}

// Sets every option of the transfer's current address, method, body and headers on its
// handle, from a clean handle (a redirect reuses it).
// Adds the PEM certificate(s) behind `data` to the TLS context's trust store, next to the
// system roots.
CURLcode AddExtraTrustedRoot(CURL*, void* sslContext, void* data) {
    const auto* pem = static_cast<const std::string*>(data);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    // The BIO reads the PEM text in place without copying it, so the string must outlive the BIO.
    BIO* bio = BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size()));
    if (!bio || !store) {
        BIO_free(bio);
        return CURLE_SSL_CACERT_BADFILE;
    }
    bool any = false;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        // The call stands to the left of || so that it still runs after an earlier certificate was
        // added. The store takes its own reference, which is why the certificate is freed here.
        any = X509_STORE_add_cert(store, cert) == 1 || any;
        X509_free(cert);
    }
    // The loop ends on a failed read, which leaves an entry in OpenSSL's error queue. Left there,
    // it could be taken for a failure of the TLS handshake that follows.
    ERR_clear_error();
    BIO_free(bio);
    // If no certificate could be added, the connection fails instead of going on without the root
    // that was asked for.
    return any ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// Called by Start for the first address and by Redirect for each later one. The handle must not be
// in the multi handle at that point, and the transfer must stay at a fixed address, since curl is
// given pointers into it.
void Configure(Transfer& t) {
    CURL* e = t.easy;
    // Drops the options of the previous address, such as a custom method or a body that a redirect
    // has since removed. Curl also lets go of the old header list here, before it is freed below.
    curl_easy_reset(e);
    const Request& r = t.request;
    t.errorBuffer[0] = '\0';
    curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
    // Keeps curl from using signals for timeouts, which does not work in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, not by curl: curl would carry every custom header and
    // a 307's body to whatever host the answer names.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty string switches proxies off altogether, even when the environment names one.
    curl_easy_setopt(e, CURLOPT_PROXY, t.proxy.c_str());
    if (!t.extraTrustedRootPem.empty()) {
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &AddExtraTrustedRoot);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t.extraTrustedRootPem);
    }
    // Otherwise a proxy's reply to CONNECT would reach OnHeader and be parsed like the server's
    // response.
    curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Applies to each address in turn, because a redirect starts a new curl transfer with the same
    // timeout.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    if (r.method == "HEAD") {
        // Tells curl not to wait for a body, which a HEAD response does not carry even when it
        // states a length.
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.method == "GET" && r.body.empty()) {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        // This replaces the method word alone; the POST fields below are what make curl send a
        // body. A DELETE without a body therefore just sets the word, while a POST with an empty
        // body still sends a length of 0.
        if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (r.method == "POST" || !r.body.empty()) {
            // The explicit size lets the body hold NUL bytes. Curl does not copy the data, so
            // request.body must stay unchanged while the transfer runs.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        }
    }
    if (t.headerList) curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
    for (const auto& [name, value] : r.headers) {
        // "Name;" is curl's way to send a field with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // Waiting for "100 Continue" only delays bodies.
    if (!r.headers.Contains("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
}

// Why a request cannot go out as given, or empty.
std::string InvalidRequestReason(const Request& r) {
    // Start runs this after the default headers are merged in, so they are checked as well. A CR
    // or LF in a value would end the field early and turn the rest into further header lines.
    if (!Headers::IsValidName(r.method)) return "The method is not a token.";
    for (const auto& [name, value] : r.headers) {
        if (!Headers::IsValidName(name)) return "The header name \"" + name + "\" is not a token.";
        if (!Headers::IsValidValue(value))
            return "The value of header " + name + " holds CR, LF or NUL.";
    }
    return {};
}

}  // namespace

// Decides what becomes of a redirect. Refuse fails the request, Keep hands the redirect response
// to the caller, and Follow goes to plan.url. Scheme, host and port together make up the origin.
RedirectPlan PlanRedirect(const std::string& from, const std::string& location,
                          bool crossOriginAllowed) {
    RedirectPlan plan;
    CURLU* u = curl_url();
    std::string fromScheme, fromHost, fromPort;
    if (curl_url_set(u, CURLUPART_URL, from.c_str(), 0) == CURLUE_OK) {
        fromScheme = UrlPart(u, CURLUPART_SCHEME);
        fromHost = Lower(UrlPart(u, CURLUPART_HOST));
        // CURLU_DEFAULT_PORT fills in the scheme's port when none is written, so an https address
        // without a port equals the same one with 443.
        fromPort = UrlPart(u, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    }
    // Set on a handle that holds the old address, a relative location resolves against it.
    const bool resolved =
        !fromScheme.empty() && curl_url_set(u, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK;
    const std::string scheme = resolved ? UrlPart(u, CURLUPART_SCHEME) : std::string();
    const std::string host = resolved ? Lower(UrlPart(u, CURLUPART_HOST)) : std::string();
    const std::string port = resolved ? UrlPart(u, CURLUPART_PORT, CURLU_DEFAULT_PORT) : "";
    plan.url = resolved ? UrlPart(u, CURLUPART_URL) : std::string();
    curl_url_cleanup(u);
    if (!resolved || (scheme != "http" && scheme != "https")) {
        plan.decision = RedirectDecision::Refuse;
        plan.reason = "The redirect to \"" + location + "\" is not an http or https address.";
        return plan;
    }
    if (fromScheme == "https" && scheme != "https") {
        plan.decision = RedirectDecision::Refuse;
        plan.reason = "An https request is never redirected to " + scheme + ".";
        return plan;
    }
    // Going from http to https on the same host changes the scheme, so it counts as leaving the
    // origin and needs crossOriginAllowed.
    plan.leavesOrigin = scheme != fromScheme || host != fromHost || port != fromPort;
    plan.decision = plan.leavesOrigin && !crossOriginAllowed ? RedirectDecision::Keep
                                                             : RedirectDecision::Follow;
    return plan;
}

// Problems found here are reported through the returned task, in the error fields of its Response,
// just like those found later on the I/O thread.
Task<Response> CurlTransport::Start(Request request, const ClientOptions& options,
                                    uint64_t clientId) {
    auto t = std::make_shared<Transfer>();
    Task<Response> task = t->completion.GetTask();
    const auto failNow = [&](ErrorKind kind, std::string message) {
        Response r;
        r.error = kind;
        r.errorMessage = std::move(message);
        t->completion.TrySetResult(std::move(r));
        return task;
    };
    if (request.cancellation.IsCancellationRequested())
        return failNow(ErrorKind::Cancelled, "The request was cancelled.");
    // Defaults fill gaps alone; a header set on the request itself wins.
    for (const auto& [name, value] : options.defaultHeaders)
        if (!request.headers.Contains(name)) request.headers.Add(name, value);
    if (request.decompress && !request.headers.Contains("Accept-Encoding"))
        request.headers.Add("Accept-Encoding", "br, gzip, deflate");
    if (std::string why = InvalidRequestReason(request); !why.empty())
        return failNow(ErrorKind::InvalidRequest, std::move(why));
    // The request's own timeout comes first, then the client's, then the built-in default. Zero or
    // less counts as not set.
    if (request.timeout.count() <= 0) request.timeout = options.timeout;
    if (request.timeout.count() <= 0) request.timeout = DefaultTimeout;
    t->clientId = clientId;
    t->maxBytes = request.maxResponseBytes.value_or(options.maxResponseBytes);
    t->maxRedirects = options.maxRedirects;
    t->redirectsLeft = options.maxRedirects;
    t->headersFirst = request.completion == Completion::HeadersRead;
    t->proxy = options.proxy;
    t->extraTrustedRootPem = options.extraTrustedRootPem;
    t->url = request.url;
    // Copied out because the request is moved into the transfer on the next line, while the token
    // is needed further down.
    const CancellationToken token = request.cancellation;
    t->request = std::move(request);

    // Everything curl needs is set up here, on the caller's thread, before the I/O thread
    // sees the transfer.
    t->easy = curl_easy_init();
    Configure(*t);
    std::weak_ptr<Impl> weakImpl = impl_;
    if (t->headersFirst) {
        t->body = std::make_shared<BodyState>();
        // Weak because the transfer owns the body and the body keeps this callback; a shared
        // pointer would form a cycle that is never freed.
        std::weak_ptr<Transfer> weak = t;
        t->body->SetAbort([weakImpl, weak] {
            if (auto impl = weakImpl.lock())
                impl->Push(Impl::AbortCmd{weak, ErrorKind::Cancelled,
                                          "The response body read was cancelled."});
        });
    }

    // A refused command will not be seen by the I/O thread, so the task has to be completed here
    // or its caller would wait forever.
    if (!impl_->Push(Impl::StartCmd{t})) {
        Response r;
        r.error = ErrorKind::Cancelled;
        r.errorMessage = "The HTTP transport has shut down.";
        t->completion.TrySetResult(std::move(r));
        return task;
    }
    if (token.CanBeCanceled()) {
        std::weak_ptr<Transfer> weak = t;
        // Registered after the StartCmd is queued, so an abort lands behind it and finds a
        // transfer that has begun.
        auto registration = token.Register([weakImpl, weak] {
            if (auto impl = weakImpl.lock())
                impl->Push(
                    Impl::AbortCmd{weak, ErrorKind::Cancelled, "The request was cancelled."});
        });
        // The transfer may have finished meanwhile, and then the registration stays local and ends
        // with this call. It is declared before the lock, so it is destroyed after the mutex is
        // released.
        std::lock_guard<std::mutex> lock(t->registrationMutex);
        if (!t->finished) std::swap(t->registration, registration);
    }
    return task;
}

void CurlTransport::CancelClient(uint64_t clientId) {
    // A refused push needs no handling, since a stopping transport cancels every active transfer
    // anyway.
    impl_->Push(Impl::AbortClientCmd{clientId});
}

void CurlTransport::Impl::Begin(const std::shared_ptr<Transfer>& t) {
    // On failure added is still false, so Finish does not try to remove a handle that was never
    // added.
    if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        Finish(t, CURLE_OK, ErrorKind::InvalidRequest, "The request could not be started.");
        return;
    }
    t->added = true;
    active.emplace(t->easy, t);
}

void CurlTransport::Impl::Redirect(const std::shared_ptr<Transfer>& t) {
    // The handle has to leave the multi handle before its options are changed and it is added
    // again for the next address.
    curl_multi_remove_handle(multi, t->easy);
    active.erase(t->easy);
    t->added = false;
    Request& r = t->request;
    const int status = t->response.status;
    // Another origin gets neither the caller's headers (keys, tokens) nor its body.
    const bool dropBody = t->redirectLeavesOrigin || status == 303 ||
                          ((status == 301 || status == 302) && r.method == "POST");
    // A POST answered with 302 goes on as a GET without a body. A 307 within the same origin
    // repeats method and body, and HEAD stays HEAD.
    if (dropBody && r.method != "HEAD" && r.method != "GET") {
        r.method = "GET";
        r.body.clear();
    }
    if (t->redirectLeavesOrigin) {
        Headers kept;
        if (r.decompress)
            if (auto accept = r.headers.Get("Accept-Encoding"))
                kept.Add("Accept-Encoding", *accept);
        r.headers = std::move(kept);
        r.body.clear();
    }
    t->url = std::move(t->redirectTo);
    t->redirectTo.clear();
    t->redirectLeavesOrigin = false;
    --t->redirectsLeft;
    t->response.headers.Clear();
    // Builds the options and the header list again from the request as trimmed above, so it must
    // follow those changes.
    Configure(*t);
    Begin(t);
}

// The one way a started transfer ends, whether by success, error or abort. It takes the handle
// away from curl, settles the error, closes the decoder and then hands over the result. The
// callers hold their own reference to the transfer, since erasing it from active may drop another.
void CurlTransport::Impl::Finish(const std::shared_ptr<Transfer>& t, CURLcode code, ErrorKind kind,
                                 std::string message) {
    if (t->added) {
        curl_multi_remove_handle(multi, t->easy);
        active.erase(t->easy);
        t->added = false;
    }
    {
        std::lock_guard<std::mutex> lock(t->registrationMutex);
        // An abort can arrive for a transfer that has finished but is still referenced somewhere;
        // it stops here.
        if (t->finished) return;
        t->finished = true;
    }
    // A kind passed in, such as Cancelled, outranks a failure recorded by the callbacks, and that
    // outranks curl's code. When a callback stops curl, the code just says that writing failed.
    if (kind == ErrorKind::None && t->failure != ErrorKind::None) {
        kind = t->failure;
        message = t->failureMessage;
    }
    if (kind == ErrorKind::None && code != CURLE_OK) {
        kind = ErrorKindFromCurlCode(code);
        // The error buffer holds the more specific text when curl filled it in; otherwise the
        // general text for the code is used.
        message = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
    }
    if (kind == ErrorKind::None) {
        if (!t->headersDone) DeliverHeaders(*t);
        if (t->sniffDeflate && !t->sniffed.empty()) {
            // A body shorter than the two bytes needed to tell zlib from raw.
            t->decoder = StreamDecoder::Create(CompressionFormat::Deflate, t->maxBytes);
            t->sniffDeflate = false;
            std::string pending = std::move(t->sniffed);
            Decode(*t, pending);
        }
        // A compressed stream can end too early even though curl saw a complete transfer; asking
        // the decoder to finish reveals that.
        if (t->decoder && kind == ErrorKind::None && t->failure == ErrorKind::None) {
            std::vector<uint8_t> out;
            if (t->decoder->Finish(out) != StreamDecoder::Status::Finished)
                Fail(*t, ErrorKind::Decoding, "The response body was cut short.");
        }
        if (t->failure != ErrorKind::None) {
            kind = t->failure;
            message = t->failureMessage;
        }
    }
    // Covers whole-body mode as well as a headers-first request that failed before its headers
    // arrived.
    if (!t->delivered) {
        t->delivered = true;
        Response r = std::move(t->response);
        r.error = kind;
        r.errorMessage = std::move(message);
        // On an error the bytes gathered so far are withheld, so a partial body is not mistaken
        // for a whole one.
        if (kind == ErrorKind::None) r.body = std::move(t->buffered);
        t->completion.TrySetResult(std::move(r));
    } else if (t->body) {
        // The caller already has its response, so the outcome, good or bad, ends the body stream
        // instead.
        t->body->Complete(kind, std::move(message));
    }
    CancellationRegistration registration;
    {
        std::lock_guard<std::mutex> lock(t->registrationMutex);
        // Moved out under the lock but destroyed after it is released, when the function returns.
        registration = std::move(t->registration);
    }
}

// The I/O thread's loop: take the queued commands, let curl work, handle finished transfers, then
// sleep until there is something to do.
void CurlTransport::Impl::Run() {
    for (;;) {
        std::vector<Command> pending;
        bool stop;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Swapped out so that the commands run without the lock and callers can go on
            // queueing. Since stopping is read under the same lock and Push refuses once it is
            // set, this batch is the last one when stop is true.
            pending.swap(commands);
            stop = stopping;
        }
        for (auto& command : pending) {
            if (auto* start = std::get_if<StartCmd>(&command)) {
                Begin(start->transfer);
            } else if (auto* abort = std::get_if<AbortCmd>(&command)) {
                if (auto t = abort->transfer.lock())
                    Finish(t, CURLE_OK, abort->kind, abort->message);
            } else if (auto* client = std::get_if<AbortClientCmd>(&command)) {
                // Collected first, because Finish erases from active and would invalidate the
                // loop's iterator.
                std::vector<std::shared_ptr<Transfer>> mine;
                for (auto& [easy, t] : active)
                    if (t->clientId == client->clientId) mine.push_back(t);
                for (auto& t : mine)
                    Finish(t, CURLE_OK, ErrorKind::Cancelled, "The client was disposed.");
            }
        }
        if (stop) {
            // Requests begun from the last batch are in active too, so their tasks are completed
            // with Cancelled instead of being left open.
            std::vector<std::shared_ptr<Transfer>> all;
            for (auto& [easy, t] : active) all.push_back(t);
            for (auto& t : all)
                Finish(t, CURLE_OK, ErrorKind::Cancelled, "The process is exiting.");
            return;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            // Holds the transfer alive while Redirect or Finish removes its entry from active.
            std::shared_ptr<Transfer> t = it->second;
            // Checked before the result, because stopping at a redirect's headers makes curl
            // report that transfer as an error.
            if (!t->redirectTo.empty())
                Redirect(t);
            else
                Finish(t, msg->data.result, ErrorKind::None, {});
        }
        // Returns on socket activity, on one of curl's own timers or on the wakeup sent by Push
        // and Stop; 1000 ms is just the longest wait.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

}  // namespace Engine::Http::detail
