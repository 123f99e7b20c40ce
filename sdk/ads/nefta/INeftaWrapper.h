#pragma once

#include <any>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Ads::Nefta {

// Where a track reports its outcomes to the Nefta SDK. The records travel untyped (the
// mediation's own SDK records); a wrapper passes on only the ones it knows.
class INeftaWrapper {
public:
    virtual ~INeftaWrapper() = default;

    virtual void OnExternalMediationRequestLoaded(const std::any& adInfo) = 0;
    virtual void OnExternalMediationRequestFailed(const std::string& adUnitId,
                                                  const std::any& errorInfo) = 0;
    virtual void OnExternalMediationClick(const std::string& adUnitId, const std::any& adInfo) = 0;
    // None when the SDK has none or fails.
    virtual std::optional<std::string> GetNuid() = 0;
    virtual void SetLoggingEnabled(bool enabled) = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads::Nefta
