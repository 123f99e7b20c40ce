#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/identity/stickyid/StickyIdService.h"

namespace Zantry::Identity::StickyId::Wrapper {

// The two sticky ids the identity service reads: the backed-up GUID and the legacy hash.
class StickyIdWrapper {
public:
    // The Android services of StickyIdServiceFactory.
    StickyIdWrapper();
    StickyIdWrapper(std::shared_ptr<StickyIdService> service,
                    std::shared_ptr<StickyIdService> legacyService);

    std::optional<std::string> Get(bool& persisted);
    // The legacy service's id, or the main one's when there is no legacy service.
    std::optional<std::string> GetLegacy(bool& persisted);
    bool IsReady();
    // Resets both; true only when every present service's reset did.
    bool Reset();

private:
    std::shared_ptr<StickyIdService> service_;
    std::shared_ptr<StickyIdService> legacyService_;
};

}  // namespace Zantry::Identity::StickyId::Wrapper
