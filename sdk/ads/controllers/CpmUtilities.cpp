/*
 * Picks the higher revenue of two ads, with -1 standing for a missing ad or an unknown revenue.
 */
#include "sdk/ads/controllers/CpmUtilities.h"

#include <algorithm>

#include "sdk/ads/formats/IAdAdapter.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
double Cpm(const IAdAdapter* ad) {
    if (!ad) return -1;
    const std::optional<double> revenue = ad->GetRevenue();
    return revenue ? *revenue : -1;
}
}  // namespace

std::optional<double> CpmUtilities::GetBestLoadedCpm(const IAdAdapter* ad1, const IAdAdapter* ad2) {
    const double cpm1 = Cpm(ad1);
    const double cpm2 = Cpm(ad2);
    // Testing for below zero keeps a real 0: revenue 0 beside an unknown one gives max(0, -1) = 0.
    if (cpm1 < 0 && cpm2 < 0) return std::nullopt;
    return std::max(cpm1, cpm2);
}

}  // namespace Zantry::Moxel::Internal::Ads
