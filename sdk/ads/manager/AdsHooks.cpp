/*
 * Fills the function slots of the shared AdsManagerBinding, so that code knowing only the binding
 * can build an AdsManager and reach its static rewarded-availability subscriptions. The slots
 * forward straight to AdsManager and keep no state of their own.
 */
#include "sdk/ads/manager/AdsHooks.h"

#include "sdk/ads/banner/BannerBackground.h"
#include "sdk/ads/contract/AdsManagerBinding.h"
#include "sdk/ads/manager/AdsManager.h"

namespace Zantry::Moxel::Internal::Ads {

void RegisterAdsHooks() {
    AdsManagerBinding& binding = AdsManagerBinding::Get();
    binding.create =
        [](std::shared_ptr<IMediationAdapter> adapter) -> std::shared_ptr<IAdsManager> {
        // The manager has to be owned by a shared_ptr: its Initialize takes weak_from_this, and an
        // empty weak pointer would make it drop the SDK's report.
        return std::make_shared<AdsManager>(std::move(adapter));
    };
    binding.subscribeOnRewardedLoadComplete = [](AdsManagerBinding::RewardedLoadHandler handler) {
        AdsManager::SubscribeOnRewardedLoadComplete(std::move(handler));
    };
    binding.unsubscribeOnRewardedLoadComplete =
        [](const AdsManagerBinding::RewardedLoadHandler& handler) {
            AdsManager::UnsubscribeOnRewardedLoadComplete(handler);
        };
    binding.subscribeOnRewardedNotAvailable =
        [](AdsManagerBinding::RewardedNotAvailableHandler handler) {
            AdsManager::SubscribeOnRewardedNotAvailable(std::move(handler));
        };
    binding.unsubscribeOnRewardedNotAvailable =
        [](const AdsManagerBinding::RewardedNotAvailableHandler& handler) {
            AdsManager::UnsubscribeOnRewardedNotAvailable(handler);
        };
    BannerBackground::RegisterTemplate();
}

}  // namespace Zantry::Moxel::Internal::Ads
