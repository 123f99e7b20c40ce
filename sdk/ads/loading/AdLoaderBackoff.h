#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/loading/BackoffRetryAction.h"
#include "sdk/ads/loading/IAdLoader.h"

namespace Zantry::Moxel::Internal::Ads {

// Loads after the back-off delays of the retry scheduler; a show's end starts over at once.
class AdLoaderBackoff final : public IAdLoader {
public:
    // Takes the live BackoffRetryScheduler now: it must exist before this is built.
    AdLoaderBackoff(std::function<void()> loadCallback, const std::string& name);
    explicit AdLoaderBackoff(std::unique_ptr<BackoffRetryAction> backoff)
        : _backoff(std::move(backoff)) {}

    void StartLoad() override { _backoff->Start(); }
    void ContinueLoad() override { _backoff->DelayCall(); }

    const BackoffRetryAction& Backoff() const { return *_backoff; }

private:
    std::unique_ptr<BackoffRetryAction> _backoff;
};

}  // namespace Zantry::Moxel::Internal::Ads
