#include "sdk/ads/quav/mediation/QuavAppContextProvider.h"

#include "sdk/ads/manager/AdsManager.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/analytics/hub/SessionInfo.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads {

QuavAppContextProvider::QuavAppContextProvider()
    : _zmVersion(ZantryMoxel::Version()),
      _qelUserId(Analytics::AnalyticsUserIdHelper::GetUserId()),
      _analyticStorage(Analytics::AnalyticsStorageHelper::Instance()),
      _sessionInfo(Analytics::AnalyticsSessionManager::Instance().GetSessionInfo()) {}

std::optional<std::string> QuavAppContextProvider::GetHostVersion() {
    return _zmVersion;
}
std::optional<Engine::DateTime> QuavAppContextProvider::GetFirstAppLaunchDate() {
    return _analyticStorage.GetFirstAppLaunchDate();
}
std::optional<int32_t> QuavAppContextProvider::GetAppLaunchCount() {
    return _analyticStorage.GetAppLaunchCount();
}
std::optional<int32_t> QuavAppContextProvider::GetGameCount() {
    return _analyticStorage.GetGameCount();
}
std::optional<std::string> QuavAppContextProvider::GetUserId() {
    return _qelUserId;
}
std::optional<std::string> QuavAppContextProvider::GetAppleStoreId() {
    return _appStoreId;
}
std::optional<std::string> QuavAppContextProvider::GetAttributionUserId() {
    std::lock_guard<std::mutex> lock(_attributionMutex);
    if (!_attributionUserId || _attributionUserId->empty()) {
        const auto attribution = Analytics::AnalyticsManager::GetAttributionData();
        _attributionUserId =
            attribution ? std::optional<std::string>(attribution->UserId) : std::nullopt;
    }
    return _attributionUserId;
}
std::optional<std::string> QuavAppContextProvider::GetSessionId() {
    return _sessionInfo.id();
}
std::optional<int32_t> QuavAppContextProvider::GetSessionCountSinceInstall() {
    return _sessionInfo.count();
}
std::optional<int32_t> QuavAppContextProvider::GetInterstitialAdCountSinceInstall() {
    return AdsManager::GetInterstitialCount();
}
std::optional<int32_t> QuavAppContextProvider::GetRewardedVideoAdCountSinceInstall() {
    return AdsManager::GetRewardedVideoCount();
}

}  // namespace Zantry::Moxel::Internal::Ads
