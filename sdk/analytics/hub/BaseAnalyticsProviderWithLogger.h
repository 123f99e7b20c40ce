#pragma once

#include <string>

#include "sdk/analytics/hub/AnalyticsProvider.h"
#include "sdk/analytics/hub/IAnalyticsProvider.h"

namespace Zantry::Moxel::Internal::Analytics {

// The common base of the providers the debugger's provider screens show.
class BaseAnalyticsProviderWithLogger : public IAnalyticsProvider {
public:
    virtual AnalyticsProvider GetProviderEnum() const = 0;
    virtual std::string GetUninitializedErrorMessage() const {
        return "Provider is not initialized";
    }
    bool IsInitialized() const { return isInitialized_; }

protected:
    void SetInitialized(bool value) { isInitialized_ = value; }

private:
    bool isInitialized_ = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
