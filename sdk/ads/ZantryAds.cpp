#include "sdk/ads/ZantryAds.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
Engine::Event<const std::optional<std::string>&>& MediationNameChanged() {
    static Engine::Event<const std::optional<std::string>&> event;
    return event;
}
}  // namespace

void ZantryAds::Preload() {}

std::optional<std::string> ZantryAds::GetSelectedMediationName() {
    return std::nullopt;
}

std::optional<MediationType> ZantryAds::GetSelectedMediationType() {
    return std::nullopt;
}

Engine::Event<const std::optional<std::string>&>& ZantryAds::OnMediationNameChanged() {
    return MediationNameChanged();
}

void ZantryAds::SetMuteAds(bool) {}
void ZantryAds::IncrementGamesPlayed() {}

void ZantryAds::Banner::Show(std::function<void(float)>) {}
void ZantryAds::Banner::Hide() {}
// No banner exists to be clicked, so no subscriber is kept.
void ZantryAds::Banner::SubscribeOnClicked(Engine::Delegate<void()>) {}
void ZantryAds::Banner::UnsubscribeOnClicked(const Engine::Delegate<void()>&) {}
bool ZantryAds::Banner::IsAvailable() {
    return false;
}
float ZantryAds::Banner::GetNativeHeightInDp() {
    return 0;
}
float ZantryAds::Banner::GetNativeHeightInPx() {
    return 0;
}

void ZantryAds::Interstitial::Show(std::function<void(bool)> onComplete, bool, const std::string&) {
    if (onComplete) onComplete(false);
}
bool ZantryAds::Interstitial::IsLoaded() {
    return false;
}
bool ZantryAds::Interstitial::ReadyToShow() {
    return false;
}
bool ZantryAds::Interstitial::AreDisplayConditionsMet() {
    return false;
}

void ZantryAds::RewardedVideo::Show(std::function<void(bool)> onComplete, const std::string&) {
    if (onComplete) onComplete(false);
}
bool ZantryAds::RewardedVideo::IsAvailable() {
    return false;
}
// Availability never changes without a mediation, so no subscriber is kept.
void ZantryAds::RewardedVideo::SubscribeOnLoadComplete(Engine::Delegate<void(bool)>) {}
void ZantryAds::RewardedVideo::UnsubscribeOnLoadComplete(const Engine::Delegate<void(bool)>&) {}
void ZantryAds::RewardedVideo::SubscribeOnNotAvailable(Engine::Delegate<void()>) {}
void ZantryAds::RewardedVideo::UnsubscribeOnNotAvailable(const Engine::Delegate<void()>&) {}
void ZantryAds::RewardedVideo::OnButtonShown(const std::string&) {}

void ZantryAds::ResetForTests() {
    MediationNameChanged().Clear();
}

}  // namespace Zantry::Moxel::Internal::Ads
