#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/contract/AdLoadingState.h"
#include "sdk/ads/controllers/FullscreenController.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdDisplayConditions;
class IRewardedVideoAdapter;

// Stands between the manager and the primary and second rewarded video: loads both, shows
// the better loaded one (the display conditions are not asked) and tells the display
// conditions about every finished show. Main thread.
class RewardedVideoController final : public FullscreenController {
public:
    static constexpr const char* TAG = "RewardedVideoController";

    RewardedVideoController(std::shared_ptr<IRewardedVideoAdapter> rewardedVideoAdapter,
                            std::shared_ptr<IRewardedVideoAdapter> secondRewardedVideoAdapter);
    ~RewardedVideoController() override;
    RewardedVideoController(const RewardedVideoController&) = delete;
    RewardedVideoController& operator=(const RewardedVideoController&) = delete;

    const std::shared_ptr<IRewardedVideoAdapter>& RewardedVideoAdapter() const {
        return _rewardedVideoAdapter;
    }
    const std::shared_ptr<IRewardedVideoAdapter>& SecondRewardedVideoAdapter() const {
        return _secondRewardedVideoAdapter;
    }

    void Initialize();
    void SetAdDisplayConditions(std::shared_ptr<IAdDisplayConditions> conditions) {
        _adDisplayConditions = std::move(conditions);
    }
    const std::shared_ptr<IAdDisplayConditions>& GetAdDisplayConditions() const {
        return _adDisplayConditions;
    }
    void Load();

    bool IsLoaded() override;
    AdLoadingState GetState();
    std::string GetImpressionId(const std::string& unitId) override;
    std::vector<std::shared_ptr<ILoadable>> GetLoadables() override;
    std::optional<double> GetRevenue() override;
    std::optional<double> GetBestLoadedCpm();

    // onComplete gets whether the reward was earned, exactly once.
    void Show(std::function<void(bool)> onComplete, const std::string& rewardedType);
    void OnButtonShown(const std::string& rewardedType);

private:
    std::shared_ptr<IRewardedVideoAdapter> GetBestAd() const;

    std::shared_ptr<IRewardedVideoAdapter> _rewardedVideoAdapter;
    std::shared_ptr<IRewardedVideoAdapter> _secondRewardedVideoAdapter;
    std::shared_ptr<IAdDisplayConditions> _adDisplayConditions;
};

}  // namespace Zantry::Moxel::Internal::Ads
