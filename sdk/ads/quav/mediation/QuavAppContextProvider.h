#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "sdk/ads/quav/IQuavAppContextProvider.h"

namespace Zantry::Moxel::Internal::Analytics {
class IAnalyticStorage;
class SessionInfo;
}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Internal::Ads {

// The host values of the publisher signals, from the SDK's services. The version and the
// analytics user id are those of construction; the session is read live.
class QuavAppContextProvider final : public QUAV::IQuavAppContextProvider {
public:
    QuavAppContextProvider();

    std::optional<std::string> GetHostVersion() override;
    std::optional<Engine::DateTime> GetFirstAppLaunchDate() override;
    std::optional<int32_t> GetAppLaunchCount() override;
    std::optional<int32_t> GetGameCount() override;
    std::optional<std::string> GetUserId() override;
    std::optional<std::string> GetAppleStoreId() override;
    // Asks the analytics for the attribution until it gives a non-empty id, then keeps it.
    std::optional<std::string> GetAttributionUserId() override;
    std::optional<std::string> GetSessionId() override;
    std::optional<int32_t> GetSessionCountSinceInstall() override;
    std::optional<int32_t> GetInterstitialAdCountSinceInstall() override;
    std::optional<int32_t> GetRewardedVideoAdCountSinceInstall() override;

private:
    std::string _zmVersion;
    std::string _qelUserId;
    std::optional<std::string> _appStoreId;
    // The collectors may ask from the thread of a host event.
    std::mutex _attributionMutex;
    std::optional<std::string> _attributionUserId;
    Analytics::IAnalyticStorage& _analyticStorage;
    Analytics::SessionInfo& _sessionInfo;
};

}  // namespace Zantry::Moxel::Internal::Ads
