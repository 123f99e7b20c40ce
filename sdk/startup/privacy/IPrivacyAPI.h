#pragma once

#include <memory>
#include <optional>

#include "engine/sys/Task.h"
#include "sdk/startup/privacy/AccessDataParameters.h"
#include "sdk/startup/privacy/ConsentInsightsParams.h"
#include "sdk/startup/privacy/DeleteDataParameters.h"
#include "sdk/startup/privacy/IRequest.h"
#include "sdk/startup/privacy/NeedConsent.h"
#include "sdk/startup/privacy/PrivacyRequest.h"

namespace Zantry::Moxel::Privacy {

// The privacy service's client. Its tasks never fail: every failure completes them with the
// request's failure value. They complete on the main thread.
class IPrivacyAPI {
public:
    using NeedConsentAnswer = ::Zantry::Moxel::Privacy::NeedConsent;

    virtual ~IPrivacyAPI() = default;
    virtual void Initialize(std::shared_ptr<IRequest> request) = 0;
    // None without an answer or with an unreadable one.
    virtual Engine::Task<std::optional<NeedConsentAnswer>> NeedConsent(
        const NeedConsentParams& params) = 0;
    // True when the service accepted the report.
    virtual Engine::Task<bool> ConsentInsights(const ConsentInsightsParams& params) = 0;
    // The reply body read as an answer, also for a refused request; none without one.
    virtual Engine::Task<std::optional<PrivacyRequest>> DeleteDataRequest(
        const DeleteDataParameters& params) = 0;
    virtual Engine::Task<std::optional<PrivacyRequest>> AccessDataRequest(
        const AccessDataParameters& params) = 0;
};

}  // namespace Zantry::Moxel::Privacy
