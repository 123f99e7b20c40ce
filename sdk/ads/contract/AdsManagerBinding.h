#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdsManager;
class IMediationAdapter;

// How ZantryAds reaches the ads manager's class: its constructor and the rewarded
// availability watcher, which is static (it outlives every manager). The manager's module
// fills these at load time; while `create` is empty no manager can start and ZantryAds
// keeps answering as before consent. Main thread.
struct AdsManagerBinding {
    using RewardedLoadHandler = Engine::Delegate<void(bool)>;
    using RewardedNotAvailableHandler = Engine::Delegate<void()>;

    // A new manager over the adapter (the constructor of AdsManager).
    std::function<std::shared_ptr<IAdsManager>(std::shared_ptr<IMediationAdapter>)> create;
    // AdsManager's static SubscribeOnRewardedLoadComplete and the three others.
    std::function<void(RewardedLoadHandler)> subscribeOnRewardedLoadComplete;
    std::function<void(const RewardedLoadHandler&)> unsubscribeOnRewardedLoadComplete;
    std::function<void(RewardedNotAvailableHandler)> subscribeOnRewardedNotAvailable;
    std::function<void(const RewardedNotAvailableHandler&)> unsubscribeOnRewardedNotAvailable;

    static AdsManagerBinding& Get();
    // Empties every binding (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Ads
