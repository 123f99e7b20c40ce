#pragma once

#include <cstdint>
#include <functional>

namespace Zantry::Moxel::Almedia {

// What the partner SDK reports after its start.
enum class AlmediaLinkStatus : int32_t { NotAvailable = 0 };

// The partner SDK's native side. In this build only its inert form exists.
class INativeBridge {
public:
    virtual ~INativeBridge() = default;
    // Starts the native SDK; the status arrives later, on the main thread.
    virtual void Initialize(std::function<void(AlmediaLinkStatus)> onStatus) = 0;
};

}  // namespace Zantry::Moxel::Almedia
