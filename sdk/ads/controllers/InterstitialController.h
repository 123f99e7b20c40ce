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
class IInterstitialAdapter;

// Stands between the manager and the primary and second interstitial: loads both, shows
// the better loaded one when the display conditions allow (or the caller forces the show),
// and reports every finished show to the display conditions. Main thread.
class InterstitialController final : public FullscreenController {
public:
    static constexpr const char* TAG = "InterstitialController";

    InterstitialController(std::shared_ptr<IInterstitialAdapter> interstitialAdapter,
                           std::shared_ptr<IInterstitialAdapter> secondInterstitialAdapter);
    ~InterstitialController() override;
    InterstitialController(const InterstitialController&) = delete;
    InterstitialController& operator=(const InterstitialController&) = delete;

    const std::shared_ptr<IInterstitialAdapter>& InterstitialAdapter() const {
        return _interstitialAdapter;
    }
    const std::shared_ptr<IInterstitialAdapter>& SecondInterstitialAdapter() const {
        return _secondInterstitialAdapter;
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
    // Loaded, and the display conditions (when set) allow a show.
    bool CanBeShown();

    // onComplete gets whether an ad was shown, exactly once. `forceShow` skips only the
    // display conditions; `reason` says why it stands in for a rewarded video (empty: it
    // does not).
    void ShowInterstitial(std::function<void(bool)> onComplete, bool forceShow,
                          const std::string& interstitialType, const std::string& reason);
    void ShowInterstitialAsRewarded(std::function<void(bool)> onComplete,
                                    const std::string& rewardedType, const std::string& reason);

private:
    std::shared_ptr<IInterstitialAdapter> GetBestAd() const;
    void OnShowStopped(const IInterstitialAdapter& adapter, bool flag);
    void Reject(const std::function<void(bool)>& onComplete, const std::string& warning);

    std::shared_ptr<IInterstitialAdapter> _interstitialAdapter;
    std::shared_ptr<IInterstitialAdapter> _secondInterstitialAdapter;
    std::shared_ptr<IAdDisplayConditions> _adDisplayConditions;
};

}  // namespace Zantry::Moxel::Internal::Ads
