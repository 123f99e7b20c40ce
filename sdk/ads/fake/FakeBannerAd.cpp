/*
 * Sizes the placeholder banner from the screen height, then leaves showing it to FakeAd.
 */
#include "sdk/ads/fake/FakeBannerAd.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "sdk/core/utils/DeviceUtils.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

float FakeBannerAd::NativeHeight() {
    // Linear in the screen height: 1920 gives 160, 960 gives 80 and 2400 gives 200.
    return static_cast<float>(Engine::Screen::height()) / 1920.0f * 160.0f;
}

void FakeBannerAd::Start() {
    // Only iPhones with a bottom safe area get the fixed size, applied to this component's own
    // rect; StartAd resizes rootView's.
    if (Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer) return;
    if (!Core::Utils::DeviceUtils::HasBottomSafeArea()) return;
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) rect->SetSizeDelta({0, 260});
}

void FakeBannerAd::StartAd() {
    // The view stands for the SDK's banner: as high as the banner the adapter reports.
    if (rootView)
        if (auto* rect = rootView->GetComponent<Engine::UI::RectTransform>())
            rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                            NativeHeight());
    // The height is set before the view is activated and recomputed at each start, so a changed
    // screen height counts from the next show.
    FakeAd::StartAd();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
