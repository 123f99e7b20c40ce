#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/qel/IConfig.h"

namespace Zantry::Moxel::Internal::Analytics {

// An AnalyticsConfig record read as the tracker's IConfig. Immutable once made, so any
// thread may read it.
class QelConfig final : public IConfig {
public:
    explicit QelConfig(const AnalyticsConfig& record);

    int GetSenderWaitIntervalSeconds() const override { return record_.waitIntervalSeconds; }
    int GetMaxNumberOfEventsPerFile() const override { return record_.maxNumberOfEventsPerFile; }
    std::vector<std::string> EnabledEvents() const override { return enabled_; }
    int GetSessionIdRenewalIntervalInSeconds() const override {
        return record_.sessionIdRenewalIntervalInSeconds;
    }
    int GetEventLifeTimeInDays() const override { return record_.eventLifeTimeInDays; }
    int GetFileIntervalInSeconds() const override { return record_.fileIntervalInSeconds; }

    const AnalyticsConfig& record() const { return record_; }
    // The enabled list: none for an empty text, else the text split on "|".
    static std::vector<std::string> SplitEnabledEvents(const std::string& text);

private:
    AnalyticsConfig record_;
    std::vector<std::string> enabled_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
