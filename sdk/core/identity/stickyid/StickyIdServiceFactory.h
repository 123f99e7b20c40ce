#pragma once

#include <memory>

#include "sdk/core/identity/stickyid/StickyIdService.h"

namespace Zantry::Identity::StickyId {

// The sticky-id services of this platform.
class StickyIdServiceFactory {
public:
    // The GUID kept in shared preferences and handed to the backup service.
    static std::shared_ptr<StickyIdService> Get();
    // The hash of the bundle id and a hardware id, derived again at every start.
    static std::shared_ptr<StickyIdService> GetLegacy();
};

}  // namespace Zantry::Identity::StickyId
