#pragma once

#include <memory>
#include <string>

#include "sdk/ads/controllers/IAdController.h"

namespace Zantry::Moxel::Internal::Ads {

class IAdAdapter;

// A controller over one format object (the primary one of a full-screen format). Main
// thread.
class BaseAdController : public IAdController {
public:
    explicit BaseAdController(std::shared_ptr<IAdAdapter> adAdapter)
        : _adAdapter(std::move(adAdapter)) {}

    // Forgets the format object.
    virtual void Disable() { _adAdapter.reset(); }
    std::string GetImpressionId(const std::string& unitId) override;
    bool IsLoaded() override;

    bool IsEnabled() const { return _adAdapter != nullptr; }
    const std::shared_ptr<IAdAdapter>& GetBaseAd() const { return _adAdapter; }

protected:
    std::shared_ptr<IAdAdapter> _adAdapter;
};

}  // namespace Zantry::Moxel::Internal::Ads
