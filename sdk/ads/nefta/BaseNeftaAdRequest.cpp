/*
 * Turns one adapter's events into track states and events that a listener can act on.
 * LoadOptimized and LoadDefault set a loading state and call the subclass hook; the outcome comes
 * back through the handlers attached in Subscribe. A failure raises LoadFailed at once and
 * RetryReady after a delay, while a close raises Closed one frame later, and both delayed steps
 * set Idle first. Those steps hold the track weakly and check it again when they run, because it
 * may have been retired, reloaded or destroyed meanwhile.
 */
#include "sdk/ads/nefta/BaseNeftaAdRequest.h"

#include <algorithm>
#include <exception>

#include "engine/core/Routine.h"
#include "sdk/ads/controllers/IBidfloorAd.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/nefta/INeftaWrapper.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads::Nefta {

namespace {
using AnyHandler = Engine::Delegate<void(const std::any&)>;
using PlainHandler = Engine::Delegate<void()>;

// The callback is taken by value so the coroutine frame owns it; a reference could dangle once the
// caller returns at the first suspension.
Engine::Routine AfterOneFrame(std::function<void()> then) {
    co_await Engine::NextFrame();
    then();
}

// Work that runs later, away from its caller: a failure goes to crash reporting.
template <class F>
void Guarded(F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ZantryMoxel::LogException(e);
    } catch (...) {
        ZantryMoxel::LogException(std::runtime_error("unknown error"));
    }
}
}  // namespace

BaseNeftaAdRequest::BaseNeftaAdRequest(std::shared_ptr<IBidfloorAd> bidfloorAd,
                                       std::shared_ptr<INeftaWrapper> neftaWrapper)
    : _bidfloorAd(std::move(bidfloorAd)), _neftaWrapper(std::move(neftaWrapper)) {
    Subscribe();
}

BaseNeftaAdRequest::~BaseNeftaAdRequest() {
    Unsubscribe();
}

const std::string& BaseNeftaAdRequest::AdUnitId() const {
    return _bidfloorAd->AdUnitId();
}

Ads::AdFormat BaseNeftaAdRequest::AdFormat() const {
    return _bidfloorAd->AdFormat();
}

void BaseNeftaAdRequest::Subscribe() {
    if (!_bidfloorAd) return;
    _bidfloorAd->OnAdLoaded().Add(AnyHandler::Bind(this, &BaseNeftaAdRequest::OnAdLoadedEvent));
    _bidfloorAd->OnAdClicked().Add(AnyHandler::Bind(this, &BaseNeftaAdRequest::OnAdClickedEvent));
    _bidfloorAd->OnAdLoadFailed().Add(
        AnyHandler::Bind(this, &BaseNeftaAdRequest::OnAdLoadFailedEvent));
    _bidfloorAd->OnAdDisplayed().Add(
        PlainHandler::Bind(this, &BaseNeftaAdRequest::OnAdDisplayedEvent));
    // Four different endings share one handler, since an ad that failed to display, was hidden,
    // refused or lost leaves the track free in the same way.
    const auto closed = PlainHandler::Bind(this, &BaseNeftaAdRequest::OnAdClosedEvent);
    _bidfloorAd->OnAdDisplayFailed().Add(closed);
    _bidfloorAd->OnAdHidden().Add(closed);
    _bidfloorAd->OnAdShowRefused().Add(closed);
    _bidfloorAd->OnAdTerminalLost().Add(closed);
    _subscribed = true;
}

void BaseNeftaAdRequest::Unsubscribe() {
    // Retire and the destructor both come here; clearing the flag makes the second call a no-op.
    // Removal rebinds the same object and method pairs, so a handler added in Subscribe needs its
    // counterpart here.
    if (!_subscribed || !_bidfloorAd) return;
    _subscribed = false;
    _bidfloorAd->OnAdLoaded().Remove(AnyHandler::Bind(this, &BaseNeftaAdRequest::OnAdLoadedEvent));
    _bidfloorAd->OnAdClicked().Remove(
        AnyHandler::Bind(this, &BaseNeftaAdRequest::OnAdClickedEvent));
    _bidfloorAd->OnAdLoadFailed().Remove(
        AnyHandler::Bind(this, &BaseNeftaAdRequest::OnAdLoadFailedEvent));
    _bidfloorAd->OnAdDisplayed().Remove(
        PlainHandler::Bind(this, &BaseNeftaAdRequest::OnAdDisplayedEvent));
    const auto closed = PlainHandler::Bind(this, &BaseNeftaAdRequest::OnAdClosedEvent);
    _bidfloorAd->OnAdDisplayFailed().Remove(closed);
    _bidfloorAd->OnAdHidden().Remove(closed);
    _bidfloorAd->OnAdShowRefused().Remove(closed);
    _bidfloorAd->OnAdTerminalLost().Remove(closed);
}

void BaseNeftaAdRequest::LoadOptimized() {
    // Set before the hook runs, because the answer can arrive inside it: a downgraded load
    // switches the state to Loading, which a later assignment here would overwrite.
    _state = NeftaAdRequestState::LoadingWithInsights;
    LoadWithInsights();
}

void BaseNeftaAdRequest::LoadDefault() {
    _state = NeftaAdRequestState::Loading;
    LoadWithoutInsights();
}

void BaseNeftaAdRequest::Retire() {
    _isRetired = true;
    Unsubscribe();
}

// --- Outcomes -----------------------------------------------------------------------------

void BaseNeftaAdRequest::OnAdLoadedEvent(const std::any& adInfo) {
    _neftaWrapper->OnExternalMediationRequestLoaded(adInfo);
    _consecutiveAdFails = 0;
    ++_retryToken;  // a retry still waiting is void now
    ResetInsight();
    // Listeners read State() while handling the event, so Ready must be in place before Loaded is
    // raised.
    _state = NeftaAdRequestState::Ready;
    _loaded.Invoke(*this);
}

void BaseNeftaAdRequest::OnAdLoadFailedEvent(const std::any& errorInfo) {
    _neftaWrapper->OnExternalMediationRequestFailed(AdUnitId(), errorInfo);
    HandleLoadFailed();
}

void BaseNeftaAdRequest::OnAdClickedEvent(const std::any& adInfo) {
    _neftaWrapper->OnExternalMediationClick(AdUnitId(), adInfo);
}

void BaseNeftaAdRequest::OnAdDisplayedEvent() {
    _state = NeftaAdRequestState::Shown;
    _displayed.Invoke(*this);
}

void BaseNeftaAdRequest::HandleLoadFailed() {
    // The state stays a loading one until the retry fires, so the controller leaves this
    // track alone meanwhile.
    RetryAfterDelay();
    _loadFailed.Invoke(*this);
}

void BaseNeftaAdRequest::RetryAfterDelay() {
    Guarded([this] {
        const int64_t token = ++_retryToken;
        ++_consecutiveAdFails;
        // The count is raised first, so the first failure uses entry 1 and waits 2000 ms, the
        // sixth uses entry 6 and waits 64000 ms, and later ones stay at entry 6.
        const size_t index = std::min<size_t>(static_cast<size_t>(_consecutiveAdFails),
                                              _neftaTimeoutInMs.size() - 1);
        std::weak_ptr<BaseNeftaAdRequest> weak = weak_from_this();
        WaitForRetryDelay(_neftaTimeoutInMs[index], [weak, token] {
            const auto self = weak.lock();
            if (!self) return;
            Guarded([&] {
                // Each newer failure and each successful load raises the token, so a retry
                // scheduled before them stops here.
                if (self->_isRetired || self->_retryToken != token) return;
                self->_state = NeftaAdRequestState::Idle;
                self->_retryReady.Invoke(*self);
            });
        });
    });
}

void BaseNeftaAdRequest::OnAdClosedEvent() {
    std::weak_ptr<BaseNeftaAdRequest> weak = weak_from_this();
    Guarded([&] {
        // The adapter finishes its own handling of the event first.
        WaitForCloseStackToUnwind([weak] {
            const auto self = weak.lock();
            if (!self) return;
            Guarded([&] {
                if (self->_isRetired) return;
                // Ready counts too, because a refused or failed show can end without a Displayed
                // event having moved the state to Shown. A close that finds the track Idle or
                // loading changes nothing, so a running load is not disturbed.
                if (self->_state != NeftaAdRequestState::Ready &&
                    self->_state != NeftaAdRequestState::Shown)
                    return;
                self->_state = NeftaAdRequestState::Idle;
                self->_closed.Invoke(*self);
            });
        });
    });
}

// --- Scheduling ---------------------------------------------------------------------------

void BaseNeftaAdRequest::WaitForCloseStackToUnwind(std::function<void()> then) {
    AdsEngineBehaviour::Instance().InvokeCoroutine(AfterOneFrame(std::move(then)));
}

void BaseNeftaAdRequest::WaitForRetryDelay(int32_t delayInMs, std::function<void()> then) {
    // Milliseconds become seconds here: 2000 gives 2.0.
    AdsEngineBehaviour::Instance().InvokeAfter(std::move(then),
                                               static_cast<float>(delayInMs) / 1000.0f);
}

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
