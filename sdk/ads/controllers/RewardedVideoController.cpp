/*
 * Presents two optional rewarded video adapters as a single source. Initialize and Load reach
 * both, whereas Show and OnButtonShown go only to the adapter GetBestAd picks at that moment. The
 * earned-or-not answer travels through onComplete, and separately the ShowStopped event feeds the
 * display conditions, if some have been set. Nothing here remembers the chosen adapter, so two
 * successive calls may pick different ones.
 */
#include "sdk/ads/controllers/RewardedVideoController.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/conditions/IAdDisplayConditions.h"
#include "sdk/ads/controllers/CpmUtilities.h"
#include "sdk/ads/formats/ILoadable.h"
#include "sdk/ads/formats/IRewardedVideoAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

RewardedVideoController::RewardedVideoController(
    std::shared_ptr<IRewardedVideoAdapter> rewardedVideoAdapter,
    std::shared_ptr<IRewardedVideoAdapter> secondRewardedVideoAdapter)
    : FullscreenController(rewardedVideoAdapter),
      _rewardedVideoAdapter(std::move(rewardedVideoAdapter)),
      _secondRewardedVideoAdapter(std::move(secondRewardedVideoAdapter)) {
    // One handler body serves both adapters, since a finished show is reported the same way
    // whichever of them ran it. The conditions are read when the event fires, so they can be set
    // or replaced after construction.
    for (const auto& adapter : {_rewardedVideoAdapter, _secondRewardedVideoAdapter}) {
        if (!adapter) continue;
        adapter->ShowStopped().Add(Engine::Delegate<void(bool)>::Keyed(this, [this](bool flag) {
            if (_adDisplayConditions) _adDisplayConditions->RewardedVideoDisplayed(flag);
        }));
    }
}

RewardedVideoController::~RewardedVideoController() {
    // Without this, a surviving adapter would call a handler whose `this` is gone. Only the key
    // has to match, hence the empty lambda; the loop runs until Remove finds no more handlers.
    for (const auto& adapter : {_rewardedVideoAdapter, _secondRewardedVideoAdapter})
        if (adapter)
            while (adapter->ShowStopped().Remove(
                Engine::Delegate<void(bool)>::Keyed(this, [](bool) {}))) {
            }
}

void RewardedVideoController::Initialize() {
    if (_rewardedVideoAdapter) _rewardedVideoAdapter->Initialize();
    if (_secondRewardedVideoAdapter) _secondRewardedVideoAdapter->Initialize();
}

void RewardedVideoController::Load() {
    if (_rewardedVideoAdapter) _rewardedVideoAdapter->Load();
    if (_secondRewardedVideoAdapter) _secondRewardedVideoAdapter->Load();
}

bool RewardedVideoController::IsLoaded() {
    return (_rewardedVideoAdapter && _rewardedVideoAdapter->IsLoaded()) ||
           (_secondRewardedVideoAdapter && _secondRewardedVideoAdapter->IsLoaded());
}

AdLoadingState RewardedVideoController::GetState() {
    // A loaded second adapter is enough for Loaded. When neither is loaded, the second adapter's
    // own state is not visible to the caller.
    if (IsLoaded()) return AdLoadingState::Loaded;
    return _rewardedVideoAdapter ? _rewardedVideoAdapter->GetState()
                                 : AdLoadingState::NotInitialized;
}

std::shared_ptr<IRewardedVideoAdapter> RewardedVideoController::GetBestAd() const {
    return FullscreenController::GetBestAd(_rewardedVideoAdapter, _secondRewardedVideoAdapter);
}

std::string RewardedVideoController::GetImpressionId(const std::string& unitId) {
    return ImpressionIdOfBestAd(_rewardedVideoAdapter, _secondRewardedVideoAdapter);
}

std::vector<std::shared_ptr<ILoadable>> RewardedVideoController::GetLoadables() {
    std::vector<std::shared_ptr<ILoadable>> loadables;
    // Absent adapters and those that are not ILoadable drop out through the null cast result, so
    // callers never see a null entry.
    for (const auto& adapter : {_rewardedVideoAdapter, _secondRewardedVideoAdapter})
        if (auto loadable = std::dynamic_pointer_cast<ILoadable>(adapter))
            loadables.push_back(std::move(loadable));
    return loadables;
}

std::optional<double> RewardedVideoController::GetRevenue() {
    const auto best = GetBestAd();
    return best ? best->GetRevenue() : std::nullopt;
}

std::optional<double> RewardedVideoController::GetBestLoadedCpm() {
    // Plain pointers are lent for the call only; either may be null when its adapter was not
    // supplied.
    return CpmUtilities::GetBestLoadedCpm(_rewardedVideoAdapter.get(),
                                          _secondRewardedVideoAdapter.get());
}

void RewardedVideoController::Show(std::function<void(bool)> onComplete,
                                   const std::string& rewardedType) {
    // The local shared_ptr keeps the chosen adapter alive for the whole Show call, even if a
    // callback releases this controller.
    const auto best = GetBestAd();
    if (!best) {
        AdsLogger::Main().WarnTag(
            TAG, "Rewarded video is not initialized or disabled. Rewarded video not shown");
        // On this path the callback runs before Show returns, so callers must be ready for an
        // immediate false.
        if (onComplete) onComplete(false);
        return;
    }
    best->Show(std::move(onComplete), rewardedType);
}

void RewardedVideoController::OnButtonShown(const std::string& rewardedType) {
    // With no ad to choose, the button event is dropped without a log line.
    if (const auto best = GetBestAd()) best->OnButtonShown(rewardedType);
}

}  // namespace Zantry::Moxel::Internal::Ads
