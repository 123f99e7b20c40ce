#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/sys/CancellationTokenSource.h"

namespace Engine::Http {
class Client;
}

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The one HTTP client the configuration transports share (no client time-out: only the
// fetch's tokens bound a request; "Accept-Encoding: br, gzip, deflate" on every request),
// and a one-time HEAD warm-up of the service's health-check address that opens the
// connection while the rest of the start-up runs.
class ZantryOrvelInitHttpStack {
public:
    // Without a client the stack makes its own and owns it.
    explicit ZantryOrvelInitHttpStack(std::string healthCheckUrl,
                                      std::shared_ptr<::Engine::Http::Client> client = nullptr);
    ~ZantryOrvelInitHttpStack();
    ZantryOrvelInitHttpStack(const ZantryOrvelInitHttpStack&) = delete;
    ZantryOrvelInitHttpStack& operator=(const ZantryOrvelInitHttpStack&) = delete;

    const std::shared_ptr<::Engine::Http::Client>& Client() const { return client_; }
    bool PrewarmCompleted() const;
    // Starts the warm-up on the first call only.
    void TryPrewarmOnce();
    // Cancels a running warm-up and drops an owned client; a reset stack is not used again.
    void Reset();

private:
    struct PrewarmState {
        std::atomic<int> started{0};
        std::atomic<int> completed{0};
    };

    std::shared_ptr<::Engine::Http::Client> client_;
    bool ownsClient_ = false;
    std::string healthCheckUrl_;
    ::Engine::CancellationTokenSource prewarmCts_;
    std::shared_ptr<PrewarmState> prewarm_ = std::make_shared<PrewarmState>();
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
