#include "sdk/core/identity/stickyid/StickyIdServiceFactory.h"

#include "sdk/core/identity/stickyid/AndroidBackedUpGuidProvider.h"
#include "sdk/core/identity/stickyid/AndroidBackedUpGuidStorage.h"
#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdProvider.h"
#include "sdk/core/identity/stickyid/AndroidLegacyStickyIdStorage.h"

namespace Zantry::Identity::StickyId {

std::shared_ptr<StickyIdService> StickyIdServiceFactory::Get() {
    return std::make_shared<StickyIdService>(
        std::make_shared<Android::AndroidBackedUpGuidProvider>(),
        std::make_shared<Android::AndroidBackedUpGuidStorage>());
}

std::shared_ptr<StickyIdService> StickyIdServiceFactory::GetLegacy() {
    auto provider = std::make_shared<Android::AndroidLegacyStickyIdProvider>();
    return std::make_shared<StickyIdService>(
        provider, std::make_shared<Android::AndroidLegacyStickyIdStorage>(provider));
}

}  // namespace Zantry::Identity::StickyId
