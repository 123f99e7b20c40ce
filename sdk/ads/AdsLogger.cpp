/*
 * Builds the ads log context and its Main category once, on first use, and hands out references to
 * both.
 */
#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

using namespace Core::Diagnostics;

LogContext& AdsLogger::Context() {
    static const auto context = std::make_shared<LogContext>("AdsLogger");
    return *context;
}

LogCategory& AdsLogger::Main() {
    static const auto category = Context().GetOrCreateCategory("Main")->Reference();
    return *category;
}

}  // namespace Zantry::Moxel::Internal::Ads
