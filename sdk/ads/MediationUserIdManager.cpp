#include "sdk/ads/MediationUserIdManager.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
std::optional<std::string>& Stored() {
    static std::optional<std::string> userId;
    return userId;
}
}  // namespace

void MediationUserIdManager::SetCustomUserId(std::optional<std::string> userId) {
    Stored() = std::move(userId);
}

const std::optional<std::string>& MediationUserIdManager::CustomUserId() {
    return Stored();
}

}  // namespace Zantry::Moxel::Internal::Ads
