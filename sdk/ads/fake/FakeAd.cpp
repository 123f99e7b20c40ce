/*
 * Shows and hides a placeholder ad by switching its root object, and forwards button presses to
 * onClick. Both references may be unset: then clicks or visibility changes simply do nothing.
 */
#include "sdk/ads/fake/FakeAd.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

void FakeAd::Awake() {
    if (!viewButton) return;
    viewButton->onClick.AddListener(Engine::Delegate<void()>::Keyed(this, [this] {
        // onClick is looked up at each press, so the owner may assign it after Awake.
        if (onClick) onClick();
        if (Engine::Application::isEditor())
            AdsLogger::Main().InfoTag("FakeAds", "The ad has been clicked");
    }));
}

void FakeAd::StartAd() {
    if (rootView) rootView->SetActive(true);
}

void FakeAd::StopAd() {
    if (rootView) rootView->SetActive(false);
}

bool FakeAd::IsVisible() const {
    return rootView && rootView->activeSelf();
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
