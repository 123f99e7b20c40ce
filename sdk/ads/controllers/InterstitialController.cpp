/*
 * Runs two optional interstitial adapters as one ad source. Setup and load calls go to whichever
 * adapters are present, while a show passes the checks in ShowInterstitial and goes to one chosen
 * adapter. The outcome comes back by two routes: onComplete answers the caller, and the adapter's
 * ShowStopped event reaches OnShowStopped, which updates the display conditions. Those conditions
 * are set after construction and may be absent; then no condition blocks a show and no finished
 * show is recorded.
 */
#include "sdk/ads/controllers/InterstitialController.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/conditions/IAdDisplayConditions.h"
#include "sdk/ads/controllers/CpmUtilities.h"
#include "sdk/ads/formats/IInterstitialAdapter.h"
#include "sdk/ads/formats/ILoadable.h"

namespace Zantry::Moxel::Internal::Ads {

// The base class is initialized first, so it receives its copy of interstitialAdapter before the
// member initializer moves the pointer away.
InterstitialController::InterstitialController(
    std::shared_ptr<IInterstitialAdapter> interstitialAdapter,
    std::shared_ptr<IInterstitialAdapter> secondInterstitialAdapter)
    : FullscreenController(interstitialAdapter),
      _interstitialAdapter(std::move(interstitialAdapter)),
      _secondInterstitialAdapter(std::move(secondInterstitialAdapter)) {
    for (const auto& adapter : {_interstitialAdapter, _secondInterstitialAdapter}) {
        if (!adapter) continue;
        // The handler needs to know which adapter raised the event. It captures a raw pointer
        // because the adapter's own event holds the handler; a shared_ptr would let the adapter
        // keep itself alive.
        IInterstitialAdapter* raw = adapter.get();
        adapter->ShowStopped().Add(Engine::Delegate<void(bool)>::Keyed(
            this, [this, raw](bool flag) { OnShowStopped(*raw, flag); }));
    }
}

InterstitialController::~InterstitialController() {
    // The adapters are shared and can outlive this object, so handlers that captured `this` must
    // be removed here. Removal matches on the key, so an empty lambda will do, and the loop also
    // clears a double registration when one adapter fills both slots.
    for (const auto& adapter : {_interstitialAdapter, _secondInterstitialAdapter})
        if (adapter)
            while (adapter->ShowStopped().Remove(
                Engine::Delegate<void(bool)>::Keyed(this, [](bool) {}))) {
            }
}

void InterstitialController::Initialize() {
    if (_interstitialAdapter) _interstitialAdapter->Initialize();
    if (_secondInterstitialAdapter) _secondInterstitialAdapter->Initialize();
}

void InterstitialController::Load() {
    if (_interstitialAdapter) _interstitialAdapter->Load();
    if (_secondInterstitialAdapter) _secondInterstitialAdapter->Load();
}

bool InterstitialController::IsLoaded() {
    return (_interstitialAdapter && _interstitialAdapter->IsLoaded()) ||
           (_secondInterstitialAdapter && _secondInterstitialAdapter->IsLoaded());
}

AdLoadingState InterstitialController::GetState() {
    // Either adapter can make the state Loaded. Otherwise only the primary's state is reported, so
    // a lone second adapter that is not loaded yields NotInitialized.
    if (IsLoaded()) return AdLoadingState::Loaded;
    return _interstitialAdapter ? _interstitialAdapter->GetState() : AdLoadingState::NotInitialized;
}

std::shared_ptr<IInterstitialAdapter> InterstitialController::GetBestAd() const {
    return FullscreenController::GetBestAd(_interstitialAdapter, _secondInterstitialAdapter);
}

std::string InterstitialController::GetImpressionId(const std::string& unitId) {
    return ImpressionIdOfBestAd(_interstitialAdapter, _secondInterstitialAdapter);
}

std::vector<std::shared_ptr<ILoadable>> InterstitialController::GetLoadables() {
    std::vector<std::shared_ptr<ILoadable>> loadables;
    // The cast gives null for an absent adapter and for one that does not implement ILoadable, so
    // the list holds zero to two entries.
    for (const auto& adapter : {_interstitialAdapter, _secondInterstitialAdapter})
        if (auto loadable = std::dynamic_pointer_cast<ILoadable>(adapter))
            loadables.push_back(std::move(loadable));
    return loadables;
}

std::optional<double> InterstitialController::GetRevenue() {
    const auto best = GetBestAd();
    return best ? best->GetRevenue() : std::nullopt;
}

std::optional<double> InterstitialController::GetBestLoadedCpm() {
    return CpmUtilities::GetBestLoadedCpm(_interstitialAdapter.get(),
                                          _secondInterstitialAdapter.get());
}

bool InterstitialController::CanBeShown() {
    return IsLoaded() &&
           (!_adDisplayConditions || _adDisplayConditions->AreInterstitialConditionsMet());
}

void InterstitialController::Reject(const std::function<void(bool)>& onComplete,
                                    const std::string& warning) {
    AdsLogger::Main().WarnTag(TAG, warning);
    if (onComplete) onComplete(false);
}

void InterstitialController::ShowInterstitial(std::function<void(bool)> onComplete, bool forceShow,
                                              const std::string& interstitialType,
                                              const std::string& reason) {
    // The conditions are tested again here, not through CanBeShown, so that a forced show can skip
    // them and each refusal logs its own warning.
    if (!forceShow && _adDisplayConditions &&
        !_adDisplayConditions->AreInterstitialConditionsMet()) {
        Reject(onComplete, "Interstitial display conditions not met. Interstitial not shown");
        return;
    }
    const auto best = GetBestAd();
    if (!best) {
        Reject(onComplete, "Interstitial is not initialized or disabled. Interstitial not shown");
        return;
    }
    if (best->IsShowing()) {
        Reject(onComplete,
               "An interstitial from this adapter is already showing. Interstitial not shown");
        return;
    }
    best->SetReplaceReason(reason);
    best->Show(std::move(onComplete), interstitialType);
}

void InterstitialController::ShowInterstitialAsRewarded(std::function<void(bool)> onComplete,
                                                        const std::string& rewardedType,
                                                        const std::string& reason) {
    ShowInterstitial(std::move(onComplete), true, rewardedType, reason);
}

// An interstitial shown in place of a rewarded video counts as a rewarded video for the display
// conditions. For example, ShowInterstitialAsRewarded with a non-empty reason ends in
// RewardedVideoDisplayed, not InterstitialDisplayed.
void InterstitialController::OnShowStopped(const IInterstitialAdapter& adapter, bool flag) {
    if (!_adDisplayConditions) return;
    // The reason is still set while ShowStopped is raised.
    if (adapter.IsReplacingRewarded())
        _adDisplayConditions->RewardedVideoDisplayed(flag);
    else
        _adDisplayConditions->InterstitialDisplayed(flag);
}

}  // namespace Zantry::Moxel::Internal::Ads
