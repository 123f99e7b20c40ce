#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/sys/TaskCompletionSource.h"
#include "sdk/replay/core/IReplayConfigTransport.h"

namespace Engine {
class WebRequest;
}

namespace OstrimEngine {

class ICancelableReplayConfigTransport : public OstrimCore::IReplayConfigTransport {
public:
    virtual bool IsPending() const = 0;
    virtual void Cancel() = 0;
};

// The configuration GET over the engine's web request, one at a time. Main thread.
class EngineReplayConfigTransport final : public ICancelableReplayConfigTransport {
public:
    static constexpr int TimeoutSeconds = 15;

    ~EngineReplayConfigTransport() override;
    // Cancels the current request first. The body on success, none otherwise.
    Engine::Task<std::optional<std::string>> GetAsync(const std::string& url) override;
    bool IsPending() const override { return current_ != nullptr; }
    void Cancel() override;

private:
    struct Pending;
    static void Watch(const std::shared_ptr<Pending>& pending);
    std::shared_ptr<Pending> current_;
};

}  // namespace OstrimEngine
