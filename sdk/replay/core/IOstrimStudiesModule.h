#pragma once

#include <string>

#include "sdk/replay/core/OstrimProperties.h"

namespace OstrimCore {

// A player-study module behind the study slot. Nothing in this build registers one.
class IOstrimStudiesModule {
public:
    virtual ~IOstrimStudiesModule() = default;
    virtual void Configure(const std::string& apiKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // `properties` may be null.
    virtual void Log(const std::string& eventName, const OstrimProperties* properties) = 0;
    virtual void RegisterTrigger(const std::string& trigger, bool oncePerUser) = 0;
};

}  // namespace OstrimCore
