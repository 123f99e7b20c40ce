#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

enum class StickyIdRotation {
    NotRequested = 0,
    Rotated = 1,
    NoIdentityService = 2,
    IdentityThrew = 3,
    NoSource = 4,
    OffMainThread = 5,
};

class IStickyDeviceIdSource {
public:
    virtual ~IStickyDeviceIdSource() = default;
    virtual bool IsReady() = 0;
    virtual bool TryGet(std::optional<std::string>& stickyDeviceId) = 0;
    virtual StickyIdRotation Rotate() = 0;
};

// Over the registered identity service, resolved anew by each operation. Every fault of
// the service becomes "no id", logged once per kind.
class IdentityStickyDeviceIdSource final : public IStickyDeviceIdSource {
public:
    static constexpr const char* Tag = "IdentityStickyDeviceId";

    bool IsReady() override;
    bool TryGet(std::optional<std::string>& stickyDeviceId) override;
    StickyIdRotation Rotate() override;

private:
    void LogFault(bool& logged, const char* action, const std::exception& error);
    bool resolveFaultLogged_ = false;
    bool readinessFaultLogged_ = false;
    bool readFaultLogged_ = false;
    bool rotateFaultLogged_ = false;
};

// The SDK's one access point to the identity service's sticky id, on the main thread only.
class StickyDeviceId {
public:
    static constexpr int DefaultTimeoutSeconds = 10;
    static constexpr int ReadyPollIntervalMs = 50;
    static constexpr const char* Tag = "StickyDeviceId";

    static bool TryGet(std::optional<std::string>& stickyDeviceId);
    static bool IsReady();
    // Polls every 50 ms on the main thread until the id is ready, the time is up (none) or
    // the token fires (the task is cancelled).
    static ::Engine::Task<std::optional<std::string>> GetAsync(
        int timeoutSeconds = DefaultTimeoutSeconds, ::Engine::CancellationToken cancellation = {});
    static void Rotate();
    static StickyIdRotation LastRotation();

    struct Internal {
        // A fresh source (its once-only logs armed again) and no rotation (tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
