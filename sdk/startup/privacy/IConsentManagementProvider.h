#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/sys/Task.h"
#include "sdk/startup/privacy/CmpConsent.h"
#include "sdk/startup/privacy/NeedConsent.h"

namespace Zantry::Moxel::Privacy {

// A consent-management platform that takes the consent question inside the GDPR area.
// Its tasks complete on the main thread and never fail: a failure is a CmpConsent with
// HasError.
class IConsentManagementProvider {
public:
    virtual ~IConsentManagementProvider() = default;
    virtual std::string GetName() const = 0;
    // Its configuration as indented JSON (shown by the debugger).
    virtual std::string GetConfiguration() const = 0;
    // `environment` is the stored PrivacyEnvironment; onPrivacyShown(true/false) brackets a
    // message on screen.
    virtual Engine::Task<CmpConsent> GetConsent(int32_t environment,
                                                std::function<void(bool)> onPrivacyShown,
                                                std::optional<NeedConsent> serverConsent) = 0;
    virtual Engine::Task<CmpConsent> OpenPrivacySettings() = 0;
    virtual void ClearCache() = 0;
};

}  // namespace Zantry::Moxel::Privacy
