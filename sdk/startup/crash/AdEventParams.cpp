/*
 * Renders the four ad texts in one fixed order, as a single line or as key and value pairs; an
 * empty text still keeps its label.
 */
#include "sdk/startup/crash/AdEventParams.h"

namespace Zantry::Moxel::CrashReport {

std::string AdEventParams::ToString() const {
    return "Network=" + Network + ", AdType=" + AdType + ", Creative=" + Creative +
           ", ImpressionId=" + ImpressionId;
}

std::vector<std::pair<std::string, std::string>> AdEventParams::ToDictionary() const {
    return {{"Network", Network},
            {"AdType", AdType},
            {"Creative", Creative},
            {"ImpressionId", ImpressionId}};
}

}  // namespace Zantry::Moxel::CrashReport
