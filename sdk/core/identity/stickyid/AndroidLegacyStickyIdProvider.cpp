#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdProvider.h"

#include "engine/core/Application.h"
#include "sdk/core/identity/stickyid/AndroidNativeStickyId.h"
#include "sdk/core/identity/stickyid/StickyIdHash.h"

namespace Zantry::Identity::StickyId::Android {

std::string AndroidLegacyStickyIdProvider::GetStickyId() {
    if (!cachedId_.empty()) return cachedId_;
    const auto [rawId, label] = AndroidNativeStickyId::GetStableStickyId();
    cachedId_ = ComputeHash(::Engine::Application::identifier(), label, rawId);
    usedFallbackSource_ = label == "engine";
    return cachedId_;
}

void AndroidLegacyStickyIdProvider::Reset() {
    cachedId_.clear();
    usedFallbackSource_ = false;
}

std::string AndroidLegacyStickyIdProvider::ComputeHash(const std::string& bundleId,
                                                       const std::string& source,
                                                       const std::string& rawId) {
    return StickyIdHash::Sha256Hex(bundleId + ":" + source + ":" + rawId);
}

}  // namespace Zantry::Identity::StickyId::Android
