/*
 * Builds or adopts the shared HTTP client and sends at most one background HEAD request through it
 * to warm up the connection. TryPrewarmOnce claims the single start with an atomic flag and hands
 * the pool its own references to the client and the completion flag, so the running task never
 * touches the stack object. Reset and the destructor cancel that task without waiting for it.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelInitHttpStack.h"

#include "engine/net/HttpClient.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/profiling/HttpMessageHandlerExtensions.h"
#include "sdk/core/threading/AsyncExtensions.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

constexpr const char* Tag = "ZantryOrvelInitHttpStack";

::Engine::Task<void> Prewarm(std::shared_ptr<::Engine::Http::Client> client, std::string url,
                             ::Engine::CancellationToken cancellation,
                             std::shared_ptr<std::atomic<int>> completed) {
    ::Engine::Http::Request request;
    request.method = "HEAD";
    request.url = std::move(url);
    // Only the answer's headers matter here, so the request completes once they are read.
    request.completion = ::Engine::Http::Completion::HeadersRead;
    request.cancellation = cancellation;
    ::Engine::Http::Response response = co_await client->SendAsync(std::move(request));
    if (response.succeeded()) {
        // The flag is raised before logging, so whoever sees the log line can rely on the flag.
        completed->store(1, std::memory_order_seq_cst);
        ZantryOrvelLogger::Main().InfoTagFormat(Tag, "Prewarm completed: {0}", {response.status});
    } else if (response.error != ::Engine::Http::ErrorKind::Cancelled) {
        // A cancelled warm-up is left out of the log, since stopping it is an ordinary part of
        // Reset and destruction.
        ZantryOrvelLogger::Main().InfoTag(Tag,
                                          "Prewarm failed (non-fatal): " + response.errorMessage);
    }
}

}  // namespace

ZantryOrvelInitHttpStack::ZantryOrvelInitHttpStack(std::string healthCheckUrl,
                                                   std::shared_ptr<::Engine::Http::Client> client)
    : healthCheckUrl_(std::move(healthCheckUrl)) {
    // A client passed in is used as it is: the options below are not applied to it, and Reset
    // leaves it in place.
    if (client) {
        client_ = std::move(client);
        return;
    }
    ::Engine::Http::ClientOptions options;
    options.timeout = std::chrono::milliseconds(0);
    options.defaultHeaders.Add("Accept-Encoding", "br, gzip, deflate");
    client_ = Core::Profiling::HttpMessageHandlerExtensions::WithHttpProfiling(
        std::make_shared<::Engine::Http::Client>(std::move(options)));
    ownsClient_ = true;
}

ZantryOrvelInitHttpStack::~ZantryOrvelInitHttpStack() {
    prewarmCts_.TryCancel();
    prewarmCts_.Dispose();
}

bool ZantryOrvelInitHttpStack::PrewarmCompleted() const {
    return prewarm_->completed.load(std::memory_order_seq_cst) == 1;
}

void ZantryOrvelInitHttpStack::TryPrewarmOnce() {
    int idle = 0;
    // The exchange lets exactly one of several concurrent callers through. The start is claimed
    // before the address check, so a call without a usable address uses it up too.
    if (!prewarm_->started.compare_exchange_strong(idle, 1)) return;
    // No service address: nothing to warm up (the fetch says so).
    if (!client_ || healthCheckUrl_.find("://") == std::string::npos) return;
    // This pointer addresses only the counter but shares ownership of the whole PrewarmState, so a
    // warm-up that outlives the stack still writes to live memory.
    auto completed = std::shared_ptr<std::atomic<int>>(prewarm_, &prewarm_->completed);
    // Started on the pool so its answer never waits for the main thread.
    Core::Threading::AsyncExtensions::Forget(
        ::Engine::Tasks::Run([client = client_, url = healthCheckUrl_, token = prewarmCts_.Token(),
                              completed] { return Prewarm(client, url, token, completed); }));
}

void ZantryOrvelInitHttpStack::Reset() {
    prewarmCts_.TryCancel();
    prewarmCts_.Dispose();
    prewarm_->started.store(0);
    prewarm_->completed.store(0);
    if (ownsClient_) client_.reset();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
