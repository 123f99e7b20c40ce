#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/contract/AdFormat.h"
#include "sdk/ads/nefta/NeftaAdRequestState.h"

namespace Zantry::Moxel::Internal::Ads {
class IBidfloorAd;
}

namespace Zantry::Moxel::Internal::Ads::Nefta {

class INeftaWrapper;

// One load track: drives one ad unit's format adapter through optimized loads (with a bid
// floor from Nefta's insights) and default loads, reports the outcomes to Nefta, retries
// failures with growing delays and goes back to idle when its ad was shown and closed.
// Delays and the close's yield run on the main thread's scheduling, never blocking. Create
// it with std::make_shared: pending retries and closes hold it weakly. Main thread.
class BaseNeftaAdRequest : public std::enable_shared_from_this<BaseNeftaAdRequest> {
public:
    using RequestEvent = Engine::Event<BaseNeftaAdRequest&>;

    // Indexed by the failures in a row (the entry 0 is never waited for).
    static constexpr std::array<int32_t, 7> _neftaTimeoutInMs = {0,     2000,  4000, 8000,
                                                                 16000, 32000, 64000};

    BaseNeftaAdRequest(std::shared_ptr<IBidfloorAd> bidfloorAd,
                       std::shared_ptr<INeftaWrapper> neftaWrapper);
    virtual ~BaseNeftaAdRequest();
    BaseNeftaAdRequest(const BaseNeftaAdRequest&) = delete;
    BaseNeftaAdRequest& operator=(const BaseNeftaAdRequest&) = delete;

    NeftaAdRequestState State() const { return _state; }
    int32_t ConsecutiveAdFails() const { return _consecutiveAdFails; }
    bool IsRetired() const { return _isRetired; }
    const std::string& AdUnitId() const;
    Ads::AdFormat AdFormat() const;

    RequestEvent& Loaded() { return _loaded; }
    RequestEvent& LoadFailed() { return _loadFailed; }
    RequestEvent& RetryReady() { return _retryReady; }
    RequestEvent& Displayed() { return _displayed; }
    RequestEvent& Closed() { return _closed; }

    void LoadOptimized();
    void LoadDefault();
    // Once: pending retries and closes do nothing any more, the adapter's events are left.
    void Retire();

protected:
    virtual void LoadWithInsights() = 0;
    virtual void LoadWithoutInsights() = 0;
    virtual void ResetInsight() = 0;
    // Runs `then` after one yield to the main thread's scheduler.
    virtual void WaitForCloseStackToUnwind(std::function<void()> then);
    // Runs `then` after `delayInMs` of real time on the main thread.
    virtual void WaitForRetryDelay(int32_t delayInMs, std::function<void()> then);

    // The failure path: the retry starts (not waited for), then LoadFailed.
    void HandleLoadFailed();
    void OnInsightFailed() { HandleLoadFailed(); }
    void SetState(NeftaAdRequestState state) { _state = state; }

    std::shared_ptr<IBidfloorAd> _bidfloorAd;
    std::shared_ptr<INeftaWrapper> _neftaWrapper;

private:
    void Subscribe();
    void Unsubscribe();
    void OnAdLoadedEvent(const std::any& adInfo);
    void OnAdLoadFailedEvent(const std::any& errorInfo);
    void OnAdClickedEvent(const std::any& adInfo);
    void OnAdDisplayedEvent();
    void OnAdClosedEvent();
    void RetryAfterDelay();

    NeftaAdRequestState _state = NeftaAdRequestState::Idle;
    int32_t _consecutiveAdFails = 0;
    bool _isRetired = false;
    bool _subscribed = false;
    int64_t _retryToken = 0;
    RequestEvent _loaded;
    RequestEvent _loadFailed;
    RequestEvent _retryReady;
    RequestEvent _displayed;
    RequestEvent _closed;
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
