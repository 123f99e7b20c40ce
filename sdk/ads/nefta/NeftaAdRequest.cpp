/*
 * Carries out a track's two kinds of load. An optimized load asks the dispatcher for an insight,
 * handing over the previous one, and the answer leads to a load with its floor, a downgraded load
 * or the failure path. Either load is reported to Nefta before the adapter starts it, so the
 * report precedes the outcome.
 */
#include "sdk/ads/nefta/NeftaAdRequest.h"

#include <optional>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/controllers/IBidfloorAd.h"
#include "sdk/ads/nefta/BaseNeftaWrapper.h"
#include "sdk/ads/nefta/NeftaAdFormatExtensions.h"
#include "sdk/ads/nefta/NeftaInsightsDispatcher.h"
#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

using Ads::Nefta::NeftaAdRequestState;

// The base gets a copy and is initialised first, so the parameter is still intact for the move
// below. This member keeps the concrete type, whose request calls INeftaWrapper does not have.
NeftaAdRequest::NeftaAdRequest(std::shared_ptr<IBidfloorAd> bidfloorAd,
                               std::shared_ptr<BaseNeftaWrapper> neftaWrapper)
    : BaseNeftaAdRequest(std::move(bidfloorAd), neftaWrapper),
      _neftaWrapper(std::move(neftaWrapper)) {}

void NeftaAdRequest::LoadWithInsights() {
    // The answer may come after this track is gone.
    std::weak_ptr<BaseNeftaAdRequest> weak = weak_from_this();
    NeftaInsightsDispatcher::GetInsights(
        AdFormat(), _insight,
        [weak](std::shared_ptr<const ::Vendor::Nefta::AdInsight> insight) {
            if (const auto self = weak.lock())
                static_cast<NeftaAdRequest&>(*self).LoadWithInsight(std::move(insight));
        },
        [weak] {
            if (const auto self = weak.lock())
                static_cast<NeftaAdRequest&>(*self).OnInsightFailed();
        });
}

void NeftaAdRequest::LoadWithInsight(std::shared_ptr<const ::Vendor::Nefta::AdInsight> insight) {
    if (!insight) {
        AdsLogger::Main().WarnTagFormat(
            Tag,
            "No insight available for {0} ({1}) - optimized load downgraded to a no-floor load.",
            {NeftaAdFormatExtensions::Name(AdFormat()), AdUnitId()});
        // From here the partner track no longer counts this one as optimizing and may start its
        // own optimized load.
        SetState(NeftaAdRequestState::Loading);
        LoadWithoutInsights();
        return;
    }
    _insight = std::move(insight);
    // A negative or NaN price carries no floor (the comparison is false for NaN).
    const double price = _insight->_floorPrice;
    // A price of 0 still passes as a floor; -1 gives none.
    const std::optional<double> floor = price >= 0 ? std::optional<double>(price) : std::nullopt;
    _neftaWrapper->OnExternalMediationRequest(AdFormat(), AdUnitId(), *_insight);
    _bidfloorAd->LoadWithBidfloor(floor);
}

void NeftaAdRequest::LoadWithoutInsights() {
    _neftaWrapper->OnExternalMediationRequest(AdFormat(), AdUnitId());
    _bidfloorAd->LoadDefault();
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
