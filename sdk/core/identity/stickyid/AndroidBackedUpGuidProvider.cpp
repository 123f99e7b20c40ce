#include "sdk/core/identity/stickyid/AndroidBackedUpGuidProvider.h"

#include "engine/storage/Guid.h"

namespace Zantry::Identity::StickyId::Android {

std::string AndroidBackedUpGuidProvider::GetStickyId() {
    if (cachedId_.empty()) cachedId_ = ::Engine::Guid::NewGuid().ToString();
    return cachedId_;
}

}  // namespace Zantry::Identity::StickyId::Android
