#pragma once

#include <string>

#include "sdk/core/identity/stickyid/IStickyIdProvider.h"

namespace Zantry::Identity::StickyId::Android {

// A new GUID, kept for the process: an id that could not be saved is offered again (and
// saving retried) at every later call.
class AndroidBackedUpGuidProvider final : public IStickyIdProvider {
public:
    std::string GetStickyId() override;
    void Reset() override { cachedId_.clear(); }

private:
    std::string cachedId_;
};

}  // namespace Zantry::Identity::StickyId::Android
