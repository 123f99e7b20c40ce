/*
 * Passes banner calls on to one shared adapter, and answers without it, with nothing done or a
 * height of 0, when none was given or Disable has dropped it.
 */
#include "sdk/ads/banner/BannerController.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/formats/IBannerAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

// The base class is initialised before the member, so it reads the pointer before the move empties
// the parameter.
BannerController::BannerController(std::shared_ptr<IBannerAdapter> bannerAdapter)
    : BaseAdController(bannerAdapter), _bannerAdapter(std::move(bannerAdapter)) {}

void BannerController::Initialize() {
    if (_bannerAdapter) _bannerAdapter->Initialize();
}

void BannerController::Show(std::function<void(float)> onBannerDisplayed) {
    if (!_bannerAdapter) {
        AdsLogger::Main().WarnTag(TAG, "Banner is not initialized or disabled. No banner shown");
        if (onBannerDisplayed) onBannerDisplayed(0);
        return;
    }
    _bannerAdapter->Show(std::move(onBannerDisplayed));
}

void BannerController::Hide() {
    if (_bannerAdapter) _bannerAdapter->Hide();
}

void BannerController::PauseAutoRefresh() {
    if (_bannerAdapter) _bannerAdapter->PauseAutoRefresh();
}

void BannerController::ResumeAutoRefresh() {
    if (_bannerAdapter) _bannerAdapter->ResumeAutoRefresh();
}

float BannerController::GetNativeBannerHeightInDp() {
    return _bannerAdapter ? _bannerAdapter->GetNativeBannerHeightInDp() : 0;
}

float BannerController::GetNativeBannerHeightInPx() {
    return _bannerAdapter ? _bannerAdapter->GetNativeBannerHeightInPx() : 0;
}

void BannerController::Disable() {
    // Hide and Destroy both need the adapter, so the pointer is dropped after them; a later Show
    // then takes the path that answers 0.
    Hide();
    if (_bannerAdapter) _bannerAdapter->Destroy();
    _bannerAdapter.reset();
    BaseAdController::Disable();
}

}  // namespace Zantry::Moxel::Internal::Ads
