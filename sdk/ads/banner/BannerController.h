#pragma once

#include <functional>
#include <memory>

#include "sdk/ads/controllers/BaseAdController.h"

namespace Zantry::Moxel::Internal::Ads {

class IBannerAdapter;

// The manager's banner: forwards to the mediation's one banner format object; without one
// a show answers the game's callback with 0. Main thread.
class BannerController final : public BaseAdController {
public:
    static constexpr const char* TAG = "BannerController";

    explicit BannerController(std::shared_ptr<IBannerAdapter> bannerAdapter);

    const std::shared_ptr<IBannerAdapter>& BannerAdapter() const { return _bannerAdapter; }

    void Initialize();
    void Show(std::function<void(float)> onBannerDisplayed);
    void Hide();
    void PauseAutoRefresh();
    void ResumeAutoRefresh();
    float GetNativeBannerHeightInDp();
    float GetNativeBannerHeightInPx();
    // Hides and destroys the banner, then holds none.
    void Disable() override;

private:
    std::shared_ptr<IBannerAdapter> _bannerAdapter;
};

}  // namespace Zantry::Moxel::Internal::Ads
