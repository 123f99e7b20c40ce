#pragma once

#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Analytics {

// The tunable numbers of the event files and their upload.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual int GetSenderWaitIntervalSeconds() const = 0;
    virtual int GetMaxNumberOfEventsPerFile() const = 0;
    // The names that may be written; empty means every name.
    virtual std::vector<std::string> EnabledEvents() const = 0;
    virtual int GetSessionIdRenewalIntervalInSeconds() const = 0;
    virtual int GetEventLifeTimeInDays() const = 0;
    virtual int GetFileIntervalInSeconds() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
