/*
 * Turns the SDK's full-screen callbacks for one ad unit into the load, show, click and revenue
 * steps of a Format object, and raises events of its own beside them. CreateAd subscribes the
 * callbacks; a load leaves through SdkLoad and comes back in HandleLoaded or HandleLoadFailed,
 * while a show leaves through SdkShow after _showAccepted is set. _adInfo carries the ad's data
 * between callbacks: emptied when a load starts or fails, filled when one succeeds, updated by
 * later events. DestroyAd has to run before the object goes away, because the subscribed delegates
 * hold a raw this.
 */
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdsCallbackGuard.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/controllers/IBidfloorAd.h"
#include "sdk/ads/entry/SafeInvoker.h"
#include "sdk/ads/formats/AnalyticsAdInfoMapper.h"
#include "sdk/ads/max/MaxAdInfo.h"
#include "sdk/ads/max/MaxMediationAdapter.h"
#include "sdk/ads/max/MaxSdkUtilities.h"
#include "sdk/analytics/ads/AdReviewAnalyticsInfo.h"
#include "sdk/analytics/ads/MaxImpressionAnalyticsInfo.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// What the MAX interstitial and rewarded adapters share over their format object: the
// filter on their own ad unit, the SDK's full-screen events turned into the format
// object's steps, the bid-floor loads and the one accepted show that late outcomes are
// checked against. Each SDK callback is a trampoline that catches what the hubs' listeners
// throw, so nothing escapes into the SDK. Main thread.
template <class Format>
class MaxFullscreenAdapter : public Format, public IBidfloorAd {
public:
    using AdRecord = Vendor::AppLovinMax::AdInfo;
    using ErrorRecord = Vendor::AppLovinMax::ErrorInfo;

    // Does not unsubscribe: DestroyAd needs Events(), which is pure virtual here and no longer
    // reaches the derived class once this destructor runs. The concrete adapter calls DestroyAd
    // from its own destructor instead.
    ~MaxFullscreenAdapter() override = default;

    Engine::Event<const std::any&>& OnAdLoaded() override { return _onAdLoaded; }
    Engine::Event<const std::any&>& OnAdLoadFailed() override { return _onAdLoadFailed; }
    Engine::Event<const std::any&>& OnAdClicked() override { return _onAdClicked; }
    Engine::Event<>& OnAdDisplayed() override { return _onAdDisplayed; }
    Engine::Event<>& OnAdDisplayFailed() override { return _onAdDisplayFailed; }
    Engine::Event<>& OnAdHidden() override { return _onAdHidden; }
    Engine::Event<>& OnAdShowRefused() override { return _onAdShowRefused; }
    Engine::Event<>& OnAdTerminalLost() override { return _onAdTerminalLost; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    std::any NativeAd() const override { return {}; }

    // Both SDK settings are written before the load starts, so the request goes out under them.
    // The qualified Format::Load(bidfloor) skips the Load() override below, which could otherwise
    // send the call to LoadDefault and replace the floor just set.
    void LoadWithBidfloor(std::optional<double> bidfloor) override {
        SetDisableAutoRetries(true);
        SetBidFloor(MaxSdkUtilities::BidFloorText(bidfloor));
        Format::Load(bidfloor);
    }
    // Writes the same two settings as LoadWithBidfloor, so nothing of an earlier floor load stays
    // in force. After LoadWithBidfloor(2.0), a LoadDefault() turns auto retries back on, replaces
    // the floor text and loads with std::nullopt.
    void LoadDefault() override {
        SetDisableAutoRetries(false);
        SetBidFloor("");
        Format::Load(std::nullopt);
    }

    // Once a bid-floor track drives this unit, a load from anywhere else is a default one:
    // no floor or no-retry setting of the track's last load travels with a load reported
    // without a floor.
    void RouteOutsideLoadsThroughDefault() { _outsideLoadsThroughDefault = true; }
    using Format::Load;
    // Declaring this override hides the base overload that takes a floor; the using-declaration
    // above keeps it callable on the adapter. Until RouteOutsideLoadsThroughDefault is called, the
    // load goes straight to Format and the SDK settings are left as they are.
    void Load() override {
        if (_outsideLoadsThroughDefault)
            LoadDefault();
        else
            Format::Load();
    }

    // Empty from the start of a load until its loaded event, and again after a failed load, so
    // callers have to test it before reading.
    const std::optional<MaxAdInfo>& AdInfo() const { return _adInfo; }
    // A show the SDK accepted waits for its outcome.
    bool HasAcceptedShow() const { return _showAccepted; }

    // The SDK-side steps, public so tests and the mediation adapter reach them.
    void CreateAd() override {
        // Every delegate added below is keyed by this object's address, which is how DestroyAd
        // finds it again. The lambdas capture a raw this and must not outlive the adapter.
        Vendor::AppLovinMax::FullscreenCallbacks& events = Events();
        events.OnAdLoadedEvent.Add(Keyed<const std::string&, const AdRecord&>(
            [this](const std::string& unit, const AdRecord& ad) {
                Trampoline("OnAdLoadedEvent", unit, [&] { HandleLoaded(unit, ad); });
            }));
        events.OnAdLoadFailedEvent.Add(Keyed<const std::string&, const ErrorRecord&>(
            [this](const std::string& unit, const ErrorRecord& error) {
                Trampoline("OnAdLoadFailedEvent", unit, [&] { HandleLoadFailed(unit, error); });
            }));
        events.OnAdDisplayedEvent.Add(Keyed<const std::string&, const AdRecord&>(
            [this](const std::string& unit, const AdRecord& ad) {
                Trampoline("OnAdDisplayedEvent", unit, [&] {
                    LogEvent("OnAdDisplayedEvent", ad.ToString());
                    // The stored info is refreshed before the event is raised, so a listener that
                    // reads AdInfo() sees the data of this display.
                    UpdateAdInfo(ad);
                    _onAdDisplayed.Invoke();
                });
            }));
        events.OnAdDisplayFailedEvent.Add(
            Keyed<const std::string&, const ErrorRecord&, const AdRecord&>(
                [this](const std::string& unit, const ErrorRecord& error, const AdRecord& ad) {
                    Trampoline("OnAdDisplayFailedEvent", unit,
                               [&] { HandleDisplayFailed(error, ad); });
                }));
        events.OnAdHiddenEvent.Add(Keyed<const std::string&, const AdRecord&>(
            [this](const std::string& unit, const AdRecord& ad) {
                Trampoline("OnAdHiddenEvent", unit, [&] { HandleHidden(ad); });
            }));
        events.OnAdClickedEvent.Add(Keyed<const std::string&, const AdRecord&>(
            [this](const std::string& unit, const AdRecord& ad) {
                Trampoline("OnAdClickedEvent", unit, [&] {
                    LogEvent("OnAdClickedEvent", ad.ToString());
                    UpdateAdInfo(ad);
                    // Listeners get a copy of the record inside std::any and must cast it back to
                    // AdRecord. Format's own click step follows with the mapped info.
                    _onAdClicked.Invoke(std::any(ad));
                    this->OnClicked(CurrentAdInfo());
                });
            }));
        events.OnAdRevenuePaidEvent.Add(Keyed<const std::string&, const AdRecord&>(
            [this](const std::string& unit, const AdRecord& ad) {
                Trampoline("OnAdRevenuePaidEvent", unit, [&] {
                    LogEvent("OnAdRevenuePaidEvent", ad.ToString());
                    // Has to come before the impression is built: CurrentAdInfo() reads _adInfo,
                    // and the revenue reported to analytics is the one this update brings in.
                    UpdateAdInfo(ad);
                    this->OnImpression(std::make_shared<Analytics::MaxImpressionAnalyticsInfo>(
                        AnalyticsAdInfoMapper::From(CurrentAdInfo())));
                });
            }));
        events.OnAdReviewCreativeIdGeneratedEvent.Add(
            Keyed<const std::string&, const std::string&, const AdRecord&>(
                [this](const std::string& unit, const std::string& reviewId, const AdRecord& ad) {
                    Trampoline("OnAdReviewCreativeIdGeneratedEvent", unit, [&] {
                        // Filled from the callback's own arguments and not from _adInfo, so the
                        // review is complete even when no ad info is stored.
                        Analytics::AdReviewAnalyticsInfo review;
                        review.AdUnitId = unit;
                        review.AdReviewCreativeId = reviewId;
                        review.Network = ad.NetworkName;
                        review.CreativeId = ad.CreativeIdentifier;
                        this->OnAdReview(review);
                    });
                }));
        events.OnExpiredAdReloadedEvent.Add(
            Keyed<const std::string&, const AdRecord&, const AdRecord&>(
                [this](const std::string& unit, const AdRecord&, const AdRecord& fresh) {
                    Trampoline("OnExpiredAdReloadedEvent", unit, [&] {
                        AdsLogger::Main().InfoTag(_tag, "OnExpiredAdReloadedEvent - " + unit +
                                                            " - expired ad replaced by the SDK");
                        // Runs while _adInfo still describes the expired ad; the next line
                        // overwrites it with the fresh record.
                        OnExpiredAdReplaced();
                        _adInfo.emplace(fresh);
                        // The SDK swapped the ad without a load request from here, so Format is
                        // walked through a whole load, start and success, to end up holding the
                        // new ad's info. _onAdLoaded is not raised for such a swap.
                        this->OnLoading();
                        this->OnLoadSuccess(CurrentAdInfo());
                    });
                }));
        SubscribeFormatEvents(events);
    }

    void DestroyAd() override {
        // Each Remove passes a delegate with an empty body: the key, not the body, identifies the
        // subscription. A callback added in CreateAd needs its counterpart here, with the same
        // argument types.
        Vendor::AppLovinMax::FullscreenCallbacks& events = Events();
        events.OnAdLoadedEvent.Remove(Keyed<const std::string&, const AdRecord&>());
        events.OnAdLoadFailedEvent.Remove(Keyed<const std::string&, const ErrorRecord&>());
        events.OnAdDisplayedEvent.Remove(Keyed<const std::string&, const AdRecord&>());
        events.OnAdDisplayFailedEvent.Remove(
            Keyed<const std::string&, const ErrorRecord&, const AdRecord&>());
        events.OnAdHiddenEvent.Remove(Keyed<const std::string&, const AdRecord&>());
        events.OnAdClickedEvent.Remove(Keyed<const std::string&, const AdRecord&>());
        events.OnAdRevenuePaidEvent.Remove(Keyed<const std::string&, const AdRecord&>());
        events.OnAdReviewCreativeIdGeneratedEvent.Remove(
            Keyed<const std::string&, const std::string&, const AdRecord&>());
        events.OnExpiredAdReloadedEvent.Remove(
            Keyed<const std::string&, const AdRecord&, const AdRecord&>());
        // The reward event is not subscribed in CreateAd itself. An override of
        // SubscribeFormatEvents that adds to it has to build its delegate with Keyed, or this
        // removal will not match it.
        events.OnAdReceivedRewardEvent.Remove(
            Keyed<const std::string&, const Vendor::AppLovinMax::Reward&, const AdRecord&>());
    }

protected:
    MaxFullscreenAdapter(std::string adUnitId, std::string tag)
        : Format(AdLoaderType::Backoff), _adUnitId(std::move(adUnitId)), _tag(std::move(tag)) {}

    // The format's SDK calls and events.
    virtual Vendor::AppLovinMax::FullscreenCallbacks& Events() = 0;
    virtual void SdkLoad() = 0;
    virtual bool SdkIsReady() = 0;
    virtual void SdkShow(const std::string& customData) = 0;
    virtual void SetDisableAutoRetries(bool value) = 0;
    virtual void SetBidFloor(const std::string& floor) = 0;
    virtual const char* NotReadyLine() const = 0;
    // The rewarded adapter's additions.
    virtual void SubscribeFormatEvents(Vendor::AppLovinMax::FullscreenCallbacks&) {}
    // The three hooks from here on run before _adInfo is changed by their event, so an override
    // can still read what was stored until then.
    virtual void OnAdLoadedForUnit() {}
    virtual void OnLoadFailedForUnit() {}
    virtual void OnExpiredAdReplaced() {}
    virtual void HandleDisplayFailed(const ErrorRecord& error, const AdRecord& ad) {
        AdsLogger::Main().InfoTag(_tag, "OnAdDisplayFailedEvent - " + _adUnitId + " - " +
                                            error.ToString() + " - " + ad.ToString());
        // The line above is logged first, so a late failure still shows up in the log with its
        // error, though it goes no further.
        if (!TakeAcceptedShow("OnAdDisplayFailedEvent")) return;
        FinishDisplayFailed(error, ad);
    }
    virtual void HandleHidden(const AdRecord& ad) = 0;

    void LoadAd() override {
        // Drops the previous ad's data before the request. Until the loaded event arrives,
        // UpdateAdInfo does nothing and CurrentAdInfo() carries no network or revenue of the old
        // ad.
        _adInfo.reset();
        SdkLoad();
    }

    // Returns false, after raising the refused event, when the SDK has no ad ready; the
    // accepted-show flag is then left alone. True means only that the show was handed to the SDK:
    // its outcome arrives later through the callbacks.
    bool ShowAd() override {
        if (!SdkIsReady()) {
            AdsLogger::Main().ErrorTag(_tag, NotReadyLine());
            _onAdShowRefused.Invoke();
            return false;
        }
        // Set before SdkShow, so that an outcome the SDK reports from inside that call already
        // finds its show pending.
        _showAccepted = true;
        OnShowAccepted();
        SdkShow(Analytics::AnalyticsUserIdHelper::GetUserId());
        return true;
    }

    void OnReloadWithoutSdkEvent() override {
        Format::OnReloadWithoutSdkEvent();
        _onAdTerminalLost.Invoke();
    }

    // Every resolution of the caller's show, the watchdog's included, ends the accepted
    // show: what the SDK reports of it afterwards is late.
    void OnShowResolved() override {
        Format::OnShowResolved();
        // Lowered after Format's own step and before the hook: HasAcceptedShow() is still true
        // during the former and already false in OnAcceptedShowEnded.
        _showAccepted = false;
        OnAcceptedShowEnded();
    }
    virtual void OnShowAccepted() {}
    virtual void OnAcceptedShowEnded() {}

    // False (with a line) for an outcome that belongs to no accepted show of this adapter.
    bool TakeAcceptedShow(const char* eventName) {
        // Only tests the flag and leaves it set; OnShowResolved is what clears it.
        if (_showAccepted) return true;
        AdsLogger::Main().InfoTag(_tag, std::string(eventName) + " - " + _adUnitId +
                                            " - no show of this ad unit is pending; ignored");
        return false;
    }

    // Ends a failed show, for callers that have already matched it to an accepted one. The info is
    // updated first because CurrentAdInfo() below passes it on to Format.
    void FinishDisplayFailed(const ErrorRecord& error, const AdRecord& ad) {
        UpdateAdInfo(ad);
        SafeInvoker::Invoke([this] { _onAdDisplayFailed.Invoke(); }, _tag, "OnAdDisplayFailed");
        this->OnFailedToShow(CurrentAdInfo(), MaxMediationAdapter::MapToZantryErrorAdInfo(error));
    }

    void LogEvent(const char* eventName, const std::string& record) {
        AdsLogger::Main().InfoTagFormat(_tag, "{0} - {1} - {2}", {eventName, _adUnitId, record});
    }
    void UpdateAdInfo(const AdRecord& ad) {
        // Never creates the info: with none stored, the record is dropped, so a late event cannot
        // bring back an ad that a new load has cleared.
        if (_adInfo) _adInfo->Update(ad);
    }
    ZantryAdInfo CurrentAdInfo() const {
        // With no stored info a null pointer is passed, and the result then holds just the country
        // and this ad unit.
        return MaxMediationAdapter::BuildAdInfo(_adUnitId, _adInfo ? &*_adInfo : nullptr);
    }

    // One SDK callback: other units' events are dropped without a line; nothing thrown
    // below goes back into the SDK.
    template <class Body>
    void Trampoline(const char* eventName, const std::string& unit, Body&& body) {
        // The callbacks come from one event set per format, so each adapter sees every unit's
        // events and must pick out its own. The body runs synchronously, which is why the lambdas
        // may capture the arguments by reference.
        if (unit == _adUnitId) RunGuarded(_tag, eventName, std::forward<Body>(body));
    }

    template <class... A, class F>
    Engine::Delegate<void(A...)> Keyed(F&& f) {
        return Engine::Delegate<void(A...)>::Keyed(static_cast<const void*>(this),
                                                   std::forward<F>(f));
    }
    template <class... A>
    Engine::Delegate<void(A...)> Keyed() {
        // The removal form: same key, empty body. It serves for Remove alone, as adding it would
        // subscribe a handler that does nothing.
        return Keyed<A...>([](A...) {});
    }

    const std::string _adUnitId;
    const std::string _tag;
    std::optional<MaxAdInfo> _adInfo;

private:
    void HandleLoaded(const std::string& unit, const AdRecord& ad) {
        LogEvent("OnAdLoadedEvent", ad.ToString());
        OnAdLoadedForUnit();
        // Stored before the loaded event and OnLoadSuccess, so both already see the new ad through
        // AdInfo().
        _adInfo.emplace(ad);
        _onAdLoaded.Invoke(std::any(ad));
        this->OnLoadSuccess(MaxMediationAdapter::BuildAdInfo(unit, &*_adInfo));
    }
    void HandleLoadFailed(const std::string&, const ErrorRecord& error) {
        LogEvent("OnAdLoadFailedEvent", error.ToString());
        OnLoadFailedForUnit();
        // Cleared before listeners hear of the failure, so AdInfo() is empty for them. Their
        // std::any holds an ErrorRecord here, not an AdRecord.
        _adInfo.reset();
        _onAdLoadFailed.Invoke(std::any(error));
        this->OnLoadFailed(MaxMediationAdapter::MapToZantryErrorAdInfo(error));
    }

    Engine::Event<const std::any&> _onAdLoaded;
    Engine::Event<const std::any&> _onAdLoadFailed;
    Engine::Event<const std::any&> _onAdClicked;
    Engine::Event<> _onAdDisplayed;
    Engine::Event<> _onAdDisplayFailed;
    Engine::Event<> _onAdHidden;
    Engine::Event<> _onAdShowRefused;
    Engine::Event<> _onAdTerminalLost;
    // True from ShowAd's handover to the SDK until OnShowResolved.
    bool _showAccepted = false;
    bool _outsideLoadsThroughDefault = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
