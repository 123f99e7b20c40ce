/*
 * Gets its retry action from BackoffRetryScheduler; the empty delay list selects the default
 * steps.
 */
#include "sdk/ads/loading/AdLoaderBackoff.h"

#include "sdk/ads/BackoffRetryScheduler.h"

namespace Zantry::Moxel::Internal::Ads {

AdLoaderBackoff::AdLoaderBackoff(std::function<void()> loadCallback, const std::string& name)
    : _backoff(BackoffRetryScheduler::Create(std::move(loadCallback), name, {})) {}

}  // namespace Zantry::Moxel::Internal::Ads
