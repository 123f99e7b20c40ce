/*
 * Runs one configuration GET at a time and turns the engine request's completion into a task
 * result. GetAsync cancels what is in flight, starts the request and gives a shared Pending to
 * Watch, which reposts itself until the request is done. Both endings, completion and Cancel,
 * detach the Pending from its transport and drop the request before they settle the task.
 */
#include "sdk/replay/engine/EngineReplayConfigTransport.h"

#include "engine/net/WebRequest.h"
#include "engine/sys/MainThreadContext.h"

namespace OstrimEngine {

struct EngineReplayConfigTransport::Pending {
    EngineReplayConfigTransport* owner = nullptr;  // cleared when cancelled
    std::shared_ptr<Engine::WebRequest> request;
    Engine::TaskCompletionSource<std::optional<std::string>> result;
};

EngineReplayConfigTransport::~EngineReplayConfigTransport() { Cancel(); }

// The request's state changes only on the main thread; this checks it once a frame from the
// main-thread context until it is done.
void EngineReplayConfigTransport::Watch(const std::shared_ptr<Pending>& pending) {
    // The post holds the pending weakly: once Cancel or the destructor lets go of it, the next
    // check finds nothing and the chain of posts ends.
    Engine::MainThreadContext::Post([weak = std::weak_ptr<Pending>(pending)] {
        auto pending = weak.lock();
        if (!pending || !pending->owner || !pending->request) return;
        if (!pending->request->isDone()) {
            Watch(pending);
            return;
        }
        EngineReplayConfigTransport& owner = *pending->owner;
        if (owner.current_ != pending) return;
        owner.current_.reset();
        pending->owner = nullptr;
        std::optional<std::string> body;
        if (pending->request->result() == Engine::WebRequest::Result::Success)
            body = pending->request->text();
        pending->request.reset();
        // Settled last, because a continuation could start another GET from here; current_ is
        // already clear by then.
        pending->result.TrySetResult(std::move(body));
    });
}

Engine::Task<std::optional<std::string>> EngineReplayConfigTransport::GetAsync(
    const std::string& url) {
    Cancel();
    auto pending = std::make_shared<Pending>();
    pending->request = Engine::WebRequest::Get(url);
    pending->request->timeout = TimeoutSeconds;
    current_ = pending;
    pending->request->SendWebRequest();
    pending->owner = this;
    Watch(pending);
    return pending->result.GetTask();
}

void EngineReplayConfigTransport::Cancel() {
    if (!current_) return;
    auto pending = std::move(current_);
    pending->owner = nullptr;
    if (pending->request) {
        pending->request->Abort();
        pending->request.reset();
    }
    pending->result.TrySetCanceled();
}

}  // namespace OstrimEngine
