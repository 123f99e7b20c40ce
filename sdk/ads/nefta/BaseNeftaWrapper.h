#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/contract/AdFormat.h"
#include "sdk/ads/nefta/INeftaWrapper.h"
#include "vendor/nefta/NeftaAdapterEvents.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

// The Nefta SDK's start and the calls every mediation makes alike; a mediation's wrapper
// adds the reports that carry its own SDK's records. Registers itself with NeftaService
// once the SDK is ready. Create it with std::make_shared. Main thread.
class BaseNeftaWrapper : public Ads::Nefta::INeftaWrapper,
                         public std::enable_shared_from_this<BaseNeftaWrapper> {
public:
    explicit BaseNeftaWrapper(std::string neftaAppId) : _neftaAppId(std::move(neftaAppId)) {}
    ~BaseNeftaWrapper() override = default;

    void Initialize();
    // A request without a floor.
    void OnExternalMediationRequest(AdFormat adFormat, const std::string& adUnitId);
    // A request with the insight it uses.
    void OnExternalMediationRequest(AdFormat adFormat, const std::string& adUnitId,
                                    const ::Vendor::Nefta::AdInsight& insight);

    // Never throw.
    std::optional<std::string> GetNuid() override;
    void SetLoggingEnabled(bool enabled) override;

    const std::string& NeftaAppId() const { return _neftaAppId; }

protected:
    std::string _neftaAppId;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
