#pragma once

#include <string>

#include "sdk/analytics/hub/ConfigContentEncoding.h"
#include "sdk/analytics/hub/ConfigHttpHeadersStatus.h"
#include "sdk/analytics/hub/RsConfigStatusOrigin.h"
#include "sdk/analytics/hub/RsConfigStatusStep.h"

namespace Zantry::Moxel::Internal::Analytics {

// The texts of the remote-configuration status values on the wire. A value outside the
// enumeration throws Engine::ArgumentOutOfRangeException naming the parameter.
class RsConfigStatusExtensions {
public:
    static std::string ToApiString(RsConfigStatusStep step);
    static std::string ToApiString(RsConfigStatusOrigin origin);
    static std::string ToApiString(ConfigHttpHeadersStatus status);
    static std::string ToApiString(ConfigContentEncoding encoding);
};

}  // namespace Zantry::Moxel::Internal::Analytics
