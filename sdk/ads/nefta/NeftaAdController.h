#pragma once

#include <memory>

#include "sdk/ads/nefta/BaseNeftaAdRequest.h"

namespace Zantry::Moxel::Internal::Ads::Nefta {

// Pairs the two tracks of one full-screen format (the primary ad unit's and the Nefta ad
// unit's) and, each time one of them changes, decides which idle track loads and how:
// while one track waits for insights or shows, the other loads without a floor. Which
// loaded ad is shown is the format controller's choice. Main thread.
class NeftaAdController {
public:
    // Either track may be missing.
    NeftaAdController(std::shared_ptr<BaseNeftaAdRequest> firstRequest,
                      std::shared_ptr<BaseNeftaAdRequest> secondRequest);
    ~NeftaAdController();
    NeftaAdController(const NeftaAdController&) = delete;
    NeftaAdController& operator=(const NeftaAdController&) = delete;

    void Load();
    // Leaves both tracks and retires them.
    void Retire();

    bool IsFirstResponseReceived() const { return _isFirstResponseReceived; }
    const std::shared_ptr<BaseNeftaAdRequest>& FirstRequest() const { return _firstRequest; }
    const std::shared_ptr<BaseNeftaAdRequest>& SecondRequest() const { return _secondRequest; }

private:
    void TryLoadTrack(BaseNeftaAdRequest* track, BaseNeftaAdRequest* otherTrack);
    void Subscribe(BaseNeftaAdRequest& request);
    void Unsubscribe(BaseNeftaAdRequest& request);

    std::shared_ptr<BaseNeftaAdRequest> _firstRequest;
    std::shared_ptr<BaseNeftaAdRequest> _secondRequest;
    bool _isFirstResponseReceived = false;
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
