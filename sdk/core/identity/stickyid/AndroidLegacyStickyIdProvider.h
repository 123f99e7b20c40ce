#pragma once

#include <string>

#include "sdk/core/identity/stickyid/IStickyIdProvider.h"

namespace Zantry::Identity::StickyId::Android {

// The legacy sticky id: a hash of the bundle id and the first hardware id available,
// derived again at every start and never stored.
class AndroidLegacyStickyIdProvider final : public IStickyIdProvider {
public:
    std::string GetStickyId() override;
    void Reset() override;

    // True when the last id came from the engine's device id rather than a hardware id.
    bool UsedFallbackSource() const { return usedFallbackSource_; }

    // Lower-case hex SHA-256 of bundleId + ":" + source + ":" + rawId.
    static std::string ComputeHash(const std::string& bundleId, const std::string& source,
                                   const std::string& rawId);

private:
    std::string cachedId_;
    bool usedFallbackSource_ = false;
};

}  // namespace Zantry::Identity::StickyId::Android
