/*
 * Re-runs one load decision for two tracks whenever either reports a change. Every subscribed
 * event ends in Load, which checks the first track against the second and then the reverse, and
 * starts only idle ones. The constructor just subscribes, so the first Load has to come from
 * outside.
 */
#include "sdk/ads/nefta/NeftaAdController.h"

namespace Zantry::Moxel::Internal::Ads::Nefta {

namespace {
using Handler = BaseNeftaAdRequest::RequestEvent::Handler;
}

NeftaAdController::NeftaAdController(std::shared_ptr<BaseNeftaAdRequest> firstRequest,
                                     std::shared_ptr<BaseNeftaAdRequest> secondRequest)
    : _firstRequest(std::move(firstRequest)), _secondRequest(std::move(secondRequest)) {
    if (_firstRequest) Subscribe(*_firstRequest);
    if (_secondRequest) Subscribe(*_secondRequest);
}

NeftaAdController::~NeftaAdController() {
    if (_firstRequest) Unsubscribe(*_firstRequest);
    if (_secondRequest) Unsubscribe(*_secondRequest);
}

void NeftaAdController::Subscribe(BaseNeftaAdRequest& request) {
    const auto response =
        Handler::Keyed(static_cast<const void*>(this), [this](BaseNeftaAdRequest&) {
            // Set before Load, so this very event can release the waiting track. If the first
            // track fails its optimized load, it stays LoadingWithInsights until its retry; the
            // idle second track then sees the flag and starts a default load.
            _isFirstResponseReceived = true;
            Load();
        });
    const auto change =
        Handler::Keyed(static_cast<const void*>(this), [this](BaseNeftaAdRequest&) { Load(); });
    request.Loaded().Add(response);
    request.LoadFailed().Add(response);
    request.RetryReady().Add(change);
    request.Displayed().Add(change);
    request.Closed().Add(change);
}

void NeftaAdController::Unsubscribe(BaseNeftaAdRequest& request) {
    // Removal goes by the key, so the empty lambda matches either kind of handler; the loop runs
    // until no handler with this key is left.
    const auto mine = Handler::Keyed(static_cast<const void*>(this), [](BaseNeftaAdRequest&) {});
    for (auto* event : {&request.Loaded(), &request.LoadFailed(), &request.RetryReady(),
                        &request.Displayed(), &request.Closed()})
        while (event->Remove(mine)) {
        }
}

void NeftaAdController::Load() {
    TryLoadTrack(_firstRequest.get(), _secondRequest.get());
    TryLoadTrack(_secondRequest.get(), _firstRequest.get());
}

void NeftaAdController::TryLoadTrack(BaseNeftaAdRequest* track, BaseNeftaAdRequest* otherTrack) {
    if (!track || track->State() != NeftaAdRequestState::Idle) return;
    if (otherTrack && (otherTrack->State() == NeftaAdRequestState::LoadingWithInsights ||
                       otherTrack->State() == NeftaAdRequestState::Shown)) {
        // The other track optimizes or shows: before the first outcome this one waits,
        // afterwards it loads without a floor.
        if (_isFirstResponseReceived) track->LoadDefault();
        return;
    }
    // A missing, Idle, Loading or Ready partner leaves the optimized slot free.
    track->LoadOptimized();
}

void NeftaAdController::Retire() {
    if (_firstRequest) Unsubscribe(*_firstRequest);
    if (_secondRequest) Unsubscribe(*_secondRequest);
    if (_firstRequest) _firstRequest->Retire();
    if (_secondRequest) _secondRequest->Retire();
}

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
